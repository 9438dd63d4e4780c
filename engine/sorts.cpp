// The five sorting procedures the program compares, each working on SortedList in place.
#include "engine/engine.h"

void LinearSort()
{
    TValueList& list = SortedList;
    bool exchanged;
    do {
        exchanged = false;
        // the range never shrinks: every pass covers all neighbouring pairs
        for (std::size_t k = 1; k <= ListSize - 1; ++k) {
            if (list[k + 1] < list[k]) {
                ExchangeValues(list[k], list[k + 1]);
                exchanged = true;
            }
        }
    } while (exchanged);
}

void RippleSort()
{
    TValueList& list = SortedList;
    for (std::size_t i = 1; i <= ListSize - 1; ++i) {
        for (std::size_t j = i + 1; j <= ListSize; ++j) {
            // list[i] is read afresh: an exchange brings a new value to position i
            if (list[j] < list[i])
                ExchangeValues(list[i], list[j]);
        }
    }
}

void BubbleSort()
{
    TValueList& list = SortedList;
    for (std::size_t i = 1; i <= ListSize - 1; ++i) {
        std::uint16_t smallest = list[i];
        std::size_t smallestAt = i;
        for (std::size_t j = i + 1; j <= ListSize; ++j) {
            // strict test: the first occurrence of the smallest value wins
            if (list[j] < smallest) {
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
            std::size_t j = i;
            // each step back one gap is an exchange of its own, not a shift
            while (j >= 1 && list[j + gap] < list[j]) {
                ExchangeValues(list[j], list[j + gap]);
                j = gap < j ? j - gap : 0;
            }
        }
    }
}

void FuzzySort()
{
    TValueList& list = SortedList;
    std::size_t k = 1;
    while (k < ListSize) {
        if (list[k + 1] < list[k]) {
            ExchangeValues(list[k], list[k + 1]);
            // step back to see whether the smaller value has to travel further
            if (k > 1)
                --k;
        } else {
            ++k;
        }
    }
}
