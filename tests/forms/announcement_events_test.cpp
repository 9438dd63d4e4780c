// The Enter walk as assistive technology hears it on the desktop (the X platform on Linux,
// Windows' own on Windows): each command moves the keyboard focus to the button Enter
// clicks next, and then says once what it did, so that the button's name does not cut the
// sentence off.
#include "engine/engine.h"
#include "engine/sample_lists.h"
#include "forms/MainFrm.h"

#include "accessibility_events.h"
#include "form_checks.h"

#include <gtest/gtest.h>

#include <QTest>

#include <string>
#include <vector>

using namespace sortdemo;

namespace {

// A tick source that reads 1000 and then 1300: every run measures 300 ms.
std::uint32_t ThreeHundredMsTicks()
{
    static int reads = 0;
    return reads++ % 2 == 0 ? 1000 : 1300;
}

TEST(MainCommands, EachCommandOfTheWalkMovesTheFocusOnAndThenSaysOnceWhatItDid)
{
    ASSERT_TRUE(OnTheDesktopPlatform());
    const ScopedLocale german("de_DE");
    TMainForm form;
    form.Show();
    // what a window manager does with a new window; the X server here runs none
    form.Widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.Widget()));
    HeardByAssistiveTechnology events;

    // Each command takes the focus from the button that started it (Qt reports that by a
    // focus event on the button, which a screen reader already there passes over), gives
    // it to the button Enter clicks next, and then says what it did.
    struct Command {
        const char* next;
        const char* said;
    };
    const auto walk = [&](const char* pressed, std::initializer_list<Command> commands) {
        for (const Command& command : commands) {
            SCOPED_TRACE(pressed);
            events.Clear();
            QTest::keyClick(form.Widget()->windowHandle(), Qt::Key_Return);
            std::vector<std::string> heard{std::string("focus leaves: ") + pressed,
                                           std::string("focus: ") + command.next};
            for (std::string& said : Announced(command.said))
                heard.push_back(std::move(said));
            EXPECT_EQ(events.Heard(), heard);
            pressed = command.next;
        }
    };
    walk("Start", {{"LinearSort >", "Unsortierte Liste mit 10000 Zahlen erstellt."}});

    // on an ascending list, each run measured as 300 ms: only BubbleSort exchanges,
    // 9999 / 300 exchanges a millisecond
    UnsortedList = Ascending();
    SetTickSource(ThreeHundredMsTicks);
    walk("LinearSort >", {
                             {"RippleSort >", "LinearSort: 0 Vertauschungen, 300 ms, Effizienz-Index 0."},
                             {"BubbleSort >", "RippleSort: 0 Vertauschungen, 300 ms, Effizienz-Index 0."},
                             {"QuickSort >", "BubbleSort: 9999 Vertauschungen, 300 ms, Effizienz-Index 33,33."},
                             {"FuzzySort >", "QuickSort: 0 Vertauschungen, 300 ms, Effizienz-Index 0."},
                             {"Start", "FuzzySort: 0 Vertauschungen, 300 ms, Effizienz-Index 0."},
                         });
    SetTickSource(nullptr);
}

} // namespace
