// The progress line: its estimate on made-up run times, when it shows, what it says, and how it leaves a terminal.
#include "terminal.h"
#include "tools/sortbench/progress.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

using sortdemo::TAlgorithm;

namespace {

using namespace std::chrono_literals;

const TAlgorithm* Named(std::string_view name)
{
    const TAlgorithm* algorithm = FindAlgorithm(name);
    EXPECT_NE(algorithm, nullptr) << name;
    return algorithm;
}

TEST(ProgressEstimate, TakesEachProceduresSecondsPerNSquaredFromItsRunsSoFar)
{
    // Two sizes, two procedures, two timed runs and a counting run each. Per 10⁶ = 1000²:
    // LinearSort 1 s a timed run, 2 s its counting run; BubbleSort 0,5 s and 1 s. So the
    // 1000 values take 1 + 1 + 2 + 0,5 + 0,5 + 1 = 6 s, the 2000 values four times that: 30 s in all.
    const TAlgorithm* linear = Named("LinearSort");
    const TAlgorithm* bubble = Named("BubbleSort");
    TProgressEstimate estimate({1000, 2000}, {linear, bubble}, 2, true);
    EXPECT_FALSE(estimate.At(0.2).Running);
    EXPECT_EQ(estimate.At(0.2).Done, 0);

    estimate.Begin({linear, 1000, 0, false}, 0);
    EXPECT_FALSE(estimate.At(0.5).Left) << "nothing is known before a run has ended";

    estimate.Begin({linear, 1000, 1, false}, 1);
    // LinearSort is known at 1 s a run per 10⁶, and BubbleSort, not yet seen, taken to cost as
    // much: 1 s left of this run, 1 s counting, 3 s BubbleSort, then 3 · 4 s for each procedure
    // on 2000 values
    EXPECT_DOUBLE_EQ(*estimate.At(1).Left, 1 + 1 + 3 + 24);

    estimate.Begin({linear, 1000, 0, true}, 2);
    estimate.Begin({bubble, 1000, 0, false}, 4);
    estimate.Begin({bubble, 1000, 1, false}, 4.5);
    estimate.Begin({bubble, 1000, 0, true}, 5);
    estimate.Begin({linear, 2000, 0, false}, 6);
    // a run of LinearSort costs 4/3 s per 10⁶ (4 s in three runs), one of BubbleSort 2/3 s: on
    // 2000 values, 16/3 s and 8/3 s, three runs each, exactly the 24 s that are left
    EXPECT_DOUBLE_EQ(*estimate.At(6).Left, 24);
    EXPECT_DOUBLE_EQ(estimate.At(6).Done, 6.0 / 30);
    EXPECT_DOUBLE_EQ(*estimate.At(8).Left, 22); // 2 s into a run of 16/3 s
    // a run that takes longer than expected leaves the rest as it was
    EXPECT_DOUBLE_EQ(*estimate.At(12).Left, 2 * 16.0 / 3 + 8);
    EXPECT_DOUBLE_EQ(estimate.At(12).Done, 12 / (12 + 2 * 16.0 / 3 + 8));
    EXPECT_EQ(estimate.At(12).Running->Algorithm, linear);
    EXPECT_EQ(estimate.At(12).Running->Size, 2000u);

    // it took 8 s: LinearSort now costs 12 s over 7 · 10⁶, 48/7 s a run on 2000 values; BubbleSort,
    // not run on them yet, stays at its own figure
    estimate.Begin({linear, 2000, 1, false}, 14);
    EXPECT_DOUBLE_EQ(*estimate.At(14).Left, 2 * 48.0 / 7 + 8);
}

TEST(ProgressDecision, ShowsTheLineFromHalfASecondUnlessTheRunEndsWithinAboutASecond)
{
    struct {
        double Elapsed;
        std::optional<double> Left;
        bool Shown;
    } const cases[] = {
        {0.3, std::nullopt, false}, // too early to tell a long run from a short one
        {0.5, std::nullopt, true},  // a first run still going on after half a second
        {0.5, 0.2, false},          {0.5, 0.6, true},
        {0.9, 0.05, false},         {1.0, 0.0, true}, // longer than a second already
    };
    for (const auto& [elapsed, left, shown] : cases)
        EXPECT_EQ(ShowsProgress(elapsed, left), shown) << elapsed << " s, " << left.value_or(-1) << " s left";
}

TEST(ProgressLine, NamesTheRunTheShareDoneAndTheTimes)
{
    TProgressEstimate::TState state;
    state.Running = TRunStart{Named("BubbleSort"), 65535, 1, false};
    state.Elapsed = 31.7;
    state.Done = 0.47;
    state.Left = 35.4;
    EXPECT_EQ(ProgressLine(state, 3, 120),
              "████░░░░░░  47 % · seit 0:31, noch ca. 0:35 · n = 65535 · BubbleSort · Lauf 2/3");
    // one run each: no run number
    EXPECT_EQ(ProgressLine(state, 1, 120), "████░░░░░░  47 % · seit 0:31, noch ca. 0:35 · n = 65535 · BubbleSort");
    // short of the last column, whole parts from the end given up first, then characters (not bytes)
    EXPECT_EQ(ProgressLine(state, 3, 70), "████░░░░░░  47 % · seit 0:31, noch ca. 0:35 · n = 65535 · BubbleSort");
    EXPECT_EQ(ProgressLine(state, 3, 44), "████░░░░░░  47 % · seit 0:31, noch ca. 0:35");
    EXPECT_EQ(ProgressLine(state, 3, 43), "████░░░░░░  47 %");
    EXPECT_EQ(ProgressLine(state, 3, 12), "████░░░░░░ ");

    state.Running->Counting = true;
    state.Elapsed = 3725;
    state.Done = 1; // a last run that takes longer than expected
    state.Left = 0;
    EXPECT_EQ(ProgressLine(state, 3, 120),
              "█████████░  99 % · seit 1:02:05, noch ca. 0:00 · n = 65535 · BubbleSort · Zähllauf");

    // before a run has ended there is no estimate
    state.Done = 0;
    state.Left.reset();
    state.Elapsed = 0.6;
    EXPECT_EQ(ProgressLine(state, 3, 120), "░░░░░░░░░░   0 % · seit 0:00 · n = 65535 · BubbleSort · Zähllauf");
}

TEST(Progress, DrawsOnATerminalAndLeavesBlanksOverTheLineWithTheCursorAtItsStart)
{
    if (!TPseudoTerminal::Available())
        GTEST_SKIP() << TPseudoTerminal::Missing();
    TPseudoTerminal terminal;
    const int savedError = dup(STDERR_FILENO);
    const int farEnd = terminal.OpenFarEnd();
    ASSERT_EQ(dup2(farEnd, STDERR_FILENO), STDERR_FILENO);
    close(farEnd);
    {
        TProgress progress(true, {1000}, {Named("QuickSort")}, 1, false);
        progress.Observer()({Named("QuickSort"), 1000, 0, false});
        // the first run goes on: the line comes after half a second
        const bool drawn = terminal.ReadUntil("seit", 30s);
        progress.Finish();
        terminal.ReadRest(100ms);
        EXPECT_TRUE(drawn) << terminal.Text();
    }
    dup2(savedError, STDERR_FILENO);
    close(savedError);

    const std::string& text = terminal.Text();
    ASSERT_TRUE(text.starts_with("\r░░░░░░░░░░   0 % · seit 0:0")) << text;
    EXPECT_NE(text.find(" · n = 1000 · QuickSort"), std::string::npos) << text;
    EXPECT_TRUE(EndsBlankingTheLastLine(text)) << text;
}

} // namespace
