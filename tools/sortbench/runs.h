// The five procedures by name, their timed runs on the test list and the checks of a run's result.
#pragma once

#include "engine/engine.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// What a correct run's exchange count must be, given the inversions of its input.
enum class TExpectedExchanges {
    OnePerInversion,   // one exchange per pair in the wrong order
    OnePerPosition,    // ListSize - 1, whatever the input
    AtMostInversions,  // each exchange puts at least one wrongly ordered pair right
};

struct TAlgorithm {
    std::string_view Name;
    sortdemo::SortProcedure Procedure;
    TExpectedExchanges Expected;
};

// In the window's order.
inline constexpr TAlgorithm Algorithms[] = {
    {"LinearSort", sortdemo::LinearSort, TExpectedExchanges::OnePerInversion},
    {"RippleSort", sortdemo::RippleSort, TExpectedExchanges::OnePerInversion},
    {"BubbleSort", sortdemo::BubbleSort, TExpectedExchanges::OnePerPosition},
    {"QuickSort", sortdemo::QuickSort, TExpectedExchanges::AtMostInversions},
    {"FuzzySort", sortdemo::FuzzySort, TExpectedExchanges::OnePerInversion},
};

// By the name as written above; nullptr for any other.
const TAlgorithm* FindAlgorithm(std::string_view name);

struct TRunResult {
    const TAlgorithm* Algorithm = nullptr;
    std::uint32_t Exchanges = 0; // SwapCount after the last run
    std::int32_t ElapsedMs = 0;  // the window's millisecond figure of the last run
    double MinMs = 0;            // over all runs, from the high-resolution clock
    double MedianMs = 0;
};

// Runs `algorithm` `repeat` times through RunTimedSort, each run on a fresh copy
// of UnsortedList. With `inversions` (those of UnsortedList) every run is
// checked by CheckRun; the first failure ends the runs and is returned.
struct TMeasurement {
    TRunResult Result;
    std::optional<std::string> Failure;
};
TMeasurement MeasureSort(const TAlgorithm& algorithm, unsigned repeat, std::optional<std::uint64_t> inversions);

// Whether `sorted` holds 1..ListSize in order and `exchanges` is what
// `algorithm` makes on an input with `inversions` wrongly ordered pairs.
// Returns what is wrong, naming the procedure.
std::optional<std::string> CheckRun(const TAlgorithm& algorithm, const sortdemo::TValueList& sorted, std::uint32_t exchanges,
                                    std::uint64_t inversions);

// The median of the durations (the mean of the middle two for an even count).
double Median(std::span<double> durations);
