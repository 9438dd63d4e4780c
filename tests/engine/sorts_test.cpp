// The five sorting procedures: that they sort, and how many exchanges they make.
#include "engine/engine.h"
#include "engine/sample_lists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

using namespace sortdemo;

namespace {

// What a procedure's exchange count must be, given the inversions of its input.
enum class Exchanges {
    OnePerInversion,       // one exchange per inverted pair
    OnePerPosition,        // ListSize - 1, also where nothing moves
    AtMostOnePerInversion, // each exchange puts at least one inverted pair right
};

struct Procedure {
    const char* name;
    SortProcedure run;
    Exchanges exchanges;
};

const Procedure procedures[] = {
    {"LinearSort", LinearSort, Exchanges::OnePerInversion}, {"RippleSort", RippleSort, Exchanges::OnePerInversion},
    {"BubbleSort", BubbleSort, Exchanges::OnePerPosition},  {"QuickSort", QuickSort, Exchanges::AtMostOnePerInversion},
    {"FuzzySort", FuzzySort, Exchanges::OnePerInversion},
};

struct Input {
    const char* name;
    TValueList (*make)();
};

const Input inputs[] = {
    {"Random", [] { return RandomPermutation(20261215); }},
    {"OtherRandom", [] { return RandomPermutation(4711); }},
    {"Ascending", Ascending},
    {"Descending", Descending},
};

void PrintTo(const Procedure& procedure, std::ostream* out)
{
    *out << procedure.name;
}
void PrintTo(const Input& input, std::ostream* out)
{
    *out << input.name;
}

// Sorts `list` with `procedure` the way a timed run does and returns the exchange count.
std::uint32_t SortCopy(const TValueList& list, SortProcedure procedure)
{
    UnsortedList = list;
    RunTimedSort(procedure);
    return SwapCount;
}

class SortProcedures : public testing::TestWithParam<std::tuple<Procedure, Input>> {};

} // namespace

TEST_P(SortProcedures, LeaveOneToListSizeInOrderAndCountExactly)
{
    const auto& [procedure, input] = GetParam();
    const TValueList list = input.make();
    const std::uint64_t inversions = InversionCount(list);

    const std::uint32_t swaps = SortCopy(list, procedure.run);
    EXPECT_TRUE(std::ranges::equal(SortedList, Ascending()));

    switch (procedure.exchanges) {
    case Exchanges::OnePerInversion: EXPECT_EQ(swaps, inversions); break;
    case Exchanges::OnePerPosition: EXPECT_EQ(swaps, ListSize - 1); break;
    case Exchanges::AtMostOnePerInversion:
        EXPECT_LE(swaps, inversions);
        EXPECT_EQ(swaps == 0, inversions == 0);
        break;
    }
    EXPECT_TRUE(std::ranges::equal(UnsortedList, list)) << "the test list itself stays unsorted";
}

INSTANTIATE_TEST_SUITE_P(AllInputs, SortProcedures,
                         testing::Combine(testing::ValuesIn(procedures), testing::ValuesIn(inputs)),
                         [](const testing::TestParamInfo<SortProcedures::ParamType>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

TEST(SortProcedures, GoldenCountsOnTheTwoOrderedLists)
{
    // one exchange per inverted pair: n(n-1)/2 for a descending list
    EXPECT_EQ(SortCopy(Descending(), LinearSort), 49'995'000u);
    EXPECT_EQ(SortCopy(Descending(), RippleSort), 49'995'000u);
    EXPECT_EQ(SortCopy(Descending(), FuzzySort), 49'995'000u);
    EXPECT_EQ(SortCopy(Ascending(), BubbleSort), 9'999u);
    EXPECT_EQ(SortCopy(Ascending(), QuickSort), 0u);
}

TEST(SortProcedures, AgreeOnTheSameListAndRepeatTheirCount)
{
    const TValueList list = RandomPermutation(31337);
    const std::uint32_t linear = SortCopy(list, LinearSort);
    EXPECT_EQ(SortCopy(list, RippleSort), linear);
    EXPECT_EQ(SortCopy(list, FuzzySort), linear);
    const std::uint32_t quick = SortCopy(list, QuickSort);
    EXPECT_LT(quick, linear);
    EXPECT_EQ(SortCopy(list, QuickSort), quick) << "a second run starts from a fresh copy";
}

TEST(BubbleSort, FirstOccurrenceOfTheSmallestValueWins)
{
    // with equal values a later duplicate must not be taken: the values then
    // stay in place and the run still counts one exchange per position
    TValueList list{};
    for (std::size_t k = 1; k <= ListSize; ++k)
        list[k] = 7;
    list[ListSize] = 3;
    EXPECT_EQ(SortCopy(list, BubbleSort), ListSize - 1);
    EXPECT_EQ(SortedList[1], 3);
    EXPECT_EQ(SortedList[ListSize], 7);
}

namespace {

// Passes LinearSort makes: each pass moves every value that has larger ones before it
// one place towards the front, so it takes as many passes with exchanges as the most
// larger values any one value has before it, and then one that finds nothing.
std::uint64_t LinearSortPasses(const TAnySizeList& list)
{
    std::size_t most = 0;
    for (std::size_t j = 0; j < list.size(); ++j) {
        const auto larger =
            static_cast<std::size_t>(std::count_if(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(j),
                                                   [&](std::uint16_t value) { return value > list[j]; }));
        most = std::max(most, larger);
    }
    return most + 1;
}

// The comparisons QuickSort makes on a list in order: one per position and gap.
std::uint64_t QuickSortComparisonsInOrder(std::size_t n)
{
    std::uint64_t comparisons = 0;
    for (std::size_t gap = n / 2; gap > 0; gap /= 2)
        comparisons += n - gap;
    return comparisons;
}

} // namespace

TEST(CountingForms, MakeTheComparisonsTheStepsImplyAtEverySize)
{
    const TAnySizeList random = RandomPermutation(3, 1000);
    struct {
        const char* Procedure;
        CountingSortProcedure Sort;
        TAnySizeList List;
        std::uint64_t Comparisons;
    } const cases[] = {
        // every position against every later one, whatever the list: n(n-1)/2
        {"RippleSort", counting::RippleSort, RandomPermutation(1, 2), 1},
        {"RippleSort", counting::RippleSort, RandomPermutation(1, 1000), 499'500},
        {"BubbleSort", counting::BubbleSort, Descending(2), 1},
        {"BubbleSort", counting::BubbleSort, RandomPermutation(1, 1000), 499'500},
        // every pass compares all n - 1 pairs
        {"LinearSort", counting::LinearSort, Descending(2), 2 * 1},
        {"LinearSort", counting::LinearSort, random, LinearSortPasses(random) * 999},
        {"LinearSort", counting::LinearSort, Descending(1000), 1000 * 999},
        {"LinearSort", counting::LinearSort, Ascending(MaxListSize), MaxListSize - 1},
        // a list in order: one walk forward, one comparison per step
        {"FuzzySort", counting::FuzzySort, Ascending(2), 1},
        {"FuzzySort", counting::FuzzySort, Ascending(MaxListSize), MaxListSize - 1},
        {"QuickSort", counting::QuickSort, Ascending(2), 1},
        {"QuickSort", counting::QuickSort, Ascending(MaxListSize), QuickSortComparisonsInOrder(MaxListSize)},
    };
    for (const auto& [procedure, sort, list, comparisons] : cases) {
        SCOPED_TRACE(std::string(procedure) + " on " + std::to_string(list.size()) + " values");
        TAnySizeList sorted = list;
        EXPECT_EQ(sort(sorted), comparisons);
        EXPECT_TRUE(std::ranges::is_sorted(sorted));
    }
}

TEST(AnySizeForms, SortTheLargestList)
{
    // positions and gaps reach 65535 and 32767
    const TAnySizeList list = RandomPermutation(65, MaxListSize);
    TAnySizeList sorted = list;
    SwapCount = 0;
    anysize::QuickSort(sorted);
    EXPECT_EQ(sorted, Ascending(MaxListSize));
    EXPECT_LE(SwapCount, InversionCount(list)); // each exchange puts at least one inverted pair right
    EXPECT_GT(SwapCount, 0u);
}
