// The lists the step-by-step page shows: shared by the page's engine module and by
// sortbench, which writes the page with a list of its own.
#pragma once

#include <cstddef>

// The largest list the page records: its worst run, LinearSort on a descending list,
// is about 60,000 steps, and five procedures side by side keep a whole device pixel
// for each bar on a projector.
inline constexpr std::size_t MaxAnimatedSize = 200;

// The list's size when nothing else is asked for.
inline constexpr std::size_t DefaultAnimatedSize = 100;
