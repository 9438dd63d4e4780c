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
    {"LinearSort", LinearSort, Exchanges::OnePerInversion},
    {"RippleSort", RippleSort, Exchanges::OnePerInversion},
    {"BubbleSort", BubbleSort, Exchanges::OnePerPosition},
    {"QuickSort", QuickSort, Exchanges::AtMostOnePerInversion},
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

void PrintTo(const Procedure& procedure, std::ostream* out) { *out << procedure.name; }
void PrintTo(const Input& input, std::ostream* out) { *out << input.name; }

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
    case Exchanges::OnePerInversion:
        EXPECT_EQ(swaps, inversions);
        break;
    case Exchanges::OnePerPosition:
        EXPECT_EQ(swaps, ListSize - 1);
        break;
    case Exchanges::AtMostOnePerInversion:
        EXPECT_LE(swaps, inversions);
        EXPECT_EQ(swaps == 0, inversions == 0);
        break;
    }
    EXPECT_TRUE(std::ranges::equal(UnsortedList, list)) << "the test list itself stays unsorted";
}

INSTANTIATE_TEST_SUITE_P(
    AllInputs, SortProcedures, testing::Combine(testing::ValuesIn(procedures), testing::ValuesIn(inputs)),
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
