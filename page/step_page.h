// The step-by-step page as the build made it: one self-contained HTML file.
#pragma once

#include <string_view>

// The whole page. Its preset, the element `PagePresetElement`, holds an empty object;
// a page with a list of its own has that object replaced.
extern const std::string_view StepPage;

inline constexpr std::string_view PagePresetElement = R"(<script id="preset" type="application/json">{}</script>)";
