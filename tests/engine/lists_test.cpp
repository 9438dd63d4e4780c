// The value lists, the counted exchange, the random functions and the shuffle.
#include "engine/engine.h"
#include "engine/sample_lists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

using namespace sortdemo;

namespace {

// Tests the counted exchange, the random functions, the list builders and the inversion count.
// UnsortedList and SwapCount are globals that outlive a test, so each test sets or rebuilds the
// one it checks before reading it. This helper rejects a value that is out of range or already
// seen; as the list has ListSize places, passing means that each of 1..ListSize occurs once. The
// range check comes first because the value then indexes the table.
bool IsPermutationOfOneToListSize(const TValueList& list)
{
    std::vector<bool> seen(ListSize + 1, false);
    for (const std::uint16_t value : list) {
        if (value < 1 || value > ListSize || seen[value])
            return false;
        seen[value] = true;
    }
    return true;
}

} // namespace

TEST(ExchangeValues, SwapsTwoPositionsAndCountsOne)
{
    TValueList list = Ascending();
    // Starting from 41 instead of 0 shows that the exchange adds to the counter and does not set
    // it.
    SwapCount = 41;
    ExchangeValues(list[3], list[7]);
    EXPECT_EQ(list[3], 7);
    EXPECT_EQ(list[7], 3);
    EXPECT_EQ(SwapCount, 42u);
}

TEST(ExchangeValues, SamePositionKeepsTheValueButStillCounts)
{
    TValueList list = Ascending();
    SwapCount = 0;
    // Both references name the same element, so an exchange that overwrote one side before saving
    // it would lose the 5.
    ExchangeValues(list[5], list[5]);
    EXPECT_EQ(list[5], 5);
    EXPECT_EQ(SwapCount, 1u);
}

TEST(TValueList, PositionsRunFromOneToListSize)
{
    TValueList list = Ascending();
    // Comparing addresses shows that the index operator yields the stored element itself, shifted
    // by one place.
    EXPECT_EQ(&list[1], &list.Values[0]);
    EXPECT_EQ(&list[ListSize], &list.Values[ListSize - 1]);
    EXPECT_EQ(list[ListSize], ListSize);
}

TEST(RandomInt, StaysWithinItsBoundsAndReachesBothEnds)
{
    // The fixed seed makes the draws repeatable, so whether both ends turn up does not vary from
    // run to run.
    SeedRandom(20261215);
    bool sawLowest = false;
    bool sawHighest = false;
    for (int draw = 0; draw < 1'000'000; ++draw) {
        const std::int32_t value = RandomInt(1, static_cast<std::int32_t>(ListSize));
        ASSERT_GE(value, 1);
        ASSERT_LE(value, static_cast<std::int32_t>(ListSize));
        sawLowest = sawLowest || value == 1;
        sawHighest = sawHighest || value == static_cast<std::int32_t>(ListSize);
    }
    EXPECT_TRUE(sawLowest);
    EXPECT_TRUE(sawHighest);
}

TEST(RandomReal, SpreadsEvenlyOverTheRangeFromTheLowerBound)
{
    // Random * 11 - 5 covers [-5, 6): counted in half-unit buckets, every bucket gets
    // its share, so a wrong scale, a wrong offset or a constant all show
    constexpr int low = -5;
    constexpr int high = 5;
    // The range is 11 wide, which gives 22 half-unit buckets and 220,000 draws.
    constexpr int buckets = 2 * (high - low + 1);
    constexpr int perBucket = 10'000;
    std::array<int, buckets> counts{};
    SeedRandom(7);
    for (int draw = 0; draw < buckets * perBucket; ++draw) {
        const long double value = RandomReal(low, high);
        ASSERT_GE(value, low);
        ASSERT_LT(value, high + 1);
        // A value of 5.9 gives 21.8, cut to 21, the last bucket. The assertions above leave the
        // test on a value out of range, before it can become an index.
        ++counts[static_cast<std::size_t>((value - low) * 2)];
    }
    // the standard deviation of a bucket's count is about 100: 5% is five of them
    for (int bucket = 0; bucket < buckets; ++bucket)
        EXPECT_NEAR(counts[static_cast<std::size_t>(bucket)], perBucket, perBucket / 20.0)
            << "[" << low + bucket / 2.0 << ", " << low + (bucket + 1) / 2.0 << ")";
}

TEST(BuildUnsortedList, YieldsAShuffledPermutation)
{
    // The seeds include both ends of the 64-bit range.
    for (const std::uint64_t seed : {0ull, 1ull, 20261215ull, ~0ull}) {
        BuildUnsortedList(seed);
        EXPECT_TRUE(IsPermutationOfOneToListSize(UnsortedList)) << "seed " << seed;
        // An ascending list is a permutation too; only an inverted pair shows that it was
        // shuffled.
        EXPECT_GT(InversionCount(UnsortedList), 0u) << "seed " << seed;
    }
}

TEST(BuildUnsortedList, SameSeedSameListOtherSeedOtherList)
{
    const TValueList first = RandomPermutation(1);
    EXPECT_TRUE(std::ranges::equal(RandomPermutation(1), first));
    EXPECT_FALSE(std::ranges::equal(RandomPermutation(2), first));
    BuildUnsortedList(1);
    EXPECT_TRUE(std::ranges::equal(UnsortedList, first));
}

TEST(RandomPermutation, LeavesTheProgramsListAndCounterAlone)
{
    // A descending list and a count of 17 are recognisable marks that any write by
    // RandomPermutation would disturb.
    UnsortedList = Descending();
    SwapCount = 17;
    RandomPermutation(3);
    EXPECT_TRUE(std::ranges::equal(UnsortedList, Descending()));
    EXPECT_EQ(SwapCount, 17u);
}

TEST(BuildUnsortedList, ReseedsFromTheClockOnEveryCall)
{
    BuildUnsortedList();
    // This has to be a copy, since the next call overwrites UnsortedList.
    const TValueList first = UnsortedList;
    BuildUnsortedList();
    EXPECT_TRUE(IsPermutationOfOneToListSize(UnsortedList));
    EXPECT_FALSE(std::ranges::equal(UnsortedList, first));
}

TEST(InversionCount, CountsPairsStandingInTheWrongOrder)
{
    EXPECT_EQ(InversionCount(Ascending()), 0u);
    // In a descending list every pair is inverted: 4 values would give 4 * 3 / 2 = 6.
    EXPECT_EQ(InversionCount(Descending()), ListSize * (ListSize - 1) / 2);

    // against the definition, pair by pair
    const TValueList list = RandomPermutation(99);
    std::uint64_t pairs = 0;
    for (std::size_t i = 1; i <= ListSize; ++i)
        for (std::size_t j = i + 1; j <= ListSize; ++j)
            pairs += list[j] < list[i] ? 1 : 0;
    EXPECT_EQ(InversionCount(list), pairs);
}

TEST(BuildValueList, ShufflesListsOfAnySizeAndDrawsTheWindowsListAtItsSize)
{
    for (const std::size_t size : {MinListSize, std::size_t{3}, std::size_t{1000}, MaxListSize}) {
        TAnySizeList list = RandomPermutation(20261215, size);
        // Sorting a permutation of 1..size must give the ascending list, so a missing or repeated
        // value shows up as a difference.
        std::ranges::sort(list);
        EXPECT_EQ(list, Ascending(size)) << size << " values";
    }
    // The sorted lists above no longer tell whether they were shuffled, so a fresh one is checked
    // for that.
    EXPECT_GT(InversionCount(RandomPermutation(20261215, MaxListSize)), 0u);
    EXPECT_TRUE(std::ranges::equal(RandomPermutation(42, ListSize), RandomPermutation(42)));
}

TEST(InversionCount, CountsListsOfAnySize)
{
    // Widening the first factor makes the whole product 64-bit before the division.
    EXPECT_EQ(InversionCount(Descending(MaxListSize)), std::uint64_t{MaxListSize} * (MaxListSize - 1) / 2);
    const TAnySizeList list = RandomPermutation(99, 777);
    std::uint64_t pairs = 0;
    // Positions count from 0 in this list, but from 1 in a TValueList.
    for (std::size_t i = 0; i < list.size(); ++i)
        for (std::size_t j = i + 1; j < list.size(); ++j)
            pairs += list[j] < list[i] ? 1 : 0;
    EXPECT_EQ(InversionCount(list), pairs);
}
