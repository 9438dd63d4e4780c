// The columns text takes on a terminal: wide and combining characters, controls, bytes that are not UTF-8.
#include "tools/sortbench/utf8.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <clocale>
#endif

#include <string_view>

namespace {

// Each with its code points where they are not plain ASCII.
struct TWidthCase {
    std::string_view Text;
    std::size_t Columns;
};

const TWidthCase WidthCases[] = {
    {"", 0},
    {"QuickSort", 9},
    {"Z\u00e4hllauf", 8},        // ä as one code point
    {"Za\u0308hllauf", 8},       // a and a combining diaeresis
    {"e\u0301te\u0301", 3},      // é twice, each e and a combining acute accent
    {"\u2588\u2591 \u00b7 ", 5}, // the progress line's bar cells and dot
    {"\u4e2d\u6587", 4},         // Chinese: wide
    {"\ud55c\uad6d\uc5b4", 6},   // Korean syllables: wide
    {"\uff21\uff22", 4},         // full-width Latin letters
    {"\U0001F600!", 3},          // an emoji, then one column more
    {"a\u200bb", 2},             // a zero-width space between
    {"a\tb\x01"
     "c\x7f",
     3},             // C0 controls and DEL take no column
    {"a\u0085b", 2}, // nor a C1 control
    {"\xff"
     "a",
     2},             // a byte that is not UTF-8 shows as U+FFFD
    {"\xe4\xb8", 2}, // a sequence cut short: each byte
    {"\xc0\xaf", 2}, // an overlong form
};

TEST(DisplayWidth, CountsTheColumnsATerminalGivesEachCharacter)
{
    for (const auto& [text, columns] : WidthCases)
        EXPECT_EQ(DisplayWidth(text), columns) << testing::PrintToString(std::string(text));
#ifndef _WIN32
    // asked in a locale of its own: the thread goes on in the program's
    EXPECT_EQ(uselocale(locale_t{}), LC_GLOBAL_LOCALE);
#endif
}

TEST(FirstColumns, KeepsWholeCharactersWithTheirMarks)
{
    struct {
        std::string_view Text;
        std::size_t Columns;
        std::string_view Start;
    } const cases[] = {
        {"abc", 0, ""},
        {"abc", 2, "ab"},
        {"abc", 5, "abc"},
        {"\u2588\u2588\u2591", 2, "\u2588\u2588"}, // cut by columns, not bytes
        {"\u4e2d\u6587\u5b57", 3, "\u4e2d"},       // the second would cross the edge
        {"\u4e2d\u6587\u5b57", 4, "\u4e2d\u6587"},
        {"e\u0301t", 1, "e\u0301"}, // the accent stays with its e
        {"\U0001F600a", 1, ""},
    };
    for (const auto& [text, columns, start] : cases)
        EXPECT_EQ(FirstColumns(text, columns), start) << testing::PrintToString(std::string(text)) << ", " << columns;
}

} // namespace
