// What sortbench's SVG charts are drawn with: numbers and text for SVG attributes, logarithmic scales, shapes.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace svg {

// A coordinate with one decimal and a point, whatever the locale.
std::string Num(double value);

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

// A logarithmic scale over whole decades, 10^Low to 10^High, that holds every
// positive value with at least a factor of `roomBelow` below the smallest.
struct TLogScale {
    int Low = 0;
    int High = 1;

    TLogScale(const std::vector<double>& values, double roomBelow);

    // Where `value` lies between 10^Low (0) and 10^High (1).
    double Fraction(double value) const;
};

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

    // The document's end; returns the whole text.
    std::string Finish();
};

} // namespace svg
