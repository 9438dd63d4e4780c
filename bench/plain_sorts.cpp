// The five sorting procedures written the plain way, as yardsticks for the engine:
// 0-based positions, std::swap and a local counter, no tricks. The benchmark
// compiles this file once with each compiler it finds; PLAIN_SORTS_NAMESPACE
// names the copy (plain_gcc, plain_clang).
#include "bench/plain_sorts.h"

#include <utility>

namespace PLAIN_SORTS_NAMESPACE {

namespace {

// Sorts an array of n values into ascending order in five ways, each returning its exchange count.
// The procedures share only n, and the array must hold that many values. Their steps must match
// the engine's: the benchmark compares counts and sorted lists first and exits on a difference.
constexpr std::size_t n = sortdemo::ListSize;

} // namespace

std::uint32_t LinearSort(std::uint16_t* list)
{
    std::uint32_t swaps = 0;
    bool exchanged;
    do {
        exchanged = false;
        for (std::size_t k = 0; k + 1 < n; ++k) {
            if (list[k + 1] < list[k]) {
                std::swap(list[k], list[k + 1]);
                ++swaps;
                exchanged = true;
            }
        }
    } while (exchanged);
    return swaps;
}

std::uint32_t RippleSort(std::uint16_t* list)
{
    std::uint32_t swaps = 0;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        // The values between i and j are never smaller than list[i] here, so each exchange removes
        // exactly one inverted pair.
        for (std::size_t j = i + 1; j < n; ++j) {
            if (list[j] < list[i]) {
                std::swap(list[i], list[j]);
                ++swaps;
            }
        }
    }
    return swaps;
}

std::uint32_t BubbleSort(std::uint16_t* list)
{
    std::uint32_t swaps = 0;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        std::uint16_t smallest = list[i];
        std::size_t smallestAt = i;
        for (std::size_t j = i + 1; j < n; ++j) {
            if (list[j] < smallest) {
                smallest = list[j];
                smallestAt = j;
            }
        }
        // Exchanged and counted even if the value is already in place, which gives n - 1 exchanges
        // for any input.
        std::swap(list[i], list[smallestAt]);
        ++swaps;
    }
    return swaps;
}

std::uint32_t QuickSort(std::uint16_t* list)
{
    std::uint32_t swaps = 0;
    for (std::size_t gap = n / 2; gap > 0; gap /= 2) {
        for (std::size_t i = gap; i < n; ++i) {
            // The test j >= gap must come first: positions are unsigned, so j - gap would
            // otherwise wrap.
            for (std::size_t j = i; j >= gap && list[j] < list[j - gap]; j -= gap) {
                std::swap(list[j - gap], list[j]);
                ++swaps;
            }
        }
    }
    return swaps;
}

std::uint32_t FuzzySort(std::uint16_t* list)
{
    std::uint32_t swaps = 0;
    std::size_t k = 0;
    while (k + 1 < n) {
        if (list[k + 1] < list[k]) {
            std::swap(list[k], list[k + 1]);
            ++swaps;
            // At the front k stays 0 and the pair, now in order, is passed next: 3, 1, 2 takes two
            // exchanges.
            if (k > 0)
                --k;
        } else {
            ++k;
        }
    }
    return swaps;
}

} // namespace PLAIN_SORTS_NAMESPACE
