// The check behind --verify and the median of repeated runs, on lists made up for the purpose.
#include "engine/sample_lists.h"
#include "tools/sortbench/runs.h"

#include <gtest/gtest.h>

#include <vector>

using namespace sortdemo;

namespace {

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
    std::swap(unsorted[10], unsorted[11]);
    constexpr std::uint64_t inversions = 1000;
    struct {
        const char* Procedure;
        const TValueList& List;
        std::uint32_t Exchanges;
        bool Passes;
    } const cases[] = {
        {"LinearSort", sorted, 1000, true},
        {"LinearSort", sorted, 999, false},
        {"RippleSort", sorted, 1001, false},
        {"FuzzySort", sorted, 1000, true},
        {"BubbleSort", sorted, 9999, true},   // ListSize - 1 whatever the input
        {"BubbleSort", sorted, 1000, false},
        {"QuickSort", sorted, 400, true},     // at most one exchange per inversion
        {"QuickSort", sorted, 1000, true},
        {"QuickSort", sorted, 1001, false},
        {"LinearSort", unsorted, 1000, false}, // right count, wrong order
        {"BubbleSort", unsorted, 9999, false},
    };
    for (const auto& [procedure, list, exchanges, passes] : cases) {
        SCOPED_TRACE(std::string(procedure) + " with " + std::to_string(exchanges) + " exchanges");
        const std::optional<std::string> failure = CheckRun(Named(procedure), list, exchanges, inversions);
        EXPECT_EQ(!failure.has_value(), passes);
        if (failure) {
            EXPECT_EQ(failure->rfind(procedure, 0), 0u) << *failure;
        }
    }
}

TEST(Median, TakesTheMiddleOrTheMeanOfTheMiddleTwo)
{
    std::vector<double> odd = {9, 1, 5};
    std::vector<double> even = {4, 1, 8, 2};
    std::vector<double> one = {7};
    EXPECT_EQ(Median(odd), 5);
    EXPECT_EQ(Median(even), 3);
    EXPECT_EQ(Median(one), 7);
}

} // namespace
