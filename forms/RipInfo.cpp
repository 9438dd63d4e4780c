// RippleSort explained: the pass it repeats and what it costs.
#include "forms/RipInfo.h"

// Builds the RippleSort dialog in its constructor, from two text lines, a cost block whose parts
// are handed over as addresses of the form's own pointers, and the close button.
TRippleForm* RippleForm = nullptr;

TRippleForm::TRippleForm()
{
    SetUpFixedDialog("Sortieren durch Austausch (RippleSort)", 393, 183);

    Label1 = NewLine(8, 8, 352, 39,
                     "Beginnend mit dem ersten Wert wird geprüft, ob alle nachfolgenden Werte kleiner/größer als der "
                     "aktuelle Wert sind und die Positionen werden gegebenenfalls getauscht.",
                     lsWrapped);
    Label2 =
        NewLine(8, 56, 375, 13, "Dieser Vorgang wird für alle Werte ausschließlich des letzten Wertes wiederholt.");
    // Times is not named here, so it keeps its default from the aggregate initialisation; Label3
    // of the QuickSort dialog has no counterpart in this form.
    NewCostBlock(88, coNSquared, cfFormulaFirst,
                 {.Formula = &Label4,
                  .Legend = &Label5,
                  .EffortLegend = &Label6,
                  .Proportional = &Label7,
                  .Element = &Label8,
                  .Above = &Bevel1,
                  .Below = &Bevel2});
    NewCloseBtn(152, 152);
}
