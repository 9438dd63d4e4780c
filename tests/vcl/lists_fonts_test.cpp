// List box items and item height, and the decimal separator of the user's region.
#include "form_checks.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ListBox, AppendsAndClearsLinesOfTheGivenHeight)
{
    TForm form;
    auto* list = new TListBox(&form);
    list->SetBounds(9, 96, 217, 217);
    list->SetItemHeight(15);

    list->Items.Add(std::string("                       1"));
    list->Items.Add("                       2");
    ASSERT_EQ(list->Items.Count(), 2);
    EXPECT_EQ(list->Items[0], "                       1");
    EXPECT_EQ(list->Items[1], "                       2");
    EXPECT_EQ(list->Widget()->visualItemRect(list->Widget()->item(1)).height(), 15);

    list->Items.Clear();
    EXPECT_EQ(list->Items.Count(), 0);
}

TEST(DecimalSeparator, IsTheUsersRegionsWhateverLocalesTheSystemHasInstalled)
{
    struct Case {
        const char* locale;
        const char* separator;
    };
    // Swiss German writes a point, German a comma
    const Case cases[] = {{"de_CH", "."}, {"de_DE", ","}, {"en_US", "."}, {"C", "."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        const ScopedLocale user(c.locale);
        EXPECT_EQ(DecimalSeparator(), c.separator);
    }
}

} // namespace
