// The animation page: the procedures' runs recorded from the engine and written into the page.
#include "tools/sortbench/animation.h"

#include <nlohmann/json.hpp>

#include <vector>

using namespace sortdemo;

std::string FormatAnimation(const TRunInfo& info, std::span<const std::uint16_t> list,
                            std::span<const TAlgorithm* const> algorithms)
{
    nlohmann::ordered_json run;
    run["source"] = ListSource(info) + " · " + std::to_string(list.size()) + " Werte";
    run["list"] = list;
    auto& procedures = run["procedures"] = nlohmann::ordered_json::array();
    for (const TAlgorithm* algorithm : algorithms) {
        std::vector<std::uint16_t> sorted(list.begin(), list.end());
        const TRecording recording = algorithm->Recording(sorted);
        // positions from 0 as the page's arrays count them; the comparisons since the
        // exchange before, which stay small numbers
        std::vector<std::uint16_t> positions;
        std::vector<std::uint64_t> comparisons;
        std::uint64_t made = 0;
        for (const TRecordedStep& step : recording.Steps) {
            if (step.Kind == TRecordedStep::Comparison) {
                ++made;
                continue;
            }
            positions.insert(positions.end(),
                             {static_cast<std::uint16_t>(step.First - 1), static_cast<std::uint16_t>(step.Second - 1)});
            comparisons.push_back(made);
            made = 0;
        }
        procedures.push_back({{"name", algorithm->Name},
                              {"exchanges", positions},
                              {"comparisons", comparisons},
                              {"totalComparisons", recording.Comparisons}});
    }
    // ASCII only, and no "</" that could end the script early: a file name goes in with the source
    std::string data = run.dump(-1, ' ', true, nlohmann::ordered_json::error_handler_t::replace);
    for (std::size_t at = 0; (at = data.find("</", at)) != std::string::npos; at += 3)
        data.replace(at, 2, "<\\/");

    const std::string_view mark = "/*RUN*/";
    const std::size_t at = AnimationPage.find(mark);
    return std::string(AnimationPage.substr(0, at)) + data + std::string(AnimationPage.substr(at + mark.size()));
}
