// The five procedures against their steps written out the plain way: the engine's loops
// are shaped for speed, and must still make exactly the same exchanges.
#include "engine/engine.h"
#include "engine/sample_lists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>

using namespace sortdemo;

namespace {

// Each procedure step by step as its contract describes it, on a list of its own,
// counting its exchanges itself.
struct Stepwise {
    TValueList list;
    std::uint32_t swaps = 0;

    void Exchange(std::size_t i, std::size_t j)
    {
        std::swap(list[i], list[j]);
        ++swaps;
    }

    void Linear()
    {
        bool exchanged = true;
        while (exchanged) {
            exchanged = false;
            for (std::size_t k = 1; k <= ListSize - 1; ++k) {
                if (list[k + 1] < list[k]) {
                    Exchange(k, k + 1);
                    exchanged = true;
                }
            }
        }
    }

    void Ripple()
    {
        for (std::size_t i = 1; i <= ListSize - 1; ++i)
            for (std::size_t j = i + 1; j <= ListSize; ++j)
                if (list[j] < list[i])
                    Exchange(i, j);
    }

    void Bubble()
    {
        for (std::size_t i = 1; i <= ListSize - 1; ++i) {
            std::size_t smallestAt = i;
            for (std::size_t j = i + 1; j <= ListSize; ++j)
                if (list[j] < list[smallestAt])
                    smallestAt = j;
            Exchange(i, smallestAt);
        }
    }

    void Quick()
    {
        for (std::size_t gap = ListSize / 2; gap > 0; gap /= 2) {
            for (std::size_t i = 1; i <= ListSize - gap; ++i) {
                std::size_t j = i;
                while (j >= 1 && list[j + gap] < list[j]) {
                    Exchange(j, j + gap);
                    j = gap < j ? j - gap : 0;
                }
            }
        }
    }

    void Fuzzy()
    {
        std::size_t k = 1;
        while (k < ListSize) {
            if (list[k + 1] < list[k]) {
                Exchange(k, k + 1);
                if (k > 1)
                    --k;
            } else {
                ++k;
            }
        }
    }
};

struct Procedure {
    const char* name;
    SortProcedure run;
    void (Stepwise::*steps)();
};

const Procedure procedures[] = {
    {"LinearSort", LinearSort, &Stepwise::Linear}, {"RippleSort", RippleSort, &Stepwise::Ripple},
    {"BubbleSort", BubbleSort, &Stepwise::Bubble}, {"QuickSort", QuickSort, &Stepwise::Quick},
    {"FuzzySort", FuzzySort, &Stepwise::Fuzzy},
};

struct Input {
    const char* name;
    TValueList (*make)();
};

// Descending makes every run of exchanges reach an end of the list; few distinct
// values leave many equal neighbours, which must never be exchanged.
const Input inputs[] = {
    {"Random", [] { return RandomPermutation(20261215); }},
    {"Descending", Descending},
    {"FewDistinctValues",
     [] {
         TValueList list = RandomPermutation(808);
         for (std::uint16_t& value : list)
             value = static_cast<std::uint16_t>(value % 7);
         return list;
     }},
};

void PrintTo(const Procedure& procedure, std::ostream* out) { *out << procedure.name; }
void PrintTo(const Input& input, std::ostream* out) { *out << input.name; }

class SameExchanges : public testing::TestWithParam<std::tuple<Procedure, Input>> {};

} // namespace

TEST_P(SameExchanges, AsTheStepsWrittenPlainly)
{
    const auto& [procedure, input] = GetParam();
    Stepwise expected{input.make()};
    (expected.*procedure.steps)();

    SortedList = input.make();
    SwapCount = 0;
    procedure.run();

    EXPECT_EQ(SwapCount, expected.swaps);
    EXPECT_TRUE(std::ranges::equal(SortedList, expected.list));
}

INSTANTIATE_TEST_SUITE_P(
    AllProcedures, SameExchanges, testing::Combine(testing::ValuesIn(procedures), testing::ValuesIn(inputs)),
    [](const testing::TestParamInfo<SameExchanges::ParamType>& info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });
