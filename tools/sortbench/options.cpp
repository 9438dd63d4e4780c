// sortbench's command line: the options, their checks, and the help and usage made from them.
#include "tools/sortbench/options.h"
#include "tools/sortbench/animation.h"
#include "tools/sortbench/console.h"
#include "tools/sortbench/runs.h"
#include "tools/sortbench/usage.h"
#include "tools/sortbench/utf8.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <iomanip>
#include <limits>
#include <memory>
#include <sstream>
#include <string_view>

using namespace sortdemo;

namespace {

// Turns argv into a TOptions to run or a TCommandLineEnd to print. CLI11 first parses into a plain
// TArguments through references bound by DefineOptions: validators judge each option's text on its
// own and excludes() rules out pairs. CheckedOptions then judges what depends on several values or
// on which options were typed. Both stages report a bad command line by throwing a
// CLI::ParseError, which ParseCommandLine turns into text. The second stage leans on the first: it
// looks names up and compares formats as the validators admitted and respelled them.
constexpr unsigned MaxRepeat = 10000;

// The usage on a usage error is broken to fit a terminal of the usual width.
constexpr std::size_t UsageColumns = 80;

// The options as CLI11 stores them.
struct TArguments {
    // The defaults here do not show whether an option was typed: a typed seed of 0 looks the same.
    // CheckedOptions asks app.count() where that matters.
    std::uint64_t Seed = 0;
    std::string Input;
    std::string WriteList;
    std::vector<std::string> Algorithms; // each a comma-separated list, as given
    unsigned Repeat = 1;
    std::string Format = "table";
    std::string Chart;
    std::string Animate;
    // CLI11 does not run a default through the option's check, so this must stay a name in
    // ListShapes: CheckedOptions looks it up without testing for a miss.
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
    // Digits alone can still be too large for Number: from_chars then reports out of range, and
    // the text is refused instead of wrapping round. For a 64-bit seed, 18446744073709551615
    // passes and 18446744073709551616 does not.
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
            // With --repeat's bounds 1 and 10000, "0" parses but is below `low`, and "1x" does not
            // parse; both end in the same message. "007" passes and goes on as "7".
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
    // Each round takes the text up to the next comma and restarts just behind it; what follows the
    // last comma is added after the loop. So "2,,3" gives "2", "" and "3", "2," gives "2" and "",
    // and an empty text gives one empty item.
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
            // Caught before the split, which would make one empty item of it and so give a less
            // fitting message.
            if (text.empty())
                return std::string("empty list");
            std::vector<std::string> items = CommaItems(text);
            std::string joined;
            for (std::string& item : items) {
                if (item.empty())
                    return "empty item in the list: " + text;
                // `item` is not const, so this calls the overload of the validator that may
                // rewrite it; the loop goes over references for the same reason. The first bad
                // item ends the check with its own message.
                if (std::string error = check(item); !error.empty())
                    return error;
                joined += (joined.empty() ? "" : ",") + item;
            }
            // Reached only when every item has passed, so a refused list keeps its text. CLI11
            // keeps the rewritten text for a validator added with transform(), but hands one added
            // with check() a copy and drops the changes.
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

// The program's description, options and footer, bound to `arguments`.
std::unique_ptr<CLI::App> DefineOptions(TArguments& arguments)
{
    // On the heap because a CLI::App cannot be copied. The options hold references into
    // `arguments`, which therefore has to outlive the parse.
    auto app = std::make_unique<CLI::App>(
        "Runs the five sorting procedures of sortdemo on one list of the numbers 1 to " + std::to_string(ListSize) +
            " (or another size) in random order and reports for each the exchanges, the time and the "
            "efficiency index; or, on lists of several sizes, how exchanges, comparisons and time grow.",
        "sortbench");
    app->set_version_flag("--version", std::string("sortbench ") + SORTBENCH_VERSION, "Print the version and exit");
    app->set_help_flag("-h,--help", "Print this help and exit");

    // Shared by --size and, item by item, by --sizes, so that both accept the same range.
    const CLI::Validator listSize =
        Decimal<std::size_t>(MinListSize, MaxListSize,
                             "a list size from " + std::to_string(MinListSize) + " to " + std::to_string(MaxListSize));
    // The bounds span the whole type, so the range test refuses nothing here; what the validator
    // stops is a sign, other characters and overflow.
    CLI::Option* seed =
        app->add_option("--seed", arguments.Seed,
                        "Draw the list from this seed (0 to 2^64-1) instead of the clock, so that a run can be "
                        "repeated; the seed in use is always reported")
            ->type_name("N")
            ->transform(Decimal<std::uint64_t>(0, std::numeric_limits<std::uint64_t>::max(),
                                               "a decimal number from 0 to " +
                                                   std::to_string(std::numeric_limits<std::uint64_t>::max())));
    // excludes() works in both directions, so naming the pair once is enough, but it needs the
    // other option's pointer: an option has to be defined before those that exclude it.
    CLI::Option* input =
        app->add_option("--input", arguments.Input,
                        "Sort this list instead of a drawn one ('-': standard input): N decimal integers separated "
                        "by white space, a permutation of 1..N, N as --size gives it")
            ->type_name("FILE")
            ->excludes(seed);
    app->add_option("--shape", arguments.Shape,
                    "Draw the list in this shape (default: random; each is defined below); with --sizes, each "
                    "size's list")
        ->type_name("NAME")
        ->transform(CLI::IsMember(NamesOf(ListShapes), CLI::ignore_case))
        ->excludes(input);
    CLI::Option* writeList =
        app->add_option("--write-list", arguments.WriteList,
                        "Write the list used, one value a line, in the form --input reads ('-': standard output, "
                        "and the report goes to standard error)")
            ->type_name("FILE");
    CLI::Option* size =
        app->add_option("--size", arguments.Size,
                        "Number of values in the list, " + std::to_string(MinListSize) + " to " +
                            std::to_string(MaxListSize) + " (default: " + std::to_string(ListSize) + ", the window's)")
            ->type_name("N")
            ->transform(listSize);
    // given more than once, its lists add up
    CLI::Option* sizes =
        app->add_option("--sizes", arguments.Sizes,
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
    // transform() replaces each name with the engine's spelling, whatever case was typed. As only
    // names from Algorithms get through, CheckedOptions can use what FindAlgorithm returns without
    // a null test.
    app->add_option("--algorithms", arguments.Algorithms,
                    "Comma-separated procedures to run, in this order (case-insensitive; default: all five in "
                    "the window's order)")
        ->type_name("NAME")
        ->allow_extra_args(false)
        ->transform(EachItem(CLI::IsMember(NamesOf(Algorithms), CLI::ignore_case)));
    app->add_option("--repeat", arguments.Repeat,
                    "Run each procedure N times on fresh copies of the same list (1 to " + std::to_string(MaxRepeat) +
                        ") and report the minimum and median time as well; with N above 1 the time and the "
                        "efficiency index are those of the median, in thousandths of a millisecond (default: 1)")
        ->type_name("N")
        ->transform(Decimal<unsigned>(1, MaxRepeat, "a whole number from 1 to " + std::to_string(MaxRepeat)));
    // The transform also folds the case: "CSV" is stored as "csv", which the exact comparisons in
    // CheckedOptions need.
    app->add_option("--format", arguments.Format, "Output form: table (default), csv or json")
        ->type_name("FORMAT")
        ->transform(CLI::IsMember({"table", "csv", "json"}, CLI::ignore_case));
    app->add_option("--chart", arguments.Chart,
                    "Also write an SVG bar chart of the median times and the exchanges, on logarithmic axes "
                    "(with --sizes: comparisons and median times over n, with the guide lines n^2 and n lg n); "
                    "'-': standard output (not with --write-list -), and the report goes to standard error")
        ->type_name("FILE.svg");
    app->add_option("--animate", arguments.Animate,
                    "Also write the step-by-step page with this list preset: it shows the procedures' "
                    "comparisons and exchanges one by one, side by side, bar by bar, with the list as text for "
                    "screen readers, and lets the reader choose another list; FILE.html#step=K opens it after K "
                    "steps. It needs nothing beside it and makes no request. The list has " +
                        std::to_string(DefaultAnimatedSize) + " values unless --size says otherwise, at most " +
                        std::to_string(MaxAnimatedSize) + "; '-': standard output")
        ->type_name("FILE.html")
        ->excludes(sizes);
    app->add_flag("--verify", arguments.Verify,
                  "Check after every run that the list is sorted and the exchange count agrees with the list's "
                  "inversions (off by default)");
    app->add_flag("--quiet", arguments.Quiet,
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
    app->footer(shapes.str() +
                "\n"
                "The table shows the efficiency index with the decimal separator of " +
                std::string(UserDecimalSeparatorSource) +
                "; csv and json always use a point.\n"
                "Output files are opened before the list is read, so that a path that cannot be written stops "
                "the run before it starts; a file that cannot be written at the end still leaves the report.\n"
                "Exit codes: 0 done, 1 an output file could not be written, 2 usage or input error, "
                "3 verification failed.");
    return app;
}

// The run the parsed `arguments` ask for; what no single option's check can see throws.
TOptions CheckedOptions(const CLI::App& app, const TArguments& arguments)
{
    // The errors thrown below are CLI::ValidationError, a kind of CLI::ParseError, so they reach
    // the user in the same form as CLI11's own.
    TOptions options;
    for (const std::string& argument : arguments.Sizes) {
        for (const std::string& item : CommaItems(argument)) {
            // the option's own check has read each item already
            const std::optional<std::size_t> size = ParseDecimal<std::size_t>(item);
            if (!size)
                throw CLI::ValidationError("--sizes", "'" + item + "' is not a size");
            options.Sizes.push_back(*size);
        }
    }
    for (auto at = options.Sizes.begin(); at != options.Sizes.end(); ++at) {
        // Searches only the sizes before `at`; find returns `at` itself when none is equal. In
        // 100,200,100 the third finds the first and is refused. Numbers are compared, not texts,
        // so leading zeros do not hide a repeat, nor does spreading the sizes over several
        // --sizes.
        if (std::find(options.Sizes.begin(), at, *at) != at)
            throw CLI::ValidationError("--sizes", "size " + std::to_string(*at) + " given twice");
    }
    // No sizes at all is fine: it means that --sizes was not given and one list is run.
    if (options.Sizes.size() == 1)
        throw CLI::ValidationError("--sizes", "one size gives no growth: give at least two");
    // A clash of values, not of options: both may be given together as long as only one is "-",
    // which excludes() cannot express.
    if (arguments.WriteList == "-" && arguments.Chart == "-")
        throw CLI::ValidationError("--chart", "standard output ('-') is already taken by --write-list");
    if (arguments.Animate == "-" && (arguments.WriteList == "-" || arguments.Chart == "-")) {
        // The test above has ruled out that both hold standard output, so the one named here is
        // the only one.
        const std::string taken = arguments.WriteList == "-" ? "--write-list" : "--chart";
        throw CLI::ValidationError("--animate", "standard output ('-') is already taken by " + taken);
    }
    options.Size = arguments.Size;
    if (app.count("--animate") > 0) {
        if (!HasAnimationPage)
            throw CLI::ValidationError("--animate", "this sortbench was built without the page: its build found no "
                                                    "compiler for WebAssembly");
        // Asks whether --size was typed, not what it holds: a typed size equal to the usual
        // default is kept.
        if (app.count("--size") == 0)
            options.Size = DefaultAnimatedSize;
        // Tested after the default is settled, and needed beside the option's own check, which
        // knows only the limits for lists in general.
        if (options.Size > MaxAnimatedSize)
            throw CLI::ValidationError("--animate", "the page animates lists of at most " +
                                                        std::to_string(MaxAnimatedSize) + " values, not " +
                                                        std::to_string(options.Size));
    }

    // an option given, with the value CLI11 stored for it
    const auto given = [&](const char* name, const std::string& value) {
        // Keeps "not given" apart from any value given, so the fields of TOptions are empty
        // exactly when the option is absent.
        return app.count(name) > 0 ? std::optional(value) : std::nullopt;
    };
    if (app.count("--seed") > 0)
        options.Seed = arguments.Seed;
    options.Input = given("--input", arguments.Input);
    // The find yields an entry of ListShapes itself, so the pointer stays valid after `arguments`
    // is gone. With --input there is no shape, even though arguments.Shape still holds its
    // default.
    options.Shape = options.Input ? nullptr : std::ranges::find(ListShapes, arguments.Shape, &TShape::Name);
    if (app.count("--algorithms") == 0) {
        // By reference, because the addresses kept must be those of the engine's entries, not of a
        // loop copy.
        for (const TAlgorithm& algorithm : Algorithms)
            options.Algorithms.push_back(&algorithm);
    } else {
        for (const std::string& argument : arguments.Algorithms) {
            for (const std::string& name : CommaItems(argument)) {
                const TAlgorithm* algorithm = FindAlgorithm(name);
                // Compares entries rather than typed names, so a second mention is found in any
                // case and across several --algorithms. A list that leaves here names each
                // procedure once at most.
                if (std::ranges::find(options.Algorithms, algorithm) != options.Algorithms.end())
                    throw CLI::ValidationError("--algorithms", std::string(algorithm->Name) + " given twice");
                options.Algorithms.push_back(algorithm);
            }
        }
    }
    options.Repeat = arguments.Repeat;
    // Kept apart from the count, since "--repeat 1" and no --repeat both store 1.
    options.RepeatGiven = app.count("--repeat") > 0;
    options.Format = arguments.Format == "csv"    ? TFormat::Csv
                     : arguments.Format == "json" ? TFormat::Json
                                                  : TFormat::Table;
    options.WriteList = given("--write-list", arguments.WriteList);
    options.Chart = given("--chart", arguments.Chart);
    options.Animate = given("--animate", arguments.Animate);
    options.Verify = arguments.Verify;
    options.Quiet = arguments.Quiet;
    return options;
}

} // namespace

std::variant<TOptions, TCommandLineEnd> ParseCommandLine(int argc, const char* const* argv)
{
    TArguments arguments;
    // Declared after `arguments`, so it is destroyed first and never holds references to a dead
    // object.
    const std::unique_ptr<CLI::App> app = DefineOptions(arguments);
    try {
        app->parse(argc, argv);
        // Inside the try, so that the errors of the second stage are caught below as well.
        return CheckedOptions(*app, arguments);
    } catch (const CLI::CallForHelp&) {
        return TCommandLineEnd{app->help()};
    } catch (const CLI::CallForVersion& version) {
        return TCommandLineEnd{std::string(version.what()) + "\n"};
    } catch (const CLI::ParseError& error) {
        // The message may quote an argument as it was typed, so it goes through PrintableUtf8
        // before it is shown. The final `true` marks the text as a usage error.
        return TCommandLineEnd{"sortbench: " + PrintableUtf8(error.what()) + "\n" + UsageLines(*app, UsageColumns) +
                                   "Run 'sortbench --help' for details.\n",
                               true};
    }
}
