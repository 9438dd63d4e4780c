// The info dialogs' close button and shared shapes.
#include "forms/InfoForm.h"

#include <string_view>

namespace {

// How far a sign moves where the fallback faces draw the formula lines.
struct TSignShift {
    const char* Sign;
    int Left;
    int Top;
};
constexpr TSignShift FallbackShifts[] = {{"∼", -5, -3}, {"⋅", -9, -3}};

} // namespace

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

TLabel* TInfoForm::NewLine(int left, int top, int width, int height, const char* caption, TLineStyle style,
                           const char* spoken)
{
    auto* label = new TLabel(this);
    if (style == lsBold)
        label->SetFont(TFont{.Bold = true});
    label->SetWordWrap(style == lsWrapped);
    label->SetBounds(left, top, width, height);
    label->SetCaption(caption);
    if (spoken)
        label->SetAccessibleName(spoken);
    return label;
}

TLabel* TInfoForm::NewSign(int left, int top, int width, int height, const char* sign, TLineStyle style,
                           TAlignment alignment)
{
    auto* label = new TLabel(this);
    // Where the faces of the layout's metrics are missing, the narrower scalable ones
    // that stand in leave the blanks further left and smaller, and draw their signs
    // higher in their bounds: only there does a sign move, and it is drawn transparent,
    // as its bounds would reach into the letters beside its blank.
    if (!MetricFacesInUse()) {
        for (const TSignShift& shift : FallbackShifts) {
            if (std::string_view(sign) == shift.Sign) {
                left += shift.Left;
                top += shift.Top;
            }
        }
        label->SetTransparent(true);
    }
    label->SetFont(TFont{.Name = "Symbol", .Height = -13, .Bold = style == lsBold});
    label->SetAutoSize(false);
    label->SetAlignment(alignment);
    label->SetBounds(left, top, width, height);
    label->SetCaption(sign);
    label->SetDecorative(true);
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
