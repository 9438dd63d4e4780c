// The step-by-step page with a list of sortbench's own preset in it.
#pragma once

#include "page/bounds.h"
#include "tools/sortbench/report.h"

#include <cstdint>
#include <span>
#include <string>

// Whether this build carries the page: it needs the compiler for WebAssembly.
extern const bool HasAnimationPage;

// The page, opening on `list` (MinListSize to MaxAnimatedSize values) with `algorithms`
// unless its address asks for another view. A drawn list goes in as its shape, size and
// seed, which the page draws again with the same engine; a list read in goes in as it
// is. `info` says where the list came from. Only where HasAnimationPage.
std::string FormatAnimation(const TRunInfo& info, std::span<const std::uint16_t> list,
                            std::span<const sortdemo::TAlgorithm* const> algorithms);
