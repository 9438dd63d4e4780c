// The five sorting procedures the program compares, each working on SortedList in place.
//
// The loops are shaped for what they measure. A value that stays in play across
// exchanges (the one a run of exchanges carries along, or the one a scan compares
// against) should live in a register: reading it back from the list right after
// writing it there would chain every step to the one before through memory. Compilers
// see this only when the code lets them, so two details below are deliberate: which
// position goes first into ExchangeValues, and the comparison that decides whether a
// run goes on coming right after its exchange, in the same loop iteration.
#include "engine/engine.h"

namespace sortdemo {

namespace {

// Pairs per unrolled loop body in the scans whose branch goes mostly one way: fewer
// taken loop branches per comparison. Only a hint; the steps stay the same.
constexpr int ScanUnroll = 8;

} // namespace

void LinearSort()
{
    TValueList& list = SortedList;
    bool exchanged;
    do {
        exchanged = false;
        // the range never shrinks: every pass covers all neighbouring pairs
        for (std::size_t k = 1; k <= ListSize - 1; ++k) {
            // most neighbours are in order (three pairs in four on a random list)
            if (list[k + 1] < list[k]) [[unlikely]] {
                exchanged = true;
                // the larger value moves up with each exchange and is compared with its
                // next neighbour straight away; a pair found in order ends the run, and
                // the step of the for loop passes over it
                for (;;) {
                    ExchangeValues(list[k], list[k + 1]);
                    if (++k > ListSize - 1)
                        break;
                    if (!(list[k + 1] < list[k]))
                        break;
                }
            }
        }
    } while (exchanged);
}

void RippleSort()
{
    TValueList& list = SortedList;
    for (std::size_t i = 1; i <= ListSize - 1; ++i) {
        // the value at position i, read again after each exchange, which brings it a
        // new one; position i goes last into the exchange, so that its new value is
        // the last one written and is known without reading the list
        std::uint16_t atI = list[i];
#pragma GCC unroll ScanUnroll
        for (std::size_t j = i + 1; j <= ListSize; ++j) {
            if (list[j] < atI) {
                ExchangeValues(list[j], list[i]);
                atI = list[i];
            }
        }
    }
}

void BubbleSort()
{
    TValueList& list = SortedList;
    for (std::size_t i = 1; i <= ListSize - 1; ++i) {
        std::uint16_t smallest = list[i];
        std::size_t smallestAt = i;
#pragma GCC unroll ScanUnroll
        for (std::size_t j = i + 1; j <= ListSize; ++j) {
            // strict test: the first occurrence of the smallest value wins. A new smallest
            // value is rare (a handful per scan of a random list), so a predicted branch
            // beats a conditional move, which would make every step wait for the last
            if (list[j] < smallest) [[unlikely]] {
                smallest = list[j];
                smallestAt = j;
            }
        }
        // exchanged also when smallestAt == i, so every position counts once
        ExchangeValues(list[i], list[smallestAt]);
    }
}

void QuickSort()
{
    TValueList& list = SortedList;
    for (std::size_t gap = ListSize / 2; gap > 0; gap /= 2) {
        for (std::size_t i = 1; i <= ListSize - gap; ++i) {
            if (list[i + gap] < list[i]) {
                // each step back one gap is an exchange of its own, not a shift; the
                // smaller value travels down and is compared again straight away
                std::size_t j = i;
                do {
                    ExchangeValues(list[j + gap], list[j]);
                    if (j <= gap)
                        break; // no position lies a whole gap below j
                    j -= gap;
                } while (list[j + gap] < list[j]);
            }
        }
    }
}

void FuzzySort()
{
    TValueList& list = SortedList;
    for (std::size_t k = 1; k <= ListSize - 1; ++k) {
        // most steps go forward over a pair in order
        if (list[k + 1] < list[k]) [[unlikely]] {
            // step back after each exchange to see whether the smaller value has to
            // travel further
            do {
                ExchangeValues(list[k + 1], list[k]);
                --k;
                // position 1 has no left neighbour: the walk stays there, which the
                // step of the for loop brings about from 0
                if (k == 0)
                    break;
            } while (list[k + 1] < list[k]);
        }
    }
}

} // namespace sortdemo
