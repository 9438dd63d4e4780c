// What sortbench's SVG charts are drawn with: numbers and text for SVG attributes, logarithmic scales, shapes.
#include "tools/sortbench/svg.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace svg {

std::string Num(double value)
{
    std::array<char, 32> digits;
    const auto written =
        std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed, 1);
    return std::string(digits.data(), written.ptr);
}

std::string Escaped(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string DecadeText(int decade, TQuantity quantity, std::string_view separator)
{
    if (decade < 0)
        return "0" + std::string(separator) + std::string(static_cast<std::size_t>(-decade - 1), '0') + "1";
    if (decade <= (quantity == TQuantity::Milliseconds ? 3 : 2))
        return "1" + std::string(static_cast<std::size_t>(decade), '0');
    static constexpr const char* superscriptDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string text = "10";
    for (const char digit : std::to_string(decade))
        text += superscriptDigits[digit - '0'];
    return text;
}

TLogScale::TLogScale(const std::vector<double>& values, double roomBelow)
{
    double smallest = 0;
    double largest = 0;
    for (const double value : values) {
        if (value > 0) {
            smallest = smallest > 0 ? std::min(smallest, value) : value;
            largest = std::max(largest, value);
        }
    }
    if (largest <= 0)
        return;
    Low = static_cast<int>(std::floor(std::log10(smallest / roomBelow)));
    High = std::max(static_cast<int>(std::ceil(std::log10(largest))), Low + 1);
}

double TLogScale::Fraction(double value) const
{
    return (std::log10(value) - Low) / (High - Low);
}

TSvg::TSvg(double width, double height, std::string_view title)
{
    Text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(width) + "\" height=\"" + Num(height) +
           "\" viewBox=\"0 0 " + Num(width) + " " + Num(height) +
           "\" font-family=\"DejaVu Sans, Liberation Sans, Arial, sans-serif\">\n"
           "  <title>" + Escaped(title) + "</title>\n";
    Rect(0, 0, width, height, "#ffffff");
}

void TSvg::Line(double x1, double y1, double x2, double y2, const char* colour, double width, bool dashed)
{
    Text += "  <line x1=\"" + Num(x1) + "\" y1=\"" + Num(y1) + "\" x2=\"" + Num(x2) + "\" y2=\"" + Num(y2) +
            "\" stroke=\"" + colour + "\" stroke-width=\"" + Num(width) + "\"" +
            (dashed ? " stroke-dasharray=\"6,4\"" : "") + "/>\n";
}

void TSvg::Rect(double x, double y, double width, double height, const char* colour)
{
    Text += "  <rect x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" width=\"" + Num(width) + "\" height=\"" +
            Num(height) + "\" fill=\"" + colour + "\" stroke=\"none\"/>\n";
}

void TSvg::Circle(double x, double y, double radius, const char* colour)
{
    Text += "  <circle cx=\"" + Num(x) + "\" cy=\"" + Num(y) + "\" r=\"" + Num(radius) + "\" fill=\"" + colour +
            "\" stroke=\"none\"/>\n";
}

void TSvg::Polyline(const std::vector<std::pair<double, double>>& points, const char* colour, double width,
                    bool dashed)
{
    Text += "  <polyline points=\"";
    for (std::size_t k = 0; k < points.size(); ++k)
        Text += (k > 0 ? " " : "") + Num(points[k].first) + "," + Num(points[k].second);
    Text += "\" fill=\"none\" stroke=\"" + std::string(colour) + "\" stroke-width=\"" + Num(width) + "\"" +
            (dashed ? " stroke-dasharray=\"6,4\"" : "") + "/>\n";
}

void TSvg::Label(double x, double y, std::string_view text, const char* anchor, double size, const char* colour,
                 double rotation, bool bold)
{
    // rotated text is placed by a transform alone, which every renderer follows
    if (rotation != 0)
        Text += "  <text x=\"0\" y=\"0\" transform=\"translate(" + Num(x) + "," + Num(y) + ") rotate(" +
                Num(rotation) + ")\"";
    else
        Text += "  <text x=\"" + Num(x) + "\" y=\"" + Num(y) + "\"";
    Text += std::string(" font-size=\"") + Num(size) + "\" text-anchor=\"" + anchor + "\" fill=\"" + colour +
            "\" stroke=\"none\"";
    if (bold)
        Text += " font-weight=\"bold\"";
    Text += ">" + Escaped(text) + "</text>\n";
}

std::string TSvg::Finish()
{
    Text += "</svg>\n";
    return Text;
}

} // namespace svg
