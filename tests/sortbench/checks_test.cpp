// The check behind --verify, the median of repeated runs and the growth exponents, on made-up lists and results.
#include "engine/sample_lists.h"
#include "tools/sortbench/growth.h"
#include "tools/sortbench/report.h"
#include "tools/sortbench/runs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

using namespace sortdemo;

namespace {

// The reference leads to the entry FindAlgorithm points at, so the tests below can take its
// address and keep it in rows and arrays. The name has to be one FindAlgorithm knows.
const TAlgorithm& Named(std::string_view name)
{
    const TAlgorithm* algorithm = FindAlgorithm(name);
    EXPECT_NE(algorithm, nullptr) << name;
    return *algorithm;
}

TEST(CheckRun, AcceptsWhatEachProcedureMakesAndNamesTheProcedureOtherwise)
{
    const TValueList sorted = Ascending();
    TValueList unsorted = Ascending();
    // Swapping two neighbours keeps the values and breaks the order at one place inside the list,
    // so a check that looked only at the ends would miss it.
    std::swap(unsorted[10], unsorted[11]);
    // CheckRun is told the inversions and does not get the list they belong to. LinearSort has to
    // hit this number exactly, QuickSort may stay below it, and BubbleSort's 9999 passes although
    // it is far above.
    constexpr std::uint64_t inversions = 1000;
    struct {
        const char* Procedure;
        const TValueList& List;
        std::uint32_t Exchanges;
        bool Passes;
    } const cases[] = {
        {"LinearSort", sorted, 1000, true},    {"LinearSort", sorted, 999, false},
        {"RippleSort", sorted, 1001, false},   {"FuzzySort", sorted, 1000, true},
        {"BubbleSort", sorted, 9999, true},                                      // ListSize - 1 whatever the input
        {"BubbleSort", sorted, 1000, false},   {"QuickSort", sorted, 400, true}, // at most one exchange per inversion
        {"QuickSort", sorted, 1000, true},     {"QuickSort", sorted, 1001, false},
        {"LinearSort", unsorted, 1000, false}, // right count, wrong order
        {"BubbleSort", unsorted, 9999, false},
    };
    for (const auto& [procedure, list, exchanges, passes] : cases) {
        SCOPED_TRACE(std::string(procedure) + " with " + std::to_string(exchanges) + " exchanges");
        const std::optional<std::string> failure = CheckRun(Named(procedure), list, exchanges, inversions);
        EXPECT_EQ(!failure.has_value(), passes);
        if (failure) {
            // A backward search from position 0 can match only at the very start, so this asks
            // whether the message begins with the procedure's name.
            EXPECT_EQ(failure->rfind(procedure, 0), 0u) << *failure;
        }
    }
}

TEST(Median, TakesTheMiddleOrTheMeanOfTheMiddleTwo)
{
    // The values stand out of order, so taking the middle element as given would fail: sorted, 1,
    // 5, 9 gives 5, and 1, 2, 4, 8 gives (2 + 4) / 2 = 3.
    std::vector<double> odd = {9, 1, 5};
    std::vector<double> even = {4, 1, 8, 2};
    std::vector<double> one = {7};
    EXPECT_EQ(Median(odd), 5);
    EXPECT_EQ(Median(even), 3);
    EXPECT_EQ(Median(one), 7);
}

// Finds a fit by name, so a test need not know the order of Fits. The reference points into
// `growth`, which must outlive it; a missing fit throws and so fails the test.
const TGrowthFit& FitOf(const TGrowth& growth, std::string_view name)
{
    for (const TGrowthFit& fit : growth.Fits) {
        if (fit.Algorithm->Name == name)
            return fit;
    }
    throw std::logic_error("no fit for " + std::string(name));
}

TEST(GrowthExponent, IsTheSlopeOfTheLogLogLine)
{
    const std::vector<double> sizes = {100, 300, 1000, 5000};
    struct {
        double Exponent;
        double Factor;
    } const powers[] = {{1, 1}, {2, 0.5}, {1.5, 7}, {0, 3}};
    for (const auto& [exponent, factor] : powers) {
        std::vector<double> values;
        for (const double n : sizes)
            values.push_back(factor * std::pow(n, exponent));
        // In logarithms the factor only shifts the line and the exponent is its slope. With 0.5 ·
        // n², sizes 100 and 1000 give 5000 and 500000: 100 times the value for 10 times the size,
        // so 2.
        const std::optional<double> fitted = GrowthExponent(sizes, values);
        ASSERT_TRUE(fitted.has_value()) << exponent;
        EXPECT_NEAR(*fitted, exponent, 1e-9);
    }

    // n lg n lies between n and n^2, and closer to n
    std::vector<double> nLgN;
    for (const double n : sizes)
        nLgN.push_back(n * std::log2(n));
    // From end to end, 100 to 5000, n lg n grows about 92-fold while n grows 50-fold, a slope of
    // about 1.16.
    EXPECT_GT(*GrowthExponent(sizes, nLgN), 1.05);
    EXPECT_LT(*GrowthExponent(sizes, nLgN), 1.3);

    // no line through log 0, none through a single size
    EXPECT_FALSE(GrowthExponent(sizes, std::vector<double>{0, 10, 20, 30}));
    // Equal sizes have no spread in log n, so a slope would divide by zero; two points alone are
    // not enough.
    EXPECT_FALSE(GrowthExponent(std::vector<double>{500, 500}, std::vector<double>{10, 20}));
}

TEST(FitGrowth, GivesNoTimeExponentWhereAMedianIsBelowTheUsefulResolution)
{
    const TAlgorithm* const bubble = &Named("BubbleSort");
    const TAlgorithm* const quick = &Named("QuickSort");
    constexpr double usefulMs = 0.002;
    // the medians count as the report shows them: 0.0015 as 0.002, 0.0014 as 0.001
    const std::vector<TGrowthRow> rows = {
        {100, bubble, 99, 4950, 0.001, 0.0015},
        {100, quick, 300, 600, 0.001, 0.0014},
        {400, bubble, 399, 79800, 0.020, 0.024},
        {400, quick, 2400, 4800, 0.003, 0.004},
    };
    // One median that is too short costs a procedure its time exponent: QuickSort's 0.004 at 400
    // values would do, but its 0.0014 at 100 does not.
    const std::vector<TGrowthFit> fits = FitGrowth(rows, usefulMs);
    ASSERT_EQ(fits.size(), 2u);
    ASSERT_TRUE(fits[0].Time.has_value());
    // Rounding decides only whether a median counts; the fit takes the unrounded last column,
    // 0.024 / 0.0015 = 16. The rounded 0.002 would give 12 and an exponent near 1.79.
    EXPECT_NEAR(*fits[0].Time, 2, 1e-9); // 16 times the time for 4 times the values
    EXPECT_FALSE(fits[0].TimeTooShort);
    EXPECT_FALSE(fits[1].Time.has_value());
    EXPECT_TRUE(fits[1].TimeTooShort);
    // the counts are no times: their exponents stay
    EXPECT_NEAR(*fits[1].Exchanges, 1.5, 1e-9);
    // Both counts grow 8-fold for 4 times the values, 300 to 2400 and 600 to 4800, and 4^1.5 = 8.
    EXPECT_NEAR(*fits[1].Comparisons, 1.5, 1e-9);
}

TEST(MeasureGrowth, CountsAndFitsOnDescendingLists)
{
    const std::vector<std::size_t> sizes = {250, 500, 1000, 2000};
    const TAlgorithm* const algorithms[] = {&Named("LinearSort"), &Named("BubbleSort")};
    // The callback fills whatever span it is given, so the list's own length decides which
    // descending list is made for each size.
    const TGrowth growth = MeasureGrowth(
        sizes, algorithms, 1, true, [](TValueSpan list) { std::ranges::copy(Descending(list.size()), list.begin()); });
    ASSERT_FALSE(growth.Failure) << *growth.Failure;
    ASSERT_EQ(growth.Rows.size(), sizes.size() * 2);
    for (const TGrowthRow& row : growth.Rows) {
        const std::uint64_t n = row.Size;
        SCOPED_TRACE(std::string(row.Algorithm->Name) + " on " + std::to_string(n) + " values");
        if (row.Algorithm->Name == "LinearSort") {
            EXPECT_EQ(row.Exchanges, n * (n - 1) / 2); // every pair is inverted
            EXPECT_EQ(row.Comparisons, n * (n - 1));   // n passes over n - 1 pairs
        } else {
            // A descending list has the most inversions possible, yet BubbleSort's exchanges stay
            // linear: for 250 values 249, against LinearSort's 31125.
            EXPECT_EQ(row.Exchanges, n - 1);
            EXPECT_EQ(row.Comparisons, n * (n - 1) / 2);
        }
    }
    // The tolerance is wider than for pure powers because n(n - 1) is not quite n²: from 250 to
    // 2000 values it grows about 64.2-fold instead of 64, which puts the slope near 2.002.
    EXPECT_NEAR(*FitOf(growth, "LinearSort").Exchanges, 2, 0.01);
    EXPECT_NEAR(*FitOf(growth, "LinearSort").Comparisons, 2, 0.01);
    EXPECT_NEAR(*FitOf(growth, "BubbleSort").Exchanges, 1, 0.01);
    EXPECT_NEAR(*FitOf(growth, "BubbleSort").Comparisons, 2, 0.01);
}

TEST(MeasureGrowth, GivesNoExchangeExponentWhereNothingWasExchanged)
{
    const std::vector<std::size_t> sizes = {100, 1000, MaxListSize};
    const TAlgorithm* const algorithms[] = {&Named("QuickSort"), &Named("FuzzySort")};
    const TGrowth growth = MeasureGrowth(
        sizes, algorithms, 1, true, [](TValueSpan list) { std::ranges::copy(Ascending(list.size()), list.begin()); });
    ASSERT_FALSE(growth.Failure) << *growth.Failure;
    // Sorted input leaves zero exchanges at every size. Zero has no logarithm, so the exponent
    // must be absent, not 0, which would claim a constant count above zero.
    EXPECT_FALSE(FitOf(growth, "QuickSort").Exchanges);
    EXPECT_FALSE(FitOf(growth, "FuzzySort").Exchanges);
    // one walk forward: n - 1 comparisons
    EXPECT_NEAR(*FitOf(growth, "FuzzySort").Comparisons, 1, 0.01);
}

// A median that falls on half a thousandth reads the same wherever it is shown: the table's
// and the CSV's time (rounded a half away from zero), their median column and the JSON.
TEST(MedianTime, ReadsTheSameInEveryFormAtHalfAThousandth)
{
    const struct {
        double ms;
        const char* shown;
    } ties[] = {{21.1925, "21.193"}, {1.0005, "1.001"}, {0.1235, "0.124"}, {2.0125, "2.013"}};
    for (const auto& tie : ties) {
        SCOPED_TRACE(tie.shown);
        EXPECT_EQ(FormatMs(tie.ms, "."), tie.shown);
        // Formatting a figure already rounded to thousandths must not move it again: 21.1925
        // becomes 21192.5, rounds to 21193 and has to print as 21.193, like the raw value above.
        EXPECT_EQ(FormatMs(std::round(tie.ms * 1000.0) / 1000.0, "."), tie.shown);
        EXPECT_EQ(FormatMs(ThreeDecimals(tie.ms), "."), tie.shown);
    }
}

} // namespace
