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

// 10^decade written out: 1000, 1, 0,01
std::string DecadeText(int decade, std::string_view separator);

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
