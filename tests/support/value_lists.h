// Named input lists shared by the tests and the benchmarks.
#pragma once

#include "engine/engine.h"

#include <cstdint>
#include <vector>

// The list Start would draw with this seed.
inline sortdemo::TValueList RandomPermutation(std::uint64_t seed)
{
    sortdemo::BuildUnsortedList(seed);
    return sortdemo::UnsortedList;
}

inline sortdemo::TValueList Ascending()
{
    sortdemo::TValueList list{};
    for (std::size_t k = 1; k <= sortdemo::ListSize; ++k)
        list[k] = static_cast<std::uint16_t>(k);
    return list;
}

inline sortdemo::TValueList Descending()
{
    sortdemo::TValueList list{};
    for (std::size_t k = 1; k <= sortdemo::ListSize; ++k)
        list[k] = static_cast<std::uint16_t>(sortdemo::ListSize + 1 - k);
    return list;
}

// The same lists at any size, positions 1..size stored 0-based.
using TAnySizeList = std::vector<std::uint16_t>;

inline TAnySizeList RandomPermutation(std::uint64_t seed, std::size_t size)
{
    TAnySizeList list(size);
    sortdemo::BuildValueList(list, seed);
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
