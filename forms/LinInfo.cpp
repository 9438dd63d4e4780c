// LinearSort explained: the pass it repeats and what it costs.
#include "forms/LinInfo.h"

// Has to point to a dialog before LinHelpBtnClick runs, since ShowInfo calls straight through it.
TLinearForm* LinearForm = nullptr;

TLinearForm::TLinearForm()
{
    SetUpFixedDialog("Sortieren durch Auswahl (MinimumSort/LinearSort)", 361, 184);

    Label1 = NewLine(8, 8, 339, 39,
                     "Beginnend mit dem ersten Wert wird geprüft, ob der nachfolgende Wert kleiner/größer als der "
                     "aktuelle Wert ist und die Positionen werden gegebenenfalls getauscht.",
                     lsWrapped);
    Label2 = NewLine(8, 56, 336, 13, "Dies wird so oft wiederholt, bis alle Werte an der richtigen Stelle stehen.");
    // Top 88 puts the separators at 72 and 136, clear of Label2, which ends at 69, and of the
    // button at 152. Times can stay null because only coNLogN writes through it.
    NewCostBlock(88, coNSquared, cfFormulaFirst,
                 {.Formula = &Label3,
                  .Legend = &Label4,
                  .EffortLegend = &Label5,
                  .Proportional = &Label6,
                  .Element = &Label7,
                  .Above = &Bevel1,
                  .Below = &Bevel2});
    // Centred in the client width: (361 - 89) / 2 = 136.
    NewCloseBtn(136, 152);
}
