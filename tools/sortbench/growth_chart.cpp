// The SVG chart of the growth report: comparisons and time over n on log-log axes, with the dialogs' n² and n · lg n.
#include "tools/sortbench/growth.h"
#include "tools/sortbench/svg.h"
#include "tools/sortbench/utf8.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>

using namespace sortdemo;
using namespace svg;

namespace {

constexpr double Width = 1060;
constexpr double Height = 580;
constexpr double PanelWidth = 400;
constexpr double PanelLefts[] = {100, 620};
constexpr double PlotTop = 130;
constexpr double PlotBottom = 480;
constexpr double PlotHeight = PlotBottom - PlotTop;

constexpr double MinLabelGap = 8;
// How far a guide's name stays from the centre of a point or of the other name, vertically.
constexpr double GuideLabelClearance = 11;

constexpr const char* GuideColour = "#888888";

// A colour per procedure in the window's order, whatever order the run took.
const char* ColourOf(const TAlgorithm* algorithm)
{
    static constexpr const char* colours[] = {"#3465a4", "#f57900", "#4e9a06", "#cc0000", "#75507b"};
    return colours[static_cast<std::size_t>(algorithm - std::begin(Algorithms)) % std::size(colours)];
}

// The two curves the dialogs name, each given by its shape.
struct TGuide {
    const char* Label;
    double (*Shape)(double n);
};
const TGuide Guides[] = {
    {"n²", [](double n) { return n * n; }},
    {"n · lg n", [](double n) { return n * std::log2(n); }},
};

// One panel: a measure of every row over n, on logarithmic axes, with the guides.
struct TPanel {
    const char* Title;
    TQuantity Quantity;
    std::function<double(const TGrowthRow&)> Value;
    // Whether a row's value says something: zero has no place on a logarithmic axis, and a
    // time below the clock's useful resolution is left out as the fit leaves it out.
    std::function<bool(const TGrowthRow&)> Shown;
};

// A mark on the n axis; one without text is a decade's minor tick.
struct TTick {
    double At;
    std::string Text;
};

// About how wide a tick label of digits is drawn.
double LabelWidth(std::string_view text)
{
    return static_cast<double>(DisplayWidth(text)) * 0.64 * TickFont;
}

// Whether the labels stand apart, in the order they are drawn.
bool LabelsFit(const std::vector<TTick>& ticks)
{
    for (std::size_t k = 1; k < ticks.size(); ++k) {
        const TTick& before = ticks[k - 1];
        const TTick& after = ticks[k];
        if (after.At - before.At < (LabelWidth(before.Text) + LabelWidth(after.Text)) / 2 + MinLabelGap)
            return false;
    }
    return true;
}

// The marks of the n axis (from 10^lowN to 10^highN, placed by `x`): each size where their
// labels fit side by side, as with a few sizes. A run over many sizes gets the decades
// instead, with minor ticks between them, or where fewer than two decades lie on the axis,
// as many of the sizes as fit from the smallest on.
std::vector<TTick> SizeTicks(const std::vector<std::size_t>& sizes, const std::function<double(double)>& x, double lowN,
                             double highN, std::string_view separator)
{
    std::vector<TTick> each;
    each.reserve(sizes.size());
    for (const std::size_t size : sizes)
        each.push_back({x(static_cast<double>(size)), std::to_string(size)});
    if (LabelsFit(each))
        return each;

    std::vector<TTick> decades;
    for (int decade = static_cast<int>(std::floor(lowN)); decade <= static_cast<int>(std::ceil(highN)); ++decade) {
        for (int step = 1; step <= 9; ++step) {
            const double n = step * std::pow(10.0, decade);
            if (std::log10(n) >= lowN && std::log10(n) <= highN)
                decades.push_back({x(n), step == 1 ? DecadeText(decade, TQuantity::Count, separator) : ""});
        }
    }
    if (std::ranges::count_if(decades, [](const TTick& tick) { return !tick.Text.empty(); }) >= 2)
        return decades;

    std::vector<TTick> some;
    for (const TTick& tick : each) {
        if (some.empty() || LabelsFit({some.back(), tick}))
            some.push_back(tick);
    }
    return some;
}

void DrawPanel(TSvg& svg, double left, const TPanel& panel, const TGrowth& growth,
               const std::vector<std::size_t>& sizes, std::string_view separator)
{
    const double right = left + PanelWidth;
    // n from a little below the smallest size to a little above the largest
    const double lowN = std::log10(static_cast<double>(sizes.front()) / 1.15);
    const double highN = std::log10(static_cast<double>(sizes.back()) * 1.15);
    const auto x = [&](double n) { return left + (std::log10(n) - lowN) / (highN - lowN) * PanelWidth; };

    // the guides start together at the smallest size with values, from their geometric mean there
    std::size_t anchorSize = sizes.front();
    double logSum = 0;
    int atAnchor = 0;
    for (const std::size_t size : sizes) {
        for (const TGrowthRow& row : growth.Rows) {
            if (row.Size == size && panel.Shown(row)) {
                logSum += std::log(panel.Value(row));
                ++atAnchor;
            }
        }
        if (atAnchor > 0) {
            anchorSize = size;
            break;
        }
    }
    const double anchor = atAnchor > 0 ? std::exp(logSum / atAnchor) : 1;
    const auto guideValue = [&](const TGuide& guide, std::size_t size) {
        return anchor * guide.Shape(static_cast<double>(size)) / guide.Shape(static_cast<double>(anchorSize));
    };
    std::vector<double> values;
    for (const TGrowthRow& row : growth.Rows) {
        if (panel.Shown(row))
            values.push_back(panel.Value(row));
    }
    for (const TGuide& guide : Guides) {
        for (const std::size_t size : sizes)
            values.push_back(guideValue(guide, size));
    }
    const TLogAxis axis(values, 1, PlotBottom, PlotHeight);
    const auto y = [&](double value) { return axis.Y(value); };

    svg.DecadeTicks(axis, left, TSide::Left, panel.Quantity, separator, "#000000", right);
    for (const TTick& tick : SizeTicks(sizes, x, lowN, highN, separator)) {
        svg.Line(tick.At, PlotBottom, tick.At, PlotBottom + (tick.Text.empty() ? 3 : 6), "#000000");
        if (!tick.Text.empty())
            svg.Label(tick.At, PlotBottom + 19, tick.Text, "middle", TickFont);
    }
    svg.Line(left, PlotTop, left, PlotBottom, "#000000", 1.5);
    svg.Line(left, PlotBottom, right, PlotBottom, "#000000", 1.5);
    svg.Label((left + right) / 2, PlotTop - 12, panel.Title, "middle", 14, "#000000", 0, true);
    svg.Label((left + right) / 2, PlotBottom + 44, "n (Anzahl der Werte)", "middle", 13);

    // each guide's name beside its end, moved up or down only as far as keeps it off the
    // points at the largest size and off the other name, which it would seem to label
    std::vector<double> taken;
    for (const TGrowthRow& row : growth.Rows) {
        if (row.Size == sizes.back() && panel.Shown(row))
            taken.push_back(y(panel.Value(row)));
    }
    const auto clear = [&](double at) {
        return std::ranges::all_of(taken, [&](double other) { return std::abs(at - other) >= GuideLabelClearance; });
    };
    for (const TGuide& guide : Guides) {
        std::vector<std::pair<double, double>> points;
        points.reserve(sizes.size());
        for (const std::size_t size : sizes)
            points.emplace_back(x(static_cast<double>(size)), y(guideValue(guide, size)));
        svg.Polyline(points, GuideColour, 1.5, true);
        const double end = points.back().second;
        double at = end;
        for (int shift = 1; !clear(at); ++shift) {
            const int step = (shift + 1) / 2; // up 1, down 1, up 2, down 2, ...
            at = end + (shift % 2 == 1 ? -step : step);
        }
        taken.push_back(at);
        svg.Label(points.back().first + 6, at + 4, guide.Label, "start", 11, GuideColour);
    }

    for (const TGrowthFit& fit : growth.Fits) {
        std::vector<std::pair<double, double>> points;
        for (const TGrowthRow& row : growth.Rows) {
            if (row.Algorithm == fit.Algorithm && panel.Shown(row))
                points.emplace_back(x(static_cast<double>(row.Size)), y(panel.Value(row)));
        }
        std::ranges::sort(points);
        svg.Polyline(points, ColourOf(fit.Algorithm), 2);
        for (const auto& [px, py] : points)
            svg.Circle(px, py, 3.5, ColourOf(fit.Algorithm));
    }
    const auto leftOut = [&](const TGrowthRow& row) { return panel.Value(row) > 0 && !panel.Shown(row); };
    if (std::ranges::any_of(growth.Rows, leftOut))
        svg.Label((left + right) / 2, PlotBottom + 66,
                  "ohne Mediane unter " + FormatMs(growth.UsefulResolutionMs, separator) +
                      " ms, der nutzbaren Auflösung der Uhr",
                  "middle", 11, "#444444");
}

} // namespace

std::string FormatGrowthChart(const TRunInfo& info, const TGrowth& growth, std::string_view separator)
{
    std::vector<std::size_t> sizes;
    sizes.reserve(growth.Rows.size());
    for (const TGrowthRow& row : growth.Rows)
        sizes.push_back(row.Size);
    std::ranges::sort(sizes);
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());

    const std::string title = "Wachstum von Vergleichen und Zeit mit der Anzahl der Werte";
    TSvg svg(Width, Height, title);
    svg.Headings(Width, title,
                 ListSource(info) + " · n = " + std::to_string(sizes.front()) + " bis " + std::to_string(sizes.back()) +
                     " · logarithmische Achsen",
                 info.Repeat);

    // legend: the procedures, then the guides
    double legendX = 120;
    const double legendY = 88;
    for (const TGrowthFit& fit : growth.Fits) {
        svg.Line(legendX, legendY - 4, legendX + 24, legendY - 4, ColourOf(fit.Algorithm), 2);
        svg.Circle(legendX + 12, legendY - 4, 3.5, ColourOf(fit.Algorithm));
        svg.Label(legendX + 30, legendY, fit.Algorithm->Name, "start", 13);
        legendX += 130;
    }
    svg.Line(legendX, legendY - 4, legendX + 24, legendY - 4, GuideColour, 1.5, true);
    svg.Label(legendX + 30, legendY, "Hilfslinien n² und n · lg n", "start", 13);

    const TPanel panels[] = {
        {"Vergleiche", TQuantity::Count, [](const TGrowthRow& row) { return static_cast<double>(row.Comparisons); },
         [](const TGrowthRow& row) { return row.Comparisons > 0; }},
        {"Benötigte Zeit (ms)", TQuantity::Milliseconds, [](const TGrowthRow& row) { return row.MedianMs; },
         [&](const TGrowthRow& row) {
             return row.MedianMs > 0 && !BelowUsefulResolution(row.MedianMs, growth.UsefulResolutionMs);
         }},
    };
    for (std::size_t index = 0; index < std::size(panels); ++index)
        DrawPanel(svg, PanelLefts[index], panels[index], growth, sizes, separator);
    return svg.Finish();
}
