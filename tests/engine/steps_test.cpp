// The five procedures against their steps written out the plain way: the engine's loops
// are shaped for speed, and every form of them (the window's, the any-size one, the
// counting one and the recording one) must still make exactly the same exchanges and comparisons.
#include "engine/engine.h"
#include "engine/sample_lists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace sortdemo;

namespace sortdemo {
void PrintTo(const TRecordedStep& step, std::ostream* out)
{
    *out << (step.Kind == TRecordedStep::Exchange ? "exchange " : "comparison ") << step.First << ", " << step.Second;
}
} // namespace sortdemo

namespace {

// Each procedure step by step as its contract describes it, on a list of its own of
// any size, counting its exchanges and its comparisons of list values itself.
struct Stepwise {
    TAnySizeList values;
    bool recording = false; // whether to keep `steps`: an entry per comparison and exchange
    std::uint32_t swaps = 0;
    std::uint64_t comparisons = 0;
    // each step: a comparison of the value at the first position with the one at the
    // second, or an exchange with its positions the smaller first
    std::vector<TRecordedStep> steps{};

    std::uint16_t& at(std::size_t position) { return values[position - 1]; }

    // whether the value at position i is smaller than the one at j
    bool Less(std::size_t i, std::size_t j)
    {
        ++comparisons;
        if (recording)
            steps.push_back(Step(TRecordedStep::Comparison, i, j));
        return at(i) < at(j);
    }

    void Exchange(std::size_t i, std::size_t j)
    {
        std::swap(at(i), at(j));
        ++swaps;
        if (recording)
            steps.push_back(Step(TRecordedStep::Exchange, std::min(i, j), std::max(i, j)));
    }

    static TRecordedStep Step(TRecordedStep::TKind kind, std::size_t i, std::size_t j)
    {
        return {kind, static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(j)};
    }

    void Linear()
    {
        const std::size_t n = values.size();
        bool exchanged = true;
        while (exchanged) {
            exchanged = false;
            for (std::size_t k = 1; k <= n - 1; ++k) {
                if (Less(k + 1, k)) {
                    Exchange(k, k + 1);
                    exchanged = true;
                }
            }
        }
    }

    void Ripple()
    {
        const std::size_t n = values.size();
        for (std::size_t i = 1; i <= n - 1; ++i)
            for (std::size_t j = i + 1; j <= n; ++j)
                if (Less(j, i))
                    Exchange(i, j);
    }

    void Bubble()
    {
        const std::size_t n = values.size();
        for (std::size_t i = 1; i <= n - 1; ++i) {
            std::size_t smallestAt = i;
            for (std::size_t j = i + 1; j <= n; ++j) {
                if (Less(j, smallestAt))
                    smallestAt = j;
            }
            Exchange(i, smallestAt);
        }
    }

    void Quick()
    {
        const std::size_t n = values.size();
        for (std::size_t gap = n / 2; gap > 0; gap /= 2) {
            for (std::size_t i = 1; i <= n - gap; ++i) {
                std::size_t j = i;
                // the second test is made only while j >= 1
                while (j >= 1 && Less(j + gap, j)) {
                    Exchange(j, j + gap);
                    j = gap < j ? j - gap : 0;
                }
            }
        }
    }

    void Fuzzy()
    {
        const std::size_t n = values.size();
        std::size_t k = 1;
        while (k < n) {
            if (Less(k + 1, k)) {
                Exchange(k, k + 1);
                if (k > 1)
                    --k;
            } else {
                ++k;
            }
        }
    }
};

// The engine's procedures with their three forms, each beside its steps written out.
struct Procedure {
    const TAlgorithm* algorithm;
    void (Stepwise::*steps)();
};

const Procedure procedures[] = {
    {&Algorithms[0], &Stepwise::Linear}, {&Algorithms[1], &Stepwise::Ripple}, {&Algorithms[2], &Stepwise::Bubble},
    {&Algorithms[3], &Stepwise::Quick},  {&Algorithms[4], &Stepwise::Fuzzy},
};

struct Input {
    const char* name;
    TAnySizeList (*make)();
};

// Descending makes every run of exchanges reach an end of the list; few distinct
// values leave many equal neighbours, which must never be exchanged. Besides the
// window's size: the smallest lists, and an odd size whose gaps halve unevenly.
const Input inputs[] = {
    {"Random", [] { return RandomPermutation(20261215, ListSize); }},
    {"Descending", [] { return Descending(ListSize); }},
    {"FewDistinctValues",
     [] {
         TAnySizeList list = RandomPermutation(808, ListSize);
         for (std::uint16_t& value : list)
             value = static_cast<std::uint16_t>(value % 7);
         return list;
     }},
    {"TwoInOrder", [] { return Ascending(2); }},
    {"TwoReversed", [] { return Descending(2); }},
    {"RandomOf1001", [] { return RandomPermutation(5, 1001); }},
    {"DescendingOf777", [] { return Descending(777); }},
};

void PrintTo(const Procedure& procedure, std::ostream* out)
{
    *out << procedure.algorithm->Name;
}
void PrintTo(const Input& input, std::ostream* out)
{
    *out << input.name;
}

class SameSteps : public testing::TestWithParam<std::tuple<Procedure, Input>> {};

} // namespace

TEST_P(SameSteps, InEveryFormAsTheStepsWrittenPlainly)
{
    const auto& [procedure, input] = GetParam();
    const TAnySizeList list = input.make();
    // the recording holds an entry per exchange: on the smaller lists only
    const bool recorded = list.size() < ListSize;
    Stepwise expected{list, recorded};
    (expected.*procedure.steps)();

    TAnySizeList sorted = list;
    SwapCount = 0;
    procedure.algorithm->AnySize(sorted);
    EXPECT_EQ(SwapCount, expected.swaps) << "any-size form";
    EXPECT_EQ(sorted, expected.values) << "any-size form";

    sorted = list;
    SwapCount = 0;
    EXPECT_EQ(procedure.algorithm->Counting(sorted), expected.comparisons);
    EXPECT_EQ(SwapCount, expected.swaps) << "counting form";
    EXPECT_EQ(sorted, expected.values) << "counting form";

    if (recorded) {
        sorted = list;
        const TRecording recording = procedure.algorithm->Recording(sorted);
        EXPECT_EQ(sorted, expected.values) << "recording form";
        EXPECT_EQ(recording.Comparisons, expected.comparisons) << "recording form";
        ASSERT_EQ(recording.Steps.size(), expected.steps.size()) << "recording form";
        for (std::size_t k = 0; k < expected.steps.size(); ++k) {
            TRecordedStep step = recording.Steps[k];
            if (step.Kind == TRecordedStep::Exchange && step.First > step.Second)
                std::swap(step.First, step.Second);
            ASSERT_EQ(step, expected.steps[k]) << "step " << k + 1 << " of the recording form";
        }
    }

    if (list.size() == ListSize) {
        std::ranges::copy(list, SortedList.begin());
        SwapCount = 0;
        procedure.algorithm->Procedure();
        EXPECT_EQ(SwapCount, expected.swaps) << "the window's form";
        EXPECT_TRUE(std::ranges::equal(SortedList, expected.values)) << "the window's form";
    }
}

INSTANTIATE_TEST_SUITE_P(AllProcedures, SameSteps,
                         testing::Combine(testing::ValuesIn(procedures), testing::ValuesIn(inputs)),
                         [](const testing::TestParamInfo<SameSteps::ParamType>& info) {
                             return std::string(std::get<0>(info.param).algorithm->Name) + "_" +
                                    std::get<1>(info.param).name;
                         });
