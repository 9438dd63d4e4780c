// The step-by-step page with a preset: the page as the build made it, its preset element filled in.
#include "tools/sortbench/animation.h"

#include <nlohmann/json.hpp>

#if SORTBENCH_PAGE
#include "page/step_page.h"
#else
#include <cstdlib>
#endif

using namespace sortdemo;

const bool HasAnimationPage = SORTBENCH_PAGE;

std::string FormatAnimation(const TRunInfo& info, std::span<const std::uint16_t> list,
                            std::span<const TAlgorithm* const> algorithms)
{
#if SORTBENCH_PAGE
    nlohmann::ordered_json preset;
    preset["source"] = ListSource(info) + " · " + std::to_string(list.size()) + " Werte";
    if (info.Shape != nullptr && info.Seed) {
        preset["shape"] = info.Shape->Name;
        preset["size"] = list.size();
        preset["seed"] = std::to_string(*info.Seed); // beyond what a script's numbers hold exactly
    } else {
        preset["list"] = list;
    }
    auto& names = preset["algorithms"] = nlohmann::ordered_json::array();
    for (const TAlgorithm* algorithm : algorithms)
        names.push_back(algorithm->Name);

    // ASCII only, and no '<' at all: inside a script element "</script", "<!--" and "<script"
    // change how the rest of the page is read, and a file name goes in with the source
    const std::string json = preset.dump(-1, ' ', true, nlohmann::ordered_json::error_handler_t::replace);
    std::string escaped;
    escaped.reserve(json.size());
    for (const char c : json)
        escaped += c == '<' ? std::string("\\u003c") : std::string(1, c);

    std::string page(StepPage);
    const std::size_t at = page.find(PagePresetElement);
    const std::size_t empty = PagePresetElement.find("{}");
    return page.replace(at + empty, 2, escaped);
#else
    (void)info, (void)list, (void)algorithms;
    std::abort(); // the options refuse --animate without the page
#endif
}
