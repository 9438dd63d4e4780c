// Named input lists shared by the tests and the benchmarks.
#pragma once

#include "engine/engine.h"

#include <cstdint>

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
