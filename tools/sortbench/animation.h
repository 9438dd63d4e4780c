// The animation page: the procedures' recorded runs on one list, replayed side by side in a browser.
#pragma once

#include "tools/sortbench/report.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The largest list the page animates: its worst case, a descending list with all five
// procedures, stays about half a megabyte, a step redraws at most a thousand bars, and
// the bars of five procedures side by side stay more than a pixel wide on a projector.
inline constexpr std::size_t MaxAnimatedSize = 200;

// The list's size when --animate is given without --size.
inline constexpr std::size_t DefaultAnimatedSize = 100;

// The page's text with the mark /*RUN*/ where the recorded run goes.
extern const std::string_view AnimationPage;

// One self-contained HTML page that replays each procedure's exchanges on `list`
// (MinListSize to MaxAnimatedSize values), all of them side by side, as recorded from
// the engine's steps; `info` says where the list came from.
std::string FormatAnimation(const TRunInfo& info, std::span<const std::uint16_t> list,
                            std::span<const sortdemo::TAlgorithm* const> algorithms);
