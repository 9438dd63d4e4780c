// Labels: auto-size around a fixed anchor, word wrap, access keys that move the
// focus, opaque backgrounds, and Update painting before the caller goes on.
#include "form_checks.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QTest>

namespace {

// A shown form to put labels on.
class Labels : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so no control carries over to the next. A
    // fatal failure here skips the test body. The wait matters because paint events reach a window
    // only once it is exposed.
    void SetUp() override
    {
        form.SetClientSize(300, 120);
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Widget()));
    }

    // The bounds are only a start: unless a test turns auto-size off, the next caption resizes the
    // label.
    TLabel* AddLabel(int left, int top, int width, int height)
    {
        auto* label = new TLabel(&form);
        label->SetBounds(left, top, width, height);
        return label;
    }

    TForm form;
};

TEST_F(Labels, AutoSizeKeepsTheAnchorEdgeWhateverTheText)
{
    struct Case {
        TAlignment alignment;
        const char* anchor;
    };
    const Case cases[] = {{taLeftJustify, "left edge"}, {taRightJustify, "right edge"}, {taCenter, "centre"}};
    // the stored bounds of a statistics cell: left 254, 3 wide, right edge 257
    for (const Case& c : cases) {
        TLabel* label = AddLabel(254, 40, 3, 13);
        label->SetCaption("-");
        // By now "-" has been measured under the initial alignment. If a face drew it 4 pixels
        // wide from 254, the right edge would be at 258, yet 257 is still expected below: the
        // anchor comes from the bounds set, not from the current ones.
        label->SetAlignment(c.alignment); // set last, as a form may do
        // Widths grow and shrink in turn on the same label, so an anchor that drifted by a pixel
        // per change would show.
        for (const char* caption : {"-", "Wird sortiert", "49995000", "Fehler", ""}) {
            SCOPED_TRACE(std::string(c.anchor) + " with \"" + caption + "\"");
            label->SetCaption(caption);
            // Measured in the faces in use rather than written as a number, so the check does not
            // depend on which faces are installed.
            EXPECT_EQ(label->Width(), FormTextSize(label->Font(), 0, QString::fromUtf8(caption)).width());
            EXPECT_EQ(label->Top(), 40);
            EXPECT_EQ(label->Height(), 13); // one line of the 11-pixel face, leading included
            switch (c.alignment) {
            case taLeftJustify: EXPECT_EQ(label->Left(), 254); break;
            case taRightJustify: EXPECT_EQ(label->Left() + label->Width(), 257); break;
            // The centre of the stored cell is 254 + 3 / 2.0 = 255.5. An even width at a
            // whole-pixel left edge misses it by half a pixel: 10 wide at 250 gives 255, at 251
            // gives 256.
            case taCenter: EXPECT_NEAR(label->Left() + label->Width() / 2.0, 255.5, 0.5); break;
            }
        }
    }
}

TEST_F(Labels, AccessKeyMarkIsNotMeasuredNorDrawn)
{
    TLabel* marked = AddLabel(8, 8, 79, 13);
    marked->SetCaption("&Unsortierte Liste:");
    TLabel* plain = AddLabel(8, 40, 79, 13);
    plain->SetCaption("Unsortierte Liste:");

    EXPECT_EQ(marked->Width(), plain->Width());
}

TEST_F(Labels, WordWrapKeepsTheWidthAndTakesTheHeightOfItsLines)
{
    TLabel* label = AddLabel(8, 8, 120, 13);
    label->SetWordWrap(true);
    label->SetCaption("Dieser Vorgang wird für alle Werte ausschließlich des letzten Wertes wiederholt.");

    EXPECT_EQ(label->Width(), 120);
    EXPECT_GT(label->Height(), 13);
    // Whole lines only: 26 or 39 passes, 30 does not.
    EXPECT_EQ(label->Height() % 13, 0);
}

TEST_F(Labels, WithoutAutoSizeKeepTheirBounds)
{
    TLabel* label = AddLabel(10, 20, 30, 40);
    label->SetAutoSize(false);
    label->SetAlignment(taRightJustify);
    label->SetCaption("Benötigte Zeit (ms)");

    EXPECT_EQ(label->Widget()->geometry(), QRect(10, 20, 30, 40));
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int Paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++Paints;
        // False lets the event go on to the label; true would swallow it and the label would not
        // paint.
        return false;
    }
};

TEST_F(Labels, UpdatePaintsBeforeReturningWhereSettingTheCaptionAloneDoesNot)
{
    TLabel* label = AddLabel(8, 8, 200, 13);
    label->SetCaption("Liste wird erstellt...");
    QCoreApplication::processEvents(); // the paints that showing it asked for
    PaintCounter counter;
    label->Widget()->installEventFilter(&counter);

    label->SetCaption("Wird sortiert");
    // The new caption has at most asked for a paint, which waits for the event loop, and nothing
    // runs the loop here.
    EXPECT_EQ(counter.Paints, 0);
    label->Update();
    EXPECT_EQ(counter.Paints, 1);
}

TEST_F(Labels, AccessKeyFocusesTheFocusControlWhenBothAreEnabled)
{
    struct Case {
        bool labelEnabled;
        bool controlEnabled;
        bool focused;
    };
    const Case cases[] = {{true, true, true}, {false, true, false}, {true, false, false}};
    auto* list = new TListBox(&form);
    list->SetBounds(8, 40, 100, 60);
    auto* button = new TButton(&form);
    button->SetBounds(150, 40, 80, 25);
    TLabel* label = AddLabel(8, 8, 79, 13);
    label->SetCaption("&Unsortierte Liste:");
    label->SetFocusControl(list);
    // Keyboard focus exists only in the active window; without it focusWidget() could not name the
    // list.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.Widget()));

    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "label enabled " << c.labelEnabled << ", list enabled " << c.controlEnabled);
        label->SetEnabled(c.labelEnabled);
        list->SetEnabled(c.controlEnabled);
        // The first case leaves the focus in the list, which would fail the second, where the list
        // must not have it.
        button->Widget()->setFocus();
        QTest::keyClick(button->Widget(), Qt::Key_U, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget() == list->Widget(), c.focused);
    }
}

TEST_F(Labels, OpaqueLabelCoversTheOneCreatedBeforeItTransparentOneDoesNot)
{
    // the formula lines of the info dialogs rely on this: a later label is drawn
    // over an earlier one, and an opaque one hides what lies below it
    for (const bool transparent : {false, true}) {
        SCOPED_TRACE(transparent ? "transparent" : "opaque");
        TLabel* below = AddLabel(8, 8, 100, 13);
        below->SetCaption("MMMMMMMMMMMM");
        TLabel* above = AddLabel(20, 5, 30, 16);
        // An empty caption would otherwise shrink the label, leaving nothing to cover the letters.
        above->SetAutoSize(false);
        above->SetTransparent(transparent);
        above->SetCaption("");

        // Grabbing the form, not the label, gives both labels as they are stacked, cut to the
        // upper one's area.
        const QImage image = form.Widget()->grab(above->Widget()->geometry()).toImage();
        const QRgb background = form.Widget()->palette().color(QPalette::Window).rgb();
        bool onlyBackground = true;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                onlyBackground = onlyBackground && image.pixel(x, y) == background;
        // Opaque needs every pixel to be background; transparent needs at least one pixel of the
        // letters below.
        EXPECT_EQ(onlyBackground, !transparent);
        // a control goes with its widget
        delete above->Widget();
        // Both go, so that the second round starts on a bare form.
        delete below->Widget();
    }
}

TEST(Bevel, DrawsOnlyASunkenLineAlongItsBottomEdge)
{
    TForm form;
    form.SetClientSize(100, 20);
    auto* bevel = new TBevel(&form);
    bevel->SetBounds(0, 4, 100, 9);
    const QImage image = form.Widget()->grab(bevel->Widget()->geometry()).toImage();
    const QPalette& palette = bevel->Widget()->palette();

    // Both ends and the middle, in the bevel's own coordinates: it is 9 high, so row 8 is its
    // last.
    for (const int x : {0, 50, 99}) {
        EXPECT_EQ(image.pixel(x, 8), palette.color(QPalette::Light).rgb());
        EXPECT_EQ(image.pixel(x, 7), palette.color(QPalette::Dark).rgb());
        EXPECT_EQ(image.pixel(x, 3), palette.color(QPalette::Window).rgb());
    }
}

} // namespace
