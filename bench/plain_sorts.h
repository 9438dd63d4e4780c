// Plain reference versions of the five sorting procedures, one copy per compiler
// (plain_gcc::LinearSort, plain_clang::LinearSort, ...). Each sorts ListSize
// values in place and returns its exchange count.
#pragma once

#include "engine/engine.h"

#include <cstdint>

#define PLAIN_SORTS_DECLARE(ns)                                                                                        \
    namespace ns {                                                                                                     \
    std::uint32_t LinearSort(std::uint16_t* list);                                                                     \
    std::uint32_t RippleSort(std::uint16_t* list);                                                                     \
    std::uint32_t BubbleSort(std::uint16_t* list);                                                                     \
    std::uint32_t QuickSort(std::uint16_t* list);                                                                      \
    std::uint32_t FuzzySort(std::uint16_t* list);                                                                      \
    }

PLAIN_SORTS_DECLARE(plain_gcc)
PLAIN_SORTS_DECLARE(plain_clang)

#undef PLAIN_SORTS_DECLARE
