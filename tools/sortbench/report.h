// The forms a run's results are written in: the window's table, CSV and JSON.
#pragma once

#include "tools/sortbench/runs.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Where the list came from and how it was measured.
struct TRunInfo {
    std::optional<std::uint64_t> Seed;                        // the list drawn from this seed ...
    std::string Input;                                        // ... or read from this file ("-": standard input)
    const sortdemo::TShape* Shape = &sortdemo::ListShapes[0]; // the drawn list's shape; none for a list read in
    std::size_t Size = sortdemo::ListSize;                    // values in the list
    std::uint64_t Inversions = 0;
    unsigned Repeat = 1;
    bool ShowRepeatTimes = false; // the table shows minimum and median only when asked for repeats
};

// Where the list came from, as the reports name it first: "Startwert: 42 · Anordnung: zufällig"
// or "Eingabe: list.txt".
std::string ListSource(const TRunInfo& info);

// `value` with `decimals` decimals and the given separator.
std::string FormatDecimal(double value, int decimals, std::string_view separator);

// Milliseconds with three decimals and the given separator.
std::string FormatMs(double ms, std::string_view separator);

// Milliseconds rounded to the three decimals the reports show, for JSON.
double ThreeDecimals(double ms);

// Rows of fields as columns two spaces apart, each as wide as its widest field:
// the first column left-aligned, the others right-aligned; one line per row.
std::string AlignedColumns(const std::vector<std::vector<std::string>>& rows);

// The statistics table with the window's German texts, a line naming the seed
// or the input above it, columns aligned by displayed characters. In every form
// the time and the efficiency index of several runs are the median's, in
// thousandths of a millisecond; those of a single run the window's, in whole ones.
std::string FormatTable(const TRunInfo& info, std::span<const TRunResult> results, std::string_view separator);

// algorithm,exchanges,ms,min_ms,median_ms,efficiency,shape with '.' as the decimal point;
// the shape is empty for a list read in.
std::string FormatCsv(const TRunInfo& info, std::span<const TRunResult> results);

std::string FormatJson(const TRunInfo& info, std::span<const TRunResult> results);
