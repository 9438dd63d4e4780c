// Enter and the default button: a focused button takes Enter, any other control passes
// it to the default button; only one button of a form holds the flag, a disabled one
// is never clicked, and a default button takes the focus nobody else has.
#include "form_checks.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include <map>

namespace {

// A form with a list box and three buttons; Start is the default button.
class DefaultButton : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.SetClientSize(300, 200);
        list = new TListBox(&form);
        list->SetBounds(8, 8, 120, 100);
        list->Items.Add("eins");
        start = AddButton("&Start", 8);
        next = AddButton("&Weiter", 40);
        quit = AddButton("B&eenden", 72);
        start->SetDefault(true);
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.Widget()));
    }

    TButton* AddButton(const char* caption, int top)
    {
        auto* button = new TButton(&form);
        button->SetBounds(160, top, 113, 25);
        button->SetCaption(caption);
        button->OnClick = [this, button] { ++clicks[button]; };
        return button;
    }

    // Presses `key` with the focus on `focus`, as the user would.
    static void Press(TControl* focus, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        focus->Widget()->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), focus->Widget());
        QTest::keyClick(focus->Widget(), key, modifiers);
    }

    TForm form;
    TListBox* list = nullptr;
    TButton* start = nullptr;
    TButton* next = nullptr;
    TButton* quit = nullptr;
    std::map<TButton*, int> clicks;
};

TEST_F(DefaultButton, EnterClicksTheFocusedButtonOrElseTheDefaultButton)
{
    struct Case {
        const char* focus;
        TControl* control;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        TButton* clicked;
    };
    const Case cases[] = {
        {"list", list, Qt::Key_Return, Qt::NoModifier, start},
        {"list", list, Qt::Key_Enter, Qt::KeypadModifier, start},
        {"another button", quit, Qt::Key_Return, Qt::NoModifier, quit},
        {"another button", quit, Qt::Key_Enter, Qt::KeypadModifier, quit},
        {"the default button", start, Qt::Key_Return, Qt::NoModifier, start},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.focus);
        clicks.clear();
        Press(c.control, c.key, c.modifiers);
        EXPECT_EQ(clicks[c.clicked], 1);
        EXPECT_EQ(clicks[start] + clicks[next] + clicks[quit], 1);
    }
}

TEST_F(DefaultButton, MakingAnotherButtonTheDefaultTakesTheFlag)
{
    next->SetDefault(true);

    EXPECT_FALSE(start->Default());
    EXPECT_TRUE(next->Default());
    EXPECT_EQ(form.DefaultButton(), next);
    Press(list, Qt::Key_Return);
    EXPECT_EQ(clicks[next], 1);
    EXPECT_EQ(clicks[start], 0);
}

TEST_F(DefaultButton, DisabledOrMissingDefaultButtonLeavesEnterFromTheListUnused)
{
    start->SetEnabled(false);
    Press(list, Qt::Key_Return);
    start->SetEnabled(true);
    start->SetDefault(false);
    EXPECT_EQ(form.DefaultButton(), nullptr);
    Press(list, Qt::Key_Return);

    EXPECT_EQ(clicks[start] + clicks[next] + clicks[quit], 0);
}

TEST_F(DefaultButton, TakesTheFocusWhenNoUsableControlHasIt)
{
    // as a command leaves the form: everything disabled, then enabled again
    Press(quit, Qt::Key_Tab);
    for (TControl* control : std::initializer_list<TControl*>{list, start, next, quit})
        control->SetEnabled(false);
    for (TControl* control : std::initializer_list<TControl*>{list, start, next, quit})
        control->SetEnabled(true);
    next->SetDefault(true);
    EXPECT_EQ(QApplication::focusWidget(), next->Widget());

    // where the user has put the focus, it stays
    Press(list, Qt::Key_Down);
    start->SetDefault(true);
    EXPECT_EQ(QApplication::focusWidget(), list->Widget());
}

TEST_F(DefaultButton, SpaceClicksTheFocusedButtonNotTheDefault)
{
    Press(quit, Qt::Key_Space);

    EXPECT_EQ(clicks[quit], 1);
    EXPECT_EQ(clicks[start], 0);
}

TEST_F(DefaultButton, IsDrawnWithAHeavierFrame)
{
    // Start and Weiter have the same size; only the flag tells them apart
    const auto edgeLightness = [](TButton* button) {
        const QImage image = button->Widget()->grab().toImage();
        return QColor(image.pixel(0, image.height() / 2)).lightness();
    };
    const int asDefault = edgeLightness(start);
    const int plain = edgeLightness(next);
    EXPECT_LT(asDefault, plain);

    next->SetDefault(true);
    EXPECT_EQ(edgeLightness(start), plain);
}

} // namespace
