// BubbleSort explained: the pass it repeats and what it costs.
#include "forms/BubInfo.h"

TBubbleForm* BubbleForm = nullptr;

TBubbleForm::TBubbleForm()
{
    SetUpFixedDialog("Sortieren durch Auswahl und Austausch (BubbleSort)", 393, 167);

    // two lines at this width, so that the last one ends above Label2
    Label1 = NewLine(8, 8, 372, 26,
                     "Beginnend mit dem ersten Wert wird geprüft, welcher der kleinste/größte der nachfolgenden Werte "
                     "ist und die Positionen werden gegebenenfalls getauscht.",
                     lsWrapped);
    NewCostBlock(72, coNSquared, cfLegendFirst,
                 {.Formula = &Label4,
                  .Legend = &Label5,
                  .EffortLegend = &Label6,
                  .Proportional = &Label7,
                  .Element = &Label8,
                  .Above = &Bevel1,
                  .Below = &Bevel2});
    Label2 =
        NewLine(8, 40, 375, 13, "Dieser Vorgang wird für alle Werte ausschließlich des letzten Wertes wiederholt.");
    NewCloseBtn(152, 136);
}
