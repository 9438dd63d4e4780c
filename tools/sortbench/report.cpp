// The forms a run's results are written in: the window's table, CSV and JSON.
#include "tools/sortbench/report.h"
#include "tools/sortbench/utf8.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cmath>
#include <vector>

using namespace sortdemo;

namespace {

// Of several runs the median stands for the procedure, rounded to the thousandths the
// table shows so that time and efficiency agree in every form; a single run keeps the
// window's whole milliseconds.
bool FromMedian(const TRunInfo& info)
{
    return info.Repeat > 1;
}

double MedianThousandths(const TRunResult& result)
{
    return std::round(result.MedianMs * 1000.0);
}

std::string TimeText(const TRunInfo& info, const TRunResult& result, std::string_view separator)
{
    return FromMedian(info) ? FormatMs(MedianThousandths(result) / 1000.0, separator)
                            : std::to_string(result.ElapsedMs);
}

// The efficiency index in the window's form, "Fehler" where the time is 0.
std::string EfficiencyIndex(const TRunInfo& info, const TRunResult& result, std::string_view separator)
{
    if (!FromMedian(info))
        return EfficiencyText(result.Exchanges, result.ElapsedMs, separator);
    const double thousandths = MedianThousandths(result);
    return thousandths > 0 ? GeneralNumberText(result.Exchanges * 1000.0L / thousandths, separator) : "Fehler";
}

// The efficiency index as a number, or nothing where the window shows "Fehler".
std::optional<double> EfficiencyValue(const TRunInfo& info, const TRunResult& result)
{
    // from the 15-digit text, so that every form shows the same figure
    const std::string text = EfficiencyIndex(info, result, ".");
    double value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc())
        return std::nullopt;
    return value;
}

std::string Padded(const std::string& text, std::size_t width, bool right)
{
    const std::string padding(width - DisplayWidth(text), ' ');
    return right ? padding + text : text + padding;
}

} // namespace

std::string ListSource(const TRunInfo& info)
{
    if (info.Seed)
        return "Startwert: " + std::to_string(*info.Seed) + " · Anordnung: " + std::string(info.Shape->Title);
    return "Eingabe: " + (info.Input == "-" ? std::string("Standardeingabe") : PrintableUtf8(info.Input));
}

std::string FormatDecimal(double value, int decimals, std::string_view separator)
{
    std::array<char, 64> digits;
    const auto written =
        std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed, decimals);
    std::string text(digits.data(), written.ptr);
    if (const auto point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, separator);
    return text;
}

std::string FormatMs(double ms, std::string_view separator)
{
    // rounded as the medians' time and the JSON's figures are, a half away from zero: printed
    // as it is, a time such as 21.1925, stored a little below the half, would read 21.192
    // in one column and 21.193 in the next
    return FormatDecimal(ThreeDecimals(ms), 3, separator);
}

double ThreeDecimals(double ms)
{
    return std::round(ms * 1000.0) / 1000.0;
}

std::string AlignedColumns(const std::vector<std::vector<std::string>>& rows)
{
    std::vector<std::size_t> widths(rows.front().size(), 0);
    for (const auto& row : rows) {
        for (std::size_t column = 0; column < row.size(); ++column)
            widths[column] = std::max(widths[column], DisplayWidth(row[column]));
    }
    std::string text;
    for (const auto& row : rows) {
        // names left-aligned, numbers right-aligned, as in the window
        for (std::size_t column = 0; column < row.size(); ++column) {
            if (column > 0)
                text += "  ";
            text += Padded(row[column], widths[column], column > 0);
        }
        text += '\n';
    }
    return text;
}

std::string FormatTable(const TRunInfo& info, std::span<const TRunResult> results, std::string_view separator)
{
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> header = {"Sortieralgorithmus", "Vertauschungen", "Benötigte Zeit (ms)"};
    if (info.ShowRepeatTimes)
        header.insert(header.end(), {"Minimum (ms)", "Median (ms)"});
    header.emplace_back("Effizienz-Index");
    rows.push_back(std::move(header));
    for (const TRunResult& result : results) {
        std::vector<std::string> row = {std::string(result.Algorithm->Name), std::to_string(result.Exchanges),
                                        TimeText(info, result, separator)};
        if (info.ShowRepeatTimes)
            row.insert(row.end(), {FormatMs(result.MinMs, separator), FormatMs(result.MedianMs, separator)});
        row.push_back(EfficiencyIndex(info, result, separator));
        rows.push_back(std::move(row));
    }

    return ListSource(info) + "\n" + AlignedColumns(rows);
}

std::string FormatCsv(const TRunInfo& info, std::span<const TRunResult> results)
{
    std::string text = "algorithm,exchanges,ms,min_ms,median_ms,efficiency,shape\n";
    for (const TRunResult& result : results) {
        text += std::string(result.Algorithm->Name) + ',' + std::to_string(result.Exchanges) + ',' +
                TimeText(info, result, ".") + ',' + FormatMs(result.MinMs, ".") + ',' + FormatMs(result.MedianMs, ".") +
                ',';
        if (const std::string efficiency = EfficiencyIndex(info, result, "."); efficiency != "Fehler")
            text += efficiency;
        text += ',' + std::string(info.Shape ? info.Shape->Name : "") + '\n';
    }
    return text;
}

std::string FormatJson(const TRunInfo& info, std::span<const TRunResult> results)
{
    nlohmann::ordered_json document;
    document["seed"] = info.Seed ? nlohmann::ordered_json(*info.Seed) : nlohmann::ordered_json(nullptr);
    document["input"] = info.Seed ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(info.Input);
    document["shape"] = info.Shape ? nlohmann::ordered_json(info.Shape->Name) : nlohmann::ordered_json(nullptr);
    document["list_size"] = info.Size;
    document["inversions"] = info.Inversions;
    document["repeat"] = info.Repeat;
    auto& rows = document["results"] = nlohmann::ordered_json::array();
    for (const TRunResult& result : results) {
        const std::optional<double> efficiency = EfficiencyValue(info, result);
        rows.push_back({
            {"algorithm", result.Algorithm->Name},
            {"exchanges", result.Exchanges},
            {"ms", FromMedian(info) ? nlohmann::ordered_json(MedianThousandths(result) / 1000.0)
                                    : nlohmann::ordered_json(result.ElapsedMs)},
            {"min_ms", ThreeDecimals(result.MinMs)},
            {"median_ms", ThreeDecimals(result.MedianMs)},
            {"efficiency", efficiency ? nlohmann::ordered_json(*efficiency) : nlohmann::ordered_json(nullptr)},
        });
    }
    // a file name need not be UTF-8; JSON text must be
    return document.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}
