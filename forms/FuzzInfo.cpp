// FuzzySort explained, and when it is quicker than QuickSort.
#include "forms/FuzzInfo.h"

TfmFuzzy* fmFuzzy = nullptr;

namespace {

// The client width the separators span: the outer width less a typical frame.
constexpr int LineWidth = 377;

} // namespace

TfmFuzzy::TfmFuzzy()
{
    SetCaption("Intelligentes Sortieren (FuzzySort)");
    SetBorderStyle(bsSizeable);
    SetBorderIcons(biHelp);
    SetSize(385, 210);

    Label1 = NewLine(8, 8, 359, 39,
                     "Beginnend mit dem ersten Wert wird geprüft, ob der vorhergehende und der nachfolgende Werte "
                     "kleiner/größer als der aktuelle Wert sind und die Positionen werden gegebenenfalls getauscht.",
                     lsWrapped);
    Bevel2 = NewSeparator(136, LineWidth);
    Label2 = NewLine(8, 56, 324, 26, "Dieser Vorgang wird für alle Werte ausschließlich des letzten Wertes wiederholt.",
                     lsWrapped);
    Label3 = NewLine(8, 104, 361, 26,
                     "FuzzySort ist nur dann schneller als QuickSort, wenn eine bereits minimal sortierte Liste "
                     "erneut sortiert werden soll (z.B. neuer Listeneintrag).",
                     lsWrapped);
    Bevel1 = NewSeparator(88, LineWidth);
    NewCloseBtn(144, 152);
}
