// The SVG chart of the growth report: comparisons and time over n on log-log axes, with the dialogs' n² and n · lg n.
#include "tools/sortbench/growth.h"
#include "tools/sortbench/svg.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>

using namespace svg;

namespace {

constexpr double Width = 1060;
constexpr double Height = 580;
constexpr double PanelWidth = 400;
constexpr double PanelLefts[] = {100, 620};
constexpr double PlotTop = 130;
constexpr double PlotBottom = 480;
constexpr double PlotHeight = PlotBottom - PlotTop;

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
    std::function<double(const TGrowthRow&)> Value;
};

void DrawPanel(TSvg& svg, double left, const TPanel& panel, const TGrowth& growth,
               const std::vector<std::size_t>& sizes, std::string_view separator)
{
    const double right = left + PanelWidth;
    // n from a little below the smallest size to a little above the largest
    const double lowN = std::log10(static_cast<double>(sizes.front()) / 1.15);
    const double highN = std::log10(static_cast<double>(sizes.back()) * 1.15);
    const auto x = [&](double n) { return left + (std::log10(n) - lowN) / (highN - lowN) * PanelWidth; };

    // the guides start together at the smallest size, from the geometric mean of the values there
    double logSum = 0;
    int atSmallest = 0;
    for (const TGrowthRow& row : growth.Rows) {
        if (row.Size == sizes.front() && panel.Value(row) > 0) {
            logSum += std::log(panel.Value(row));
            ++atSmallest;
        }
    }
    const double anchor = atSmallest > 0 ? std::exp(logSum / atSmallest) : 1;
    const auto guideValue = [&](const TGuide& guide, std::size_t size) {
        return anchor * guide.Shape(static_cast<double>(size)) / guide.Shape(static_cast<double>(sizes.front()));
    };
    std::vector<double> values;
    for (const TGrowthRow& row : growth.Rows)
        values.push_back(panel.Value(row));
    for (const TGuide& guide : Guides) {
        for (const std::size_t size : sizes)
            values.push_back(guideValue(guide, size));
    }
    const TLogScale scale(values, 1);
    const auto y = [&](double value) { return PlotBottom - scale.Fraction(value) * PlotHeight; };

    for (int decade = scale.Low; decade <= scale.High; ++decade) {
        const double at = y(std::pow(10.0, decade));
        svg.Line(left, at, right, at, "#d8d8d8");
        svg.Label(left - 8, at + 4, DecadeText(decade, separator), "end", 11);
    }
    for (const std::size_t size : sizes) {
        const double at = x(static_cast<double>(size));
        svg.Line(at, PlotBottom, at, PlotBottom + 5, "#000000");
        svg.Label(at, PlotBottom + 19, std::to_string(size), "middle", 11);
    }
    svg.Line(left, PlotTop, left, PlotBottom, "#000000", 1.5);
    svg.Line(left, PlotBottom, right, PlotBottom, "#000000", 1.5);
    svg.Label((left + right) / 2, PlotTop - 12, panel.Title, "middle", 14, "#000000", 0, true);
    svg.Label((left + right) / 2, PlotBottom + 44, "n (Anzahl der Werte)", "middle", 13);

    for (const TGuide& guide : Guides) {
        std::vector<std::pair<double, double>> points;
        for (const std::size_t size : sizes)
            points.emplace_back(x(static_cast<double>(size)), y(guideValue(guide, size)));
        svg.Polyline(points, GuideColour, 1.5, true);
        svg.Label(points.back().first + 6, points.back().second + 4, guide.Label, "start", 11, GuideColour);
    }

    for (const TGrowthFit& fit : growth.Fits) {
        std::vector<std::pair<double, double>> points;
        for (const TGrowthRow& row : growth.Rows) {
            // zero has no place on a logarithmic axis
            if (row.Algorithm == fit.Algorithm && panel.Value(row) > 0)
                points.emplace_back(x(static_cast<double>(row.Size)), y(panel.Value(row)));
        }
        std::ranges::sort(points);
        svg.Polyline(points, ColourOf(fit.Algorithm), 2);
        for (const auto& [px, py] : points)
            svg.Circle(px, py, 3.5, ColourOf(fit.Algorithm));
    }
}

} // namespace

std::string FormatGrowthChart(const TRunInfo& info, const TGrowth& growth, std::string_view separator)
{
    std::vector<std::size_t> sizes;
    for (const TGrowthRow& row : growth.Rows)
        sizes.push_back(row.Size);
    std::ranges::sort(sizes);
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());

    const std::string title = "Wachstum von Vergleichen und Zeit mit der Anzahl der Werte";
    TSvg svg(Width, Height, title);
    svg.Label(Width / 2, 32, title, "middle", 20, "#000000", 0, true);
    std::string source = "Startwert: " + std::to_string(info.Seed.value_or(0)) + " · n = " +
                         std::to_string(sizes.front()) + " bis " + std::to_string(sizes.back()) +
                         " · logarithmische Achsen";
    if (info.Repeat > 1)
        source += " · Zeit: Median aus " + std::to_string(info.Repeat) + " Läufen";
    svg.Label(Width / 2, 56, source, "middle", 13, "#444444");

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
        {"Vergleiche", [](const TGrowthRow& row) { return static_cast<double>(row.Comparisons); }},
        {"Benötigte Zeit (ms)", [](const TGrowthRow& row) { return row.MedianMs; }},
    };
    for (std::size_t index = 0; index < std::size(panels); ++index)
        DrawPanel(svg, PanelLefts[index], panels[index], growth, sizes, separator);
    return svg.Finish();
}
