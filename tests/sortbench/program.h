// Runs a built program with given arguments, environment and standard input, and collects what it did.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

struct TOutcome {
    int ExitCode = -1; // the exit status, or minus the signal that ended the program
    std::string Out;
    std::string Err;
    std::size_t BytesFed = 0;        // of standard input, when it was a stream
    bool EndedWithInputOpen = false; // with HoldInputOpen: the program ended before its input did
};

struct TInvocation {
    explicit TInvocation(std::vector<std::string> arguments = {}, std::string input = {})
        : Arguments(std::move(arguments)), Input(std::move(input))
    {
    }

    std::vector<std::string> Arguments;
    std::string Input; // standard input
    // With a limit, standard input is a pipe that carries Input and then Filler
    // again and again until the program stops reading or Limit bytes went in.
    std::string Filler;
    std::size_t Limit = 0;
    // Standard input is a pipe that carries Input and is then held open, as by a
    // writer that has not finished, until the program ends; so that a program
    // that waits for the end cannot hang the test, it is closed after HoldLimit.
    bool HoldInputOpen = false;
    std::filesystem::path Output;            // where standard output goes, if not to a file of our own
    bool AppendOutput = false;               // to the end of Output, as `>>` does
    std::filesystem::path Error;             // where standard error goes (a terminal, say), if not to a file of our own
    std::function<void(pid_t)> WhileRunning; // called once the program runs, before it is waited for
    std::vector<std::pair<std::string, std::string>> Settings; // environment variables set for this run
};

// Runs `program`; its output goes through files in `scratch`.
TOutcome RunProgram(const std::string& program, const TInvocation& invocation, const std::filesystem::path& scratch);

// Where a run's standard streams go: files in `scratch`, unless the invocation names others.
// (For RunProgram, which each platform starts with its own calls.)
struct TStreamFiles {
    std::string In;
    std::string Out;
    std::string Err;
};
TStreamFiles StreamFiles(const TInvocation& invocation, const std::filesystem::path& scratch);
// Takes into `outcome` what an ended run wrote into the files of our own.
void ReadOwnFiles(const TInvocation& invocation, const TStreamFiles& files, TOutcome& outcome);

// Makes a new folder whose name is `prefix` and six characters more; empty if it cannot.
std::filesystem::path MakeScratchFolder(const std::filesystem::path& prefix);

// Sends `program` the signal Ctrl+C sends (Linux only: Windows has no signals to send).
void SendInterrupt(pid_t program);

std::string ReadFileText(const std::filesystem::path& path);
void WriteFileText(const std::filesystem::path& path, const std::string& text);

// Lines without their line ends.
std::vector<std::string> SplitLines(const std::string& text);
