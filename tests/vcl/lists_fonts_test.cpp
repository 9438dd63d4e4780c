// List box items and item height, and the installed faces that stand in for the
// forms' font names.
#include "form_checks.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>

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

TEST(Fonts, FormFontNamesMapToInstalledFacesOfTheirPitch)
{
    struct Case {
        TFont font;
        const char* family;
        int pixelSize;
        bool fixedPitch;
    };
    const Case cases[] = {
        {{"MS Sans Serif", -11, false}, "Liberation Sans", 11, false},
        {{"MS Sans Serif", -11, true}, "Liberation Sans", 11, false},
        {{"Fixedsys", -12, false}, "Liberation Mono", 12, true},
        {{"Symbol", -13, true}, "DejaVu Sans", 13, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.font.Name);
        const QFont font = QtFont(c.font);
        const QFontInfo installed(font);
        EXPECT_EQ(installed.family(), c.family); // a missing font package shows here
        EXPECT_EQ(installed.pixelSize(), c.pixelSize);
        EXPECT_EQ(installed.bold(), c.font.Bold);
        EXPECT_EQ(installed.fixedPitch(), c.fixedPitch);
    }
}

TEST(Fonts, TwentyFourListCharactersFitBesideTheScrollBar)
{
    // a list entry is 24 characters; the 217-pixel list leaves 201 beside its scroll bar
    const QFontMetrics metrics(QtFont({"Fixedsys", -12, false}));
    EXPECT_EQ(metrics.horizontalAdvance(QString(24, QLatin1Char('0'))), 24 * 7);
    EXPECT_EQ(metrics.horizontalAdvance(QString(24, QLatin1Char(' '))), 24 * 7);
}

TEST(Fonts, SymbolFaceHoldsTheFormulaSigns)
{
    const QFontMetrics metrics(QtFont({"Symbol", -13, false}));
    for (const char32_t sign : {U'∼', U'∈', U'⋅'})
        EXPECT_TRUE(metrics.inFontUcs4(sign)) << static_cast<unsigned>(sign);
}

} // namespace
