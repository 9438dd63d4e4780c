// The info dialogs' close button and shared shapes.
#include "forms/InfoForm.h"

#include <string>

void TInfoForm::CloseBtnClick()
{
    Close();
}

void TInfoForm::SetUpFixedDialog(const char* caption, int clientWidth, int clientHeight)
{
    SetCaption(caption);
    SetBorderStyle(bsSingle);
    SetBorderIcons(0);
    SetPosition(poScreenCenter);
    SetClientSize(clientWidth, clientHeight);
}

TLabel* TInfoForm::NewLine(int left, int top, int width, int height, const char* caption, TLineStyle style)
{
    auto* label = new TLabel(this);
    if (style == lsBold)
        label->SetFont(TFont{.Bold = true});
    label->SetWordWrap(style == lsWrapped);
    label->SetBounds(left, top, width, height);
    label->SetCaption(caption);
    return label;
}

TLabel* TInfoForm::NewSign(TLabel* line, int left, int top, int width, int height, const char* sign,
                           TLineStyle style, TAlignment alignment)
{
    // The signs are drawn as themselves: no face here maps the Symbol font's letters
    // to them. Its stand-in draws them wider than the Symbol font did at 13 pixels;
    // at 10 pixels they are as wide as they were (∼ 7 pixels), so that ∼ fits the
    // three spaces the bold line leaves for it with a pixel to spare on each side.
    auto* label = new TLabel(this);
    label->SetFont(TFont{.Name = "Symbol", .Height = -10, .Bold = style == lsBold});
    label->SetTransparent(true);
    label->SetAlignment(alignment);
    label->SetBounds(left, top, width, height);
    label->SetCaption(sign);
    label->SetDecorative(true);

    std::string text = line->AccessibleName().empty() ? line->Caption() : line->AccessibleName();
    const std::size_t blank = text.find("  ");
    const std::size_t end = text.find_first_not_of(' ', blank);
    text.replace(blank, end - blank, std::string(" ") + sign + " ");
    line->SetAccessibleName(text);
    return label;
}

TBevel* TInfoForm::NewSeparator(int top, int width)
{
    auto* bevel = new TBevel(this);
    bevel->SetBounds(0, top, width, 9);
    return bevel;
}

void TInfoForm::NewCloseBtn(int left, int top)
{
    CloseBtn = new TButton(this);
    CloseBtn->SetBounds(left, top, 89, 25);
    CloseBtn->SetCaption("Schließen");
    CloseBtn->SetDefault(true);
    CloseBtn->SetTabOrder(0);
    CloseBtn->OnClick = [this] { CloseBtnClick(); };
}
