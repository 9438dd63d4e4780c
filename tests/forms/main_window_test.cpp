// The main window as it opens: every control with its kind, place, text and state,
// the window itself, the tab order, access keys and the default button.
#include "forms/MainFrm.h"

#include "form_checks.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// How a control's size comes about: as stored, or fitted to its text around the
// stored left or right edge.
enum class Sizing { Stored, FromLeft, FromRight };

using Kind = ControlKind;

// One expected row of the layout: the live control next to the values it should show. The pointers
// belong to the form, so a row is usable only while the form it was built from exists.
struct Control {
    std::string name;
    TControl* control;
    Kind kind;
    TWinControl* parent;
    // Left, top, width and height in the coordinates of the parent's client widget, not of the
    // window: a label at top 16 in GroupBox1 lies 16 pixels below the top of that client area.
    QRect stored;
    std::string text;
    bool enabled;
    // Decides which parts of `stored` must match exactly. For the two fitted kinds the width
    // follows from the font, so only the anchored edge, the top and the height are compared in the
    // placement test.
    Sizing sizing;
};

// The window's layout table, then the statistics table inside GroupBox1.
std::vector<Control> Layout(const TMainForm& f)
{
    // The rows hold non-const pointers because some tests enable controls through them. Layout
    // itself changes nothing on the form.
    TWinControl* window = const_cast<TMainForm*>(&f);
    std::vector<Control> controls = {
        {"Label2",
         f.Label2,
         Kind::Label,
         window,
         {8, 8, 519, 26},
         "Durch Klicken auf \"Start\" wird eine Liste mit 10000 eindeutigen ganzen Zahlen zufälliger Größe erstellt, "
         "die mit verschiedenen Algorithmen sortiert werden kann. Das Ergebnis wird in der Liste rechts angezeigt.",
         true,
         Sizing::Stored},
        {"Label1",
         f.Label1,
         Kind::Label,
         window,
         {8, 40, 561, 26},
         "Nach dem Abschluß des Tests wird unten eine Statistik angezeigt, die deutlich macht, wieviel Rechenzeit mit "
         "einem gut gewählten Sortieralgorithmus eingespart werden kann.",
         true,
         Sizing::Stored},
        {"List1Label",
         f.List1Label,
         Kind::Label,
         window,
         {8, 80, 79, 13},
         "&Unsortierte Liste:",
         false,
         Sizing::FromLeft},
        {"List2Label",
         f.List2Label,
         Kind::Label,
         window,
         {352, 80, 67, 13},
         "S&ortierte Liste:",
         false,
         Sizing::FromLeft},
        {"StartBtn", f.StartBtn, Kind::Button, window, {232, 96, 113, 25}, "&Start", true, Sizing::Stored},
        {"ListBox1", f.ListBox1, Kind::ListBox, window, {9, 96, 217, 217}, "", false, Sizing::Stored},
        {"ListBox2", f.ListBox2, Kind::ListBox, window, {352, 96, 217, 217}, "", false, Sizing::Stored},
        {"LinBtn", f.LinBtn, Kind::Button, window, {232, 128, 81, 25}, "&LinearSort >", false, Sizing::Stored},
        {"LinHelpBtn", f.LinHelpBtn, Kind::Button, window, {320, 128, 25, 25}, "?", true, Sizing::Stored},
        {"RipBtn", f.RipBtn, Kind::Button, window, {232, 160, 81, 25}, "&RippleSort >", false, Sizing::Stored},
        {"RipHelpBtn", f.RipHelpBtn, Kind::Button, window, {320, 160, 25, 25}, "?", true, Sizing::Stored},
        {"BubBtn", f.BubBtn, Kind::Button, window, {232, 192, 81, 25}, "&BubbleSort >", false, Sizing::Stored},
        {"BubHelpBtn", f.BubHelpBtn, Kind::Button, window, {320, 192, 25, 25}, "?", true, Sizing::Stored},
        {"QuiBtn", f.QuiBtn, Kind::Button, window, {232, 224, 81, 25}, "&QuickSort >", false, Sizing::Stored},
        {"QuiHelpBtn", f.QuiHelpBtn, Kind::Button, window, {320, 224, 25, 25}, "?", true, Sizing::Stored},
        {"btFuzzy", f.btFuzzy, Kind::Button, window, {232, 256, 81, 25}, "&FuzzySort >", false, Sizing::Stored},
        {"btFuzzyHlp", f.btFuzzyHlp, Kind::Button, window, {320, 256, 25, 25}, "?", true, Sizing::Stored},
        {"ExitBtn", f.ExitBtn, Kind::Button, window, {232, 288, 113, 25}, "B&eenden", true, Sizing::Stored},
        {"GroupBox1", f.GroupBox1, Kind::GroupBox, window, {8, 320, 561, 129}, "", true, Sizing::Stored},
    };
    TWinControl* table = f.GroupBox1;
    // Adds one enabled label of the statistics table. The name is copied into the row's
    // std::string, so callers may pass the c_str() of a temporary.
    const auto cell = [&](const char* name, TLabel* label, QRect stored, const char* text, Sizing sizing) {
        controls.push_back({name, label, Kind::Label, table, stored, text, true, sizing});
    };
    cell("Label8", f.Label8, {8, 16, 102, 13}, "Sortieralgorithmus", Sizing::FromLeft);
    // Right-aligned columns share their right edge with the values below: 164 + 93 = 257 here, and
    // 254 + 3 = 257 for the "-" in the same column. The other two columns end at 401 and 545 in
    // the same way. Moving a header means moving its values too.
    cell("Label3", f.Label3, {164, 16, 93, 13}, "Vertauschungen", Sizing::FromRight);
    cell("Label9", f.Label9, {293, 16, 108, 13}, "Benötigte Zeit (ms)", Sizing::FromRight);
    cell("Label10", f.Label10, {461, 16, 84, 13}, "Effizienz-Index", Sizing::FromRight);
    // What differs between the five table rows; the positions they have in common are worked out
    // in the loop below.
    struct Row {
        const char* suffix;
        TLabel* name;
        const char* algorithm;
        int nameWidth;
        TLabel* exchanges;
        TLabel* time;
        TLabel* efficiency;
    };
    const Row rows[] = {
        {"1", f.Label4, "LinearSort", 48, f.StatLabel1, f.TimeLabel1, f.EffLabel1},
        {"2", f.Label5, "RippleSort", 49, f.StatLabel2, f.TimeLabel2, f.EffLabel2},
        {"3", f.Label6, "BubbleSort", 52, f.StatLabel3, f.TimeLabel3, f.EffLabel3},
        {"4", f.Label7, "QuickSort", 47, f.StatLabel4, f.TimeLabel4, f.EffLabel4},
        {"5", f.Label11, "FuzzySort", 46, f.StatLabel5, f.TimeLabel5, f.EffLabel5},
    };
    // Rows start at 40 and follow every 16 pixels: 40, 56, 72, 88 and 104. With a height of 13 the
    // last one ends at 117, inside the group box's height of 129.
    int top = 40;
    for (const Row& row : rows) {
        controls.push_back({std::string("name of row ") + row.suffix,
                            row.name,
                            Kind::Label,
                            table,
                            {8, top, row.nameWidth, 13},
                            row.algorithm,
                            true,
                            Sizing::FromLeft});
        cell(("StatLabel" + std::string(row.suffix)).c_str(), row.exchanges, {254, top, 3, 13}, "-", Sizing::FromRight);
        cell(("TimeLabel" + std::string(row.suffix)).c_str(), row.time, {398, top, 3, 13}, "-", Sizing::FromRight);
        cell(("EffLabel" + std::string(row.suffix)).c_str(), row.efficiency, {542, top, 3, 13}, "-", Sizing::FromRight);
        top += 16;
    }
    return controls;
}

// Reads a control's visible text according to the kind in its row. The casts are unchecked, so
// that kind must agree with the class of the object the pointer refers to.
std::string TextOf(const Control& control)
{
    switch (control.kind) {
    case Kind::Label: return static_cast<TLabel*>(control.control)->Caption();
    case Kind::Button: return static_cast<TButton*>(control.control)->Caption();
    // A list has no caption, so its content stands in: an empty list gives "", which is what the
    // table expects at start-up, and any item gives a text that fails the comparison.
    case Kind::ListBox: return static_cast<TListBox*>(control.control)->Items.Count() == 0 ? "" : "(items)";
    case Kind::GroupBox: return static_cast<TGroupBox*>(control.control)->Widget()->title().toStdString();
    default: return {};
    }
    return {};
}

// The main window, shown and active, as right after start-up.
class MainWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.Show();
        // Focus and key presses go to the active window only, and the tests send keys to
        // QApplication::focusWidget(). A fatal failure here keeps the test body from running
        // without a focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.Widget()));
    }

    // Presses Tab `count` times and returns the names of the controls that took the focus.
    std::vector<std::string> TabThrough(int count)
    {
        std::vector<std::string> visited;
        const std::vector<Control> layout = Layout(form);
        for (int i = 0; i < count; ++i) {
            // Each press goes to whatever holds the focus now, so the walk continues from the
            // previous stop, and a second call carries on where the first one ended.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            const auto focused = std::find_if(layout.begin(), layout.end(), [](const Control& control) {
                return control.control->Widget() == QApplication::focusWidget();
            });
            // Focus on a widget outside the layout is recorded rather than skipped, so the result
            // has one entry per press and a stray stop shows up in the comparison.
            visited.push_back(focused == layout.end() ? "(none)" : focused->name);
        }
        return visited;
    }

    // GoogleTest builds a new fixture for each test, so controls enabled in one test start out
    // disabled again in the next.
    TMainForm form;
};

TEST_F(MainWindow, EveryControlHasItsKindPlaceTextAndInitialState)
{
    for (const Control& control : Layout(form)) {
        SCOPED_TRACE(control.name);
        // Must come first and be fatal, since the checks below dereference the pointer.
        ASSERT_NE(control.control, nullptr);
        EXPECT_TRUE(IsOfKind(control.control->Widget(), control.kind));
        // Children sit on the parent's client widget, which is also what makes geometry()
        // comparable with the stored bounds.
        EXPECT_EQ(control.control->Widget()->parentWidget(), control.parent->ClientWidget());
        EXPECT_EQ(TextOf(control), control.text);
        EXPECT_EQ(control.control->Enabled(), control.enabled);

        const QRect actual = control.control->Widget()->geometry();
        switch (control.sizing) {
        case Sizing::Stored: EXPECT_EQ(actual, control.stored); break;
        // Only the width stays open here; NoTextIsClippedAndNoControlsOverlap checks it.
        case Sizing::FromLeft:
            EXPECT_EQ(actual.topLeft(), control.stored.topLeft());
            EXPECT_EQ(actual.height(), control.stored.height());
            break;
        // Left and width may both vary as long as their sum holds. StatLabel1 is stored as 254 + 3
        // = 257, so a text 10 pixels wide has to start at 247.
        case Sizing::FromRight:
            // the column's right edge: left + width of the stored bounds
            EXPECT_EQ(actual.x() + actual.width(), control.stored.x() + control.stored.width());
            EXPECT_EQ(actual.y(), control.stored.y());
            EXPECT_EQ(actual.height(), control.stored.height());
            break;
        }
    }
}

TEST_F(MainWindow, NoTextIsClippedAndNoControlsOverlap)
{
    const std::vector<Control> layout = Layout(form);
    for (const Control& control : layout) {
        SCOPED_TRACE(control.name);
        const QRect bounds = control.control->Widget()->geometry();
        EXPECT_TRUE(control.parent->ClientWidget()->rect().contains(bounds));
        EXPECT_TRUE(TextFits(control.control->Widget()));
        // a label fitted to its text is as wide as the layout stored it in the faces of
        // its metrics, and no wider in the faces that stand in for them
        if (control.sizing != Sizing::Stored) {
            if (MetricFacesInUse())
                EXPECT_EQ(bounds.width(), control.stored.width());
            else
                EXPECT_LE(bounds.width(), control.stored.width());
        }
        for (const Control& other : layout) {
            // Rows are told apart by address, so both loops must run over the same vector; a
            // second call to Layout would make each control overlap itself. Only siblings are
            // compared because geometry() is relative to the parent.
            if (&other != &control && other.parent == control.parent) {
                EXPECT_FALSE(bounds.intersects(other.control->Widget()->geometry())) << "overlaps " << other.name;
            }
        }
    }
}

TEST_F(MainWindow, ListsUseAFixedPitchFontInLinesOfFifteenPixels)
{
    for (TListBox* list : {form.ListBox1, form.ListBox2}) {
        // QFontInfo describes the font Qt really matched, whereas Font() below holds the one the
        // form asks for. The requested face may be missing, so the fixed pitch is checked on the
        // matched font.
        const QFontInfo font(list->Widget()->font());
        EXPECT_TRUE(font.fixedPitch()) << font.family().toStdString();
        EXPECT_EQ(list->Font().Name, "Fixedsys");
        EXPECT_EQ(list->Font().Height, -12);
        EXPECT_TRUE(IsDrawnIn(list->Widget(), list->Font()));
        EXPECT_EQ(list->ItemHeight(), 15);
    }
}

TEST_F(MainWindow, OnlyTheTableHeadersAreBold)
{
    for (const Control& control : Layout(form)) {
        SCOPED_TRACE(control.name);
        // Headers are recognised by their place, top 16 inside GroupBox1, so moving the header
        // line in Layout means changing this number as well. Comparing for equality also proves
        // that the remaining controls are not bold.
        const bool header = control.parent == form.GroupBox1 && control.stored.top() == 16;
        EXPECT_EQ(control.control->Font().Bold, header);
        EXPECT_TRUE(IsDrawnIn(control.control->Widget(), control.control->Font()));
    }
}

TEST_F(MainWindow, OpensCentredWithFixedSizeCaptionAndStartAsFocusedDefaultButton)
{
    EXPECT_EQ(form.Caption(), "Test der Effizienz von Sortieralgorithmen");
    const QDialog* window = form.Widget();
    // Leaves a margin of 8 beside and below the group box: 8 + 561 + 8 = 577 and 320 + 129 + 8 =
    // 457.
    EXPECT_EQ(window->size(), QSize(577, 457));
    // Equal limits are what keep the user from resizing the window.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(IsCentredOnScreen(form));
    EXPECT_EQ(window->palette().color(QPalette::Window), window->palette().color(QPalette::Button));
    // Default button and focus are separate states, so each has its own check.
    EXPECT_EQ(form.DefaultButton(), form.StartBtn);
    EXPECT_EQ(QApplication::focusWidget(), form.StartBtn->Widget());
}

TEST_F(MainWindow, EnterRightAfterStartUpClicksStart)
{
    // The order matters: the counts below are read by index, 0 for Start and 1 and 2 for the
    // buttons that must stay unclicked.
    const std::vector<TButton*> buttons = {form.StartBtn, form.LinHelpBtn, form.ExitBtn};
    std::vector<std::unique_ptr<QSignalSpy>> clicks;
    // QSignalSpy cannot be copied or moved, hence the pointers. The spies have to be connected
    // before the key press, or the click would go uncounted.
    for (TButton* button : buttons)
        clicks.push_back(std::make_unique<QSignalSpy>(button->Widget(), &QPushButton::clicked));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    EXPECT_EQ(clicks[0]->count(), 1);
    EXPECT_EQ(clicks[1]->count() + clicks[2]->count(), 0);
}

// Both walks begin at Start: it has the focus after start-up, and the first walk is a full circle
// of eight stops that ends there again.
TEST_F(MainWindow, TabVisitsTheEnabledControlsInTabOrder)
{
    // right after start-up only Start, the "?" buttons, Beenden and the statistics table
    // can take the focus
    EXPECT_EQ(TabThrough(8), (std::vector<std::string>{"LinHelpBtn", "RipHelpBtn", "BubHelpBtn", "QuiHelpBtn",
                                                       "btFuzzyHlp", "ExitBtn", "GroupBox1", "StartBtn"}));

    // once everything is enabled the lists and sort buttons join in
    for (const Control& control : Layout(form))
        control.control->SetEnabled(true);
    // There are fifteen stops, so the sixteenth press shows the order wrapping round to LinBtn.
    EXPECT_EQ(TabThrough(16),
              (std::vector<std::string>{"LinBtn", "LinHelpBtn", "RipBtn", "RipHelpBtn", "BubBtn", "BubHelpBtn",
                                        "QuiBtn", "QuiHelpBtn", "btFuzzy", "btFuzzyHlp", "ExitBtn", "ListBox2",
                                        "GroupBox1", "ListBox1", "StartBtn", "LinBtn"}));
}

TEST_F(MainWindow, ListCaptionAccessKeysFocusTheirListsOnceBothAreEnabled)
{
    // While the caption and its list are disabled, Alt+U must leave the focus on Start.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), form.StartBtn->Widget());

    // as a finished Start and a finished sort leave them
    for (TControl* control :
         std::initializer_list<TControl*>{form.List1Label, form.ListBox1, form.List2Label, form.ListBox2})
        control->SetEnabled(true);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), form.ListBox1->Widget());
    // Sent from ListBox1, which now has the focus, so this also shows that the access key works
    // from inside the other list.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), form.ListBox2->Widget());
}

} // namespace
