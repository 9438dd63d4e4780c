// sortbench: the sorting benchmark on the command line, for scripts, machines without a display and repeated runs.
#include "engine/engine.h"
#include "tools/sortbench/animation.h"
#include "tools/sortbench/chart.h"
#include "tools/sortbench/console.h"
#include "tools/sortbench/growth.h"
#include "tools/sortbench/list_reader.h"
#include "tools/sortbench/output.h"
#include "tools/sortbench/progress.h"
#include "tools/sortbench/report.h"
#include "tools/sortbench/runs.h"
#include "tools/sortbench/utf8.h"

#include <CLI/CLI.hpp>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <iomanip>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

using namespace sortdemo;

namespace {

enum ExitCode { Ok = 0, OutputFailed = 1, UsageOrInput = 2, VerificationFailed = 3 };

constexpr unsigned MaxRepeat = 10000;

constexpr const char* Usage =
    "Usage: sortbench [--seed N [--shape NAME] | --input FILE] [--size N | --sizes N,N,...] [--algorithms LIST]\n"
    "                 [--repeat N] [--format table|csv|json] [--write-list FILE] [--chart FILE.svg]\n"
    "                 [--animate FILE.html] [--verify] [--quiet]\n"
    "Run 'sortbench --help' for details.\n";

// The options as CLI11 stores them.
struct TOptions {
    std::uint64_t Seed = 0;
    std::string Input;
    std::string WriteList;
    std::vector<std::string> Algorithms;
    unsigned Repeat = 1;
    std::string Format = "table";
    std::string Chart;
    std::string Animate;
    std::string Shape = "random";
    std::size_t Size = ListSize;
    std::vector<std::string> Sizes; // each a comma-separated list, as given
    bool Verify = false;
    bool Quiet = false;
};

// Decimal digits only: no sign, no base prefix, no leading or trailing blanks.
template <typename Number>
std::optional<Number> ParseDecimal(std::string_view text)
{
    Number value{};
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The check of a decimal number from `low` to `high`; otherwise it says the text is not
// `what`. It leaves the number without leading zeros, which CLI11 would read as octal.
template <typename Number>
CLI::Validator Decimal(Number low, Number high, const std::string& what)
{
    return CLI::Validator(
        [=](std::string& text) {
            const std::optional<Number> number = ParseDecimal<Number>(text);
            if (!number || *number < low || *number > high)
                return "not " + what + ": " + text;
            text = std::to_string(*number);
            return std::string();
        },
        "");
}

// The items between the commas, empty ones included.
std::vector<std::string> CommaItems(std::string_view text)
{
    std::vector<std::string> items;
    std::size_t from = 0;
    for (std::size_t comma; (comma = text.find(',', from)) != std::string_view::npos; from = comma + 1)
        items.emplace_back(text.substr(from, comma - from));
    items.emplace_back(text.substr(from));
    return items;
}

// Applies `check` to each item of a comma-separated argument, which it may rewrite. The
// list is split here rather than by CLI11, which drops empty items: "2,,3" is a typing
// error, not two sizes.
CLI::Validator EachItem(const CLI::Validator& check)
{
    return CLI::Validator(
        [check](std::string& text) {
            if (text.empty())
                return std::string("empty list");
            std::vector<std::string> items = CommaItems(text);
            std::string joined;
            for (std::string& item : items) {
                if (item.empty())
                    return "empty item in the list: " + text;
                if (std::string error = check(item); !error.empty())
                    return error;
                joined += (joined.empty() ? "" : ",") + item;
            }
            text = joined;
            return std::string();
        },
        check.get_description());
}

// The names of the engine's procedures or list shapes, as the options take them.
template <typename Items>
std::vector<std::string> NamesOf(const Items& items)
{
    std::vector<std::string> names;
    for (const auto& item : items)
        names.emplace_back(item.Name);
    return names;
}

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

int main(int argc, char** argv)
{
    SetUpConsole();
    TOptions options;
    std::vector<std::size_t> sizes; // in the order given, a repeated one too
    CLI::App app("Runs the five sorting procedures of sortdemo on one list of the numbers 1 to " +
                     std::to_string(ListSize) +
                     " (or another size) in random order and reports for each the exchanges, the time and the "
                     "efficiency index; or, on lists of several sizes, how exchanges, comparisons and time grow.",
                 "sortbench");
    app.set_version_flag("--version", std::string("sortbench ") + SORTBENCH_VERSION, "Print the version and exit");
    app.set_help_flag("-h,--help", "Print this help and exit");

    const CLI::Validator listSize =
        Decimal<std::size_t>(MinListSize, MaxListSize,
                             "a list size from " + std::to_string(MinListSize) + " to " + std::to_string(MaxListSize));
    CLI::Option* seed =
        app.add_option("--seed", options.Seed,
                       "Draw the list from this seed (0 to 2^64-1) instead of the clock, so that a run can be "
                       "repeated; the seed in use is always reported")
            ->type_name("N")
            ->transform(Decimal<std::uint64_t>(0, std::numeric_limits<std::uint64_t>::max(),
                                               "a decimal number from 0 to " +
                                                   std::to_string(std::numeric_limits<std::uint64_t>::max())));
    CLI::Option* input =
        app.add_option("--input", options.Input,
                       "Sort this list instead of a drawn one ('-': standard input): N decimal integers separated "
                       "by white space, a permutation of 1..N, N as --size gives it")
            ->type_name("FILE")
            ->excludes(seed);
    app.add_option("--shape", options.Shape,
                   "Draw the list in this shape (default: random; each is defined below); with --sizes, each "
                   "size's list")
        ->type_name("NAME")
        ->transform(CLI::IsMember(NamesOf(ListShapes), CLI::ignore_case))
        ->excludes(input);
    CLI::Option* writeList =
        app.add_option("--write-list", options.WriteList,
                       "Write the list used, one value a line, in the form --input reads ('-': standard output, "
                       "and the report goes to standard error)")
            ->type_name("FILE");
    CLI::Option* size =
        app.add_option("--size", options.Size,
                       "Number of values in the list, " + std::to_string(MinListSize) + " to " +
                           std::to_string(MaxListSize) + " (default: " + std::to_string(ListSize) + ", the window's)")
            ->type_name("N")
            ->transform(listSize);
    // given more than once, its lists add up
    CLI::Option* sizesOption =
        app.add_option("--sizes", options.Sizes,
                       "Comma-separated list sizes, at least two different ones, each " + std::to_string(MinListSize) +
                           " to " + std::to_string(MaxListSize) +
                           ": run on a list of each size (all drawn from the one seed in the one shape) and report "
                           "per size the exchanges, comparisons and times, and per procedure the exponent k of n^k "
                           "that fits each best (none for the time where a median is shorter than the clock measures "
                           "usefully)")
            ->type_name("N")
            ->allow_extra_args(false)
            ->check(EachItem(listSize))
            ->excludes(size)
            ->excludes(input)
            ->excludes(writeList);
    app.add_option("--algorithms", options.Algorithms,
                   "Comma-separated procedures to run, in this order (case-insensitive; default: all five in "
                   "the window's order)")
        ->type_name("LIST")
        ->allow_extra_args(false)
        ->transform(EachItem(CLI::IsMember(NamesOf(Algorithms), CLI::ignore_case)));
    app.add_option("--repeat", options.Repeat,
                   "Run each procedure N times on fresh copies of the same list (1 to " + std::to_string(MaxRepeat) +
                       ") and report the minimum and median time as well; with N above 1 the time and the "
                       "efficiency index are those of the median, in thousandths of a millisecond (default: 1)")
        ->type_name("N")
        ->transform(Decimal<unsigned>(1, MaxRepeat, "a whole number from 1 to " + std::to_string(MaxRepeat)));
    app.add_option("--format", options.Format, "Output form: table (default), csv or json")
        ->type_name("FORMAT")
        ->transform(CLI::IsMember({"table", "csv", "json"}, CLI::ignore_case));
    app.add_option("--chart", options.Chart,
                   "Also write an SVG bar chart of the median times and the exchanges, on logarithmic axes "
                   "(with --sizes: comparisons and median times over n, with the guide lines n^2 and n lg n); "
                   "'-': standard output (not with --write-list -), and the report goes to standard error")
        ->type_name("FILE.svg");
    app.add_option("--animate", options.Animate,
                   "Also write a web page that replays each procedure's exchanges on the list, side by side, "
                   "bar by bar, with the list as text for screen readers; FILE.html#step=K opens it after K "
                   "exchanges. It needs nothing beside it and makes no request. The list has " +
                       std::to_string(DefaultAnimatedSize) + " values unless --size says otherwise, at most " +
                       std::to_string(MaxAnimatedSize) + "; '-': standard output")
        ->type_name("FILE.html")
        ->excludes(sizesOption);
    app.add_flag("--verify", options.Verify,
                 "Check after every run that the list is sorted and the exchange count agrees with the list's "
                 "inversions (off by default)");
    app.add_flag("--quiet", options.Quiet,
                 "Show no progress line. Without it, a run that takes more than about a second shows one on "
                 "standard error when that is a terminal (never in a pipe or a file)");
    std::ostringstream shapes;
    shapes << "Shapes of the list (--shape), each a permutation of 1..n; positions are drawn from --seed "
              "(mt19937_64; a position from 1..m is 1 + floor(m * draw / 2^64)):\n";
    // the definitions in one column, two spaces right of the longest name
    const std::size_t nameWidth =
        std::ranges::max(ListShapes, {}, [](const TShape& shape) { return shape.Name.size(); }).Name.size();
    for (const TShape& shape : ListShapes)
        shapes << "  " << std::left << std::setw(static_cast<int>(nameWidth + 2)) << shape.Name << shape.Definition
               << "\n";
    app.footer(shapes.str() +
               "\n"
               "The table shows the efficiency index with the decimal separator of " +
               std::string(UserDecimalSeparatorSource) +
               "; csv and json always use a point.\n"
               "Output files are opened before the list is read, so that a path that cannot be written stops "
               "the run before it starts; a file that cannot be written at the end still leaves the report.\n"
               "Exit codes: 0 done, 1 an output file could not be written, 2 usage or input error, "
               "3 verification failed.");

    try {
        app.parse(argc, argv);
        for (const std::string& argument : options.Sizes) {
            for (const std::string& item : CommaItems(argument))
                sizes.push_back(*ParseDecimal<std::size_t>(item));
        }
        for (auto at = sizes.begin(); at != sizes.end(); ++at) {
            if (std::find(sizes.begin(), at, *at) != at)
                throw CLI::ValidationError("--sizes", "size " + std::to_string(*at) + " given twice");
        }
        if (sizes.size() == 1)
            throw CLI::ValidationError("--sizes", "one size gives no growth: give at least two");
        if (options.WriteList == "-" && options.Chart == "-")
            throw CLI::ValidationError("--chart", "standard output ('-') is already taken by --write-list");
        if (options.Animate == "-" && (options.WriteList == "-" || options.Chart == "-")) {
            const std::string taken = options.WriteList == "-" ? "--write-list" : "--chart";
            throw CLI::ValidationError("--animate", "standard output ('-') is already taken by " + taken);
        }
        if (app.count("--animate") > 0) {
            if (app.count("--size") == 0)
                options.Size = DefaultAnimatedSize;
            if (options.Size > MaxAnimatedSize)
                throw CLI::ValidationError("--animate", "the page animates lists of at most " +
                                                            std::to_string(MaxAnimatedSize) + " values, not " +
                                                            std::to_string(options.Size));
        }
    } catch (const CLI::CallForHelp&) {
        return WriteReport(stdout, app.help()) ? Ok : OutputFailed;
    } catch (const CLI::CallForVersion& version) {
        return WriteReport(stdout, std::string(version.what()) + "\n") ? Ok : OutputFailed;
    } catch (const CLI::ParseError& error) {
        std::fprintf(stderr, "sortbench: %s\n%s", PrintableUtf8(error.what()).c_str(), Usage);
        return UsageOrInput;
    }

    // opened before the list is read and measured, so that a path that cannot be written costs no run
    TOutputFile listFile;
    TOutputFile chartFile;
    TOutputFile pageFile;
    if ((app.count("--write-list") > 0 && !listFile.Open(options.WriteList)) ||
        (app.count("--chart") > 0 && !chartFile.Open(options.Chart)) ||
        (app.count("--animate") > 0 && !pageFile.Open(options.Animate)))
        return OutputFailed;
    // a list, chart or page on standard output leaves standard error to the report
    std::FILE* report =
        listFile.IsStandardOutput() || chartFile.IsStandardOutput() || pageFile.IsStandardOutput() ? stderr : stdout;
    // a file that cannot be written after all still leaves the report
    bool written = true;

    TRunInfo info;
    info.Repeat = options.Repeat;
    info.ShowRepeatTimes = app.count("--repeat") > 0;
    info.Size = options.Size;
    std::vector<std::uint16_t> list(info.Size);
    if (app.count("--input") > 0) {
        if (!ReadInput(options.Input, list))
            return UsageOrInput;
        info.Input = options.Input;
        info.Shape = nullptr;
    } else {
        info.Shape = std::ranges::find(ListShapes, options.Shape, &TShape::Name);
        // a clock seed stays below 2^53, so that JSON readers that hold numbers as doubles get it back exactly
        info.Seed = app.count("--seed") == 0 ? ClockSeed() & ((std::uint64_t{1} << 53) - 1) : options.Seed;
    }

    std::vector<const TAlgorithm*> chosen;
    if (app.count("--algorithms") == 0) {
        for (const TAlgorithm& algorithm : Algorithms)
            chosen.push_back(&algorithm);
    } else {
        for (const std::string& argument : options.Algorithms) {
            for (const std::string& name : CommaItems(argument))
                chosen.push_back(FindAlgorithm(name));
        }
    }

    const std::string separator = UserDecimalSeparator();
    std::string output;
    std::string chart;
    if (!sizes.empty()) {
        // the same seed for every size: each size's list is the one --size would draw from it
        TProgress progress(ProgressWanted(options.Quiet), sizes, chosen, info.Repeat, true);
        const TGrowth growth = MeasureGrowth(
            sizes, chosen, info.Repeat, options.Verify,
            [&](TValueSpan sized) { BuildShapedList(sized, info.Shape->Shape, *info.Seed); }, progress.Observer());
        progress.Finish();
        if (growth.Failure) {
            std::fprintf(stderr, "sortbench: verification failed: %s\n", growth.Failure->c_str());
            return VerificationFailed;
        }
        output = options.Format == "csv"    ? FormatGrowthCsv(info, growth.Rows)
                 : options.Format == "json" ? FormatGrowthJson(info, growth)
                                            : FormatGrowthTable(info, growth, separator);
        if (app.count("--chart") > 0)
            chart = FormatGrowthChart(info, growth, separator);
    } else {
        if (info.Seed)
            BuildShapedList(list, info.Shape->Shape, *info.Seed);
        info.Inversions = InversionCount(list);

        // written before the runs, so that a list on which a check fails is kept
        if (app.count("--write-list") > 0)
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
        output = options.Format == "csv"    ? FormatCsv(info, results)
                 : options.Format == "json" ? FormatJson(info, results)
                                            : FormatTable(info, results, separator);
        if (app.count("--chart") > 0)
            chart = FormatChart(info, results, separator);
        if (app.count("--animate") > 0)
            written = pageFile.Write(FormatAnimation(info, list, chosen)) && written;
    }

    if (app.count("--chart") > 0)
        written = chartFile.Write(chart) && written;
    // the CSV columns are fixed; a seed nobody chose goes to standard error so the run can still be repeated
    if (options.Format == "csv" && info.Seed && app.count("--seed") == 0)
        std::fprintf(stderr, "sortbench: seed %llu\n", static_cast<unsigned long long>(*info.Seed));
    written = WriteReport(report, output) && written;
    return written ? Ok : OutputFailed;
}
