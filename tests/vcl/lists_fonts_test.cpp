// List box items and item height, and the decimal separator of the user's region.
#include "form_checks.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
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

TEST(ListBox, DropsAligningBlanksRatherThanFiguresWhereTheStyleLeavesLessRoom)
{
    TForm form;
    auto* list = new TListBox(&form);
    // a list narrower than its lines, as a style with a wider scroll bar or frame leaves it
    list->SetBounds(9, 96, 190, 217);
    list->SetFont({.Name = "Fixedsys", .Height = -12});
    list->SetItemHeight(15);
    QListWidget* widget = list->Widget();
    widget->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const QString line = QStringLiteral("                   12345");
    list->Items.Add(line.toStdString());
    form.Show();
    ASSERT_GT(widget->fontMetrics().horizontalAdvance(line), widget->viewport()->width() - 6); // it does not fit

    // all five figures are drawn on the first line: their ink is as wide as they are
    const QImage image = widget->viewport()->grab().toImage();
    const QColor background = image.pixelColor(image.width() - 1, 7);
    int left = image.width();
    int right = -1;
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != background) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    const int figures = widget->fontMetrics().horizontalAdvance(QStringLiteral("12345"));
    EXPECT_GE(right - left + 1, figures - 3) << "ink from " << left << " to " << right;
    EXPECT_LE(right - left + 1, figures);
    EXPECT_EQ(list->Items[0], line.toStdString()); // the line itself keeps its blanks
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
