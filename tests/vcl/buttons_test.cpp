// The default button: Enter clicks it wherever the focus is in its form, only one
// button of a form holds the flag, and a disabled one is never clicked.
#include "vcl/vcl.h"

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
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    TButton* AddButton(const char* caption, int top)
    {
        auto* button = new TButton(&form);
        button->SetBounds(160, top, 113, 25);
        button->SetCaption(caption);
        QObject::connect(button, &TButton::clicked, [this, button] { ++clicks[button]; });
        return button;
    }

    // Presses `key` with the focus on `focus`, as the user would.
    static void Press(QWidget* focus, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        focus->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), focus);
        QTest::keyClick(focus, key, modifiers);
    }

    TForm form;
    TListBox* list = nullptr;
    TButton* start = nullptr;
    TButton* next = nullptr;
    TButton* quit = nullptr;
    std::map<TButton*, int> clicks;
};

TEST_F(DefaultButton, ReturnAndKeypadEnterClickItWhereverTheFocusIs)
{
    struct Case {
        const char* focus;
        QWidget* widget;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Case cases[] = {
        {"list", list, Qt::Key_Return, Qt::NoModifier},
        {"list", list, Qt::Key_Enter, Qt::KeypadModifier},
        {"another button", quit, Qt::Key_Return, Qt::NoModifier},
        {"another button", quit, Qt::Key_Enter, Qt::KeypadModifier},
        {"the default button", start, Qt::Key_Return, Qt::NoModifier},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.focus);
        clicks.clear();
        Press(c.widget, c.key, c.modifiers);
        EXPECT_EQ(clicks[start], 1);
        EXPECT_EQ(clicks[next] + clicks[quit], 0);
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

TEST_F(DefaultButton, DisabledDefaultButtonIsNotClicked)
{
    start->SetEnabled(false);

    Press(list, Qt::Key_Return);
    Press(quit, Qt::Key_Return);
    EXPECT_EQ(clicks[start] + clicks[next] + clicks[quit], 0);
}

TEST_F(DefaultButton, FormWithoutDefaultButtonIgnoresEnter)
{
    start->SetDefault(false);

    EXPECT_EQ(form.DefaultButton(), nullptr);
    // not even the focused button takes Enter for itself
    Press(quit, Qt::Key_Return);
    Press(list, Qt::Key_Return);
    EXPECT_EQ(clicks[start] + clicks[next] + clicks[quit], 0);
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
        const QImage image = button->grab().toImage();
        return QColor(image.pixel(0, image.height() / 2)).lightness();
    };
    const int asDefault = edgeLightness(start);
    const int plain = edgeLightness(next);
    EXPECT_LT(asDefault, plain);

    next->SetDefault(true);
    EXPECT_EQ(edgeLightness(start), plain);
}

} // namespace
