// The program-wide value lists, the random generator and the shuffle.
#include "engine/engine.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <cmath>
#include <limits>
#include <numeric>
#include <random>

namespace sortdemo {

// Builds the test lists from a seed or in a fixed shape and counts how far a list is from sorted.
// BuildUnsortedList hands its storage to BuildValueList, which fills it, reseeds the generator and
// then shuffles. Generator, SwapCount and the scratch lists of InversionCount are shared by the
// whole program, so calls must not overlap in different threads. Shuffling uses ExchangeValues too
// and raises SwapCount, which therefore has to be reset between building a list and a counted
// sort.
TValueList UnsortedList{};
TValueList SortedList{};
std::uint32_t SwapCount = 0;

namespace {

std::mt19937_64 generator;

// Uniform in [0, 1) and never 1: as many top bits of one draw as the widest
// floating type holds exactly, scaled by a power of two.
long double RandomFraction()
{
    constexpr int bits = std::numeric_limits<long double>::digits < 64 ? std::numeric_limits<long double>::digits : 64;
    // With 64 digits the draw is used whole; with 53 it loses its low 11 bits, and the largest
    // result is 1 - 2^-53.
    const std::uint64_t draw = generator() >> (64 - bits);
    return std::ldexp(static_cast<long double>(draw), -bits);
}

} // namespace

void SeedRandom(std::uint64_t seed)
{
    generator.seed(seed);
}

std::uint64_t ClockSeed()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

long double RandomReal(std::int32_t low, std::int32_t high)
{
    // The bounds are widened before the subtraction, so high - low + 1 cannot overflow 32 bits.
    const long double range = static_cast<long double>(high) - static_cast<long double>(low) + 1.0L;
    return RandomFraction() * range + static_cast<long double>(low);
}

std::int32_t RandomInt(std::int32_t low, std::int32_t high)
{
    // From a lower bound of 1, truncating rounds down: for 1 to 10000 a fraction of 0.99999 gives
    // 10000.9 and so 10000.
    return static_cast<std::int32_t>(std::trunc(RandomReal(low, high)));
}

void BuildUnsortedList()
{
    BuildUnsortedList(ClockSeed());
}

void BuildUnsortedList(std::uint64_t seed)
{
    BuildValueList(UnsortedList.Values, seed);
}

void BuildValueList(TValueSpan list, std::uint64_t seed)
{
    assert(list.size() >= MinListSize && list.size() <= MaxListSize);
    for (std::size_t k = 1; k <= list.size(); ++k)
        list[k - 1] = static_cast<std::uint16_t>(k);
    SeedRandom(seed);
    // independent random transpositions, not Fisher-Yates: the two positions may coincide
    const auto last = static_cast<std::int32_t>(list.size());
    for (std::size_t round = 0; round < list.size(); ++round) {
        // Two statements fix the order of the draws; as arguments of one call they could be
        // evaluated in either order, and a seed could give different lists.
        const auto p = static_cast<std::size_t>(RandomInt(1, last));
        const auto q = static_cast<std::size_t>(RandomInt(1, last));
        ExchangeValues(list[p - 1], list[q - 1]);
    }
}

void BuildShapedList(TValueSpan list, TListShape shape, std::uint64_t seed)
{
    assert(list.size() >= MinListSize && list.size() <= MaxListSize);
    const std::size_t n = list.size();
    const auto last = static_cast<std::int32_t>(n);
    switch (shape) {
    case TListShape::Random: BuildValueList(list, seed); return;
    case TListShape::Ascending: std::iota(list.begin(), list.end(), std::uint16_t{1}); return;
    case TListShape::Descending: std::iota(list.rbegin(), list.rend(), std::uint16_t{1}); return;
    case TListShape::NearlySorted:
        std::iota(list.begin(), list.end(), std::uint16_t{1});
        SeedRandom(seed);
        // Lists of fewer than 10 values still get one exchange, 10000 values get 1000.
        for (std::size_t round = 0; round < std::max<std::size_t>(1, n / 10); ++round) {
            // Stopping at last - 1 leaves a right neighbour: p counts from 1, so list[p] is
            // position p + 1.
            const auto p = static_cast<std::size_t>(RandomInt(1, last - 1));
            ExchangeValues(list[p - 1], list[p]);
        }
        return;
    case TListShape::OrganPipe: {
        // the odd values fill the front in rising order, the even ones the back from its end
        std::size_t front = 0;
        // back is lowered before each write and front raised after it, so they meet without a gap:
        // n = 6 gives 1, 3, 5, 6, 4, 2.
        std::size_t back = n;
        for (std::size_t value = 1; value <= n; ++value)
            list[value % 2 == 1 ? front++ : --back] = static_cast<std::uint16_t>(value);
        return;
    }
    case TListShape::Sawtooth: {
        // Whole-number search for the rounded-up square root: n = 10 gives 4 runs and the list 1,
        // 5, 9, 2, 6, 10, 3, 7, 4, 8.
        std::size_t runs = 1;
        while (runs * runs < n)
            ++runs;
        std::size_t at = 0;
        for (std::size_t first = 1; first <= runs; ++first) {
            for (std::size_t value = first; value <= n; value += runs)
                list[at++] = static_cast<std::uint16_t>(value);
        }
        return;
    }
    }
}

std::uint64_t InversionCount(const TValueList& list)
{
    return InversionCount(std::span(list.Values));
}

std::uint64_t InversionCount(std::span<const std::uint16_t> list)
{
    // bottom-up merge sort on static scratch lists: each value taken from the
    // right run passes over every larger value still waiting in the left run
    assert(list.size() <= MaxListSize);
    // Static because the two lists take about 256 KB, much for a stack; the caller's list is only
    // read.
    static std::uint16_t scratch[2][MaxListSize];
    const std::size_t size = list.size();
    std::copy(list.begin(), list.end(), scratch[0]); // not ranges: the page's libc++ lacks it
    std::uint16_t* runs = scratch[0];
    std::uint16_t* merged = scratch[1];
    std::uint64_t inversions = 0;
    for (std::size_t width = 1; width < size; width *= 2) {
        for (std::size_t left = 0; left < size; left += 2 * width) {
            // Both bounds are cut at size, so a last run without a partner is simply copied.
            const std::size_t middle = std::min(left + width, size);
            const std::size_t right = std::min(left + 2 * width, size);
            std::size_t i = left;
            std::size_t j = middle;
            std::size_t out = left;
            while (i < middle && j < right) {
                // Strictly smaller, so equal values do not count as inverted.
                if (runs[j] < runs[i]) {
                    // With 5 and 7 left in the left run, taking 3 from the right adds 2.
                    inversions += middle - i;
                    merged[out++] = runs[j++];
                } else {
                    merged[out++] = runs[i++];
                }
            }
            while (i < middle)
                merged[out++] = runs[i++];
            while (j < right)
                merged[out++] = runs[j++];
        }
        std::swap(runs, merged);
    }
    return inversions;
}

} // namespace sortdemo
