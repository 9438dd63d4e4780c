// RippleSort explained: the pass it repeats and what it costs.
#include "forms/RipInfo.h"

TRippleForm* RippleForm = nullptr;

TRippleForm::TRippleForm()
{
    SetUpFixedDialog("Sortieren durch Austausch (RippleSort)", 393, 183);

    Label1 = NewLine(8, 8, 352, 39,
                     "Beginnend mit dem ersten Wert wird geprüft, ob alle nachfolgenden Werte kleiner/größer als der "
                     "aktuelle Wert sind und die Positionen werden gegebenenfalls getauscht.",
                     lsWrapped);
    Label2 = NewLine(8, 56, 375, 13, "Dieser Vorgang wird für alle Werte ausschließlich des letzten Wertes wiederholt.");
    Label4 = NewLine(8, 88, 47, 13, "A(n)   n²", lsBold, SpokenCostNSquared);
    Label5 = NewLine(8, 104, 219, 13, "n - Anzahl der zu sortierenden Elemente, n    N", lsPlain,
                     SpokenNLegend);
    Label6 = NewLine(8, 120, 179, 13, "A(n) - Anzahl der Vergleiche, Aufwand", lsPlain, SpokenALegend);
    Label7 = NewSign(32, 88, 9, 16, "∼", lsBold);
    Bevel1 = NewSeparator(72, ClientWidth());
    Bevel2 = NewSeparator(136, ClientWidth());
    Label8 = NewSign(209, 102, 10, 16, "∈");
    NewCloseBtn(152, 152);
}
