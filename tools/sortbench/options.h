// sortbench's command line: the options, their checks, and the help and usage made from them.
#pragma once

#include "engine/engine.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// The program's exit codes, as --help states them.
enum ExitCode { Ok = 0, OutputFailed = 1, UsageOrInput = 2, VerificationFailed = 3 };

enum class TFormat { Table, Csv, Json };

// A run as the command line asks for it, every option checked and every combination allowed.
struct TOptions {
    std::optional<std::uint64_t> Seed;                        // none: drawn from the clock
    std::optional<std::string> Input;                         // the list read from this file ("-": standard input) ...
    const sortdemo::TShape* Shape = &sortdemo::ListShapes[0]; // ... or drawn in this shape; none with Input
    std::size_t Size = sortdemo::ListSize;                    // of the one list
    std::vector<std::size_t> Sizes;                           // --sizes: at least two, in the order given; else none
    std::vector<const sortdemo::TAlgorithm*> Algorithms;      // in the order they run; one named twice runs twice
    unsigned Repeat = 1;
    bool RepeatGiven = false; // then the reports show the minimum and median time, for 1 too
    TFormat Format = TFormat::Table;
    // the files to write, each a path or "-" (standard output, for one of them at most)
    std::optional<std::string> WriteList;
    std::optional<std::string> Chart;
    std::optional<std::string> Animate;
    bool Verify = false;
    bool Quiet = false;
};

// The end of a command line that asks for no run: the help or the version, for standard
// output and exit code Ok, or a usage error with the usage, for standard error and UsageOrInput.
struct TCommandLineEnd {
    std::string Text;
    bool UsageError = false;
};

std::variant<TOptions, TCommandLineEnd> ParseCommandLine(int argc, const char* const* argv);
