// QuickSort explained: how it splits the list and what it costs.
#include "forms/QuiInfo.h"

TQuickForm* QuickForm = nullptr;

TQuickForm::TQuickForm()
{
    SetUpFixedDialog("Schnelles Sortieren (QuickSort/ShellSort)", 377, 200);

    Label1 = NewLine(8, 8, 359, 39,
                     "Irgendein Element wird als \"Trennelement\" T genommen, und alle anderen Elemente werden davor "
                     "(wenn ihre Werte kleiner/größer als oder gleich dem Wert von T sind) bzw. dahinter angeordnet.",
                     lsWrapped);
    Label5 = NewLine(8, 120, 219, 13, "n - Anzahl der zu sortierenden Elemente, n    N", lsPlain,
                     SpokenNLegend);
    Label6 = NewLine(8, 136, 179, 13, "A(n) - Anzahl der Vergleiche, Aufwand", lsPlain, SpokenALegend);
    Bevel1 = NewSeparator(88, ClientWidth());
    Bevel2 = NewSeparator(152, ClientWidth());
    Label8 = NewSign(209, 118, 10, 16, "∈");
    Label4 = NewLine(8, 104, 72, 13, "A(n)   n  lg n", lsBold, SpokenCostNLogN);
    Label7 = NewSign(32, 104, 9, 16, "∼", lsBold);
    Label3 = NewSign(52, 103, 5, 16, "⋅", lsBold, taCenter);
    Label2 = NewLine(8, 56, 346, 26,
                     "Mit den jeweils entstehenden Teilmengen wird ebenfalls so verfahren, bis alle Werte an der "
                     "richtigen Stelle stehen.",
                     lsWrapped);
    NewCloseBtn(144, 168);
}
