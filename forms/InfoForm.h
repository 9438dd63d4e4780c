// What the five algorithm info dialogs share: their close button and the shapes
// they are built from (text lines, formula signs, separator lines).
#pragma once

#include "vcl/vcl.h"

// An info dialog: fixed text and one "Schließen" button, the default button and
// first in the tab order, which hides the dialog so that it can be shown again.
class TInfoForm : public TForm {
public:
    TButton* CloseBtn = nullptr;

    void CloseBtnClick();

protected:
    enum TLineStyle { lsPlain, lsWrapped, lsBold };

    // The formula lines in words, as their spoken forms: what A(n) grows like, and
    // the legend of n and A(n).
    static constexpr const char* SpokenCostNSquared = "A von n ist proportional zu n Quadrat.";
    static constexpr const char* SpokenCostNLogN = "A von n ist proportional zu n mal Logarithmus von n.";
    static constexpr const char* SpokenNLegend =
        "n ist die Anzahl der zu sortierenden Elemente, n ist Element der natürlichen Zahlen.";
    static constexpr const char* SpokenALegend = "A von n ist die Anzahl der Vergleiche, der Aufwand.";

    // The four dialogs of fixed size: single border, no border icons, centred.
    void SetUpFixedDialog(const char* caption, int clientWidth, int clientHeight);

    // A line of text; a formula line also gets `spoken`, the sentence it is read as,
    // since a voice reads neither its signs nor its notation.
    TLabel* NewLine(int left, int top, int width, int height, const char* caption, TLineStyle style = lsPlain,
                    const char* spoken = nullptr);
    // A sign of a formula line in the Symbol face, drawn opaque over the blank its
    // text line leaves for it, in its stored bounds. It is not read on its own: the
    // line's spoken form says it.
    TLabel* NewSign(int left, int top, int width, int height, const char* sign, TLineStyle style = lsPlain,
                    TAlignment alignment = taLeftJustify);
    // A full-width separator: its bottom edge drawn as a sunken line.
    TBevel* NewSeparator(int top, int width);
    // Creates CloseBtn.
    void NewCloseBtn(int left, int top);
};
