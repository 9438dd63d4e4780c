// The SVG bar chart of a run: per procedure the median time and the exchanges, on logarithmic axes.
#include "tools/sortbench/chart.h"
#include "tools/sortbench/svg.h"

#include <algorithm>
#include <vector>

using namespace svg;

namespace {

constexpr double GroupWidth = 150;
constexpr double BarWidth = 46;
constexpr double BarGap = 8;
constexpr double PlotLeft = 110;
constexpr double PlotTop = 110;
constexpr double PlotHeight = 330;
constexpr double PlotBottom = PlotTop + PlotHeight;
constexpr double RightMargin = 120;
constexpr double Height = PlotBottom + 70;
constexpr double MinPlotWidth = 3 * GroupWidth;

constexpr const char* TimeColour = "#3465a4";
constexpr const char* ExchangeColour = "#f57900";

// A vertical logarithmic axis of the plot, at least a factor of two below the smallest
// value, so that its bar stays visible.
TLogAxis PlotAxis(const std::vector<double>& values)
{
    return TLogAxis(values, 2, PlotBottom, PlotHeight);
}

} // namespace

std::string FormatChart(const TRunInfo& info, std::span<const TRunResult> results, std::string_view separator)
{
    std::vector<double> times;
    std::vector<double> exchanges;
    for (const TRunResult& result : results) {
        times.push_back(result.MedianMs);
        exchanges.push_back(result.Exchanges);
    }
    const TLogAxis timeAxis = PlotAxis(times);
    const TLogAxis exchangeAxis = PlotAxis(exchanges);

    const double plotWidth = std::max(MinPlotWidth, GroupWidth * static_cast<double>(results.size()));
    const double plotRight = PlotLeft + plotWidth;
    const double width = plotRight + RightMargin;
    const std::string title = "Test der Effizienz von Sortieralgorithmen";

    TSvg svg(width, Height, title);
    svg.Headings(width, title, ListSource(info) + " · " + std::to_string(info.Size) + " Werte · logarithmische Achsen",
                 info.Repeat);

    // legend
    const double legendY = 80;
    svg.Rect(width / 2 - 190, legendY - 11, 14, 14, TimeColour);
    svg.Label(width / 2 - 170, legendY, "Benötigte Zeit (ms)", "start", 13);
    svg.Rect(width / 2 + 40, legendY - 11, 14, 14, ExchangeColour);
    svg.Label(width / 2 + 60, legendY, "Vertauschungen", "start", 13);

    // decades: grid lines for the time axis, ticks on both sides
    svg.DecadeTicks(timeAxis, PlotLeft, TSide::Left, TQuantity::Milliseconds, separator, TimeColour, plotRight);
    svg.DecadeTicks(exchangeAxis, plotRight, TSide::Right, TQuantity::Count, separator, ExchangeColour);
    svg.Line(PlotLeft, PlotTop, PlotLeft, PlotBottom, TimeColour, 1.5);
    svg.Line(plotRight, PlotTop, plotRight, PlotBottom, ExchangeColour, 1.5);
    svg.Label(28, PlotTop + PlotHeight / 2, "Benötigte Zeit (ms)", "middle", 13, TimeColour, -90);
    svg.Label(width - 24, PlotTop + PlotHeight / 2, "Vertauschungen", "middle", 13, ExchangeColour, 90);

    // one group per procedure, in run order, centred in its slot
    const double slot = plotWidth / static_cast<double>(results.size());
    for (std::size_t index = 0; index < results.size(); ++index) {
        const TRunResult& result = results[index];
        const double centre = PlotLeft + slot * (static_cast<double>(index) + 0.5);
        const auto bar = [&](double left, double value, const TLogAxis& axis, const char* colour,
                             const std::string& text) {
            // zero has no place on a logarithmic axis: no bar, only its figure
            double top = PlotBottom;
            if (value > 0) {
                top = axis.Y(value);
                svg.Rect(left, top, BarWidth, PlotBottom - top, colour);
            }
            svg.Label(left + BarWidth / 2, top - 5, text, "middle", 11);
        };
        bar(centre - BarGap / 2 - BarWidth, result.MedianMs, timeAxis, TimeColour,
            FormatMs(result.MedianMs, separator));
        bar(centre + BarGap / 2, result.Exchanges, exchangeAxis, ExchangeColour, std::to_string(result.Exchanges));
        svg.Label(centre, PlotBottom + 22, result.Algorithm->Name, "middle", 13);
    }
    svg.Line(PlotLeft, PlotBottom, plotRight, PlotBottom, "#000000", 1.5);
    svg.Label((PlotLeft + plotRight) / 2, PlotBottom + 50, "Sortieralgorithmus", "middle", 13, "#000000", 0, true);

    return svg.Finish();
}
