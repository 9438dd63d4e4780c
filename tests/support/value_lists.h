// Named input lists shared by the tests and the benchmarks.
#pragma once

#include "engine/engine.h"

#include <cstdint>

// The list Start would draw with this seed.
inline TValueList RandomPermutation(std::uint64_t seed)
{
    BuildUnsortedList(seed);
    return UnsortedList;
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
