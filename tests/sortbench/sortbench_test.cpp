// sortbench as its users run it: the built program with its options, files and standard input.
#include "program.h"
#include "terminal.h"
#include "tools/sortbench/utf8.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string Program = SORTBENCH_PATH;
// Where this is empty, the tests that render a chart skip that step and give NoConvert as the
// reason.
const std::string Convert = CONVERT_PATH;
#ifdef _WIN32
const char* const NoConvert = "Linux only: the charts are checked with the build machine's ImageMagick, "
                              "which does not run under Windows";
#else
const char* const NoConvert = "ImageMagick's convert is not installed";
#endif

// Fast enough for every build; LinearSort and RippleSort run only where a test needs all five.
const std::string FastProcedures = "quicksort,bubblesort";

// What a procedure's exchange count must be, given the inversions of its list.
enum class TExchanges { OnePerInversion, OnePerPosition, AtMostOnePerInversion };

// What the tests expect of one procedure, compared with the program's rows by position.
struct TProcedure {
    std::string Name;
    TExchanges Exchanges;
};

// The order of the rows when no --algorithms is given. Tests use the position as an index into
// tables, CSV rows and JSON results, and one takes results[2] for BubbleSort, so a change of order
// here must match the program's.
const std::vector<TProcedure> WindowOrder = {
    {"LinearSort", TExchanges::OnePerInversion}, {"RippleSort", TExchanges::OnePerInversion},
    {"BubbleSort", TExchanges::OnePerPosition},  {"QuickSort", TExchanges::AtMostOnePerInversion},
    {"FuzzySort", TExchanges::OnePerInversion},
};

// 1 to 10000, one value a line: value k stands on line k.
std::string AscendingText()
{
    // The last line, "10000" with its LF, is six characters long; the FewerValues case below cuts
    // off just those.
    std::string text;
    for (int value = 1; value <= 10000; ++value)
        text += std::to_string(value) + "\n";
    return text;
}

// The ascending list with the value on line `line` replaced by `replacement`.
std::string AscendingWith(int line, const std::string& replacement)
{
    std::string text = AscendingText();
    const std::string original = std::to_string(line);
    const std::size_t at = text.find("\n" + original + "\n") + 1;
    return text.replace(at, original.size(), replacement);
}

// Whether the build could compile `locale` into TEST_LOCALES, where LOCPATH lets sortbench
// find it on a machine that does not have it installed.
bool HaveTestLocale(const char* locale)
{
    // The numeric category is the one these tests depend on, as it holds the decimal separator.
    return fs::exists(fs::path(TEST_LOCALES) / locale / "LC_NUMERIC");
}

// Why the compiled locales cannot be used, where they cannot: nullptr on Linux.
const char* TestLocalesUnusable()
{
#ifdef _WIN32
    // Callers test the pointer and use the text as the reason for skipping.
    return "Linux only: LOCPATH and the locales compiled for it are the GNU C library's; "
           "mingw's C++ library on Windows knows the C locale alone";
#else
    return nullptr;
#endif
}

// The fields of a table line (separated by two or more spaces) with the displayed column where each ends.
struct TField {
    // Columns count from 0 and End is one past the last character, so fields of different lengths
    // are flush right when their End values agree.
    std::string Text;
    std::size_t Start;
    std::size_t End;
};
// Two spaces or more divide fields, so a single space stays inside one: "Benötigte Zeit (ms)" is
// one field. A blank line gives no fields, which is why callers assert the number of fields before
// they index them.
std::vector<TField> TableFields(const std::string& line)
{
    std::vector<TField> fields;
    std::size_t at = line.find_first_not_of(' ');
    while (at != std::string::npos) {
        std::size_t end = line.find("  ", at);
        end = end == std::string::npos ? line.size() : end;
        const std::string text = line.substr(at, end - at);
        // Measured over the whole line up to the field, because a byte offset would be too large
        // after an umlaut: "Benötigte Zeit (ms)" is 20 bytes but 19 characters.
        const std::size_t start = DisplayWidth(line.substr(0, at));
        fields.push_back({text, start, start + DisplayWidth(text)});
        at = line.find_first_not_of(' ', end);
    }
    return fields;
}

// Splits at each comma and knows no quoting, so it suits only output whose fields hold no commas.
// The header comes back as row 0, and callers either skip it or add 1 to their index.
std::vector<std::vector<std::string>> CsvRows(const std::string& text)
{
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : SplitLines(text)) {
        std::vector<std::string> fields;
        std::size_t from = 0;
        // Empty fields are kept: "a,,b" gives "a", "" and "b". The text after the last comma is
        // added below, so a line with n commas has n + 1 fields, and a trailing comma gives an
        // empty last field.
        for (std::size_t comma; (comma = line.find(',', from)) != std::string::npos; from = comma + 1)
            fields.push_back(line.substr(from, comma - from));
        fields.push_back(line.substr(from));
        rows.push_back(fields);
    }
    return rows;
}

bool IsDigits(std::string_view text)
{
    // Empty text is refused, as are signs and blanks, so a caller may pass accepted text on to a
    // number parser.
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Digits, the separator, then `decimals` digits (any number of them for 0).
bool IsDecimal(std::string_view text, char separator, std::size_t decimals = 0)
{
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos)
        return false;
    // Cut at the first separator, so a second one lands in the fraction and fails the digit test:
    // "1.2.3" is refused. With ',' and 3 decimals, "12,345" passes while "12.345" and "12,34" do
    // not.
    const std::string_view fraction = text.substr(at + 1);
    return IsDigits(text.substr(0, at)) && IsDigits(fraction) && (decimals == 0 || fraction.size() == decimals);
}

// The digits right after the first `marker` in `text`; empty if there are none.
std::string DigitsAfter(std::string_view text, std::string_view marker)
{
    const std::size_t at = text.find(marker);
    if (at == std::string_view::npos)
        return "";
    const std::string_view rest = text.substr(at + marker.size());
    // Where the digits reach the end of the text, the search gives npos and substr takes all of
    // the rest.
    return std::string(rest.substr(0, rest.find_first_not_of("0123456789")));
}

// Gives each test a new folder of its own and runs the built program against it. Files a test
// names through Path lie directly in that folder, while the files behind the standard streams go
// to the subfolder .io, so the two cannot overwrite each other.
class Sortbench : public testing::Test {
protected:
    void SetUp() override
    {
        scratch_ = MakeScratchFolder(fs::path(testing::TempDir()) / "sortbench-");
        // A fatal failure in SetUp keeps the test body from running, so no test works with an
        // empty scratch path.
        ASSERT_FALSE(scratch_.empty());
        fs::create_directory(scratch_ / ".io");
    }
    void TearDown() override { fs::remove_all(scratch_); }

    // The runs of one test share .io, so they follow one another; what a run wrote is already in
    // its TOutcome when the next one starts.
    TOutcome Run(TInvocation invocation) { return RunProgram(Program, invocation, scratch_ / ".io"); }
    TOutcome Run(std::vector<std::string> arguments) { return Run(TInvocation{std::move(arguments)}); }

    std::string Path(const std::string& name) const { return (scratch_ / name).string(); }

    fs::path scratch_;
};

// Seven lines are expected: the seed line, the header and one row for each of the five procedures.
// The seed differs from run to run, so the test checks forms and alignment, not figures.
TEST_F(Sortbench, WithoutArgumentsPrintsTheWindowsTableAlignedForAClockSeededList)
{
    const TOutcome run = Run(TInvocation{});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    const std::vector<std::string> lines = SplitLines(run.Out);
    ASSERT_EQ(lines.size(), 7u) << run.Out;
    const std::string_view shape = " · Anordnung: zufällig";
    // "Startwert: " is 11 characters long, so what lies between it and the shape must be the seed
    // alone. The tests of both ends come first, so substr is reached only when the line has them.
    EXPECT_TRUE(lines[0].starts_with("Startwert: ") && lines[0].ends_with(shape) &&
                IsDigits(lines[0].substr(11, lines[0].size() - 11 - shape.size())))
        << lines[0];

    const std::vector<TField> header = TableFields(lines[1]);
    ASSERT_EQ(header.size(), 4u) << lines[1];
    EXPECT_EQ(header[0].Text, "Sortieralgorithmus");
    EXPECT_EQ(header[1].Text, "Vertauschungen");
    EXPECT_EQ(header[2].Text, "Benötigte Zeit (ms)");
    EXPECT_EQ(header[3].Text, "Effizienz-Index");
    for (std::size_t row = 0; row < WindowOrder.size(); ++row) {
        SCOPED_TRACE(lines[row + 2]);
        const std::vector<TField> fields = TableFields(lines[row + 2]);
        ASSERT_EQ(fields.size(), 4u);
        EXPECT_EQ(fields[0].Text, WindowOrder[row].Name);
        EXPECT_TRUE(IsDigits(fields[1].Text));
        EXPECT_TRUE(IsDigits(fields[2].Text));
        // The index is exchanges divided by milliseconds, which has no value for a run of 0 ms;
        // the table then shows "Fehler" in its place. How fast the machine is decides which branch
        // a row takes, so both are allowed.
        if (fields[2].Text == "0") {
            EXPECT_EQ(fields[3].Text, "Fehler");
        } else {
            // The separator is a point because this run sets no locale.
            EXPECT_TRUE(IsDigits(fields[3].Text) || IsDecimal(fields[3].Text, '.'));
        }
        // names start under their header, numbers end under theirs, counted in characters, not bytes
        EXPECT_EQ(fields[0].Start, header[0].Start);
        for (std::size_t column = 1; column < fields.size(); ++column)
            EXPECT_EQ(fields[column].End, header[column].End) << "column " << column;
    }
}

TEST_F(Sortbench, TableTakesTheLocalesDecimalSeparatorWhileCsvKeepsThePoint)
{
    if (TestLocalesUnusable())
        GTEST_SKIP() << TestLocalesUnusable();
    // Both locales are checked before the first run, so the test is skipped as a whole, not after
    // half of its cases.
    for (const char* name : {"de_DE.UTF-8", "de_CH.UTF-8"}) {
        if (!HaveTestLocale(name))
            GTEST_SKIP() << name << " could not be compiled into " TEST_LOCALES;
    }
    const std::vector<std::string> arguments = {"--seed", "5", "--repeat", "2", "--algorithms", FastProcedures};
    // Both locales belong to German, but the Swiss one writes a point: a program that chose the
    // comma for the language, not for the locale, would fail on it. The C locale is the plain
    // case.
    struct {
        const char* Locale;
        char Separator;
    } const cases[] = {{"de_DE.UTF-8", ','}, {"de_CH.UTF-8", '.'}, {"C", '.'}};
    for (const auto& [locale, separator] : cases) {
        SCOPED_TRACE(locale);
        TInvocation tableRun{arguments};
        // LC_ALL overrides the other locale variables, and LOCPATH makes the GNU C library look
        // for the named locale among the compiled ones.
        tableRun.Settings = {{"LC_ALL", locale}, {"LOCPATH", TEST_LOCALES}};
        const TOutcome table = Run(tableRun);
        ASSERT_EQ(table.ExitCode, 0) << table.Err;
        const std::vector<std::string> lines = SplitLines(table.Out);
        ASSERT_EQ(lines.size(), 4u);
        const std::vector<TField> header = TableFields(lines[1]);
        // With more than one run per procedure, the table has two columns more than the four of a
        // single run: minimum and median.
        ASSERT_EQ(header.size(), 6u);
        EXPECT_EQ(header[3].Text, "Minimum (ms)");
        EXPECT_EQ(header[4].Text, "Median (ms)");
        for (const std::string& line : {lines[2], lines[3]}) {
            const std::vector<TField> fields = TableFields(line);
            ASSERT_EQ(fields.size(), 6u) << line;
            EXPECT_TRUE(IsDecimal(fields[3].Text, separator, 3)) << line;
            EXPECT_TRUE(IsDecimal(fields[4].Text, separator, 3)) << line;
            // With several runs, the time column shows the median's time, so the two fields must
            // agree to the last character.
            EXPECT_EQ(fields[2].Text, fields[4].Text) << line;
        }

        TInvocation csvRun{arguments};
        csvRun.Arguments.insert(csvRun.Arguments.end(), {"--format", "csv"});
        // The CSV run gets the same locale, so its points show that the format ignores the
        // setting, not that the setting was absent.
        csvRun.Settings = tableRun.Settings;
        const TOutcome csv = Run(csvRun);
        ASSERT_EQ(csv.ExitCode, 0) << csv.Err;
        for (const auto& row : CsvRows(csv.Out)) {
            if (row[0] != "algorithm") {
                EXPECT_TRUE(IsDecimal(row[3], '.', 3)) << row[3];
            }
        }
    }
}

TEST_F(Sortbench, SameSeedGivesTheSameListAndCountsAndAnotherSeedAnotherList)
{
    // Returns the list and the exchange counts of one run. The list file is named after the seed
    // as typed, so "010" and "10" write to two files.
    const auto runWithSeed = [&](const std::string& seed) {
        const std::string list = Path("list-" + seed);
        const TOutcome run =
            Run({"--seed", seed, "--format", "csv", "--algorithms", FastProcedures, "--write-list", list});
        EXPECT_EQ(run.ExitCode, 0) << run.Err;
        std::vector<std::string> exchanges;
        // The header's own column name is collected too; it is the same in each run and does not
        // disturb the comparison.
        for (const auto& row : CsvRows(run.Out))
            exchanges.push_back(row.at(1));
        return std::pair(ReadFileText(list), exchanges);
    };
    // A pair, so the comparison with the second run covers the list and the counts at once.
    const auto first = runWithSeed("12345");
    EXPECT_EQ(runWithSeed("12345"), first);
    // Only the lists are compared: BubbleSort makes n - 1 exchanges on each of them, so equal
    // counts would not prove equal lists.
    EXPECT_NE(runWithSeed("12346").first, first.first);
    // seeds are decimal: a leading zero does not make them octal
    EXPECT_EQ(runWithSeed("010").first, runWithSeed("10").first);
}

TEST_F(Sortbench, ASizeAndARepeatCountWithALeadingZeroAreDecimal)
{
    // read as octal, 010 would be 8
    const TOutcome run =
        Run({"--seed", "1", "--size", "010", "--repeat", "010", "--algorithms", "quicksort", "--format", "json"});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    const nlohmann::json document = nlohmann::json::parse(run.Out);
    // Both options are checked, since each is a number of its own on the command line.
    EXPECT_EQ(document.at("list_size"), 10);
    EXPECT_EQ(document.at("repeat"), 10);
}

TEST_F(Sortbench, ThePrintedClockSeedRepeatsTheRun)
{
    // Draws the list again from a seed given on the command line and returns the file's text. The
    // callers compare it with the list that the clock-seeded run wrote.
    const auto listOfSeed = [&](const std::string& seed) {
        EXPECT_EQ(Run({"--seed", seed, "--algorithms", "quicksort", "--write-list", Path("again")}).ExitCode, 0);
        return ReadFileText(Path("again"));
    };

    const TOutcome json = Run({"--format", "json", "--algorithms", "quicksort", "--write-list", Path("json-list")});
    ASSERT_EQ(json.ExitCode, 0) << json.Err;
    // Read as a 64-bit integer: a seed can be as large as 2^64 - 1, and a double would lose its
    // last digits.
    const auto seed = nlohmann::json::parse(json.Out).at("seed").get<std::uint64_t>();
    EXPECT_EQ(listOfSeed(std::to_string(seed)), ReadFileText(Path("json-list")));

    const TOutcome table = Run({"--algorithms", "quicksort", "--write-list", Path("table-list")});
    ASSERT_EQ(table.ExitCode, 0) << table.Err;
    const std::string tableSeed = DigitsAfter(table.Out, "Startwert: ");
    // The line is built again from the digits found, so nothing else may stand between the label
    // and the shape. Without digits the seed is empty, which the last condition rules out.
    ASSERT_TRUE(table.Out.starts_with("Startwert: " + tableSeed + " · Anordnung: zufällig\n") && !tableSeed.empty())
        << table.Out;
    EXPECT_EQ(listOfSeed(tableSeed), ReadFileText(Path("table-list")));

    // the CSV columns are fixed, so a clock seed is reported on standard error
    const TOutcome csv = Run({"--format", "csv", "--algorithms", "quicksort", "--write-list", Path("csv-list")});
    ASSERT_EQ(csv.ExitCode, 0) << csv.Err;
    // Nothing in the CSV itself may tell the seed, as the header and its columns are the same for
    // a drawn and a read list.
    const std::string csvSeed = DigitsAfter(csv.Err, "seed ");
    ASSERT_FALSE(csvSeed.empty()) << csv.Err;
    EXPECT_EQ(listOfSeed(csvSeed), ReadFileText(Path("csv-list")));
}

// Goes once round: a seeded run writes its list, then two runs read that list, one from the file
// and one from standard input, and must count the same exchanges.
TEST_F(Sortbench, AWrittenListReadBackFromFileOrStandardInputGivesTheSameCounts)
{
    const std::vector<std::string> common = {"--format", "csv", "--algorithms", "quicksort,bubblesort,fuzzysort"};
    TInvocation drawn{common};
    drawn.Arguments.insert(drawn.Arguments.end(), {"--seed", "777", "--write-list", Path("list")});
    const TOutcome original = Run(drawn);
    ASSERT_EQ(original.ExitCode, 0) << original.Err;

    // one value a line, a permutation of 1..10000
    const std::vector<std::string> values = SplitLines(ReadFileText(Path("list")));
    ASSERT_EQ(values.size(), 10000u);
    std::vector<int> sorted;
    for (const std::string& value : values)
        sorted.push_back(std::stoi(value));
    // Sorted, the values must be 1, 2, 3 and so on up to 10000; together with the size checked
    // above, this leaves no room for a gap or a duplicate.
    std::sort(sorted.begin(), sorted.end());
    for (int k = 0; k < 10000; ++k)
        ASSERT_EQ(sorted[static_cast<std::size_t>(k)], k + 1);

    TInvocation fromFile{common};
    fromFile.Arguments.insert(fromFile.Arguments.end(), {"--input", Path("list")});
    TInvocation fromStandardInput{common};
    fromStandardInput.Arguments.insert(fromStandardInput.Arguments.end(), {"--input", "-"});
    // The text is taken from the file, so both runs read the same bytes and differ only in the way
    // these arrive.
    fromStandardInput.Input = ReadFileText(Path("list"));
    for (const TInvocation& invocation : {fromFile, fromStandardInput}) {
        const TOutcome read = Run(invocation);
        ASSERT_EQ(read.ExitCode, 0) << read.Err;
        const auto originalRows = CsvRows(original.Out);
        const auto readRows = CsvRows(read.Out);
        ASSERT_EQ(readRows.size(), originalRows.size());
        // Only the exchanges are compared, as the times differ from run to run. Row 0 holds the
        // header in both.
        for (std::size_t row = 0; row < readRows.size(); ++row)
            EXPECT_EQ(readRows[row].at(1), originalRows[row].at(1)) << readRows[row].at(0);
    }
}

TEST_F(Sortbench, CsvParsesBackWithOneRowPerProcedureInTheGivenOrder)
{
    // The names are given in mixed case and not in the window's order: the rows must follow the
    // order given, but show the program's own spelling.
    const TOutcome run =
        Run({"--seed", "2024", "--format", "csv", "--repeat", "3", "--algorithms", "FuzzySort,quicksort,BUBBLESORT"});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    const auto rows = CsvRows(run.Out);
    ASSERT_EQ(rows.size(), 4u) << run.Out;
    EXPECT_EQ(SplitLines(run.Out)[0], "algorithm,exchanges,ms,min_ms,median_ms,efficiency,shape");
    const std::vector<std::string> order = {"FuzzySort", "QuickSort", "BubbleSort"};
    for (std::size_t index = 0; index < order.size(); ++index) {
        const auto& row = rows[index + 1];
        SCOPED_TRACE(SplitLines(run.Out)[index + 1]);
        ASSERT_EQ(row.size(), 7u);
        EXPECT_EQ(row[0], order[index]);
        EXPECT_EQ(row[6], "random");
        ASSERT_TRUE(IsDigits(row[1]));
        ASSERT_TRUE(IsDecimal(row[3], '.', 3));
        ASSERT_TRUE(IsDecimal(row[4], '.', 3));
        EXPECT_EQ(row[2], row[4]); // of several runs, the median's time
        // Of the same three runs, the shortest can be no longer than the middle one.
        EXPECT_LE(std::stod(row[3]), std::stod(row[4]));
        const double ms = std::stod(row[2]);
        // "0.000" also reads as 0, and the efficiency is then an empty field, where the table has
        // "Fehler".
        if (ms == 0) {
            EXPECT_EQ(row[5], "");
        } else {
            // The efficiency is computed again from the row's own fields: 9999 exchanges in 12.5
            // ms give 799.92. The tolerance is relative, because the size of the result depends on
            // the machine.
            EXPECT_NEAR(std::stod(row[5]), std::stod(row[1]) / ms, 1e-9 * std::stod(row[5]));
        }
    }
    EXPECT_EQ(rows[3][1], "9999"); // BubbleSort: one exchange per position but the last
}

// Checks each procedure's count against the number of inversions that the same document reports,
// so the test needs no count worked out beforehand for seed 2024.
TEST_F(Sortbench, AVerifiedRunOfAllFiveReportsJsonThatAgreesWithTheInversions)
{
    const TOutcome run = Run({"--seed", "2024", "--verify", "--format", "json"});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    const nlohmann::json document = nlohmann::json::parse(run.Out);
    EXPECT_EQ(document.at("seed"), 2024);
    // The list was drawn, not read, so there is no input to name.
    EXPECT_TRUE(document.at("input").is_null());
    EXPECT_EQ(document.at("list_size"), 10000);
    const auto inversions = document.at("inversions").get<std::uint64_t>();
    // With a sorted list the comparisons below would say little, since 0 exchanges would satisfy
    // two of the three rules.
    EXPECT_GT(inversions, 0u);
    const nlohmann::json& results = document.at("results");
    ASSERT_EQ(results.size(), WindowOrder.size());
    for (std::size_t index = 0; index < WindowOrder.size(); ++index) {
        const nlohmann::json& result = results[index];
        SCOPED_TRACE(result.dump());
        EXPECT_EQ(result.at("algorithm"), WindowOrder[index].Name);
        const auto exchanges = result.at("exchanges").get<std::uint64_t>();
        // Exchanging two neighbours that are out of order removes exactly one inversion, which
        // gives the first rule. BubbleSort's count depends on the length alone, 10000 - 1 = 9999,
        // and QuickSort may remove several inversions with one exchange.
        switch (WindowOrder[index].Exchanges) {
        case TExchanges::OnePerInversion: EXPECT_EQ(exchanges, inversions); break;
        case TExchanges::OnePerPosition: EXPECT_EQ(exchanges, 9999u); break;
        case TExchanges::AtMostOnePerInversion: EXPECT_LE(exchanges, inversions); break;
        }
        EXPECT_LE(result.at("min_ms").get<double>(), result.at("median_ms").get<double>());
        // Whole milliseconds, as this is a single run; from two runs on, the value is the median
        // with its fraction.
        const auto ms = result.at("ms").get<std::int64_t>();
        if (ms == 0) {
            EXPECT_TRUE(result.at("efficiency").is_null());
        } else {
            EXPECT_NEAR(result.at("efficiency").get<double>(), static_cast<double>(exchanges) / ms,
                        1e-9 * static_cast<double>(exchanges) / ms);
        }
    }
}

TEST_F(Sortbench, RepeatedRunsReportTheMediansTimeAndEfficiencyAndASingleRunTheWindows)
{
    // One run, an even number and an odd number of runs: the median of two or five runs must
    // appear as the reported time, while one run keeps whole milliseconds.
    for (const char* repeat : {"1", "2", "5"}) {
        SCOPED_TRACE(std::string("--repeat ") + repeat);
        const TOutcome run =
            Run({"--seed", "4", "--repeat", repeat, "--algorithms", FastProcedures, "--format", "json"});
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        const nlohmann::json document = nlohmann::json::parse(run.Out);
        ASSERT_EQ(document.at("results").size(), 2u);
        for (const nlohmann::json& result : document.at("results")) {
            SCOPED_TRACE(result.dump());
            const nlohmann::json& ms = result.at("ms");
            if (std::string(repeat) == "1") {
                // the window's whole milliseconds, of the one run
                EXPECT_TRUE(ms.is_number_integer());
            } else {
                // Both values come from the same document, so they are compared exactly.
                EXPECT_EQ(ms, result.at("median_ms"));
            }
            const auto exchanges = result.at("exchanges").get<double>();
            // Read as a double, since the value is an integer for one run and may have a fraction
            // for several.
            if (ms.get<double>() == 0) {
                EXPECT_TRUE(result.at("efficiency").is_null());
            } else {
                EXPECT_NEAR(result.at("efficiency").get<double>(), exchanges / ms.get<double>(),
                            1e-9 * exchanges / ms.get<double>());
            }
        }
    }
}

TEST_F(Sortbench, RunsTooShortForTheClockShowFehlerInEveryForm)
{
    // a sorted list: LinearSort makes one pass, FuzzySort one walk, QuickSort no exchange; most such runs take 0 ms
    const std::vector<std::string> arguments = {"--input", "-", "--algorithms", "linearsort,fuzzysort,quicksort"};
    // Runs the same sorted list in the given format. A failed run is reported here, and the
    // callers go on with whatever it wrote.
    const auto run = [&](const std::string& format) {
        TInvocation invocation{arguments, AscendingText()};
        invocation.Arguments.insert(invocation.Arguments.end(), {"--format", format});
        const TOutcome outcome = Run(invocation);
        EXPECT_EQ(outcome.ExitCode, 0) << outcome.Err;
        return outcome.Out;
    };

    const std::vector<std::string> table = SplitLines(run("table"));
    // The source line, the header and three rows.
    ASSERT_EQ(table.size(), 5u);
    EXPECT_EQ(table[0], "Eingabe: Standardeingabe");
    for (std::size_t line = 2; line < table.size(); ++line) {
        const std::vector<TField> fields = TableFields(table[line]);
        ASSERT_EQ(fields.size(), 4u) << table[line];
        EXPECT_EQ(fields[1].Text, "0") << table[line];
        // Compares two truth values: "Fehler" must stand there exactly when the time is 0. A slow
        // machine that measures 1 ms passes as well, provided that it shows an index, so the test
        // does not depend on speed.
        EXPECT_EQ(fields[2].Text == "0", fields[3].Text == "Fehler") << table[line];
    }
    for (const auto& row : CsvRows(run("csv"))) {
        if (row[0] != "algorithm") {
            // The same rule in CSV, where a missing efficiency is an empty field; the JSON form
            // below uses null.
            EXPECT_EQ(row[2] == "0", row[5].empty()) << row[0];
        }
    }
    const nlohmann::json document = nlohmann::json::parse(run("json"));
    EXPECT_EQ(document.at("input"), "-");
    EXPECT_EQ(document.at("inversions"), 0);
    for (const nlohmann::json& result : document.at("results"))
        EXPECT_EQ(result.at("ms") == 0, result.at("efficiency").is_null()) << result.dump();
}

// One faulty input and the place where the program must report the fault. Line and Value count
// from 1, and Value is the position in the list, not the number that stands there: in the "Zero"
// case, value 5000 is a 0.
struct TBadInput {
    const char* Name;
    std::string Content;
    std::size_t Line;
    std::size_t Value; // 0: no value applies
    const char* Says;
    bool AtTheEnd = false; // seen only once the input has ended
};

// `text` with every LF replaced by `lineEnd`.
std::string WithLineEnds(const std::string& text, const std::string& lineEnd)
{
    std::string converted;
    // The replacement may have any length, and other characters are copied as they are. With a
    // blank and a tab for each LF, the whole list becomes a single line.
    for (const char c : text)
        converted += c == '\n' ? lineEnd : std::string(1, c);
    return converted;
}

const std::string ByteOrderMark = "\xEF\xBB\xBF";

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so messages show
// the short name and not a dump of the object.
void PrintTo(const TBadInput& bad, std::ostream* out)
{
    *out << bad.Name;
}

// Joins the scratch folder and Run of Sortbench with a parameter, so each faulty input gets a test
// and a folder of its own.
class RejectedInput : public Sortbench, public testing::WithParamInterface<TBadInput> {};

// Rejected from a file and from standard input alike: exit 2, nothing on standard
// output, one line on standard error saying what and where. From a pipe whose
// writer has not finished, as soon as the fault has arrived, unless only the end shows it.
TEST_P(RejectedInput, ExitsWithTwoAndOneLineSayingWhatAndWhere)
{
    const TBadInput& bad = GetParam();
    WriteFileText(Path("list"), bad.Content);
    const std::string where = "line " + std::to_string(bad.Line) +
                              (bad.Value > 0 ? ", value " + std::to_string(bad.Value) : "") + ": " + bad.Says;
    TInvocation fromFile{{"--input", Path("list"), "--algorithms", "quicksort"}};
    TInvocation fromStandardInput{{"--input", "-", "--algorithms", "quicksort"}, bad.Content};
    // A copy of the plain standard-input run; only the open end of the pipe differs, so a
    // different result must come from waiting for that end.
    TInvocation fromOpenPipe = fromStandardInput;
    fromOpenPipe.HoldInputOpen = true;
    std::vector<std::pair<TInvocation, std::string>> sources = {{fromFile, Path("list")},
                                                                {fromStandardInput, "standard input"}};
    // A fault that only the end of the input reveals cannot be reported while the pipe is open;
    // such a run would wait until HoldLimit closes it.
    if (!bad.AtTheEnd)
        sources.emplace_back(fromOpenPipe, "standard input");
    for (const auto& [invocation, name] : sources) {
        SCOPED_TRACE(name + (invocation.HoldInputOpen ? ", a pipe held open" : ""));
        const TOutcome run = Run(invocation);
        EXPECT_EQ(run.ExitCode, 2);
        EXPECT_EQ(run.Out, "");
        // The first line end is also the last character, so there is exactly one line.
        EXPECT_EQ(run.Err.find('\n'), run.Err.size() - 1) << run.Err;
        EXPECT_NE(run.Err.find("sortbench: " + name + ": " + where), std::string::npos) << run.Err;
        if (invocation.HoldInputOpen) {
            // False if the program went on reading until the pipe was closed after HoldLimit, even
            // if its message was right.
            EXPECT_TRUE(run.EndedWithInputOpen) << "waited for the end of the input";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sortbench, RejectedInput,
    testing::Values(
        TBadInput{"Empty", "", 1, 1, "the input is empty", true},
        TBadInput{"OnlyWhiteSpace", " \n\t\r\n", 3, 1, "the input holds no values", true},
        TBadInput{"FewerValues", AscendingText().substr(0, AscendingText().size() - 6), 10000, 10000,
                  "the input ends after 9999 values, 10000 expected", true},
        TBadInput{"LetterOnTheFirstLine", "x\n", 1, 1, "unexpected character 'x'"},
        TBadInput{"MoreValues", AscendingText() + "1\n", 10001, 10001, "more than 10000 values"},
        TBadInput{"Zero", AscendingWith(5000, "0"), 5000, 5000, "value 0 is outside 1..10000"},
        TBadInput{"AboveTheListSize", AscendingWith(5000, "10001"), 5000, 5000, "value 10001 is outside 1..10000"},
        TBadInput{"Duplicate", AscendingWith(5000, "17"), 5000, 5000, "duplicate value 17 (already value 17)"},
        TBadInput{"PlusSign", AscendingWith(5000, "+5000"), 5000, 5000, "sign '+'"},
        TBadInput{"MinusSign", AscendingWith(5000, "-5000"), 5000, 5000, "sign '-'"},
        TBadInput{"DecimalPoint", AscendingWith(5000, "5000.0"), 5000, 5000, "decimal point"},
        TBadInput{"DecimalComma", AscendingWith(5000, "5000,0"), 5000, 5000, "unexpected character ','"},
        TBadInput{"Letter", AscendingWith(5000, "50x0"), 5000, 5000, "unexpected character 'x'"},
        TBadInput{"TooLongForAnyIntegerType", AscendingWith(5000, std::string(40, '9')), 5000, 5000,
                  "number too long for any integer type"},
        TBadInput{"NulByte",
                  AscendingWith(5000, std::string("50\0"
                                                  "00",
                                                  5)),
                  5000, 5000, "NUL byte"},
        TBadInput{"BinaryData", std::string("\x89PNG\r\n\x1a\n\0\0", 10), 1, 1, "binary data (byte 0x89)"},
        // after the last value there is no value to name, only the line and what stands there
        TBadInput{"NulByteAfterTheLastValue", AscendingText() + std::string(1, '\0'), 10001, 0,
                  "NUL byte (binary data) after the last of the 10000 values"},
        TBadInput{"EndOfFileMarkAfterTheLastValue", AscendingText() + "\x1a", 10001, 0,
                  "binary data (byte 0x1A) after the last of the 10000 values"},
        // CR alone ends a line as LF and CR LF do
        TBadInput{"CrLineEnds", WithLineEnds(AscendingWith(5000, "0"), "\r"), 5000, 5000, "value 0 is outside"},
        TBadInput{"CrLfLineEnds", WithLineEnds(AscendingWith(5000, "0"), "\r\n"), 5000, 5000, "value 0 is outside"},
        // a byte-order mark opening the input is no part of the list; anywhere else it is
        TBadInput{"ByteOrderMarkThenAFault", ByteOrderMark + AscendingWith(5000, "0"), 5000, 5000,
                  "value 0 is outside"},
        TBadInput{"ByteOrderMarkLater", "1\n" + ByteOrderMark + AscendingText().substr(2), 2, 2,
                  "binary data (byte 0xEF)"},
        TBadInput{"ByteOrderMarkBrokenOff", ByteOrderMark.substr(0, 2) + AscendingText(), 1, 1,
                  "binary data (byte 0xEF)"}),
    [](const testing::TestParamInfo<TBadInput>& info) { return std::string(info.param.Name); });

TEST_F(Sortbench, MissingOrUnreadableInputFilesAreRejected)
{
    // Made in the test's own folder, as "missing" must be absent from it too; the fixture starts
    // each test with a new one.
    fs::create_directory(Path("folder"));
    // no line or value applies to a file that cannot be opened or read at all
    const std::pair<std::string, std::string> cases[] = {
        {Path("missing"), "cannot open (No such file or directory)"},
#ifdef _WIN32
        // Windows opens no folder as a file
        {Path("folder"), "cannot open (Permission denied)"},
#else
        {Path("folder"), "cannot read (Is a directory)"},
#endif
    };
    for (const auto& [path, says] : cases) {
        const TOutcome run = Run({"--input", path});
        EXPECT_EQ(run.ExitCode, 2) << path;
        EXPECT_EQ(run.Out, "");
        // The whole text is compared, so a line or value number, which would mean nothing here,
        // makes the test fail.
        EXPECT_EQ(run.Err, "sortbench: " + path + ": " + says + "\n");
    }
}

TEST_F(Sortbench, AcceptsEachLineEndAndAByteOrderMark)
{
    // Descending, so that the expected number of inversions is the largest possible, 10000 * 9999
    // / 2 = 49,995,000; two values exchanged in reading would already lower it.
    std::string descending;
    for (int value = 10000; value >= 1; --value)
        descending += std::to_string(value) + "\n";
    const std::pair<const char*, std::string> cases[] = {
        {"LF", descending},
        {"CR LF", WithLineEnds(descending, "\r\n")},
        {"CR", WithLineEnds(descending, "\r")},
        {"blanks and tabs", WithLineEnds(descending, " \t")},
        {"byte-order mark", ByteOrderMark + descending},
    };
    // The exit code alone shows that each form is accepted; the inversions show that the values
    // also arrived in their order.
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        const TOutcome run = Run(TInvocation{{"--input", "-", "--algorithms", "quicksort", "--format", "json"}, text});
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        // read in order: every pair of the descending list is inverted
        EXPECT_EQ(nlohmann::json::parse(run.Out).at("inversions"), 49'995'000);
    }
}

TEST_F(Sortbench, PrintsFileNamesAndArgumentsWithoutControlCharacters)
{
#ifdef _WIN32
    GTEST_SKIP() << "Linux only: a Windows file name cannot hold the control characters this test writes";
#endif
    // a name that would turn a terminal's text red, with ESC and with the C1 control CSI
    const std::string red = Path("list \x1b[31mRED \xC2\x9B"
                                 "0m");
    // The same name as it must be printed: ESC and the two-byte CSI each become one U+FFFD, while
    // the harmless rest, "[31m" included, stays. The literal is split as the one above, where "0m"
    // directly after \x9B would lend its 0 to the hex escape.
    const std::string shown = Path("list \xEF\xBF\xBD[31mRED \xEF\xBF\xBD"
                                   "0m");
    // The file is created under the raw name; only what is printed changes, so the next run can
    // still open it.
    ASSERT_EQ(Run({"--seed", "1", "--algorithms", "quicksort", "--write-list", red}).ExitCode, 0);

    const TOutcome table = Run({"--input", red, "--algorithms", "quicksort"});
    ASSERT_EQ(table.ExitCode, 0) << table.Err;
    EXPECT_EQ(SplitLines(table.Out).at(0), "Eingabe: " + shown);

    // One failure each in reading, writing and parsing options. The second path takes the list
    // file for a folder, so it cannot be opened.
    const std::pair<std::vector<std::string>, std::string> failures[] = {
        {{"--input", red + "-missing"}, shown + "-missing: cannot open"},
        {{"--seed", "1", "--write-list", red + "/list"}, shown + "/list: cannot write"},
        {{"--format", "\x1b[31m"}, "\xEF\xBF\xBD[31m not in"},
    };
    for (const auto& [arguments, says] : failures) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        const TOutcome run = Run(arguments);
        // Not one fixed code, since a path that cannot be written gives 1 and the other two
        // failures give 2.
        EXPECT_NE(run.ExitCode, 0);
        EXPECT_EQ(run.Err.find('\x1b'), std::string::npos) << run.Err;
        EXPECT_EQ(run.Err.find("\xC2\x9B"), std::string::npos) << run.Err;
        // The message must still name the file or argument, so leaving it out altogether would not
        // pass.
        EXPECT_NE(run.Err.find(says), std::string::npos) << run.Err;
    }
}

TEST_F(Sortbench, StopsReadingAtTheFirstValueTooMany)
{
    TInvocation endless{{"--input", "-"}, AscendingText()};
    // 4096 times two bytes make 8 KiB a write. The complete list goes in first as Input, so the
    // first "1 " of the Filler is already the value too many.
    for (int k = 0; k < 4096; ++k)
        endless.Filler += "1 ";
    // 2^28 bytes, or 256 MiB: the feeding stops there even if the program reads on, so a failing
    // test ends as well.
    endless.Limit = std::size_t{1} << 28;
    const TOutcome run = Run(endless);
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_NE(run.Err.find("more than 10000 values"), std::string::npos) << run.Err;
    // what the pipe and one read can hold, far from the whole stream
    EXPECT_LT(run.BytesFed, std::size_t{4} << 20);
}

TEST_F(Sortbench, UsageErrorsExitWithTwoAndAShortUsage)
{
    // Each entry is a full argument list. The sizes show the bounds from outside: 1 and 65536 are
    // refused, so are 201 values for the page, and a number must be plain decimal digits. Options
    // that exclude each other are tried in pairs, and lists with an empty or repeated item.
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},
        {"stray"},
        {"--seed"},
        {"--seed", "-1"},
        {"--seed", "0x10"},
        {"--seed", "18446744073709551616"}, // 2^64
        {"--seed", "1", "--input", "list"},
        {"--repeat", "0"},
        {"--repeat", "2.5"},
        {"--algorithms", "quick"},
        {"--algorithms", "quicksort,quick"},
        {"--algorithms", ","},
        {"--algorithms", "quicksort,"}, // an empty item is a typing error, not a shorter list
        {"--algorithms", "quicksort,,bubblesort"},
        {"--algorithms", ""},
        {"--algorithms", "quicksort", "bubblesort"},
        {"--algorithms", "LinearSort,LinearSort"}, // a row and a panel each, once
        {"--algorithms", "quicksort,BubbleSort,QUICKSORT"},
        {"--format", "xml"},
        {"--size", "1"},
        {"--size", "65536"},
        {"--size", "0x10"},
        {"--sizes", "1000"}, // one size gives no growth
        {"--sizes", "1,1000"},
        {"--sizes", "1000,65536"},
        {"--sizes", "1000,01000"}, // the same size twice
        {"--sizes", "1000,x"},
        {"--sizes", "2,,3"},
        {"--sizes", ",1000,2000"},
        {"--sizes", "1000,2000,"},
        {"--sizes", "100,200", "--input", "list"},
        {"--sizes", "100,200", "--size", "300"},
        {"--sizes", "100,200", "--write-list", "list"},
        {"--write-list", "-", "--chart", "-"}, // one standard output for two files
        {"--shape", "zigzag"},
        {"--shape", "descending", "--input", "list"},
        {"--animate", "page.html", "--size", "201"}, // above the page's bound
        {"--animate", "page.html", "--sizes", "100,200"},
        {"--animate", "-", "--chart", "-"},
    };
    for (const auto& arguments : cases) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        const TOutcome run = Run(arguments);
        EXPECT_EQ(run.ExitCode, 2);
        EXPECT_EQ(run.Out, "");
        // A faulty input file also exits with 2, but with a single line; the usage text shows that
        // the options themselves were refused.
        EXPECT_NE(run.Err.find("Usage: sortbench"), std::string::npos) << run.Err;
    }
}

TEST_F(Sortbench, HelpAndVersion)
{
    const TOutcome version = Run({"--version"});
    EXPECT_EQ(version.ExitCode, 0);
    EXPECT_EQ(version.Out, "sortbench " SORTBENCH_VERSION "\n");

    const TOutcome help = Run({"--help"});
    EXPECT_EQ(help.ExitCode, 0);
    for (const char* option :
         {"--seed", "--input", "--write-list", "--size", "--sizes", "--algorithms", "--repeat", "--format", "--chart"})
        EXPECT_NE(help.Out.find(option), std::string::npos) << option;
    // Only the rest of this option's own line is searched, so the words "off by default" beside
    // another option do not count.
    const std::size_t verify = help.Out.find("--verify");
    ASSERT_NE(verify, std::string::npos);
    EXPECT_NE(help.Out.substr(verify, help.Out.find('\n', verify) - verify).find("off by default"), std::string::npos)
        << help.Out;
}

TEST_F(Sortbench, UsageErrorsShowAUsageThatNamesEveryOptionOfTheHelp)
{
    // The help is the list to check against, so an option added there but not to the short usage
    // fails this test without a change here.
    const TOutcome help = Run({"--help"});
    ASSERT_EQ(help.ExitCode, 0);
    std::vector<std::string> options; // as the help lists them, but --help and --version
    for (const std::string& line : SplitLines(help.Out)) {
        // An option's line starts with two blanks and its dashes. The name runs from there to the
        // next blank: in "  --seed N" that blank is at 8, and the 6 characters from 2 on are
        // "--seed".
        if (line.starts_with("  --") && !line.starts_with("  --version "))
            options.push_back(line.substr(2, line.find(' ', 2) - 2));
    }
    // With no options found, the loop at the end would check nothing and pass.
    ASSERT_FALSE(options.empty()) << help.Out;

    const TOutcome error = Run({"--bogus"});
    ASSERT_EQ(error.ExitCode, 2);
    // its lines fit 80 columns; joined, they make one line again
    std::string usage;
    for (const std::string& line : SplitLines(error.Err)) {
        // The usage starts at its own label and goes on while lines are indented; the error
        // message before it is left out.
        if (line.starts_with("Usage: ") || (!usage.empty() && line.starts_with(" "))) {
            EXPECT_LE(DisplayWidth(line), 80u) << line;
            // The indentation becomes one blank, so an option that is parted from its argument by
            // a line break is still found below.
            usage += (usage.empty() ? "" : " ") + line.substr(usage.empty() ? 0 : line.find_first_not_of(' '));
        }
    }
    for (const std::string& option : options) {
        // The bracket or bar before the name and the blank or bracket after it fix both ends; a
        // plain search for "--size" would also be satisfied by "--sizes".
        const bool named = usage.find("[" + option + " ") != std::string::npos ||
                           usage.find("[" + option + "]") != std::string::npos ||
                           usage.find("| " + option + " ") != std::string::npos ||
                           usage.find("| " + option + "]") != std::string::npos;
        EXPECT_TRUE(named) << option << " is not in: " << usage;
    }
}

TEST_F(Sortbench, OutputThatCannotBeWrittenIsAFailure)
{
    // a path that cannot be opened ends the run before the list is read, here while its writer still writes
    const std::string nowhere = Path("no/such/folder/file");
    for (const char* option : {"--write-list", "--chart"}) {
        SCOPED_TRACE(option);
        // The list is cut off after one value and the pipe stays open, so a program that read the
        // list first would wait here.
        TInvocation invocation{{"--input", "-", "--algorithms", "quicksort", option, nowhere}, "1\n"};
        invocation.HoldInputOpen = true;
        const TOutcome run = Run(invocation);
        // Failures to write exit with 1, unlike faults in the options or the input, which exit
        // with 2.
        EXPECT_EQ(run.ExitCode, 1);
        EXPECT_TRUE(run.EndedWithInputOpen) << "checked the path only after reading the list";
        EXPECT_EQ(run.Out, "");
        EXPECT_EQ(run.Err, "sortbench: " + nowhere + ": cannot write (No such file or directory)\n");
    }

    // a file that opens but takes no text still leaves the report, and the exit code says it
    const auto with = [](std::initializer_list<std::string> more) {
        // A quick run with a fixed seed and the given options added at the end; the loop below
        // looks at the last argument to find the case that writes to standard output.
        TInvocation invocation{{"--seed", "1", "--algorithms", "quicksort"}};
        invocation.Arguments.insert(invocation.Arguments.end(), more);
        return invocation;
    };
    TInvocation fullDisk = with({});
    // On Linux this device can be opened, but a write to it fails with "No space left on device".
    fullDisk.Output = "/dev/full";
    const std::pair<TInvocation, bool> cases[] = {
        {with({"--write-list", "/dev/full"}), true},
        {with({"--chart", "/dev/full"}), true},
        {with({"--sizes", "100,200", "--chart", "/dev/full"}), true},
        {with({"--chart", "-"}), false}, // to standard output, which is full as well
        {fullDisk, false},
    };
    // Copied, not taken by reference, because the cases are const and the output may have to be
    // set.
    for (auto [invocation, reportShown] : cases) {
        SCOPED_TRACE(testing::PrintToString(invocation.Arguments));
        if (invocation.Arguments.back() == "-")
            invocation.Output = "/dev/full";
        const TOutcome run = Run(invocation);
        EXPECT_EQ(run.ExitCode, 1);
        EXPECT_NE(run.Err.find("cannot write"), std::string::npos) << run.Err;
        EXPECT_NE(run.Err.find("No space left on device"), std::string::npos) << run.Err;
        // Where standard output is the full device, the report is not looked for: it went there
        // itself, or the chart did and the report went to standard error.
        if (reportShown) {
            EXPECT_TRUE(run.Out.starts_with("Startwert: 1 · Anordnung: zufällig\n")) << run.Out;
            EXPECT_NE(run.Out.find("QuickSort"), std::string::npos) << run.Out;
        }
    }
}

TEST_F(Sortbench, OutputFilesAreReplacedOnlyWhenTheRunGetsThatFar)
{
    // the list written over the file it was read from is read whole first
    ASSERT_EQ(Run({"--seed", "6", "--algorithms", "quicksort", "--write-list", Path("list")}).ExitCode, 0);
    const std::string list = ReadFileText(Path("list"));
    // The same path is both input and output. Emptying it on opening would leave nothing to read,
    // and the run would fail.
    const TOutcome again = Run({"--input", Path("list"), "--algorithms", "quicksort", "--write-list", Path("list")});
    EXPECT_EQ(again.ExitCode, 0) << again.Err;
    // The list comes back byte for byte, as the sorting works on a list that is then not the one
    // written.
    EXPECT_EQ(ReadFileText(Path("list")), list);

    // a shorter text leaves nothing of the longer one behind
    ASSERT_EQ(Run({"--size", "300", "--seed", "6", "--algorithms", "quicksort", "--write-list", Path("list")}).ExitCode,
              0);
    // The file held 10000 lines before, so any text left over would show in the count.
    EXPECT_EQ(SplitLines(ReadFileText(Path("list"))).size(), 300u);

    // a run that fails keeps a file that was there and leaves none it made
    const TOutcome failed =
        Run({"--input", Path("missing"), "--write-list", Path("list"), "--chart", Path("chart.svg")});
    // The missing input file ends this run with 2. The list must still have the 300 lines of the
    // run before, and the chart, which did not exist, must not be left behind empty.
    EXPECT_EQ(failed.ExitCode, 2);
    EXPECT_EQ(SplitLines(ReadFileText(Path("list"))).size(), 300u);
    EXPECT_FALSE(fs::exists(Path("chart.svg")));
}

TEST_F(Sortbench, DashWritesTheListOrTheChartToStandardOutputAndTheReportToStandardError)
{
    // A fixed seed, so that the runs below draw the same list and their output can be compared
    // with the file.
    const std::vector<std::string> fast = {"--seed", "8", "--algorithms", "quicksort"};
    TInvocation toFile{fast};
    toFile.Arguments.insert(toFile.Arguments.end(), {"--write-list", Path("list")});
    ASSERT_EQ(Run(toFile).ExitCode, 0);

    TInvocation listOut{fast};
    listOut.Arguments.insert(listOut.Arguments.end(), {"--format", "csv", "--write-list", "-"});
    const TOutcome list = Run(listOut);
    ASSERT_EQ(list.ExitCode, 0) << list.Err;
    EXPECT_EQ(list.Out, ReadFileText(Path("list")));
    // The report gives way to the list: it moves to standard error whole, in the format asked for.
    EXPECT_TRUE(list.Err.starts_with("algorithm,exchanges,ms,")) << list.Err;

    // standard output stays the caller's: appended to, not emptied
    WriteFileText(Path("appended"), "before\n");
    listOut.Output = Path("appended");
    listOut.AppendOutput = true;
    // Opening the output again by name and emptying it would lose the line "before"; writing
    // through the stream it was given keeps it.
    ASSERT_EQ(Run(listOut).ExitCode, 0);
    EXPECT_EQ(ReadFileText(Path("appended")), "before\n" + ReadFileText(Path("list")));

    TInvocation chartOut{fast};
    chartOut.Arguments.insert(chartOut.Arguments.end(), {"--chart", "-"});
    const TOutcome chart = Run(chartOut);
    ASSERT_EQ(chart.ExitCode, 0) << chart.Err;
    EXPECT_TRUE(chart.Out.starts_with("<?xml ")) << chart.Out.substr(0, 80);
    EXPECT_TRUE(chart.Out.ends_with("</svg>\n"));
    // Seed line and header follow each other directly, so nothing else was printed between them.
    EXPECT_TRUE(chart.Err.starts_with("Startwert: 8 · Anordnung: zufällig\nSortieralgorithmus")) << chart.Err;
    // The dash must not be taken for a file name in the working folder, which the program shares
    // with this test.
    EXPECT_FALSE(fs::exists("-"));
}

TEST_F(Sortbench, ChartRendersWithGermanLabelsEvenForAnOddFileName)
{
    if (Convert.empty())
        GTEST_SKIP() << NoConvert;
    // markup characters and a byte that is not UTF-8 in the name shown in the chart
    const std::string list = Path("list <&> \xff.txt");
    ASSERT_EQ(Run({"--seed", "3", "--algorithms", "quicksort", "--write-list", list}).ExitCode, 0);
    const TOutcome run =
        Run({"--input", list, "--repeat", "2", "--algorithms", FastProcedures, "--chart", Path("chart.svg")});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;

    const std::string svg = ReadFileText(Path("chart.svg"));
    // Searched in the SVG text, so a broken encoding of the umlaut fails here before an image is
    // made.
    for (const char* label : {"Benötigte Zeit (ms)", "Vertauschungen", "Sortieralgorithmus", "QuickSort", "BubbleSort"})
        EXPECT_NE(svg.find(label), std::string::npos) << label;
    // The markup characters must be escaped and the lone byte 0xFF replaced by U+FFFD, as either
    // would make the file invalid XML.
    EXPECT_NE(svg.find("list &lt;&amp;&gt; \xEF\xBF\xBD.txt"), std::string::npos);

    // The prefix "png:" tells ImageMagick the format to write. An exit code of 0 means that a
    // second program could read the chart.
    const TOutcome convert =
        RunProgram(Convert, TInvocation{{Path("chart.svg"), "png:" + Path("chart.png")}}, scratch_ / ".io");
    ASSERT_EQ(convert.ExitCode, 0) << convert.Err;
    const std::string png = ReadFileText(Path("chart.png"));
    // A PNG starts with 8 bytes of signature, then the length and the name of the first chunk with
    // 4 bytes each; the width follows at 16 and the height at 20, so 24 bytes must be there.
    ASSERT_GE(png.size(), 24u);
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    // the image has the size the chart states
    const auto bigEndian = [&](std::size_t at) {
        // Each byte goes through unsigned char, since a plain char may be negative from 0x80 on
        // and would set the upper bits. The bytes 0, 0, 3, 32 give 3 * 256 + 32 = 800.
        return (std::uint32_t{static_cast<unsigned char>(png[at])} << 24) |
               (std::uint32_t{static_cast<unsigned char>(png[at + 1])} << 16) |
               (std::uint32_t{static_cast<unsigned char>(png[at + 2])} << 8) | static_cast<unsigned char>(png[at + 3]);
    };
    // The search starts at the svg element, and the blank before "width" keeps it from matching
    // "stroke-width".
    const std::string_view svgTag = std::string_view(svg).substr(svg.find("<svg "));
    EXPECT_EQ(std::to_string(bigEndian(16)), DigitsAfter(svgTag, " width=\""));
    EXPECT_EQ(std::to_string(bigEndian(20)), DigitsAfter(svgTag, " height=\""));
}

TEST_F(Sortbench, ShowsItsProgressOnlyOnATerminalWithoutQuietAndLeavesTheLineBlankOnCtrlC)
{
    if (!TPseudoTerminal::Available())
        GTEST_SKIP() << TPseudoTerminal::Missing();
    using namespace std::chrono_literals;
    // runs for days: ten thousand LinearSorts of 65535 values, until the test sends Ctrl+C's signal
    const std::vector<std::string> endless = {"--size",       "65535",      "--seed",   "1",
                                              "--algorithms", "linearsort", "--repeat", "10000"};
    // How long the line took to come in the first run; the second part derives its waiting time
    // from it, so that a slow machine waits longer.
    std::chrono::steady_clock::duration shownAfter{};
    {
        TPseudoTerminal terminal;
        TInvocation invocation{endless};
        invocation.Error = terminal.Path();
        bool shown = false;
        // Runs while the program does, before it is waited for. The signal sent here is what ends
        // the run, so it must be sent even if the line did not appear within the minute.
        invocation.WhileRunning = [&](pid_t child) {
            const auto start = std::chrono::steady_clock::now();
            shown = terminal.ReadUntil(" · n = 65535 · LinearSort · Lauf 1/10000", 60s);
            shownAfter = std::chrono::steady_clock::now() - start;
            SendInterrupt(child);
            // The program blanks its line after the signal, so the terminal has to be read on to
            // get that text.
            terminal.ReadRest(10s); // until the program has ended
        };
        const TOutcome run = Run(invocation);
        // Checked only after the run has ended, so a failure leaves no program running behind it.
        ASSERT_TRUE(shown) << terminal.Text();
        EXPECT_EQ(run.ExitCode, -SIGINT); // ended by the signal, as without the line
        EXPECT_EQ(run.Out, "");
        EXPECT_TRUE(EndsBlankingTheLastLine(terminal.Text())) << terminal.Text();
    }

    // no line with --quiet or where standard error is a file, in twice the time the line took to come
    const auto waited = 2 * shownAfter + 500ms;
    // The two cases differ in one condition each: a terminal but --quiet, or no --quiet but a
    // file.
    for (const bool quiet : {true, false}) {
        SCOPED_TRACE(quiet ? "on a terminal with --quiet" : "into a file");
        TPseudoTerminal terminal;
        TInvocation invocation{endless};
        if (quiet) {
            invocation.Arguments.emplace_back("--quiet");
            invocation.Error = terminal.Path();
        }
        invocation.WhileRunning = [&](pid_t child) {
            // Nothing can be waited for here, as the test is that nothing comes; hence a fixed
            // time, well over what the line needed before.
            std::this_thread::sleep_for(waited);
            SendInterrupt(child);
            if (quiet)
                terminal.ReadRest(10s);
        };
        const TOutcome run = Run(invocation);
        EXPECT_EQ(run.ExitCode, -SIGINT);
        // This covers the run whose standard error is a file; with --quiet it is the terminal, and
        // the next line checks that.
        EXPECT_EQ(run.Err, "");
        EXPECT_EQ(terminal.Text(), "");
    }
}

TEST_F(Sortbench, SizeSortsAListOfThatManyValuesReadOrDrawn)
{
    std::string permutation;
    // Blanks divide the values, so the whole list is one line, and it descends, so each pair is
    // inverted.
    for (int value = 300; value >= 1; --value)
        permutation += std::to_string(value) + " ";
    TInvocation read{{"--size", "300", "--input", "-", "--format", "json", "--verify"}, permutation};
    const TOutcome run = Run(read);
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    const nlohmann::json document = nlohmann::json::parse(run.Out);
    EXPECT_EQ(document.at("list_size"), 300);
    // 300 * 299 / 2 = 44850.
    EXPECT_EQ(document.at("inversions"), 300 * 299 / 2);
    EXPECT_EQ(document.at("results")[2].at("exchanges"), 299); // BubbleSort: n - 1

    // the list of a size is one of 1..size, and --input then wants exactly that many
    ASSERT_EQ(Run({"--size", "300", "--seed", "4", "--write-list", Path("list"), "--algorithms", "quicksort"}).ExitCode,
              0);
    EXPECT_EQ(SplitLines(ReadFileText(Path("list"))).size(), 300u);
    // The list has the values 1 to 300, so for size 299 the value 300 is out of range, while for
    // 301 one value is missing.
    const TOutcome tooLarge = Run({"--size", "299", "--input", Path("list")});
    EXPECT_EQ(tooLarge.ExitCode, 2);
    EXPECT_NE(tooLarge.Err.find("value 300 is outside 1..299"), std::string::npos) << tooLarge.Err;
    const TOutcome tooFew = Run({"--size", "301", "--input", Path("list")});
    EXPECT_EQ(tooFew.ExitCode, 2);
    EXPECT_NE(tooFew.Err.find("the input ends after 300 values, 301 expected"), std::string::npos) << tooFew.Err;
}

TEST_F(Sortbench, SizesGiveCsvRowsPerSizeAndProcedureAndJsonFits)
{
    const std::vector<std::string> sizes = {"300", "600", "1200"};
    const TOutcome csv = Run({"--sizes", "300,600,1200", "--seed", "1", "--format", "csv", "--verify"});
    ASSERT_EQ(csv.ExitCode, 0) << csv.Err;
    EXPECT_EQ(csv.Err, "");
    const auto rows = CsvRows(csv.Out);
    // One header, then 3 sizes with 5 procedures each: 16 rows.
    ASSERT_EQ(rows.size(), 1 + sizes.size() * WindowOrder.size()) << csv.Out;
    EXPECT_EQ(SplitLines(csv.Out)[0], "size,algorithm,exchanges,comparisons,min_ms,median_ms,shape");
    for (std::size_t index = 1; index < rows.size(); ++index) {
        const auto& row = rows[index];
        SCOPED_TRACE(SplitLines(csv.Out)[index]);
        ASSERT_EQ(row.size(), 7u);
        EXPECT_EQ(row[6], "random");
        // The rows are grouped by size, with the procedures in the same order in each group. Row 7
        // has (7 - 1) / 5 = 1, the size 600, and (7 - 1) % 5 = 1, RippleSort.
        EXPECT_EQ(row[0], sizes[(index - 1) / WindowOrder.size()]);
        EXPECT_EQ(row[1], WindowOrder[(index - 1) % WindowOrder.size()].Name);
        const std::uint64_t n = std::stoull(row[0]);
        if (row[1] == "RippleSort" || row[1] == "BubbleSort") {
            // Both compare each pair once, whatever the order of the list: 179700 comparisons for
            // 600 values.
            EXPECT_EQ(row[3], std::to_string(n * (n - 1) / 2));
        }
        if (row[1] == "BubbleSort") {
            EXPECT_EQ(row[2], std::to_string(n - 1));
        }
        EXPECT_TRUE(IsDecimal(row[4], '.', 3) && IsDecimal(row[5], '.', 3));
    }
    // each size's list is the one --size draws from the same seed
    const TOutcome single = Run({"--size", "600", "--seed", "1", "--format", "csv"});
    ASSERT_EQ(single.ExitCode, 0) << single.Err;
    const auto singleRows = CsvRows(single.Out);
    // The block of size 600 is the second, so it starts at row 1 + 5. Exchanges are in column 2
    // there, behind the size, but in column 1 of the run with a single size.
    for (std::size_t procedure = 0; procedure < WindowOrder.size(); ++procedure)
        EXPECT_EQ(singleRows[procedure + 1][1], rows[1 + WindowOrder.size() + procedure][2])
            << WindowOrder[procedure].Name;

    const TOutcome json = Run({"--sizes", "300,600,1200", "--seed", "1", "--format", "json"});
    ASSERT_EQ(json.ExitCode, 0) << json.Err;
    const nlohmann::json document = nlohmann::json::parse(json.Out);
    EXPECT_EQ(document.at("seed"), 1);
    EXPECT_EQ(document.at("sizes"), nlohmann::json({300, 600, 1200}));
    EXPECT_EQ(document.at("results").size(), sizes.size() * WindowOrder.size());
    const nlohmann::json& fits = document.at("fits");
    ASSERT_EQ(fits.size(), WindowOrder.size());
    for (const auto& [name, exchanges] : WindowOrder) {
        // Each procedure has three exponents, for its exchanges, its comparisons and its time.
        for (const char* measure : {"exchanges", "comparisons", "time"})
            EXPECT_TRUE(fits.at(name).at(measure).is_number()) << name << " " << measure;
    }
    // The fits are exponents of n. From 300 to 1200 values, n(n - 1)/2 grows 16.04 times, which is
    // an exponent of 2.002, and BubbleSort's n - 1 grows 4.01 times, or 1.002; the tolerance
    // leaves room for that.
    EXPECT_NEAR(fits.at("RippleSort").at("comparisons").get<double>(), 2, 0.01);
    EXPECT_NEAR(fits.at("BubbleSort").at("exchanges").get<double>(), 1, 0.01);
}

TEST_F(Sortbench, SizesTableHasABlockPerSizeAndOneOfExponentsInTheLocalesForm)
{
    if (TestLocalesUnusable())
        GTEST_SKIP() << TestLocalesUnusable();
    if (!HaveTestLocale("de_DE.UTF-8"))
        GTEST_SKIP() << "de_DE.UTF-8 could not be compiled into " TEST_LOCALES;
    // Two sizes with two procedures keep the table short enough to address its lines by number.
    TInvocation invocation{{"--sizes", "200,400", "--seed", "9", "--algorithms", "bubblesort,quicksort"}};
    invocation.Settings = {{"LC_ALL", "de_DE.UTF-8"}, {"LOCPATH", TEST_LOCALES}};
    const TOutcome run = Run(invocation);
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    const std::vector<std::string> lines = SplitLines(run.Out);
    ASSERT_EQ(lines.size(), 16u) << run.Out;
    EXPECT_EQ(lines[0], "Startwert: 9 · Anordnung: zufällig");
    EXPECT_EQ(lines[2], "n = 200");
    EXPECT_EQ(lines[7], "n = 400");
    EXPECT_TRUE(lines[12].starts_with("Wachstum")) << lines[12];
    const std::vector<TField> header = TableFields(lines[3]);
    ASSERT_EQ(header.size(), 5u);
    EXPECT_EQ(header[1].Text, "Vertauschungen");
    EXPECT_EQ(header[2].Text, "Vergleiche");
    // 200 * 199 / 2. The figure has no separator for thousands, although the locale is set.
    EXPECT_EQ(TableFields(lines[4])[2].Text, "19900"); // BubbleSort: n(n-1)/2
    EXPECT_TRUE(IsDecimal(TableFields(lines[4])[3].Text, ',', 3)) << lines[4];

    const std::vector<TField> bubble = TableFields(lines[14]);
    ASSERT_EQ(bubble.size(), 4u) << lines[14];
    EXPECT_EQ(bubble[0].Text, "BubbleSort");
    // From 200 to 400 values, the exchanges go from 199 to 399, an exponent of 1.0036, and the
    // comparisons from 19900 to 79800, 2.0036; with two decimals and the locale's comma, this
    // gives the two fields.
    EXPECT_EQ(bubble[1].Text, "1,00");
    EXPECT_EQ(bubble[2].Text, "2,00");
    // a time exponent over sizes this small is mostly noise, and may even come out negative
    EXPECT_TRUE(IsDecimal(bubble[3].Text.substr(bubble[3].Text.starts_with("-") ? 1 : 0), ',', 2)) << lines[14];
}

TEST_F(Sortbench, SizesTooSmallForTheClockGiveNoTimeExponentAndSayWhy)
{
    // sorting two or three values takes a few dozen nanoseconds, a few steps of any clock
    const std::vector<std::string> arguments = {"--sizes", "2,3", "--repeat",     "9",
                                                "--seed",  "1",   "--algorithms", "quicksort"};
    const TOutcome table = Run(arguments);
    ASSERT_EQ(table.ExitCode, 0) << table.Err;
    const std::vector<std::string> lines = SplitLines(table.Out);
    ASSERT_EQ(lines.size(), 14u) << table.Out;
    const std::vector<TField> quick = TableFields(lines[12]);
    ASSERT_EQ(quick.size(), 4u) << lines[12];
    EXPECT_EQ(quick[0].Text, "QuickSort");
    // The slope through two points: log(3 / 1) / log(3 / 2) = 1.0986 / 0.4055 = 2.71.
    EXPECT_EQ(quick[2].Text, "2.71"); // the comparisons are counted, not timed: 1 and 3
    // A dash, not a figure worked out from times that the clock cannot tell apart.
    EXPECT_EQ(quick[3].Text, "–");
    EXPECT_TRUE(lines[13].starts_with("Zeit –: ein Median liegt unter 0.")) << lines[13];
    EXPECT_TRUE(lines[13].ends_with(" ms, der nutzbaren Auflösung der Uhr")) << lines[13];

    TInvocation jsonRun{arguments};
    jsonRun.Arguments.insert(jsonRun.Arguments.end(), {"--format", "json"});
    const TOutcome json = Run(jsonRun);
    ASSERT_EQ(json.ExitCode, 0) << json.Err;
    const nlohmann::json document = nlohmann::json::parse(json.Out);
    // Null for the time alone: the comparisons below keep their exponent, and the resolution that
    // decided it is reported beside the fits.
    EXPECT_TRUE(document.at("fits").at("QuickSort").at("time").is_null());
    EXPECT_GT(document.at("useful_clock_resolution_ms").get<double>(), 0);
    EXPECT_TRUE(document.at("fits").at("QuickSort").at("comparisons").is_number());
}

TEST_F(Sortbench, SizesChartDrawsComparisonsAndTimeWithTheGuideLines)
{
    const TOutcome run = Run({"--sizes", "100,200,400", "--seed", "2", "--algorithms", "quicksort,bubblesort",
                              "--chart", Path("growth.svg")});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    const std::string svg = ReadFileText(Path("growth.svg"));
    // The guide lines' names, both measures and the largest size must be in the text. These checks
    // come before the skip, so they also count where no convert is installed.
    for (const char* label : {"Vergleiche", "Benötigte Zeit (ms)", "n²", "n · lg n", "QuickSort", "BubbleSort", "400"})
        EXPECT_NE(svg.find(label), std::string::npos) << label;
    if (Convert.empty())
        GTEST_SKIP() << NoConvert;
    const TOutcome convert =
        RunProgram(Convert, TInvocation{{Path("growth.svg"), "png:" + Path("growth.png")}}, scratch_ / ".io");
    EXPECT_EQ(convert.ExitCode, 0) << convert.Err;
}

} // namespace

TEST_F(Sortbench, ShapeBuildsTheListItNamesAndEveryFormNamesIt)
{
    // The shape is written with capitals on purpose, as its name is accepted in either case. Six
    // values show it in full: the odd ones rise to the top, the even ones fall after it.
    const TOutcome table = Run({"--seed", "3", "--shape", "Organ-Pipe", "--size", "6", "--algorithms", "quicksort",
                                "--write-list", Path("organ-pipe")});
    ASSERT_EQ(table.ExitCode, 0) << table.Err;
    EXPECT_EQ(ReadFileText(Path("organ-pipe")), "1\n3\n5\n6\n4\n2\n");
    EXPECT_TRUE(table.Out.starts_with("Startwert: 3 · Anordnung: Orgelpfeife\n")) << table.Out;

    const TOutcome json = Run({"--seed", "1", "--shape", "descending", "--size", "50", "--format", "json"});
    ASSERT_EQ(json.ExitCode, 0) << json.Err;
    const auto document = nlohmann::json::parse(json.Out);
    EXPECT_EQ(document.at("shape"), "descending");
    // every pair inverted: 50 * 49 / 2
    EXPECT_EQ(document.at("inversions"), 1225);
    // Result 0 is LinearSort, which makes one exchange per inversion.
    EXPECT_EQ(document.at("results").at(0).at("exchanges"), 1225);

    const TOutcome csv = Run({"--seed", "1", "--shape", "sawtooth", "--format", "csv", "--algorithms", FastProcedures});
    ASSERT_EQ(csv.ExitCode, 0) << csv.Err;
    // The shape is the last column, and CSV shows the name used on the command line, while the
    // table and the chart show the German one.
    EXPECT_EQ(CsvRows(csv.Out).at(1).back(), "sawtooth");

    // a list read in has no shape
    WriteFileText(Path("list"), "2\n1\n");
    const TOutcome input = Run({"--input", Path("list"), "--size", "2", "--format", "csv"});
    ASSERT_EQ(input.ExitCode, 0) << input.Err;
    EXPECT_EQ(CsvRows(input.Out).at(1).back(), "");
    const TOutcome inputJson = Run({"--input", Path("list"), "--size", "2", "--format", "json"});
    // Null in JSON stands for the empty field in CSV.
    EXPECT_TRUE(nlohmann::json::parse(inputJson.Out).at("shape").is_null()) << inputJson.Out;

    const TOutcome chart =
        Run({"--seed", "1", "--shape", "nearly-sorted", "--algorithms", FastProcedures, "--chart", "-"});
    ASSERT_EQ(chart.ExitCode, 0) << chart.Err;
    EXPECT_NE(chart.Out.find("Anordnung: fast sortiert"), std::string::npos);
}

TEST_F(Sortbench, SizesOnAShapeFitTheGrowthOnThatShape)
{
    // For each shape, LinearSort's exact exchanges for n values and the exponent that must follow
    // from them; no exponent means that the fit has to be null.
    const struct {
        std::string Shape;
        std::uint64_t (*LinearExchanges)(std::uint64_t n);
        std::optional<double> LinearExponent;
    } cases[] = {
        // one exchange per pair: n(n-1)/2 grows as n^2
        {"descending", [](std::uint64_t n) { return n * (n - 1) / 2; }, 2.0},
        // nothing to exchange, and no line through log 0
        {"ascending", [](std::uint64_t) { return std::uint64_t{0}; }, std::nullopt},
    };
    for (const auto& [shape, linearExchanges, linearExponent] : cases) {
        SCOPED_TRACE(shape);
        const TOutcome run = Run({"--sizes", "100,200,400", "--seed", "1", "--shape", shape, "--algorithms",
                                  "linearsort,bubblesort", "--format", "json"});
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        const auto document = nlohmann::json::parse(run.Out);
        EXPECT_EQ(document.at("shape"), shape);
        for (const auto& row : document.at("results")) {
            const auto n = row.at("size").get<std::uint64_t>();
            // BubbleSort makes n - 1 exchanges on either shape, so only LinearSort's count depends
            // on the case.
            EXPECT_EQ(row.at("exchanges"), row.at("algorithm") == "LinearSort" ? linearExchanges(n) : n - 1);
        }
        // the -1 in both counts bends the lines a little above the powers at these sizes
        const auto& linear = document.at("fits").at("LinearSort").at("exchanges");
        // The ascending list has counts of 0, whose logarithm does not exist, so the program must
        // give null and not a number.
        if (linearExponent)
            EXPECT_NEAR(linear.get<double>(), *linearExponent, 0.02);
        else
            EXPECT_TRUE(linear.is_null()) << linear;
        // From 99 to 399 exchanges over a fourfold size is an exponent of 1.005, hence the wider
        // tolerance than for the larger sizes above.
        EXPECT_NEAR(document.at("fits").at("BubbleSort").at("exchanges").get<double>(), 1.0, 0.02);
    }
}

TEST_F(Sortbench, AnimatePageGoesToStandardOutputWithAFileNameThatCannotEndItsScript)
{
#ifdef _WIN32
    GTEST_SKIP() << "Linux only: a Windows file name cannot hold the \"<\" and \">\" this test writes";
#endif
    // a path can hold "</script>": a folder "a<" with a file "script>list" in it
    fs::create_directory(Path("a<"));
    const std::string input = Path("a</script>list");
    WriteFileText(input, "3\n1\n2\n");
    const TOutcome run = Run({"--input", input, "--size", "3", "--animate", "-"});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_TRUE(run.Out.starts_with("<!DOCTYPE html>\n")) << run.Out.substr(0, 80);
    EXPECT_TRUE(run.Out.ends_with("</html>\n"));
    // The page takes standard output, so the report moves to standard error; there the name is
    // printed unchanged, as it holds no control characters.
    EXPECT_TRUE(run.Err.starts_with("Eingabe: " + input + "\n")) << run.Err;
    // each of the page's script elements (the engine, the preset, the script) ends where the
    // page ends it, not inside the file name
    const auto count = [&](std::string_view text) {
        std::size_t found = 0;
        // Moves on by one character after each match, so the search cannot find the same place
        // twice.
        for (std::size_t at = 0; (at = run.Out.find(text, at)) != std::string::npos; ++at)
            ++found;
        return found;
    };
    // Equal counts of opening and closing tags: a file name written into the page as it is would
    // add a fourth "</script" and end its element too early.
    EXPECT_EQ(count("<script"), 3u);
    EXPECT_EQ(count("</script"), 3u);
}
