// sortbench: the sorting benchmark on the command line, for scripts, machines without a display and repeated runs.
#include "engine/engine.h"
#include "tools/sortbench/animation.h"
#include "tools/sortbench/chart.h"
#include "tools/sortbench/console.h"
#include "tools/sortbench/growth.h"
#include "tools/sortbench/list_reader.h"
#include "tools/sortbench/options.h"
#include "tools/sortbench/output.h"
#include "tools/sortbench/progress.h"
#include "tools/sortbench/report.h"
#include "tools/sortbench/runs.h"
#include "tools/sortbench/utf8.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <variant>
#include <vector>

using namespace sortdemo;

namespace {

// Reads the list into `list`; on failure says why on one line.
bool ReadInput(const std::string& path, TValueSpan list)
{
    const bool standardInput = path == "-";
    const std::string name = standardInput ? "standard input" : PrintableUtf8(path);
    const int descriptor = standardInput ? STDIN_FILENO : open(path.c_str(), O_RDONLY | PrivateFile);
    if (descriptor < 0) {
        std::fprintf(stderr, "sortbench: %s: cannot open (%s)\n", name.c_str(), std::strerror(errno));
        return false;
    }
    const std::optional<TListReadError> error = ReadValueList(descriptor, list);
    if (!standardInput)
        close(descriptor);
    if (error) {
        std::fprintf(stderr, "sortbench: %s: %s\n", name.c_str(), Describe(*error).c_str());
        return false;
    }
    return true;
}

std::string ListText(std::span<const std::uint16_t> list)
{
    std::string text;
    text.reserve(list.size() * 6);
    for (const std::uint16_t value : list) {
        text += std::to_string(value);
        text += '\n';
    }
    return text;
}

} // namespace

// An exception that gets here is the program's own fault or the machine's (memory exhausted):
// the runtime's message and an abnormal end say so better than any exit code of ours.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv)
{
    SetUpConsole();
    std::variant<TOptions, TCommandLineEnd> parsed = ParseCommandLine(argc, argv);
    if (const auto* end = std::get_if<TCommandLineEnd>(&parsed)) {
        if (end->UsageError) {
            std::fputs(end->Text.c_str(), stderr);
            return UsageOrInput;
        }
        return WriteReport(stdout, end->Text) ? Ok : OutputFailed;
    }
    const TOptions& options = std::get<TOptions>(parsed);

    // opened before the list is read and measured, so that a path that cannot be written costs no run
    TOutputFile listFile;
    TOutputFile chartFile;
    TOutputFile pageFile;
    if ((options.WriteList && !listFile.Open(*options.WriteList)) ||
        (options.Chart && !chartFile.Open(*options.Chart)) || (options.Animate && !pageFile.Open(*options.Animate)))
        return OutputFailed;
    // a list, chart or page on standard output leaves standard error to the report
    std::FILE* report =
        listFile.IsStandardOutput() || chartFile.IsStandardOutput() || pageFile.IsStandardOutput() ? stderr : stdout;
    // a file that cannot be written after all still leaves the report
    bool written = true;

    TRunInfo info;
    info.Repeat = options.Repeat;
    info.ShowRepeatTimes = options.RepeatGiven;
    info.Size = options.Size;
    info.Shape = options.Shape;
    std::vector<std::uint16_t> list(info.Size);
    if (options.Input) {
        if (!ReadInput(*options.Input, list))
            return UsageOrInput;
        info.Input = *options.Input;
    } else {
        // a clock seed stays below 2^53, so that JSON readers that hold numbers as doubles get it back exactly
        info.Seed = options.Seed ? *options.Seed : ClockSeed() & ((std::uint64_t{1} << 53) - 1);
    }
    const std::vector<const TAlgorithm*>& chosen = options.Algorithms;

    const std::string separator = UserDecimalSeparator();
    std::string output;
    std::string chart;
    if (!options.Sizes.empty()) {
        // the same seed for every size: each size's list is the one --size would draw from it
        TProgress progress(ProgressWanted(options.Quiet), options.Sizes, chosen, info.Repeat, true);
        const TGrowth growth = MeasureGrowth(
            options.Sizes, chosen, info.Repeat, options.Verify,
            [&](TValueSpan sized) { BuildShapedList(sized, info.Shape->Shape, *info.Seed); }, progress.Observer());
        progress.Finish();
        if (growth.Failure) {
            std::fprintf(stderr, "sortbench: verification failed: %s\n", growth.Failure->c_str());
            return VerificationFailed;
        }
        output = options.Format == TFormat::Csv    ? FormatGrowthCsv(info, growth.Rows)
                 : options.Format == TFormat::Json ? FormatGrowthJson(info, growth)
                                                   : FormatGrowthTable(info, growth, separator);
        if (options.Chart)
            chart = FormatGrowthChart(info, growth, separator);
    } else {
        if (info.Seed)
            BuildShapedList(list, info.Shape->Shape, *info.Seed);
        info.Inversions = InversionCount(list);

        // written before the runs, so that a list on which a check fails is kept
        if (options.WriteList)
            written = listFile.Write(ListText(list));

        std::vector<TRunResult> results;
        TProgress progress(ProgressWanted(options.Quiet), {info.Size}, chosen, info.Repeat, false);
        const TRunObserver observer = progress.Observer();
        const std::optional<std::uint64_t> inversions = options.Verify ? std::optional(info.Inversions) : std::nullopt;
        for (const TAlgorithm* algorithm : chosen) {
            const TMeasurement measurement = MeasureSort(*algorithm, list, info.Repeat, inversions, observer);
            if (measurement.Failure) {
                progress.Finish();
                std::fprintf(stderr, "sortbench: verification failed: %s\n", measurement.Failure->c_str());
                return VerificationFailed;
            }
            results.push_back(measurement.Result);
        }
        progress.Finish();
        output = options.Format == TFormat::Csv    ? FormatCsv(info, results)
                 : options.Format == TFormat::Json ? FormatJson(info, results)
                                                   : FormatTable(info, results, separator);
        if (options.Chart)
            chart = FormatChart(info, results, separator);
        if (options.Animate)
            written = pageFile.Write(FormatAnimation(info, list, chosen)) && written;
    }

    if (options.Chart)
        written = chartFile.Write(chart) && written;
    // the CSV columns are fixed; a seed nobody chose goes to standard error so the run can still be repeated
    if (options.Format == TFormat::Csv && info.Seed && !options.Seed)
        std::fprintf(stderr, "sortbench: seed %llu\n", static_cast<unsigned long long>(*info.Seed));
    written = WriteReport(report, output) && written;
    return written ? Ok : OutputFailed;
}
