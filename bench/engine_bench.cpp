// Times the five sorting procedures on a random, an ascending and a descending list,
// side by side with the same steps written plainly and built by g++ and by clang++.
#include "bench/plain_sorts.h"
#include "engine/engine.h"
#include "engine/sample_lists.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using namespace sortdemo;

namespace {

enum Input : std::int64_t { RandomList, AscendingList, DescendingList };
const char* const inputLabels[] = {"random", "ascending", "descending"};

const TValueList& InputList(std::int64_t input)
{
    static const TValueList lists[] = {RandomPermutation(20261215), Ascending(), Descending()};
    return lists[input];
}

// Who built the code that sorts: the engine, or the plain reference from one of the two compilers.
enum Code : std::int64_t { EngineCode, PlainGccCode, PlainClangCode };
const char* const codeLabels[] = {"engine", "plain g++", "plain clang++"};

#if SORTDEMO_PLAIN_GCC
constexpr bool havePlainGcc = true;
#define PLAIN_GCC(name) plain_gcc::name
#else
constexpr bool havePlainGcc = false;
#define PLAIN_GCC(name) nullptr
#endif
#if SORTDEMO_PLAIN_CLANG
constexpr bool havePlainClang = true;
#define PLAIN_CLANG(name) plain_clang::name
#else
constexpr bool havePlainClang = false;
#define PLAIN_CLANG(name) nullptr
#endif

// The engine is always there; a plain build only where its compiler was found.
constexpr bool Built(std::int64_t code)
{
    return code == EngineCode || (code == PlainGccCode ? havePlainGcc : havePlainClang);
}

using PlainSort = std::uint32_t (*)(std::uint16_t* list);

struct Sort {
    const char* name;
    SortProcedure engine;
    PlainSort plainGcc;
    PlainSort plainClang;
};

#define SORT(name)                                                                                                     \
    Sort                                                                                                               \
    {                                                                                                                  \
        #name, name, PLAIN_GCC(name), PLAIN_CLANG(name)                                                                \
    }
const Sort linearSort = SORT(LinearSort);
const Sort rippleSort = SORT(RippleSort);
const Sort bubbleSort = SORT(BubbleSort);
const Sort quickSort = SORT(QuickSort);
const Sort fuzzySort = SORT(FuzzySort);
const Sort* const allSorts[] = {&linearSort, &rippleSort, &bubbleSort, &quickSort, &fuzzySort};
#undef SORT

// Sorts SortedList with one build of `sort` and returns its exchange count;
// the caller has copied the input and reset SwapCount.
std::uint32_t SortOnce(const Sort& sort, std::int64_t code)
{
    switch (code) {
    case PlainGccCode: return sort.plainGcc(SortedList.Values);
    case PlainClangCode: return sort.plainClang(SortedList.Values);
    default: sort.engine(); return SwapCount;
    }
}

// Runs one build of `sort` on fresh copies of the input list; copying and resetting stay outside the clock.
void RunSort(benchmark::State& state, const Sort& sort)
{
    const TValueList& list = InputList(state.range(0));
    const std::int64_t code = state.range(1);
    std::uint32_t swaps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SortedList = list;
        SwapCount = 0;
        state.ResumeTiming();
        swaps = SortOnce(sort, code);
        benchmark::ClobberMemory();
    }
    state.counters["exchanges"] = swaps;
    state.SetLabel(std::string(inputLabels[state.range(0)]) + ", " + codeLabels[code]);
}

// Each input with the engine and then each plain build next to it.
void Inputs(benchmark::internal::Benchmark* benchmark)
{
    for (const Input input : {RandomList, AscendingList, DescendingList}) {
        for (const Code code : {EngineCode, PlainGccCode, PlainClangCode}) {
            if (Built(code))
                benchmark->Args({input, code});
        }
    }
    benchmark->Unit(benchmark::kMillisecond);
    // on a shared machine the fastest repetition is the one least disturbed by others
    benchmark->ComputeStatistics("min",
                                 [](const std::vector<double>& times) { return *std::ranges::min_element(times); });
}

// The plain builds only make a yardstick if they take the same steps: the
// same exchange count and the same sorted list as the engine on every input.
bool PlainBuildsMatchTheEngine()
{
    bool match = true;
    for (const Sort* sort : allSorts) {
        for (const Input input : {RandomList, AscendingList, DescendingList}) {
            SortedList = InputList(input);
            SwapCount = 0;
            const std::uint32_t engineSwaps = SortOnce(*sort, EngineCode);
            const TValueList engineList = SortedList;
            for (const Code code : {PlainGccCode, PlainClangCode}) {
                if (!Built(code))
                    continue;
                SortedList = InputList(input);
                SwapCount = 0;
                const std::uint32_t plainSwaps = SortOnce(*sort, code);
                if (plainSwaps != engineSwaps || !std::ranges::equal(SortedList, engineList)) {
                    std::fprintf(stderr, "%s, %s list: %s made %u exchanges, the engine %u%s\n", sort->name,
                                 inputLabels[input], codeLabels[code], plainSwaps, engineSwaps,
                                 std::ranges::equal(SortedList, engineList) ? "" : ", and the lists differ");
                    match = false;
                }
            }
        }
    }
    return match;
}

} // namespace

static void BM_LinearSort(benchmark::State& state)
{
    RunSort(state, linearSort);
}
BENCHMARK(BM_LinearSort)->Apply(Inputs);

static void BM_RippleSort(benchmark::State& state)
{
    RunSort(state, rippleSort);
}
BENCHMARK(BM_RippleSort)->Apply(Inputs);

static void BM_BubbleSort(benchmark::State& state)
{
    RunSort(state, bubbleSort);
}
BENCHMARK(BM_BubbleSort)->Apply(Inputs);

static void BM_QuickSort(benchmark::State& state)
{
    RunSort(state, quickSort);
}
BENCHMARK(BM_QuickSort)->Apply(Inputs);

static void BM_FuzzySort(benchmark::State& state)
{
    RunSort(state, fuzzySort);
}
BENCHMARK(BM_FuzzySort)->Apply(Inputs);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (!PlainBuildsMatchTheEngine())
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
