// The usage a usage error shows, made from the command line's options.
#include "tools/sortbench/usage.h"

#include <algorithm>
#include <vector>

namespace {

// An option with its value as the usage shows it: the type name without the values a check
// allows (those the help lists), repeated for a comma-separated list.
std::string WithValue(const CLI::Option& option)
{
    if (option.get_expected_max() == 0)
        return option.get_name(); // a switch
    std::string value = option.get_type_name();
    value.erase(std::min(value.find(':'), value.size()));
    if (option.get_expected_max() > 1)
        value += "," + value + ",...";
    return option.get_name() + " " + value;
}

// The usage's items in order, one for each option or run of alternatives.
std::vector<std::string> UsageItems(const CLI::App& app)
{
    std::vector<std::vector<const CLI::Option*>> runs;
    for (const CLI::Option* option : app.get_options()) {
        // hidden options have no name to show
        if (option == app.get_help_ptr() || option == app.get_version_ptr() || option->get_name().empty())
            continue;
        const std::set<CLI::Option*> excluded = option->get_excludes();
        const auto excludes = [&](const CLI::Option* before) {
            return std::ranges::find(excluded, before) != excluded.end();
        };
        if (!runs.empty() && std::ranges::all_of(runs.back(), excludes))
            runs.back().push_back(option);
        else
            runs.push_back({option});
    }
    std::vector<std::string> items;
    for (const auto& run : runs) {
        std::string item;
        for (const CLI::Option* option : run)
            item += (item.empty() ? "[" : " | ") + WithValue(*option);
        items.push_back(item + "]");
    }
    return items;
}

} // namespace

std::string UsageLines(const CLI::App& app, std::size_t columns)
{
    const std::string lead = "Usage: " + app.get_name();
    std::string text = lead;
    std::size_t column = lead.size();
    for (const std::string& item : UsageItems(app)) {
        // every line holds one item at least, however long
        if (column > lead.size() && column + 1 + item.size() > columns) {
            text += "\n" + std::string(lead.size(), ' ');
            column = lead.size();
        }
        text += " " + item;
        column += 1 + item.size();
    }
    return text + "\n";
}
