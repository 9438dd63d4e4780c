// The SVG bar chart of a run: per procedure the median time and the exchanges, on logarithmic axes.
#pragma once

#include "tools/sortbench/report.h"

#include <span>
#include <string>
#include <string_view>

// A self-contained SVG bar chart: per procedure the median time and the
// exchanges, each on a logarithmic axis of its own.
std::string FormatChart(const TRunInfo& info, std::span<const TRunResult> results, std::string_view separator);
