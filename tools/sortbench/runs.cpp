// The five procedures by name, their timed runs on the test list and the checks of a run's result.
#include "tools/sortbench/runs.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <vector>

using namespace sortdemo;

namespace {

using Clock = std::chrono::steady_clock;

// The tick source during a measured run. RunTimedSort reads the ticks right
// before and right after the sort; keeping the instants of those two readings
// gives the same interval at full resolution, with nothing added inside it.
Clock::time_point previousReading;
Clock::time_point latestReading;
unsigned readings = 0;

std::uint32_t RecordingTicks()
{
    ++readings;
    previousReading = latestReading;
    latestReading = Clock::now();
    // the same 32-bit millisecond count as the engine's own clock
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(latestReading.time_since_epoch()).count());
}

// Restores the engine's clock however the runs end.
struct TRecordingTicks {
    TRecordingTicks() { SetTickSource(RecordingTicks); }
    ~TRecordingTicks() { SetTickSource(nullptr); }
    TRecordingTicks(const TRecordingTicks&) = delete;
    TRecordingTicks& operator=(const TRecordingTicks&) = delete;
};

} // namespace

const TAlgorithm* FindAlgorithm(std::string_view name)
{
    const auto found = std::ranges::find(Algorithms, name, &TAlgorithm::Name);
    return found != std::ranges::end(Algorithms) ? found : nullptr;
}

double Median(std::span<double> durations)
{
    std::ranges::sort(durations);
    const std::size_t middle = durations.size() / 2;
    if (durations.size() % 2 == 1)
        return durations[middle];
    return (durations[middle - 1] + durations[middle]) / 2;
}

double UsefulClockResolutionMs()
{
    static const double resolution = [] {
        constexpr int Trials = 100;
        constexpr double StepsPerUsefulTime = 100;
        Clock::duration step = Clock::duration::max();
        for (int trial = 0; trial < Trials; ++trial) {
            const Clock::time_point start = Clock::now();
            Clock::time_point next = Clock::now();
            while (next == start)
                next = Clock::now();
            // the smallest of several: a trial that the system interrupted says nothing about the clock
            step = std::min(step, next - start);
        }
        return StepsPerUsefulTime * std::chrono::duration<double, std::milli>(step).count();
    }();
    return resolution;
}

TMeasurement MeasureSort(const TAlgorithm& algorithm, std::span<const std::uint16_t> list, unsigned repeat,
                         std::optional<std::uint64_t> inversions, const TRunObserver& observer)
{
    TMeasurement measurement;
    TRunResult& result = measurement.Result;
    result.Algorithm = &algorithm;
    const bool windowsSize = list.size() == ListSize;
    std::vector<std::uint16_t> sortedCopy(windowsSize ? 0 : list.size());
    if (windowsSize)
        std::ranges::copy(list, UnsortedList.begin());
    const std::span<const std::uint16_t> sorted =
        windowsSize ? std::span<const std::uint16_t>(SortedList.Values) : std::span<const std::uint16_t>(sortedCopy);
    std::vector<double> durations;
    durations.reserve(repeat);
    const TRecordingTicks recording;
    for (unsigned run = 0; run < repeat; ++run) {
        if (observer)
            observer({&algorithm, list.size(), run, false});
        readings = 0;
        if (windowsSize)
            RunTimedSort(algorithm.Procedure);
        else
            RunTimedSort(algorithm.AnySize, list, sortedCopy);
        // the two instants are the run's only if the run read the clock exactly twice
        if (readings != 2)
            throw std::logic_error("RunTimedSort read the clock " + std::to_string(readings) + " times, not twice");
        durations.push_back(std::chrono::duration<double, std::milli>(latestReading - previousReading).count());
        result.Exchanges = SwapCount;
        result.ElapsedMs = ElapsedMs;
        if (inversions) {
            measurement.Failure = CheckRun(algorithm, sorted, SwapCount, *inversions);
            if (measurement.Failure)
                return measurement;
        }
    }
    result.MinMs = *std::ranges::min_element(durations);
    result.MedianMs = Median(durations);
    return measurement;
}

TCount CountSort(const TAlgorithm& algorithm, std::span<const std::uint16_t> list)
{
    std::vector<std::uint16_t> sorted(list.begin(), list.end());
    SwapCount = 0;
    TCount count;
    count.Comparisons = algorithm.Counting(sorted);
    count.Exchanges = SwapCount;
    return count;
}

std::optional<std::string> CheckRun(const TAlgorithm& algorithm, std::span<const std::uint16_t> sorted,
                                    std::uint32_t exchanges, std::uint64_t inversions)
{
    const std::string name(algorithm.Name);
    // the input is a permutation of 1..n, so sorted means each value at its own position
    for (std::size_t k = 1; k <= sorted.size(); ++k) {
        if (sorted[k - 1] != k)
            return name + " left the list unsorted: position " + std::to_string(k) + " holds " +
                   std::to_string(sorted[k - 1]);
    }
    const auto expected = [&]() -> std::uint64_t {
        switch (algorithm.Expected) {
        case TExpectedExchanges::OnePerInversion:
        case TExpectedExchanges::AtMostInversions: return inversions;
        case TExpectedExchanges::OnePerPosition: return sorted.size() - 1;
        }
        return 0;
    }();
    const bool agrees =
        algorithm.Expected == TExpectedExchanges::AtMostInversions ? exchanges <= expected : exchanges == expected;
    if (!agrees)
        return name + " made " + std::to_string(exchanges) + " exchanges, expected " +
               (algorithm.Expected == TExpectedExchanges::AtMostInversions ? "at most " : "") +
               std::to_string(expected) + " for a list with " + std::to_string(inversions) + " inversions";
    return std::nullopt;
}
