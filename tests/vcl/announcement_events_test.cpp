// A form's announcements as assistive technology hears them on the desktop (the X platform
// on Linux, Windows' own on Windows): each one once, as it is made, while the keyboard focus
// stays where it was.
#include "accessibility_events.h"
#include "vcl/vcl.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

namespace {

TEST(Announce, IsHeardOnceAsItIsMadeAndLeavesTheFocusWhereItWas)
{
    ASSERT_TRUE(OnTheDesktopPlatform());
    TForm form;
    form.SetClientSize(200, 80);
    auto* button = new TButton(&form);
    button->SetBounds(8, 8, 80, 25);
    button->SetCaption("Start");
    form.Show();
    // what a window manager does with a new window; the X server here runs none
    form.Widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.Widget()));

    button->Widget()->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), button->Widget());

    HeardByAssistiveTechnology events;
    // the second sentence replaces the first
    for (const char* sentence : {"Liste erstellt.", "Liste sortiert."}) {
        SCOPED_TRACE(sentence);
        events.Clear();
        form.Announce(sentence);
        QCoreApplication::processEvents();
        EXPECT_EQ(events.Heard(), Announced(sentence));
        EXPECT_EQ(QApplication::focusWidget(), button->Widget());
    }
}

} // namespace
