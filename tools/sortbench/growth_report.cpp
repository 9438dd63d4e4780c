// The growth report as a table, CSV and JSON.
#include "tools/sortbench/growth.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace {

// The exponents are shown and given with two decimals.
double TwoDecimals(double value)
{
    // std::round takes halves away from zero: 1.237 becomes 123.7, then 124, then 1.24. Table and
    // JSON both pass through here, so they give the same figure.
    return std::round(value * 100.0) / 100.0;
}

std::string ExponentText(const std::optional<double>& exponent, std::string_view separator)
{
    return exponent ? FormatDecimal(TwoDecimals(*exponent), 2, separator) : "–";
}

// A missing exponent becomes null, so its key stays in the document. Both branches are wrapped
// because a double and nullptr have no common type for the conditional.
nlohmann::ordered_json ExponentJson(const std::optional<double>& exponent)
{
    return exponent ? nlohmann::ordered_json(TwoDecimals(*exponent)) : nlohmann::ordered_json(nullptr);
}

} // namespace

std::string FormatGrowthTable(const TRunInfo& info, const TGrowth& growth, std::string_view separator)
{
    std::string text = ListSource(info) + "\n";
    const std::vector<std::string> header = {"Sortieralgorithmus", "Vertauschungen", "Vergleiche", "Minimum (ms)",
                                             "Median (ms)"};
    std::vector<std::vector<std::string>> rows;
    // Rows of one size must stand next to each other: a size that came back later would open a
    // second block. Empty rows mark the start of a block, where the header goes in.
    for (std::size_t index = 0; index < growth.Rows.size(); ++index) {
        const TGrowthRow& row = growth.Rows[index];
        if (rows.empty())
            rows.push_back(header);
        rows.push_back({std::string(row.Algorithm->Name), std::to_string(row.Exchanges),
                        std::to_string(row.Comparisons), FormatMs(row.MinMs, separator),
                        FormatMs(row.MedianMs, separator)});
        // a block ends where the next row has another size
        if (index + 1 == growth.Rows.size() || growth.Rows[index + 1].Size != row.Size) {
            // For the last row the test stops at its first half and does not look past the end.
            // Just this block's rows are handed over, so each size gets its own header.
            text += "\nn = " + std::to_string(row.Size) + "\n" + AlignedColumns(rows);
            rows.clear();
        }
    }

    rows = {{"Sortieralgorithmus", "Vertauschungen", "Vergleiche", "Zeit"}};
    for (const TGrowthFit& fit : growth.Fits)
        rows.push_back({std::string(fit.Algorithm->Name), ExponentText(fit.Exchanges, separator),
                        ExponentText(fit.Comparisons, separator), ExponentText(fit.Time, separator)});
    text += "\nWachstum (Exponent k in Wert ~ n^k, kleinste Quadrate über log n)\n" + AlignedColumns(rows);
    // One such fit is enough for the note, which is printed once however many there are.
    if (std::ranges::any_of(growth.Fits, &TGrowthFit::TimeTooShort))
        text += "Zeit –: ein Median liegt unter " + FormatMs(growth.UsefulResolutionMs, separator) +
                " ms, der nutzbaren Auflösung der Uhr\n";
    return text;
}

std::string FormatGrowthCsv(const TRunInfo& info, std::span<const TGrowthRow> rows)
{
    std::string text = "size,algorithm,exchanges,comparisons,min_ms,median_ms,shape\n";
    // Times take a point here whatever the user's separator, because the comma already parts the
    // fields.
    for (const TGrowthRow& row : rows)
        text += std::to_string(row.Size) + ',' + std::string(row.Algorithm->Name) + ',' +
                std::to_string(row.Exchanges) + ',' + std::to_string(row.Comparisons) + ',' + FormatMs(row.MinMs, ".") +
                ',' + FormatMs(row.MedianMs, ".") + ',' + std::string(info.Shape->Name) + '\n';
    return text;
}

std::string FormatGrowthJson(const TRunInfo& info, const TGrowth& growth)
{
    nlohmann::ordered_json document;
    document["seed"] = info.Seed.value_or(0);
    document["shape"] = info.Shape->Name;
    // ordered_json keeps its members in a vector, so adding a key may move the earlier ones. This
    // reference, like rows below, must be done with before the next key is added.
    auto& sizes = document["sizes"] = nlohmann::ordered_json::array();
    for (const TGrowthRow& row : growth.Rows) {
        // Comparing with the last entry is enough for adjacent rows: 10, 10, 20, 20 gives 10, 20.
        if (sizes.empty() || sizes.back() != row.Size)
            sizes.push_back(row.Size);
    }
    document["repeat"] = info.Repeat;
    document["useful_clock_resolution_ms"] = ThreeDecimals(growth.UsefulResolutionMs);
    auto& rows = document["results"] = nlohmann::ordered_json::array();
    for (const TGrowthRow& row : growth.Rows) {
        rows.push_back({
            {"size", row.Size},
            {"algorithm", row.Algorithm->Name},
            {"exchanges", row.Exchanges},
            {"comparisons", row.Comparisons},
            {"min_ms", ThreeDecimals(row.MinMs)},
            {"median_ms", ThreeDecimals(row.MedianMs)},
        });
    }
    auto& fits = document["fits"] = nlohmann::ordered_json::object();
    for (const TGrowthFit& fit : growth.Fits) {
        // Keyed by name, so two fits of one name would leave just the later.
        fits[std::string(fit.Algorithm->Name)] = {
            {"exchanges", ExponentJson(fit.Exchanges)},
            {"comparisons", ExponentJson(fit.Comparisons)},
            {"time", ExponentJson(fit.Time)},
        };
    }
    return document.dump(2) + "\n";
}
