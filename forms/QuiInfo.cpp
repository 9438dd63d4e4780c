// QuickSort explained: how it splits the list and what it costs.
#include "forms/QuiInfo.h"

// Builds the QuickSort dialog in its constructor: caption and size, the text, the cost block, then
// the close button. The block's labels and bevels are passed as addresses of the form's own
// pointers, so NewCostBlock can set those members itself.
TQuickForm* QuickForm = nullptr;

TQuickForm::TQuickForm()
{
    SetUpFixedDialog("Schnelles Sortieren (QuickSort/ShellSort)", 377, 200);

    Label1 = NewLine(8, 8, 359, 39,
                     "Irgendein Element wird als \"Trennelement\" T genommen, und alle anderen Elemente werden davor "
                     "(wenn ihre Werte kleiner/größer als oder gleich dem Wert von T sind) bzw. dahinter angeordnet.",
                     lsWrapped);
    // Unlike the RippleSort dialog's block, this one also passes a Times label and asks for the
    // legend first.
    NewCostBlock(104, coNLogN, cfLegendFirst,
                 {.Formula = &Label4,
                  .Legend = &Label5,
                  .EffortLegend = &Label6,
                  .Proportional = &Label7,
                  .Element = &Label8,
                  .Above = &Bevel1,
                  .Below = &Bevel2,
                  .Times = &Label3});
    Label2 = NewLine(8, 56, 346, 26,
                     "Mit den jeweils entstehenden Teilmengen wird ebenfalls so verfahren, bis alle Werte an der "
                     "richtigen Stelle stehen.",
                     lsWrapped);
    NewCloseBtn(144, 168);
}
