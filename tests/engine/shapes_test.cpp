// The shapes a list is built in: each a permutation of 1..n, and what the procedures'
// contracts promise on them.
#include "engine/engine.h"
#include "engine/sample_lists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

using namespace sortdemo;

namespace {

TAnySizeList Shaped(TListShape shape, std::size_t size, std::uint64_t seed)
{
    TAnySizeList list(size);
    BuildShapedList(list, shape, seed);
    return list;
}

std::string Named(const TShape& shape, std::size_t size)
{
    return std::string(shape.Name) + " of " + std::to_string(size);
}

// The list of `size` values in `shape`, built once more from the shape's definition in
// ListShapes without the engine's list builders: the positions of the two shapes with
// chance in them are drawn one after the other, in the order the definition names them,
// from the generator reseeded with `seed`.
TAnySizeList ByDefinition(TListShape shape, std::size_t size, std::uint64_t seed)
{
    const auto last = static_cast<std::int32_t>(size);
    TAnySizeList list = Ascending(size);
    switch (shape) {
    case TListShape::Random:
        // 1..n, then n exchanges of two positions p, q each drawn from 1..n
        SeedRandom(seed);
        for (std::size_t round = 0; round < size; ++round) {
            const std::int32_t p = RandomInt(1, last);
            const std::int32_t q = RandomInt(1, last);
            std::swap(list[p - 1], list[q - 1]);
        }
        break;
    case TListShape::Ascending: break;
    case TListShape::Descending: std::ranges::reverse(list); break;
    case TListShape::NearlySorted:
        // 1..n, then max(1, n/10) exchanges of a position p drawn from 1..n-1 with p+1
        SeedRandom(seed);
        for (std::size_t round = 0; round < std::max<std::size_t>(1, size / 10); ++round) {
            const std::int32_t p = RandomInt(1, last - 1);
            std::swap(list[p - 1], list[p]);
        }
        break;
    case TListShape::OrganPipe:
        list.clear();
        for (std::size_t odd = 1; odd <= size; odd += 2)
            list.push_back(static_cast<std::uint16_t>(odd));
        for (std::size_t even = size / 2 * 2; even >= 2; even -= 2)
            list.push_back(static_cast<std::uint16_t>(even));
        break;
    case TListShape::Sawtooth: {
        // m = ceil(sqrt(n)) runs, run r holding r, r+m, r+2m, ... up to n
        const auto runs = static_cast<std::size_t>(std::ceil(std::sqrt(static_cast<double>(size))));
        list.clear();
        for (std::size_t run = 1; run <= runs; ++run) {
            for (std::size_t value = run; value <= size; value += runs)
                list.push_back(static_cast<std::uint16_t>(value));
        }
        break;
    }
    }
    return list;
}

} // namespace

TEST(ListShapes, AreEachAPermutationOfOneToN)
{
    for (const TShape& shape : ListShapes) {
        // the smallest lists, sizes that are and are not squares or even, and the largest
        for (const std::size_t size : {MinListSize, std::size_t{3}, std::size_t{16}, std::size_t{101}, MaxListSize}) {
            for (const std::uint64_t seed : {std::uint64_t{0}, std::uint64_t{42}, ~std::uint64_t{0}}) {
                SCOPED_TRACE(Named(shape, size) + ", seed " + std::to_string(seed));
                TAnySizeList sorted = Shaped(shape.Shape, size, seed);
                std::ranges::sort(sorted);
                EXPECT_EQ(sorted, Ascending(size));
            }
        }
    }
}

TEST(ListShapes, AreBuiltAsTheirDefinitionsSay)
{
    const struct {
        TListShape Shape;
        TAnySizeList Expected;
    } cases[] = {
        {TListShape::Ascending, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {TListShape::Descending, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
        {TListShape::OrganPipe, {1, 3, 5, 7, 9, 10, 8, 6, 4, 2}},
        // ceil(sqrt(10)) = 4 runs: 1 5 9, 2 6 10, 3 7, 4 8
        {TListShape::Sawtooth, {1, 5, 9, 2, 6, 10, 3, 7, 4, 8}},
        // max(1, 2/10) = 1 exchange of the only neighbours there are, p = 1
        {TListShape::NearlySorted, {2, 1}},
    };
    for (const auto& [shape, expected] : cases) {
        EXPECT_EQ(Shaped(shape, expected.size(), 7), expected);
        EXPECT_EQ(Shaped(shape, expected.size(), 8), expected) << "no chance in it";
    }
    EXPECT_EQ(Shaped(TListShape::OrganPipe, 5, 7), (TAnySizeList{1, 3, 5, 4, 2}));
    EXPECT_EQ(Shaped(TListShape::Sawtooth, 9, 7), (TAnySizeList{1, 4, 7, 2, 5, 8, 3, 6, 9}));

    // the drawn list is the one the window draws from the same seed
    EXPECT_EQ(Shaped(TListShape::Random, 1000, 42), RandomPermutation(42, 1000));
    EXPECT_NE(Shaped(TListShape::Random, 1000, 42), Shaped(TListShape::Random, 1000, 43));
}

TEST(ListShapes, AreTheListsTheirDefinitionsBuildForAnySizeAndSeed)
{
    const struct {
        std::size_t Size;
        std::uint64_t Seed;
    } cases[] = {
        // the smallest lists, where NearlySorted makes its one exchange
        {MinListSize, 0},
        {3, 7},
        {19, 2026},
        // the sizes where NearlySorted makes its second, tenth and hundredth exchange
        {20, 5},
        {100, 42},
        {1000, 20261215},
        // a square, for Sawtooth's runs
        {1024, 1},
        {ListSize, 42},
        {MaxListSize, ~std::uint64_t{0}},
    };
    for (const TShape& shape : ListShapes) {
        for (const auto& [size, seed] : cases) {
            SCOPED_TRACE(Named(shape, size) + ", seed " + std::to_string(seed));
            const TAnySizeList expected = ByDefinition(shape.Shape, size, seed);
            const TAnySizeList built = Shaped(shape.Shape, size, seed);
            ASSERT_EQ(built.size(), size);
            const auto differs = std::ranges::mismatch(built, expected);
            if (differs.in1 != built.end()) {
                ADD_FAILURE() << "position " << (differs.in1 - built.begin()) + 1 << " holds " << *differs.in1
                              << ", not " << *differs.in2;
            }
        }
    }
}

TEST(ListShapes, NearlySortedExchangesATenthOfTheNeighbours)
{
    for (const std::size_t size : {MinListSize, std::size_t{9}, std::size_t{10}, std::size_t{1000}}) {
        SCOPED_TRACE(size);
        const std::size_t exchanges = std::max<std::size_t>(1, size / 10);
        const TAnySizeList list = Shaped(TListShape::NearlySorted, size, 5);
        // each exchange of neighbours adds or removes one inverted pair, and the first adds one
        const std::uint64_t inversions = InversionCount(list);
        EXPECT_GE(inversions, 1u);
        EXPECT_LE(inversions, exchanges);
        EXPECT_EQ(inversions % 2, exchanges % 2);
        // and moves two values one place each: none ends further from its own place
        for (std::size_t k = 1; k <= size; ++k) {
            const std::size_t value = list[k - 1];
            EXPECT_LE(value > k ? value - k : k - value, exchanges) << "position " << k;
        }
    }
    EXPECT_NE(Shaped(TListShape::NearlySorted, 1000, 5), Shaped(TListShape::NearlySorted, 1000, 6));
}

TEST(ListShapes, KeepWhatTheProceduresPromise)
{
    for (const TShape& shape : ListShapes) {
        for (const std::size_t size : {MinListSize, std::size_t{3}, std::size_t{100}, std::size_t{777}}) {
            SCOPED_TRACE(Named(shape, size));
            const TAnySizeList list = Shaped(shape.Shape, size, 2026);
            const auto exchanges = [&](const TAlgorithm& algorithm) {
                TAnySizeList sorted = list;
                SwapCount = 0;
                algorithm.AnySize(sorted);
                EXPECT_EQ(sorted, Ascending(size)) << algorithm.Name;
                return std::uint64_t{SwapCount};
            };
            const std::uint64_t linear = exchanges(Algorithms[0]);
            const std::uint64_t ripple = exchanges(Algorithms[1]);
            const std::uint64_t bubble = exchanges(Algorithms[2]);
            const std::uint64_t quick = exchanges(Algorithms[3]);
            const std::uint64_t fuzzy = exchanges(Algorithms[4]);

            // one exchange per position, whatever the list
            EXPECT_EQ(bubble, size - 1);
            // each of QuickSort's exchanges puts at least one inverted pair right, LinearSort's exactly one
            EXPECT_LE(quick, linear);
            if (shape.Shape == TListShape::Ascending) {
                for (const std::uint64_t none : {linear, ripple, quick, fuzzy})
                    EXPECT_EQ(none, 0u);
            }
            if (shape.Shape == TListShape::Descending) {
                // every pair is inverted: n(n-1)/2
                for (const std::uint64_t all : {linear, ripple, fuzzy})
                    EXPECT_EQ(all, size * (size - 1) / 2);
            }
        }
    }
}
