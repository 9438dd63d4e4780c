// The charts' axes: decades labelled so they read at a glance, and an n axis whose labels never run together.
#include "tools/sortbench/chart.h"
#include "tools/sortbench/growth.h"
#include "tools/sortbench/svg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

using sortdemo::TAlgorithm;

namespace {

const TAlgorithm& Named(std::string_view name)
{
    const TAlgorithm* algorithm = FindAlgorithm(name);
    EXPECT_NE(algorithm, nullptr) << name;
    return *algorithm;
}

struct TText {
    std::string Anchor;
    std::string Text;
};

// Every <text> element of a chart: how it is anchored and what it says.
std::vector<TText> Texts(const std::string& svg)
{
    constexpr std::string_view anchorAttribute = "text-anchor=\"";
    std::vector<TText> texts;
    for (std::size_t at = svg.find("<text "); at != std::string::npos; at = svg.find("<text ", at + 1)) {
        const std::size_t tagEnd = svg.find('>', at);
        const std::size_t anchor = svg.find(anchorAttribute, at) + anchorAttribute.size();
        const std::size_t end = svg.find("</text>", tagEnd);
        EXPECT_LT(anchor, tagEnd) << svg.substr(at, tagEnd - at);
        texts.push_back({svg.substr(anchor, svg.find('"', anchor) - anchor), svg.substr(tagEnd + 1, end - tagEnd - 1)});
    }
    return texts;
}

std::set<std::string> AllTexts(const std::string& svg)
{
    std::set<std::string> all;
    for (const TText& text : Texts(svg))
        all.insert(text.Text);
    return all;
}

// The n axis's labels: the centred texts that are numbers (titles and legends have letters).
std::set<std::string> SizeLabels(const std::string& svg)
{
    std::set<std::string> labels;
    for (const TText& text : Texts(svg)) {
        if (text.Anchor == "middle" && !text.Text.empty() && std::isdigit(static_cast<unsigned char>(text.Text[0])) &&
            std::ranges::none_of(text.Text, [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
            labels.insert(text.Text);
    }
    return labels;
}

TEST(DecadeText, WritesOutTimesUpTo1000AndCountsUpTo100AndPowersOfTenAbove)
{
    using svg::TQuantity;
    struct {
        int Decade;
        TQuantity Quantity;
        const char* Separator;
        const char* Expected;
    } const cases[] = {
        {-3, TQuantity::Milliseconds, ",", "0,001"},
        {-2, TQuantity::Milliseconds, ",", "0,01"},
        {-1, TQuantity::Milliseconds, ".", "0.1"},
        {0, TQuantity::Milliseconds, ",", "1"},
        {3, TQuantity::Milliseconds, ",", "1000"},
        {4, TQuantity::Milliseconds, ",", "10⁴"},
        {-1, TQuantity::Count, ",", "0,1"}, // below a bar of one exchange
        {0, TQuantity::Count, ",", "1"},
        {2, TQuantity::Count, ",", "100"},
        {3, TQuantity::Count, ",", "10³"},
        {9, TQuantity::Count, ",", "10⁹"},
        {10, TQuantity::Count, ",", "10¹⁰"},
    };
    for (const auto& [decade, quantity, separator, expected] : cases)
        EXPECT_EQ(svg::DecadeText(decade, quantity, separator), expected) << decade;
}

TEST(Charts, BarChartWritesOutTheTimesAndGivesTheExchangesAsPowersOfTen)
{
    TRunInfo info;
    info.Seed = 1;
    // figures of a run on 10000 values
    const std::vector<TRunResult> results = {
        {&Named("LinearSort"), 22558900, 55, 52.06, 55.241},
        {&Named("BubbleSort"), 9999, 9, 9.392, 9.826},
        {&Named("QuickSort"), 145468, 1, 0.807, 0.840},
    };
    const std::set<std::string> texts = AllTexts(FormatChart(info, results, ","));
    // times 0,84 to 55 ms with room below: 0,1 to 100; exchanges 9999 to 2·10⁷ with room below: 10³ to 10⁸
    for (const char* label : {"0,1", "1", "10", "100", "10³", "10⁴", "10⁵", "10⁶", "10⁷", "10⁸"})
        EXPECT_TRUE(texts.contains(label)) << label;
    for (const char* label : {"1000", "100000000", "0.1", "1000,0"})
        EXPECT_FALSE(texts.contains(label)) << label;
}

// Rows of BubbleSort and QuickSort with counts and times like those of real runs.
TGrowth GrowthOver(const std::vector<std::size_t>& sizes)
{
    TGrowth growth;
    for (const std::size_t size : sizes) {
        const double n = static_cast<double>(size);
        growth.Rows.push_back({size, &Named("BubbleSort"), static_cast<std::uint32_t>(size - 1),
                               static_cast<std::uint64_t>(n * (n - 1) / 2), 1.6e-7 * n * n, 1.6e-7 * n * n});
        growth.Rows.push_back({size, &Named("QuickSort"), static_cast<std::uint32_t>(n),
                               static_cast<std::uint64_t>(std::pow(n, 1.3)), 6e-5 * std::pow(n, 1.3),
                               6e-5 * std::pow(n, 1.3)});
    }
    // the chart takes from the fits only which procedures there are, in their order
    for (const char* name : {"BubbleSort", "QuickSort"}) {
        TGrowthFit fit;
        fit.Algorithm = &Named(name);
        growth.Fits.push_back(fit);
    }
    return growth;
}

TEST(Charts, GrowthChartLabelsComparisonsAsPowersOfTenAndTimesWrittenOut)
{
    TRunInfo info;
    info.Seed = 1;
    const std::string svg = FormatGrowthChart(info, GrowthOver({1000, 8000, 32000}), ",");
    const std::set<std::string> texts = AllTexts(svg);
    // comparisons from 1000^1.3 ≈ 8·10³ to 32000²/2 ≈ 5·10⁸; times from 0,16 to 164 ms
    for (const char* label : {"10³", "10⁴", "10⁵", "10⁶", "10⁷", "10⁸", "10⁹", "0,1", "1", "10", "100", "1000"})
        EXPECT_TRUE(texts.contains(label)) << label;
    for (const char* label : {"10000", "100000", "1000000000", "0.1"})
        EXPECT_FALSE(texts.contains(label)) << label;
    EXPECT_EQ(SizeLabels(svg), (std::set<std::string>{"1000", "8000", "32000"}));
}

TEST(Charts, GrowthChartLabelsCrowdedSizesByDecadesOrAsManyAsFit)
{
    TRunInfo info;
    info.Seed = 1;
    std::vector<std::size_t> wide; // 1000 sizes over three decades
    for (std::size_t size = 2; size < 3000; size += 3)
        wide.push_back(size);
    EXPECT_EQ(SizeLabels(FormatGrowthChart(info, GrowthOver(wide), ",")), (std::set<std::string>{"10", "100", "10³"}));

    std::vector<std::size_t> narrow; // 21 sizes, no decade but 1000 among them
    for (std::size_t size = 1000; size <= 1100; size += 5)
        narrow.push_back(size);
    const std::set<std::string> labels = SizeLabels(FormatGrowthChart(info, GrowthOver(narrow), ","));
    EXPECT_TRUE(labels.contains("1000"));
    EXPECT_FALSE(labels.contains("1005")); // four digits need more room than 5 values from 1000 get
    EXPECT_GE(labels.size(), 2u);
    for (const std::string& label : labels)
        EXPECT_TRUE(std::ranges::find(narrow, std::stoul(label)) != narrow.end()) << label;
}

// The centre of every <circle> of a chart and the place of every <text> that says `text`.
struct TPoint {
    double X;
    double Y;
};
std::vector<TPoint> Places(const std::string& svg, const std::string& element, const std::string& xName,
                           const std::string& yName, const std::string& text = "")
{
    std::vector<TPoint> places;
    const std::string opening = "<" + element + " ";
    for (std::size_t at = svg.find(opening); at != std::string::npos; at = svg.find(opening, at + 1)) {
        const std::size_t tagEnd = svg.find('>', at);
        if (!text.empty() && svg.compare(tagEnd + 1, text.size() + 2, text + "</") != 0)
            continue;
        const auto attribute = [&](const std::string& name) {
            return std::stod(svg.substr(svg.find(" " + name + "=\"", at) + name.size() + 3));
        };
        places.push_back({attribute(xName), attribute(yName)});
    }
    return places;
}

TEST(Charts, GrowthChartLeavesOutTimesBelowTheUsefulResolutionAsTheFitDoes)
{
    TRunInfo info;
    info.Seed = 1;
    TGrowth growth = GrowthOver({100, 1000, 10000});
    // BubbleSort on 100 values: 0.0016 ms, shown as 0.002, below 0.003; every other time is longer
    growth.UsefulResolutionMs = 0.003;
    const std::string svg = FormatGrowthChart(info, growth, ",");
    const std::vector<TPoint> circles = Places(svg, "circle", "cx", "cy");
    const auto inTimePanel = [](const TPoint& point) { return point.X > 620; };
    EXPECT_EQ(std::ranges::count_if(circles, inTimePanel), 5); // 2 procedures at 3 sizes, less one
    const std::set<std::string> texts = AllTexts(svg);
    EXPECT_TRUE(texts.contains("ohne Mediane unter 0,003 ms, der nutzbaren Auflösung der Uhr"));
    // the axis reaches down to the shortest time shown, QuickSort's 0,024 ms, not to 0,0016 ms
    EXPECT_TRUE(texts.contains("0,01"));
    EXPECT_FALSE(texts.contains("0,001"));

    // and a chart that leaves nothing out says nothing about it
    growth.UsefulResolutionMs = 0.002;
    EXPECT_EQ(std::ranges::count_if(Places(FormatGrowthChart(info, growth, ","), "circle", "cx", "cy"), inTimePanel),
              6);
}

TEST(Charts, GrowthChartKeepsTheGuidesNamesOffThePointsAtTheirEnd)
{
    // one procedure whose comparisons and times grow exactly as n²: the n² guide, which starts
    // at its first point, runs through all of them and ends on the last
    TGrowth growth;
    for (const std::size_t size : {1000, 4000, 16000}) {
        const double n = static_cast<double>(size);
        growth.Rows.push_back({size, &Named("BubbleSort"), static_cast<std::uint32_t>(size - 1),
                               static_cast<std::uint64_t>(n * n / 2), 1e-6 * n * n, 1e-6 * n * n});
    }
    growth.Fits.push_back({&Named("BubbleSort"), {}, {}, {}, false});
    TRunInfo info;
    info.Seed = 1;
    const std::string svg = FormatGrowthChart(info, growth, ",");
    const std::vector<TPoint> circles = Places(svg, "circle", "cx", "cy");
    for (const char* guide : {"n²", "n · lg n"}) {
        const std::vector<TPoint> labels = Places(svg, "text", "x", "y", guide);
        ASSERT_EQ(labels.size(), 2u) << guide; // one a panel
        for (const TPoint& label : labels) {
            // the name's middle lies 4 above its baseline; a point's dot has a radius of 3,5
            for (const TPoint& circle : circles) {
                if (std::abs(circle.X - label.X) < 20) {
                    EXPECT_GE(std::abs(circle.Y - (label.Y - 4)), 10.0) << guide << " at " << label.X;
                }
            }
        }
    }
}

} // namespace
