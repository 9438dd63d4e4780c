// The five procedures' timed runs on the test list and the checks of a run's result.
#pragma once

#include "engine/engine.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// By the name as the engine writes it; nullptr for any other.
const sortdemo::TAlgorithm* FindAlgorithm(std::string_view name);

struct TRunResult {
    const sortdemo::TAlgorithm* Algorithm = nullptr;
    std::uint32_t Exchanges = 0; // SwapCount after the last run
    std::int32_t ElapsedMs = 0;  // the window's millisecond figure of the last run
    double MinMs = 0;            // over all runs, from the high-resolution clock
    double MedianMs = 0;
};

// A run about to start, as a progress display names it.
struct TRunStart {
    const sortdemo::TAlgorithm* Algorithm = nullptr;
    std::size_t Size = 0;  // values in the list
    unsigned Run = 0;      // of the timed runs, from 0
    bool Counting = false; // the counting form's run, which is not timed
};
// Told of each run before it starts, outside the clock.
using TRunObserver = std::function<void(const TRunStart&)>;

// Runs `algorithm` `repeat` times through RunTimedSort, each run on a fresh copy
// of `list` (MinListSize to MaxListSize values): with ListSize values the window's
// own form on UnsortedList, with any other number the any-size form. With
// `inversions` (those of `list`) every run is checked by CheckRun; the first
// failure ends the runs and is returned. `observer`, if any, hears of each run.
struct TMeasurement {
    TRunResult Result;
    std::optional<std::string> Failure;
};
TMeasurement MeasureSort(const sortdemo::TAlgorithm& algorithm, std::span<const std::uint16_t> list, unsigned repeat,
                         std::optional<std::uint64_t> inversions, const TRunObserver& observer = {});

// The exchanges and comparisons of the counting form on a copy of `list`.
struct TCount {
    std::uint32_t Exchanges = 0;
    std::uint64_t Comparisons = 0;
};
TCount CountSort(const sortdemo::TAlgorithm& algorithm, std::span<const std::uint16_t> list);

// Whether `sorted` holds 1..sorted.size() in order and `exchanges` is what
// `algorithm` makes on an input with `inversions` wrongly ordered pairs.
// Returns what is wrong, naming the procedure.
std::optional<std::string> CheckRun(const sortdemo::TAlgorithm& algorithm, std::span<const std::uint16_t> sorted,
                                    std::uint32_t exchanges, std::uint64_t inversions);

// The median of the durations (the mean of the middle two for an even count).
double Median(std::span<double> durations);

// The shortest time the clock of the timed runs measures usefully, in milliseconds:
// a hundred of its smallest steps (from a reading to the next one that differs), so
// that the step and the cost of a reading make at most about 1 % of such a time.
// Measured once, on the first call.
double UsefulClockResolutionMs();
