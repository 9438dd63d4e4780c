// The usage a usage error shows, made from the command line's options.
#pragma once

#include <CLI/CLI.hpp>

#include <cstddef>
#include <string>

// "Usage: NAME [...] [...]": each option of `app` in the order defined, as [--name VALUE],
// [--name VALUE,VALUE,...] where it takes a comma-separated list and [--name] for a switch;
// neighbours that exclude one another as alternatives, as in [--size N | --sizes N,N,...].
// The help and version switches and hidden options are left out. A line breaks before an
// option that would pass `columns`, and the lines after the first are indented to its first option.
std::string UsageLines(const CLI::App& app, std::size_t columns);
