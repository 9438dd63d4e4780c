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
    Label5 = NewLine(8, 88, 219, 13, "n - Anzahl der zu sortierenden Elemente, n    N", lsPlain,
                     SpokenNLegend);
    Label6 = NewLine(8, 104, 179, 13, "A(n) - Anzahl der Vergleiche, Aufwand", lsPlain, SpokenALegend);
    Bevel1 = NewSeparator(56, ClientWidth());
    Bevel2 = NewSeparator(120, ClientWidth());
    Label8 = NewSign(209, 86, 10, 16, "∈");
    Label4 = NewLine(8, 72, 47, 13, "A(n)   n²", lsBold, SpokenCostNSquared);
    Label7 = NewSign(32, 72, 9, 16, "∼", lsBold);
    Label2 = NewLine(8, 40, 375, 13, "Dieser Vorgang wird für alle Werte ausschließlich des letzten Wertes wiederholt.");
    NewCloseBtn(152, 136);
}
