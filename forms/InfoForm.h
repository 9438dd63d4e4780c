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

    // What A(n), the comparisons a procedure makes, grows like.
    enum TCost { coNSquared, coNLogN };
    // The order a dialog creates its cost block's controls in, which is the order they are
    // drawn in and read out: the formula line first, or the legend.
    enum TCostOrder { cfFormulaFirst, cfLegendFirst };
    // The fields a dialog keeps its cost block's controls in.
    struct TCostFields {
        TLabel** Formula;
        TLabel** Legend;       // of n
        TLabel** EffortLegend; // of A(n)
        TLabel** Proportional; // "∼"
        TLabel** Element;      // "∈"
        TBevel** Above;
        TBevel** Below;
        TLabel** Times = nullptr; // "⋅", of n lg n only
    };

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
    // The cost block of the four procedures' dialogs, its formula line at `top`: between
    // two separators the formula line with its "∼" (and, for n lg n, its "⋅"), and below
    // it the legend of n, with its "∈", and of A(n).
    void NewCostBlock(int top, TCost cost, TCostOrder order, const TCostFields& fields);
};
