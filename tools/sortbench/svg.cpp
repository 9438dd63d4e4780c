// What sortbench's SVG charts are drawn with: numbers and text for SVG attributes, logarithmic scales, shapes.
#include "tools/sortbench/svg.h"

#include "tools/sortbench/report.h"

#include <algorithm>
#include <cmath>

namespace svg {

namespace {

// A coordinate with one decimal and a point, whatever the locale.
std::string Num(double value)
{
    // One decimal goes for every number written through here, stroke widths and font sizes
    // included, so 12.34 becomes 12.3 and differences below a tenth of a unit disappear.
    return FormatDecimal(value, 1, ".");
}

} // namespace

// Works byte by byte, which leaves UTF-8 intact: the bytes of a multi-byte character are all above
// the ASCII range and fall through to the default case.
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
    // The 1 stands at the -decade-th place after the separator: -1 needs no zeros between (0,1),
    // -2 needs one (0,01).
    if (decade < 0)
        return "0" + std::string(separator) + std::string(static_cast<std::size_t>(-decade - 1), '0') + "1";
    if (decade <= (quantity == TQuantity::Milliseconds ? 3 : 2))
        return "1" + std::string(static_cast<std::size_t>(decade), '0');
    // Strings rather than characters, since each superscript takes several bytes in UTF-8. The
    // decade is positive by now, so its text holds digits only and each is a valid index: 12 gives
    // 10¹².
    static constexpr const char* superscriptDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string text = "10";
    for (const char digit : std::to_string(decade))
        text += superscriptDigits[digit - '0'];
    return text;
}

TLogAxis::TLogAxis(const std::vector<double>& values, double roomBelow, double bottom, double height)
    : Bottom(bottom), Height(height)
{
    // 0 means that no positive value has been seen yet; zero and negative values are skipped
    // because they have no logarithm.
    double smallest = 0;
    double largest = 0;
    for (const double value : values) {
        if (value > 0) {
            smallest = smallest > 0 ? std::min(smallest, value) : value;
            largest = std::max(largest, value);
        }
    }
    // Without a positive value the axis keeps its default decades, 0 to 1, so Y still has a range
    // to divide by.
    if (largest <= 0)
        return;
    // Values from 3 to 450 with a roomBelow of 2 give floor(log10(1.5)) = 0 and ceil(log10(450)) =
    // 3, an axis from 1 to 1000.
    Low = static_cast<int>(std::floor(std::log10(smallest / roomBelow)));
    // At least one decade is kept: a lone value of 1 with a roomBelow of 1 would otherwise give
    // Low = High = 0 and a division by zero in Y.
    High = std::max(static_cast<int>(std::ceil(std::log10(largest))), Low + 1);
}

double TLogAxis::Y(double value) const
{
    // SVG's y grows downwards, hence the subtraction. With decades 0 to 3, Bottom 400 and Height
    // 300, the value 100 lies at 400 - 2/3 * 300 = 200. The value must be positive.
    return Bottom - (std::log10(value) - Low) / (High - Low) * Height;
}

TSvg::TSvg(double width, double height, std::string_view title)
{
    Text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
           Num(width) + "\" height=\"" + Num(height) + "\" viewBox=\"0 0 " + Num(width) + " " + Num(height) +
           "\" font-family=\"DejaVu Sans, Liberation Sans, Arial, sans-serif\">\n"
           "  <title>" +
           Escaped(title) + "</title>\n";
    // Shapes are painted in document order, so the background has to come before everything else.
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
    Text += "  <rect x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" width=\"" + Num(width) + "\" height=\"" + Num(height) +
            "\" fill=\"" + colour + "\" stroke=\"none\"/>\n";
}

void TSvg::Circle(double x, double y, double radius, const char* colour)
{
    Text += "  <circle cx=\"" + Num(x) + "\" cy=\"" + Num(y) + "\" r=\"" + Num(radius) + "\" fill=\"" + colour +
            "\" stroke=\"none\"/>\n";
}

void TSvg::Polyline(const std::vector<std::pair<double, double>>& points, const char* colour, double width, bool dashed)
{
    Text += "  <polyline points=\"";
    for (std::size_t k = 0; k < points.size(); ++k)
        Text += (k > 0 ? " " : "") + Num(points[k].first) + "," + Num(points[k].second);
    // Without fill="none" a renderer would fill the area the line encloses with black, the SVG
    // default.
    Text += "\" fill=\"none\" stroke=\"" + std::string(colour) + "\" stroke-width=\"" + Num(width) + "\"" +
            (dashed ? " stroke-dasharray=\"6,4\"" : "") + "/>\n";
}

void TSvg::Label(double x, double y, std::string_view text, const char* anchor, double size, const char* colour,
                 double rotation, bool bold)
{
    // rotated text is placed by a transform alone, which every renderer follows
    if (rotation != 0)
        Text += "  <text x=\"0\" y=\"0\" transform=\"translate(" + Num(x) + "," + Num(y) + ") rotate(" + Num(rotation) +
                ")\"";
    else
        Text += "  <text x=\"" + Num(x) + "\" y=\"" + Num(y) + "\"";
    Text += std::string(" font-size=\"") + Num(size) + "\" text-anchor=\"" + anchor + "\" fill=\"" + colour +
            "\" stroke=\"none\"";
    if (bold)
        Text += " font-weight=\"bold\"";
    // Closes the start tag left open above, so further attributes must be added before this point.
    Text += ">" + Escaped(text) + "</text>\n";
}

void TSvg::Headings(double width, std::string_view title, std::string subtitle, unsigned repeat)
{
    Label(width / 2, 32, title, "middle", 20, "#000000", 0, true);
    if (repeat > 1)
        subtitle += " · Zeit: Median aus " + std::to_string(repeat) + " Läufen";
    Label(width / 2, 56, subtitle, "middle", 13, "#444444");
}

void TSvg::DecadeTicks(const TLogAxis& axis, double x, TSide side, TQuantity quantity, std::string_view separator,
                       const char* colour, std::optional<double> gridTo)
{
    const bool left = side == TSide::Left;
    const auto tick = [&](double y, double length) {
        if (left)
            Line(x - length, y, x, y, colour);
        else
            Line(x, y, x + length, y, colour);
    };
    for (int decade = axis.Low; decade <= axis.High; ++decade) {
        const double y = axis.Y(std::pow(10.0, decade));
        // Drawn before the tick and label, so that these lie on top of it; curves meant to cover
        // the grid must be drawn after this call.
        if (gridTo)
            Line(x, y, *gridTo, y, "#d8d8d8");
        tick(y, 6);
        // y is the text's baseline; 4 units lower, the digits sit roughly centred on the tick.
        Label(left ? x - 10 : x + 10, y + 4, DecadeText(decade, quantity, separator), left ? "end" : "start", TickFont,
              colour);
        // Steps 2 to 9 lie within a decade, such as 20 to 90 between 10 and 100. The top decade
        // gets none, as they would stick out above the axis.
        for (int step = 2; decade < axis.High && step <= 9; ++step)
            tick(axis.Y(step * std::pow(10.0, decade)), 3);
    }
}

std::string TSvg::Finish()
{
    // To be called once, after the last shape: each call appends the closing tag, and anything
    // added later would fall outside the root element.
    Text += "</svg>\n";
    return Text;
}

} // namespace svg
