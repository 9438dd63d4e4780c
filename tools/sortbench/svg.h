// What sortbench's SVG charts are drawn with: numbers and text for SVG attributes, logarithmic scales, shapes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace svg {

// `text` with the characters that SVG markup reserves written as entities.
std::string Escaped(std::string_view text);

// The size of the axes' tick labels, large enough for the exponents of powers of ten.
inline constexpr double TickFont = 12;

// What the values on an axis count: things (exchanges, comparisons, values) or milliseconds.
enum class TQuantity { Count, Milliseconds };

// The label of 10^decade on a logarithmic axis: written out up to 1000 ms or up to
// 100 things, with decimals only below 1 (0,01, 1, 100); above that a power of ten
// (10³, 10⁹), whose exponent is read at a glance where a row of zeros must be counted.
std::string DecadeText(int decade, TQuantity quantity, std::string_view separator);

// A vertical logarithmic axis over whole decades, 10^Low at `Bottom` to 10^High `Height`
// above it, that holds every positive value with at least a factor of `roomBelow` below
// the smallest.
struct TLogAxis {
    int Low = 0;
    int High = 1;
    double Bottom;
    double Height;

    TLogAxis(const std::vector<double>& values, double roomBelow, double bottom, double height);

    // Where `value` lies.
    double Y(double value) const;
};

// The side of its line on which an axis has its ticks and labels.
enum class TSide { Left, Right };

// A self-contained SVG document, built shape by shape.
struct TSvg {
    std::string Text;

    // The document's opening: its size, fonts, title and a white background.
    TSvg(double width, double height, std::string_view title);

    void Line(double x1, double y1, double x2, double y2, const char* colour, double width = 1, bool dashed = false);
    void Rect(double x, double y, double width, double height, const char* colour);
    void Circle(double x, double y, double radius, const char* colour);
    void Polyline(const std::vector<std::pair<double, double>>& points, const char* colour, double width,
                  bool dashed = false);
    // anchor: start, middle or end; rotation in degrees about the anchor point
    void Label(double x, double y, std::string_view text, const char* anchor, double size,
               const char* colour = "#000000", double rotation = 0, bool bold = false);

    // The chart's title and under it the line that says what was measured, centred over
    // `width`; of `repeat` runs above 1 the times are the medians, and the line says so.
    void Headings(double width, std::string_view title, std::string subtitle, unsigned repeat);

    // The decades of `axis` on its line at `x`: at each a tick and its label on `side`, with
    // a grid line across the plot to `gridTo` where given, and unlabelled ticks between them.
    void DecadeTicks(const TLogAxis& axis, double x, TSide side, TQuantity quantity, std::string_view separator,
                     const char* colour, std::optional<double> gridTo = std::nullopt);

    // The document's end; returns the whole text.
    std::string Finish();
};

} // namespace svg
