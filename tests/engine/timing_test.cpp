// The timed run, the tick counter and the texts of the statistics table and the lists.
#include "engine/engine.h"
#include "engine/sample_lists.h"
#include "tests/support/environment.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <thread>

using namespace sortdemo;

namespace {

// A tick source that answers from a script of readings.
std::uint32_t scriptedTicks[2];
int scriptedReads = 0;
std::uint32_t ScriptedTicks()
{
    return scriptedTicks[scriptedReads++ % 2];
}

class TimedRun : public testing::Test {
protected:
    void SetUp() override
    {
        scriptedReads = 0;
        UnsortedList = RandomPermutation(5);
    }
    void TearDown() override { SetTickSource(nullptr); }

    std::int32_t RunBetween(std::uint32_t start, std::uint32_t end)
    {
        scriptedTicks[0] = start;
        scriptedTicks[1] = end;
        SetTickSource(ScriptedTicks);
        RunTimedSort(BubbleSort);
        return ElapsedMs;
    }
};

} // namespace

TEST_F(TimedRun, ReadsTheClockJustAroundTheSort)
{
    EXPECT_EQ(RunBetween(1000, 1250), 250);
    EXPECT_EQ(StartTicks, 1000u);
    EXPECT_EQ(scriptedReads, 2);
    EXPECT_EQ(SwapCount, ListSize - 1);
}

TEST_F(TimedRun, ElapsedIsTheDifferenceModuloTwoToTheThirtySecond)
{
    EXPECT_EQ(RunBetween(0xFFFF'FFF0u, 0x0000'0010u), 32) << "across the wrap of the counter";
    EXPECT_EQ(RunBetween(500, 500), 0);
    EXPECT_EQ(RunBetween(500, 400), -100) << "read as signed";
}

TEST_F(TimedRun, TooShortARunReadsFehler)
{
    RunBetween(77, 77);
    EXPECT_EQ(EfficiencyText(SwapCount, ElapsedMs, ","), "Fehler");
    EXPECT_EQ(SwapCount, ListSize - 1) << "the exchanges are still counted";
    RunBetween(78, 77);
    EXPECT_EQ(EfficiencyText(SwapCount, ElapsedMs, ","), "Fehler");
}

TEST_F(TimedRun, SortsACopyOfAListOfAnySizeBetweenTheSameTwoReadings)
{
    const TAnySizeList unsorted = RandomPermutation(8, 300);
    TAnySizeList sorted(unsorted.size());
    scriptedTicks[0] = 40;
    scriptedTicks[1] = 47;
    SetTickSource(ScriptedTicks);
    SwapCount = 12345;
    RunTimedSort(anysize::BubbleSort, unsorted, sorted);
    EXPECT_EQ(scriptedReads, 2);
    EXPECT_EQ(ElapsedMs, 7);
    EXPECT_EQ(SwapCount, 299u) << "reset, then one exchange per position but the last";
    EXPECT_EQ(sorted, Ascending(300));
    EXPECT_EQ(unsorted, RandomPermutation(8, 300)) << "the list itself stays unsorted";
}

TEST(GetTickCount, CountsMilliseconds)
{
    // a check of the unit, not a timing, so the upper bound is loose: a clock in seconds
    // would show 0 here and one in microseconds 100000
    constexpr std::int32_t slept = 100;
    const std::uint32_t before = GetTickCount();
    std::this_thread::sleep_for(std::chrono::milliseconds(slept));
    const auto elapsed = static_cast<std::int32_t>(GetTickCount() - before);
    EXPECT_GE(elapsed, slept);
    EXPECT_LT(elapsed, 100 * slept);
}

TEST(EfficiencyText, GeneralFormatWithEitherSeparator)
{
    struct Case {
        std::uint32_t swaps;
        std::int32_t ms;
        const char* comma;
        const char* point;
    };
    const Case cases[] = {
        {9999, 300, "33,33", "33.33"},
        {10, 4, "2,5", "2.5"},                             // trailing zeros dropped
        {1000, 3, "333,333333333333", "333.333333333333"}, // 15 significant digits
        {2000, 3, "666,666666666667", "666.666666666667"}, // rounded, not cut
        {49'995'000, 1, "49995000", "49995000"},           // no separator, no grouping
        {0, 12, "0", "0"},
        {1, 8000, "0,000125", "0.000125"}, // leading zeros after the separator
        {1, 10000, "0,0001", "0.0001"},    // the smallest fixed value
        {0, 0, "Fehler", "Fehler"},
        {5, -3, "Fehler", "Fehler"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EfficiencyText(c.swaps, c.ms, ","), c.comma) << c.swaps << " / " << c.ms;
        EXPECT_EQ(EfficiencyText(c.swaps, c.ms, "."), c.point) << c.swaps << " / " << c.ms;
    }
    // below 0.0001 the exponent notation takes over
    EXPECT_EQ(EfficiencyText(1, 20000, ","), "5E-5");
    EXPECT_EQ(EfficiencyText(3, 200000, "."), "1.5E-5");
}

namespace {

struct SeparatorCase {
    const char* lcAll;
    const char* lcNumeric;
    const char* lang;
    const char* separator;
};

void ExpectSeparators(std::initializer_list<SeparatorCase> cases)
{
    for (const SeparatorCase& c : cases) {
        ScopedEnvironment lcAll("LC_ALL", c.lcAll);
        ScopedEnvironment lcNumeric("LC_NUMERIC", c.lcNumeric);
        ScopedEnvironment lang("LANG", c.lang);
        EXPECT_EQ(LocaleDecimalSeparator(), c.separator)
            << (c.lcAll ? c.lcAll : "-") << " " << (c.lcNumeric ? c.lcNumeric : "-") << " " << (c.lang ? c.lang : "-");
    }
}

} // namespace

TEST(LocaleDecimalSeparator, IsThePointWithoutAnInstalledLocale)
{
    ExpectSeparators({
        {nullptr, nullptr, nullptr, "."},
        {nullptr, nullptr, "C", "."},
        {"POSIX", nullptr, nullptr, "."},
        {nullptr, nullptr, "xx_XX.UTF-8", "."}, // a name no system has
    });
}

// de_DE, de_CH and en_US need not be installed: the build compiles them into
// TEST_LOCALES, where LOCPATH lets the C library find them.
TEST(LocaleDecimalSeparator, ComesFromTheLocaleTheEnvironmentNames)
{
#ifdef _WIN32
    GTEST_SKIP() << "Linux only: LOCPATH and the locales compiled for it are the GNU C library's; "
                    "mingw's C++ library on Windows knows the C locale alone";
#endif
    for (const char* name : {"de_DE.UTF-8", "de_CH.UTF-8", "en_US.UTF-8"}) {
        if (!std::filesystem::exists(std::filesystem::path(TEST_LOCALES) / name / "LC_NUMERIC"))
            GTEST_SKIP() << name << " could not be compiled into " TEST_LOCALES
                         << " (localedef and the locales package are needed)";
    }
    ScopedEnvironment locales("LOCPATH", TEST_LOCALES);
    ExpectSeparators({
        {nullptr, nullptr, "de_DE.UTF-8", ","},
        {nullptr, nullptr, "de_CH.UTF-8", "."}, // Swiss German writes a point
        {nullptr, nullptr, "en_US.UTF-8", "."},
        {nullptr, "de_DE.UTF-8", "en_US.UTF-8", ","},       // LC_NUMERIC before LANG
        {"en_US.UTF-8", "de_DE.UTF-8", "de_DE.UTF-8", "."}, // LC_ALL before both
        {"", "", "de_DE.UTF-8", ","},                       // empty variables count as unset
    });
}

TEST(FormatListLine, RightAlignsInTwentyFourCharacters)
{
    EXPECT_EQ(FormatListLine(7), std::string(23, ' ') + "7");
    EXPECT_EQ(FormatListLine(10000), std::string(19, ' ') + "10000");
    EXPECT_EQ(FormatListLine(65535).size(), ListLineWidth);
}
