// How exchanges, comparisons and time grow with the list: the procedures run on lists of several
// sizes, the exponents fitted to the results, and the forms the report is written in.
#pragma once

#include "tools/sortbench/report.h"
#include "tools/sortbench/runs.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// One procedure on the list of one size.
struct TGrowthRow {
    std::size_t Size = 0;
    const sortdemo::TAlgorithm* Algorithm = nullptr;
    std::uint32_t Exchanges = 0;
    std::uint64_t Comparisons = 0; // from the counting form
    double MinMs = 0;              // over the timed runs, from the high-resolution clock
    double MedianMs = 0;
};

// Per procedure, the exponent k of value ~ n^k for each measure; nothing where a
// value is not positive at some size (no line through log 0), and no time exponent
// where a median is shorter than the clock measures usefully.
struct TGrowthFit {
    const sortdemo::TAlgorithm* Algorithm = nullptr;
    std::optional<double> Exchanges;
    std::optional<double> Comparisons;
    std::optional<double> Time; // of the median times
    bool TimeTooShort = false;  // no time exponent: a median below the useful resolution
};

struct TGrowth {
    std::vector<TGrowthRow> Rows;  // size by size in the given order, the procedures in the given order
    std::vector<TGrowthFit> Fits;  // the procedures in the given order
    double UsefulResolutionMs = 0; // the shortest median a time exponent takes
    std::optional<std::string> Failure;
};

// Fills a list of the given size with the values to sort.
using TListMaker = std::function<void(sortdemo::TValueSpan)>;

// For each size (MinListSize to MaxListSize, at least two different ones) makes a
// list and runs each procedure on it: `repeat` timed runs through MeasureSort, then
// one run of the counting form. With `verify`, every timed run is checked and the
// counting form must make the same exchanges; the first failure ends the runs. The
// useful resolution is UsefulClockResolutionMs, rounded up to the report's thousandths.
// `observer`, if any, hears of each run, the counting ones too.
TGrowth MeasureGrowth(std::span<const std::size_t> sizes, std::span<const sortdemo::TAlgorithm* const> algorithms,
                      unsigned repeat, bool verify, const TListMaker& makeList, const TRunObserver& observer = {});

// The slope of the least-squares line through the points (log n, log value);
// nothing if a value is not positive or the sizes are all the same.
std::optional<double> GrowthExponent(std::span<const double> sizes, std::span<const double> values);

// Whether a median time is shorter than `usefulResolutionMs`, both compared in the
// thousandths of a millisecond the report shows, so that its figures tell.
bool BelowUsefulResolution(double medianMs, double usefulResolutionMs);

// Each procedure's exponents over the rows; a time exponent only where every
// median, in the thousandths of a millisecond the report shows, is at least
// `usefulResolutionMs`.
std::vector<TGrowthFit> FitGrowth(std::span<const TGrowthRow> rows, double usefulResolutionMs);

// A block per size with the window's German texts, then the block "Wachstum"
// with the exponents; decimals with the given separator.
std::string FormatGrowthTable(const TRunInfo& info, const TGrowth& growth, std::string_view separator);

// size,algorithm,exchanges,comparisons,min_ms,median_ms,shape with '.' as the decimal point.
std::string FormatGrowthCsv(const TRunInfo& info, std::span<const TGrowthRow> rows);

// The seed, the shape, the sizes, the rows and per procedure the exponents ("fits").
std::string FormatGrowthJson(const TRunInfo& info, const TGrowth& growth);

// A self-contained SVG chart: comparisons and median time over n on log-log axes,
// a line per procedure, with guide lines ~ n^2 and ~ n lg n.
std::string FormatGrowthChart(const TRunInfo& info, const TGrowth& growth, std::string_view separator);
