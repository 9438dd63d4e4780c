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

    // The four dialogs of fixed size: single border, no border icons, centred.
    void SetUpFixedDialog(const char* caption, int clientWidth, int clientHeight);

    TLabel* NewLine(int left, int top, int width, int height, const char* caption, TLineStyle style = lsPlain);
    // A sign of a formula line in the Symbol face, drawn opaque over the blank its
    // text line leaves for it, in its stored bounds. The line is then read with the
    // sign in its first double blank, as one text (a line without one is read as it is).
    TLabel* NewSign(TLabel* line, int left, int top, int width, int height, const char* sign,
                    TLineStyle style = lsPlain, TAlignment alignment = taLeftJustify);
    // A full-width separator: its bottom edge drawn as a sunken line.
    TBevel* NewSeparator(int top, int width);
    // Creates CloseBtn.
    void NewCloseBtn(int left, int top);
};
