// Times the five sorting procedures on a random, an ascending and a descending list.
#include "engine/engine.h"
#include "tests/support/value_lists.h"

#include <benchmark/benchmark.h>

namespace {

enum Input : std::int64_t { RandomList, AscendingList, DescendingList };

const TValueList& InputList(std::int64_t input)
{
    static const TValueList lists[] = {RandomPermutation(20261215), Ascending(), Descending()};
    return lists[input];
}

// Runs `procedure` on fresh copies of the input list; copying and resetting stay outside the clock.
void RunSort(benchmark::State& state, SortProcedure procedure)
{
    static const char* const labels[] = {"random", "ascending", "descending"};
    const TValueList& list = InputList(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        SortedList = list;
        SwapCount = 0;
        state.ResumeTiming();
        procedure();
        benchmark::ClobberMemory();
    }
    state.counters["exchanges"] = SwapCount;
    state.SetLabel(labels[state.range(0)]);
}

void Inputs(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(RandomList)->Arg(AscendingList)->Arg(DescendingList)->Unit(benchmark::kMillisecond);
}

} // namespace

static void BM_LinearSort(benchmark::State& state) { RunSort(state, LinearSort); }
BENCHMARK(BM_LinearSort)->Apply(Inputs);

static void BM_RippleSort(benchmark::State& state) { RunSort(state, RippleSort); }
BENCHMARK(BM_RippleSort)->Apply(Inputs);

static void BM_BubbleSort(benchmark::State& state) { RunSort(state, BubbleSort); }
BENCHMARK(BM_BubbleSort)->Apply(Inputs);

static void BM_QuickSort(benchmark::State& state) { RunSort(state, QuickSort); }
BENCHMARK(BM_QuickSort)->Apply(Inputs);

static void BM_FuzzySort(benchmark::State& state) { RunSort(state, FuzzySort); }
BENCHMARK(BM_FuzzySort)->Apply(Inputs);

BENCHMARK_MAIN();
