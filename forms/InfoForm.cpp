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

// The formula lines in words, as their spoken forms: what A(n) grows like, and
// the legend of n and A(n).
constexpr const char* SpokenCostNSquared = "A von n ist proportional zu n Quadrat.";
constexpr const char* SpokenCostNLogN = "A von n ist proportional zu n mal Logarithmus von n.";
constexpr const char* SpokenNLegend =
    "n ist die Anzahl der zu sortierenden Elemente, n ist Element der natürlichen Zahlen.";
constexpr const char* SpokenALegend = "A von n ist die Anzahl der Vergleiche, der Aufwand.";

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

void TInfoForm::NewCostBlock(int top, TCost cost, TCostOrder order, const TCostFields& fields)
{
    const auto newFormula = [&] {
        if (cost == coNSquared)
            *fields.Formula = NewLine(8, top, 47, 13, "A(n)   n²", lsBold, SpokenCostNSquared);
        else
            *fields.Formula = NewLine(8, top, 72, 13, "A(n)   n  lg n", lsBold, SpokenCostNLogN);
    };
    const auto newFormulaSigns = [&] {
        *fields.Proportional = NewSign(32, top, 9, 16, "∼", lsBold);
        if (cost == coNLogN)
            *fields.Times = NewSign(52, top - 1, 5, 16, "⋅", lsBold, taCenter);
    };
    const auto newLegend = [&] {
        *fields.Legend =
            NewLine(8, top + 16, 219, 13, "n - Anzahl der zu sortierenden Elemente, n    N", lsPlain, SpokenNLegend);
        *fields.EffortLegend =
            NewLine(8, top + 32, 179, 13, "A(n) - Anzahl der Vergleiche, Aufwand", lsPlain, SpokenALegend);
    };
    const auto newSeparatorsAndElement = [&] {
        *fields.Above = NewSeparator(top - 16, ClientWidth());
        *fields.Below = NewSeparator(top + 48, ClientWidth());
        *fields.Element = NewSign(209, top + 14, 10, 16, "∈");
    };

    if (order == cfFormulaFirst) {
        newFormula();
        newLegend();
        newFormulaSigns();
        newSeparatorsAndElement();
    } else {
        newLegend();
        newSeparatorsAndElement();
        newFormula();
        newFormulaSigns();
    }
}
