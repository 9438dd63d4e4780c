// Named input lists for the tests and the benchmarks: the list Start draws from a seed,
// and the two ordered lists. Not part of the program itself.
#pragma once

#include "engine/engine.h"

#include <cstdint>

namespace sortdemo {

// The list BuildUnsortedList(seed) draws. UnsortedList and SwapCount are left as they
// were; the random generator is left reseeded with `seed`.
inline TValueList RandomPermutation(std::uint64_t seed)
{
    const TValueList unsorted = UnsortedList;
    const std::uint32_t swaps = SwapCount;
    BuildUnsortedList(seed);
    const TValueList drawn = UnsortedList;
    UnsortedList = unsorted;
    SwapCount = swaps;
    return drawn;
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

} // namespace sortdemo
