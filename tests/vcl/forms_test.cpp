// Forms: modal display that blocks the other forms, Close, screen-centre position,
// border styles, the application's end when its main form closes, input queued
// while the program was busy, and announcements that only assistive technology hears.
#include "form_checks.h"
#include "vcl/vcl.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCloseEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A dialog whose default button closes it.
class TDialog : public TForm {
public:
    TDialog()
    {
        SetCaption("Dialog");
        SetBorderStyle(bsSingle);
        SetBorderIcons(0);
        SetClientSize(200, 80);
        CloseBtn = new TButton(this);
        CloseBtn->SetBounds(56, 48, 89, 25);
        CloseBtn->SetCaption("Schließen");
        CloseBtn->SetDefault(true);
        CloseBtn->SetTabOrder(0);
        CloseBtn->OnClick = [this] { Close(); };
    }

    TButton* CloseBtn;
};

TEST(ShowModal, BlocksTheOtherFormsUntilEnterClosesItAndCanBeRepeated)
{
    TForm owner;
    owner.SetClientSize(200, 100);
    auto* ownerButton = new TButton(&owner);
    ownerButton->SetBounds(8, 8, 80, 25);
    int ownerClicks = 0;
    ownerButton->OnClick = [&] { ++ownerClicks; };
    owner.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(owner.Widget()));
    TDialog dialog;

    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(testing::Message() << "showing " << showing);
        bool sawModal = false;
        QTimer::singleShot(0, [&] {
            sawModal = QApplication::activeModalWidget() == dialog.Widget() && dialog.Visible();
            ClickThroughTheWindowSystem(ownerButton);
            QTest::keyClick(dialog.CloseBtn->Widget(), Qt::Key_Return);
        });
        dialog.ShowModal(); // returns only once the dialog is closed
        EXPECT_TRUE(sawModal);
        EXPECT_FALSE(dialog.Visible());
        EXPECT_EQ(ownerClicks, 0);
    }
    // and the owner takes input again
    ClickThroughTheWindowSystem(ownerButton);
    EXPECT_EQ(ownerClicks, 1);
}

TEST(ShowModal, TheActiveWindowIsTheFormsParentWhileItIsShown)
{
    // a dialog opened from a dialog, with no main form: its parent is the one it came from
    TDialog first;
    first.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(first.Widget()));
    TDialog second;
    const QWindow* parentWhileShown = nullptr;
    QTimer::singleShot(0, [&] {
        parentWhileShown = second.Widget()->windowHandle()->transientParent();
        second.Close();
    });
    second.ShowModal();
    EXPECT_EQ(parentWhileShown, first.Widget()->windowHandle());
}

TEST(ShowModal, EscapeClosesIt)
{
    TDialog dialog;
    QTimer::singleShot(0, [&] { QTest::keyClick(dialog.Widget(), Qt::Key_Escape); });
    dialog.ShowModal();
    EXPECT_FALSE(dialog.Visible());
}

TEST(ShowModal, ReturnsWhenTheFormGoesAwayWhileShown)
{
    auto* dialog = new TDialog;
    QTimer::singleShot(0, [&] {
        delete dialog;
        dialog = nullptr;
    });
    dialog->ShowModal(); // nothing of the form may be touched after this
    EXPECT_EQ(dialog, nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(SetSize, IsTheFirstSizeOnlyTheUsersResizingHoldsAtTheNextShowing)
{
    TForm form;
    form.SetBorderStyle(bsSizeable);
    form.SetSize(385, 210);
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Widget()));
    const QSize first = form.Widget()->frameGeometry().size();
    EXPECT_EQ(first, QSize(385, 210));

    form.Widget()->resize(form.ClientWidth() + 40, form.ClientHeight() + 30); // as the user drags the frame
    form.Close();
    form.Show();
    EXPECT_EQ(form.Widget()->frameGeometry().size(), first + QSize(40, 30));
}

TEST(Position, ScreenCentreTakesEffectAtEachShowingAndAtOnceWhenShowing)
{
    TDialog dialog; // stores no position of its own
    dialog.Widget()->move(0, 0);
    dialog.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.Widget()));
    EXPECT_FALSE(IsCentredOnScreen(dialog));

    dialog.SetPosition(poScreenCenter);
    EXPECT_TRUE(IsCentredOnScreen(dialog));

    dialog.Widget()->hide();
    dialog.Widget()->move(0, 0);
    dialog.Show();
    EXPECT_TRUE(IsCentredOnScreen(dialog));
}

TEST(BorderStyle, SingleIsFixedSizeAndTheIconsDecideTheCloseBox)
{
    struct Case {
        const char* name;
        TFormBorderStyle style;
        TBorderIcons icons;
        bool resizable;
        bool closeBox;
        bool maximizeBox;
    };
    const Case cases[] = {
        {"main window", bsSingle, biSystemMenu | biMinimize | biHelp, false, true, false},
        {"info dialog", bsSingle, 0, false, false, false},
        {"sizeable with help only", bsSizeable, biHelp, true, false, false},
        {"default", bsSizeable, biSystemMenu | biMinimize | biMaximize, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TForm form;
        form.SetBorderStyle(c.style);
        form.SetBorderIcons(c.icons);
        form.SetClientSize(577, 457);
        const QDialog* window = form.Widget();
        EXPECT_EQ(window->size(), QSize(577, 457));
        EXPECT_EQ(window->minimumSize() != window->maximumSize(), c.resizable);
        EXPECT_EQ(window->windowFlags().testFlag(Qt::WindowCloseButtonHint), c.closeBox);
        EXPECT_EQ(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint), c.maximizeBox);
    }
}

// A main form and a second, hidden form, created the way the program does it.
TForm* FirstForm = nullptr;
TDialog* SecondForm = nullptr;

TEST(ApplicationDeathTest, ClosingTheMainFormEndsTheMessageLoopWithExitCodeZero)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Application->CreateForm(FirstForm);
            Application->CreateForm(SecondForm);
            if (Application->MainForm() != FirstForm)
                std::exit(2);
            QTimer::singleShot(0, [] { FirstForm->Close(); });
            std::exit(Application->Run());
        },
        testing::ExitedWithCode(0), "");
}

TEST(DiscardPendingInput, DropsTheQueuedClicksAndKeysButNotTheWindowManagersRequests)
{
    TForm form;
    form.SetClientSize(200, 80);
    auto* button = new TButton(&form);
    button->SetBounds(8, 8, 80, 25);
    button->SetDefault(true);
    int clicks = 0;
    button->OnClick = [&] { ++clicks; };
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Widget()));

    // a click on the button and Enter for the default button, as the window system queues them
    QWindow* window = form.Widget()->windowHandle();
    const QPointF centre = button->Widget()->geometry().center();
    const QPointF global = form.Widget()->mapToGlobal(centre);
    const auto queueInput = [&] {
        QCoreApplication::postEvent(window, new QMouseEvent(QEvent::MouseButtonPress, centre, global, Qt::LeftButton,
                                                            Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(window, new QMouseEvent(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton,
                                                            Qt::NoButton, Qt::NoModifier));
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            QCoreApplication::postEvent(window, new QKeyEvent(type, Qt::Key_Return, Qt::NoModifier, "\r"));
    };

    queueInput();
    Application->DiscardPendingInput();
    EXPECT_EQ(clicks, 0);

    // input given afterwards is delivered as usual
    queueInput();
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks, 2);

    // closing through the title bar is a request of the window manager, not input
    queueInput();
    QCoreApplication::postEvent(window, new QCloseEvent);
    Application->DiscardPendingInput();
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(form.Visible());
}

// The notifications a form offers assistive technology, by name ("" for one not offered).
std::vector<std::string> Notifications(const TForm& form)
{
    std::vector<std::string> names;
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.Widget());
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface* child = window->child(i);
        if (child && child->role() == QAccessible::Notification)
            names.push_back(child->state().invisible ? "" : child->text(QAccessible::Name).toStdString());
    }
    return names;
}

TEST(Announce, TellsAssistiveTechnologyEachSentenceAndLeavesTheWindowAsItWas)
{
    TForm form;
    form.SetClientSize(200, 80);
    auto* button = new TButton(&form);
    button->SetBounds(8, 8, 80, 25);
    button->SetCaption("Start");
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.Widget()));
    button->Widget()->setFocus();
    const QImage before = form.Widget()->grab().toImage();
    EXPECT_EQ(Notifications(form), std::vector<std::string>{});

    for (const char* sentence : {"Liste erstellt.", "Liste sortiert."}) {
        SCOPED_TRACE(sentence);
        form.Announce(sentence);
        QCoreApplication::processEvents();
        EXPECT_EQ(form.Widget()->grab().toImage(), before);
        EXPECT_EQ(QApplication::focusWidget(), button->Widget());
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        // one notification, which the sentence names while the window shows nothing of it
        EXPECT_EQ(Notifications(form), std::vector<std::string>{sentence});
#endif
    }
}

} // namespace
