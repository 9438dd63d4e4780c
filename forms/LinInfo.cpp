// LinearSort explained: the pass it repeats and what it costs.
#include "forms/LinInfo.h"

TLinearForm* LinearForm = nullptr;

TLinearForm::TLinearForm()
{
    SetUpFixedDialog("Sortieren durch Auswahl (MinimumSort/LinearSort)", 361, 184);

    Label1 = NewLine(8, 8, 339, 39,
                     "Beginnend mit dem ersten Wert wird geprüft, ob der nachfolgende Wert kleiner/größer als der "
                     "aktuelle Wert ist und die Positionen werden gegebenenfalls getauscht.",
                     lsWrapped);
    Label2 = NewLine(8, 56, 336, 13, "Dies wird so oft wiederholt, bis alle Werte an der richtigen Stelle stehen.");
    Label3 = NewLine(8, 88, 47, 13, "A(n)   n²", lsBold, SpokenCostNSquared);
    Label4 = NewLine(8, 104, 219, 13, "n - Anzahl der zu sortierenden Elemente, n    N", lsPlain,
                     SpokenNLegend);
    Label5 = NewLine(8, 120, 179, 13, "A(n) - Anzahl der Vergleiche, Aufwand", lsPlain, SpokenALegend);
    Label6 = NewSign(32, 88, 9, 16, "∼", lsBold);
    Bevel1 = NewSeparator(72, ClientWidth());
    Bevel2 = NewSeparator(136, ClientWidth());
    Label7 = NewSign(209, 102, 10, 16, "∈");
    NewCloseBtn(136, 152);
}
