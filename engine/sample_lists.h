// Named input lists for the tests and the benchmarks: the list Start draws from a seed,
// and the two ordered lists, at ListSize and at any size. Not part of the program itself.
#pragma once

#include "engine/engine.h"

#include <cstdint>
#include <vector>

namespace sortdemo {

// The list BuildUnsortedList(seed) draws, at ListSize or at `size` values. UnsortedList
// and SwapCount are left as they were; the random generator is left reseeded with `seed`.
inline void DrawSampleList(TValueSpan list, std::uint64_t seed)
{
    const std::uint32_t swaps = SwapCount;
    BuildValueList(list, seed);
    SwapCount = swaps;
}

inline TValueList RandomPermutation(std::uint64_t seed)
{
    TValueList list{};
    DrawSampleList(list.Values, seed);
    return list;
}

inline TValueList Ascending()
{
    TValueList list{};
    for (std::size_t k = 1; k <= ListSize; ++k)
        list[k] = static_cast<std::uint16_t>(k);
    return list;
}

inline TValueList Descending()
{
    TValueList list{};
    for (std::size_t k = 1; k <= ListSize; ++k)
        list[k] = static_cast<std::uint16_t>(ListSize + 1 - k);
    return list;
}

// The same lists at any size, positions 1..size stored 0-based.
using TAnySizeList = std::vector<std::uint16_t>;

inline TAnySizeList RandomPermutation(std::uint64_t seed, std::size_t size)
{
    TAnySizeList list(size);
    DrawSampleList(list, seed);
    return list;
}

inline TAnySizeList Ascending(std::size_t size)
{
    TAnySizeList list(size);
    for (std::size_t k = 1; k <= size; ++k)
        list[k - 1] = static_cast<std::uint16_t>(k);
    return list;
}

inline TAnySizeList Descending(std::size_t size)
{
    TAnySizeList list(size);
    for (std::size_t k = 1; k <= size; ++k)
        list[k - 1] = static_cast<std::uint16_t>(size + 1 - k);
    return list;
}

} // namespace sortdemo
