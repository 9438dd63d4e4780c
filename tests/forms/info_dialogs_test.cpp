// The five algorithm info dialogs: caption, size and border, every control in
// creation order, the formula signs in the blanks left for them, and the "?"
// buttons of the main window that open them modally.
#include "forms/BubInfo.h"
#include "forms/FuzzInfo.h"
#include "forms/LinInfo.h"
#include "forms/MainFrm.h"
#include "forms/QuiInfo.h"
#include "forms/RipInfo.h"

#include "form_checks.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <iosfwd>
#include <memory>
#include <ranges>
#include <string>
#include <vector>

namespace {

// Line and Sign are both labels on the form. They are kept apart because a line is compared in its
// own font and must fit its bounds, while a sign is compared in the Symbol face and judged by the
// pixels it paints.
enum class Kind { Line, Sign, Separator, Button };
// A control has one style, so the table can describe a bold or a wrapped label but not one that is
// both.
enum class Style { Plain, Wrapped, Bold };

// One control as the layout states it. A line of text fits its size to the text
// and keeps its left edge; wrapped, it keeps its width and takes its lines' height.
// A sign is placed where it sits in the blank of its formula line.
struct Control {
    // The name identifies the table entry in failure traces and for Find. It is not compared with
    // the widget, so a wrong name here does not fail by itself.
    const char* name;
    Kind kind;
    // Given as left, top, width and height in the dialog's client coordinates. Separators and
    // buttons must match it exactly; lines and signs have looser rules, depending on the fonts in
    // use.
    QRect bounds;
    // Stays empty for separators, whose text is not compared.
    const char* text = "";
    Style style = Style::Plain;
};

// A formula line and the text it shows with its signs in place.
struct Formula {
    // Must equal the name of a Line control in the same dialog, since Find looks it up there and
    // the result is cast to a label.
    const char* line;
    // The expected text after each blank holding a sign has been replaced by one space, the sign
    // and one space, so "A(n)   n²" with its three spaces reads "A(n) ∼ n²".
    const char* reading;
};

// One row drives a whole set of tests: a dialog added to the table is created, measured and
// checked without further code.
struct Dialog {
    const char* className;
    // A factory rather than a form, because the table is built as a global before the tests run,
    // and each test needs a form of its own.
    std::function<std::unique_ptr<TInfoForm>()> create;
    const char* caption;
    QSize size; // the client area; the outer size of a sizeable dialog
    bool sizeable;
    // Position i is compared with the i-th child widget, so inserting or swapping an entry shifts
    // the comparison for those after it.
    std::vector<Control> controls; // in creation order
    std::vector<Formula> formulas;
};

// GoogleTest finds this overload through the argument's namespace and uses it to print the
// parameter. It has to stay in the same namespace as Dialog; without it the parameter would be
// shown as raw bytes.
void PrintTo(const Dialog& dialog, std::ostream* out)
{
    *out << dialog.className;
}

// Gives the different form classes one common signature, so that they fit the create field of the
// table.
template <class T>
std::unique_ptr<TInfoForm> Create()
{
    // The return converts to a pointer to TInfoForm, which compiles only for a T derived from it.
    return std::make_unique<T>();
}

// The run of four spaces before N is the blank for the sign. The formula test recognises a blank
// by two or more spaces in a row, so the number of spaces matters both to the layout and to the
// test.
const char* const PerElement = "n - Anzahl der zu sortierenden Elemente, n    N";
const char* const PerElementReads = "n - Anzahl der zu sortierenden Elemente, n ∈ N";
const char* const Effort = "A(n) - Anzahl der Vergleiche, Aufwand";
const char* const Quadratic = "A(n)   n²";
const char* const QuadraticReads = "A(n) ∼ n²";
const char* const RepeatedForAll = "Dieser Vorgang wird für alle Werte ausschließlich des letzten Wertes wiederholt.";

// Label numbers do not follow creation order. In TBubbleForm, for example, Label4 and Label2 come
// after both bevels and Label8, and the entries must keep that sequence.
const Dialog Dialogs[] = {
    {"TLinearForm",
     Create<TLinearForm>,
     "Sortieren durch Auswahl (MinimumSort/LinearSort)",
     {361, 184},
     false,
     {
         {"Label1",
          Kind::Line,
          {8, 8, 339, 39},
          "Beginnend mit dem ersten Wert wird geprüft, ob der nachfolgende Wert kleiner/größer als der aktuelle Wert "
          "ist und die Positionen werden gegebenenfalls getauscht.",
          Style::Wrapped},
         {"Label2",
          Kind::Line,
          {8, 56, 336, 13},
          "Dies wird so oft wiederholt, bis alle Werte an der richtigen Stelle stehen."},
         {"Label3", Kind::Line, {8, 88, 47, 13}, Quadratic, Style::Bold},
         {"Label4", Kind::Line, {8, 104, 219, 13}, PerElement},
         {"Label5", Kind::Line, {8, 120, 179, 13}, Effort},
         {"Label6", Kind::Sign, {32, 88, 9, 16}, "∼", Style::Bold},
         {"Bevel1", Kind::Separator, {0, 72, 361, 9}},
         {"Bevel2", Kind::Separator, {0, 136, 361, 9}},
         {"Label7", Kind::Sign, {209, 102, 10, 16}, "∈"},
         {"CloseBtn", Kind::Button, {136, 152, 89, 25}, "Schließen"},
     },
     {{"Label3", QuadraticReads}, {"Label4", PerElementReads}}},

    {"TRippleForm",
     Create<TRippleForm>,
     "Sortieren durch Austausch (RippleSort)",
     {393, 183},
     false,
     {
         {"Label1",
          Kind::Line,
          {8, 8, 352, 39},
          "Beginnend mit dem ersten Wert wird geprüft, ob alle nachfolgenden Werte kleiner/größer als der aktuelle "
          "Wert sind und die Positionen werden gegebenenfalls getauscht.",
          Style::Wrapped},
         {"Label2", Kind::Line, {8, 56, 375, 13}, RepeatedForAll},
         {"Label4", Kind::Line, {8, 88, 47, 13}, Quadratic, Style::Bold},
         {"Label5", Kind::Line, {8, 104, 219, 13}, PerElement},
         {"Label6", Kind::Line, {8, 120, 179, 13}, Effort},
         {"Label7", Kind::Sign, {32, 88, 9, 16}, "∼", Style::Bold},
         {"Bevel1", Kind::Separator, {0, 72, 393, 9}},
         {"Bevel2", Kind::Separator, {0, 136, 393, 9}},
         {"Label8", Kind::Sign, {209, 102, 10, 16}, "∈"},
         {"CloseBtn", Kind::Button, {152, 152, 89, 25}, "Schließen"},
     },
     {{"Label4", QuadraticReads}, {"Label5", PerElementReads}}},

    {"TBubbleForm",
     Create<TBubbleForm>,
     "Sortieren durch Auswahl und Austausch (BubbleSort)",
     {393, 167},
     false,
     {
         {"Label1",
          Kind::Line,
          {8, 8, 372, 26},
          "Beginnend mit dem ersten Wert wird geprüft, welcher der kleinste/größte der nachfolgenden Werte ist und "
          "die Positionen werden gegebenenfalls getauscht.",
          Style::Wrapped},
         {"Label5", Kind::Line, {8, 88, 219, 13}, PerElement},
         {"Label6", Kind::Line, {8, 104, 179, 13}, Effort},
         {"Bevel1", Kind::Separator, {0, 56, 393, 9}},
         {"Bevel2", Kind::Separator, {0, 120, 393, 9}},
         {"Label8", Kind::Sign, {209, 86, 10, 16}, "∈"},
         {"Label4", Kind::Line, {8, 72, 47, 13}, Quadratic, Style::Bold},
         {"Label7", Kind::Sign, {32, 72, 9, 16}, "∼", Style::Bold},
         {"Label2", Kind::Line, {8, 40, 375, 13}, RepeatedForAll},
         {"CloseBtn", Kind::Button, {152, 136, 89, 25}, "Schließen"},
     },
     {{"Label4", QuadraticReads}, {"Label5", PerElementReads}}},

    {"TQuickForm",
     Create<TQuickForm>,
     "Schnelles Sortieren (QuickSort/ShellSort)",
     {377, 200},
     false,
     {
         {"Label1",
          Kind::Line,
          {8, 8, 359, 39},
          "Irgendein Element wird als \"Trennelement\" T genommen, und alle anderen Elemente werden davor (wenn ihre "
          "Werte kleiner/größer als oder gleich dem Wert von T sind) bzw. dahinter angeordnet.",
          Style::Wrapped},
         {"Label5", Kind::Line, {8, 120, 219, 13}, PerElement},
         {"Label6", Kind::Line, {8, 136, 179, 13}, Effort},
         {"Bevel1", Kind::Separator, {0, 88, 377, 9}},
         {"Bevel2", Kind::Separator, {0, 152, 377, 9}},
         {"Label8", Kind::Sign, {209, 118, 10, 16}, "∈"},
         {"Label4", Kind::Line, {8, 104, 72, 13}, "A(n)   n  lg n", Style::Bold},
         {"Label7", Kind::Sign, {32, 104, 9, 16}, "∼", Style::Bold},
         {"Label3", Kind::Sign, {52, 103, 5, 16}, "⋅", Style::Bold},
         {"Label2",
          Kind::Line,
          {8, 56, 346, 26},
          "Mit den jeweils entstehenden Teilmengen wird ebenfalls so verfahren, bis alle Werte an der richtigen "
          "Stelle stehen.",
          Style::Wrapped},
         {"CloseBtn", Kind::Button, {144, 168, 89, 25}, "Schließen"},
     },
     {{"Label4", "A(n) ∼ n ⋅ lg n"}, {"Label5", PerElementReads}}},

    {"TfmFuzzy",
     Create<TfmFuzzy>,
     "Intelligentes Sortieren (FuzzySort)",
     {385, 210},
     true,
     {
         {"Label1",
          Kind::Line,
          {8, 8, 359, 39},
          "Beginnend mit dem ersten Wert wird geprüft, ob der vorhergehende und der nachfolgende Werte kleiner/größer "
          "als der aktuelle Wert sind und die Positionen werden gegebenenfalls getauscht.",
          Style::Wrapped},
         {"Bevel2", Kind::Separator, {0, 136, 377, 9}},
         {"Label2", Kind::Line, {8, 56, 324, 26}, RepeatedForAll, Style::Wrapped},
         {"Label3",
          Kind::Line,
          {8, 104, 361, 26},
          "FuzzySort ist nur dann schneller als QuickSort, wenn eine bereits minimal sortierte Liste erneut sortiert "
          "werden soll (z.B. neuer Listeneintrag).",
          Style::Wrapped},
         {"Bevel1", Kind::Separator, {0, 88, 377, 9}},
         {"CloseBtn", Kind::Button, {144, 152, 89, 25}, "Schließen"},
     },
     {}},
};

// The controls of `form` in the order they were created, which is the order they are drawn in.
std::vector<QWidget*> ControlsOf(const TForm& form)
{
    // Qt appends a new child to its parent's list, which gives creation order. Raising or lowering
    // a widget would reorder that list and break the match with the table.
    std::vector<QWidget*> controls;
    for (QObject* child : form.Widget()->children()) {
        // The cast drops children that are not widgets, and isWindow drops child widgets that are
        // windows of their own, so that neither shifts the index of the controls.
        if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow())
            controls.push_back(widget);
    }
    return controls;
}

// Folds the table's four kinds into three control kinds, with Line and Sign both becoming a label.
ControlKind KindOf(Kind kind)
{
    switch (kind) {
    case Kind::Line:
    case Kind::Sign: return ControlKind::Label;
    case Kind::Separator: return ControlKind::Bevel;
    case Kind::Button: return ControlKind::Button;
    }
    // Not reached for the four enumerators, which each return above; it gives the function a
    // result for any other value.
    return ControlKind::Label;
}

// Yields UTF-8, which is what the umlauts and signs in the table are compared as. A widget that is
// neither label nor push button gives an empty string.
std::string TextOf(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text().toStdString();
    if (const auto* button = qobject_cast<const QPushButton*>(widget))
        return button->text().toStdString();
    return {};
}

// One dialog of the table, created and shown (not modally).
class InfoDialog : public ::testing::TestWithParam<Dialog> {
protected:
    // A fatal failure here keeps the test body from running, so the tests can rely on an exposed
    // window and on as many widgets as table entries.
    void SetUp() override
    {
        form = GetParam().create();
        form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form->Widget()));
        controls = ControlsOf(*form);
        // This equality is what lets the tests use one index for both the widgets and the table
        // without a bounds check.
        ASSERT_EQ(controls.size(), GetParam().controls.size());
    }

    // Searches the table and returns the widget at the same index. A missing name is recorded as a
    // non-fatal failure and gives null, so the caller has to test the pointer before using it.
    QWidget* Find(const char* name) const
    {
        for (std::size_t i = 0; i < controls.size(); ++i) {
            if (std::string(GetParam().controls[i].name) == name)
                return controls[i];
        }
        ADD_FAILURE() << "no control " << name;
        return nullptr;
    }

    std::unique_ptr<TInfoForm> form;
    // Borrowed pointers: the widgets belong to the form and are valid only as long as it lives.
    std::vector<QWidget*> controls;
};

TEST_P(InfoDialog, HasItsClassCaptionSizeAndBorder)
{
    const Dialog& dialog = GetParam();
    const QDialog* window = form->Widget();
    EXPECT_EQ(form->Caption(), dialog.caption);
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    // The two sorts of dialog are measured differently. A sizeable one is compared with its frame
    // included, a fixed one by its client area alone.
    if (dialog.sizeable) {
        // stores no position: the "?" command centres it
        EXPECT_EQ(window->frameGeometry().size(), dialog.size);
        // Equal minimum and maximum sizes are how a fixed window shows itself in Qt, so a sizeable
        // one must have them different.
        EXPECT_NE(window->minimumSize(), window->maximumSize());
        EXPECT_TRUE(flags.testFlag(Qt::WindowContextHelpButtonHint));
    } else {
        EXPECT_EQ(window->size(), dialog.size);
        EXPECT_EQ(window->minimumSize(), window->maximumSize());
        EXPECT_TRUE(IsCentredOnScreen(*form));
    }
}

TEST_P(InfoDialog, EveryControlHasItsKindPlaceTextAndFontInCreationOrder)
{
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control& expected = GetParam().controls[i];
        QWidget* widget = controls[i];
        SCOPED_TRACE(expected.name);
        // Fatal on purpose: the static casts to QLabel below are valid only once the widget is
        // known to be a label.
        ASSERT_TRUE(IsOfKind(widget, KindOf(expected.kind)));
        const QRect actual = widget->geometry();
        switch (expected.kind) {
        case Kind::Line: {
            const auto* label = static_cast<QLabel*>(widget);
            EXPECT_EQ(TextOf(label), expected.text);
            EXPECT_EQ(label->wordWrap(), expected.style == Style::Wrapped);
            EXPECT_TRUE(IsDrawnIn(label, TFont{.Bold = expected.style == Style::Bold}));
            EXPECT_EQ(actual.topLeft(), expected.bounds.topLeft());
            EXPECT_EQ(actual.height(), expected.bounds.height()); // as many lines as laid out
            // a wrapped line keeps its stored width; a single line fitted to its text is as
            // wide as stored in the faces of its metrics, and no wider in the stand-ins
            if (label->wordWrap() || MetricFacesInUse())
                EXPECT_EQ(actual.width(), expected.bounds.width());
            else
                EXPECT_LE(actual.width(), expected.bounds.width());
            break;
        }
        case Kind::Sign: {
            const auto* label = static_cast<QLabel*>(widget);
            EXPECT_EQ(TextOf(label), expected.text);
            EXPECT_TRUE(
                IsDrawnIn(label, TFont{.Name = "Symbol", .Height = -13, .Bold = expected.style == Style::Bold}));
            // The size is compared in any face, while the position is compared only where the text
            // widths are those the layout was measured with.
            EXPECT_EQ(actual.size(), expected.bounds.size());
            // the narrower stand-in faces move some blanks, and the signs with them; that
            // they sit in their blanks is checked by their pixels
            if (MetricFacesInUse()) {
                EXPECT_EQ(actual.topLeft(), expected.bounds.topLeft());
            }
            break;
        }
        case Kind::Separator: EXPECT_EQ(actual, expected.bounds); break;
        case Kind::Button:
            EXPECT_EQ(TextOf(widget), expected.text);
            EXPECT_EQ(actual, expected.bounds);
            // Ties the button found by position to the form's CloseBtn member, through which the
            // modal tests later close the dialog.
            EXPECT_EQ(widget, form->CloseBtn->Widget());
            break;
        }
    }
}

TEST_P(InfoDialog, NoTextIsClippedAndNoControlsOverlap)
{
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control& control = GetParam().controls[i];
        SCOPED_TRACE(control.name);
        const QRect bounds = controls[i]->geometry();
        EXPECT_TRUE(form->Widget()->rect().contains(bounds)) << "reaches " << bounds.right() << "," << bounds.bottom();
        // a sign's advance in the Symbol face is a fraction of a pixel wider than the whole
        // pixels the layouts measured (∼ 9.1 in a blank of 9); that it fits its blank is
        // checked by its pixels
        if (control.kind != Kind::Sign) {
            EXPECT_TRUE(TextFits(controls[i]));
        }
        // signs are drawn over their lines on purpose; where they sit is checked by their pixels
        for (std::size_t j = 0; j < controls.size(); ++j) {
            // Each pair is visited in both directions, so an overlap is reported twice, once under
            // each control's name. Rectangles that merely touch share no pixel and do not count as
            // intersecting.
            const Control& other = GetParam().controls[j];
            if (j != i && control.kind != Kind::Sign && other.kind != Kind::Sign) {
                EXPECT_FALSE(bounds.intersects(controls[j]->geometry())) << "overlaps " << other.name;
            }
        }
    }
}

// Whether any pixel of `picture` in the columns `left` to `right` and the rows of
// `rows` differs from `background`.
bool HasInk(const QImage& picture, QRgb background, int left, int right, const QRect& rows)
{
    // Columns are clamped to the picture, since a caller may ask for one column beyond either
    // edge. Rows are not clamped, so they have to lie inside the picture. An empty range gives
    // false.
    for (int x = std::max(left, 0); x <= std::min(right, picture.width() - 1); ++x) {
        for (int y = rows.top(); y <= rows.bottom(); ++y) {
            if (picture.pixel(x, y) != background)
                return true;
        }
    }
    return false;
}

// Works by difference: the dialog is pictured once with its signs hidden and then with one sign
// shown at a time, and the pixels that change are that sign's ink. Its ink is then placed in a
// blank of the formula line, and the line is rebuilt as a reader would see it. A dialog without
// signs or formulas passes with nothing placed.
TEST_P(InfoDialog, FormulaSignsSitInTheBlanksLeftForThemAndTouchNoLetter)
{
    std::vector<QLabel*> signs;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (GetParam().controls[i].kind == Kind::Sign)
            signs.push_back(static_cast<QLabel*>(controls[i]));
    }
    // Must happen before the reference picture is taken, or a sign's own pixels would already be
    // in it and would show no difference.
    for (QLabel* sign : signs)
        sign->hide();
    const QImage withoutSigns = form->Widget()->grab().toImage();
    // Any pixel that is not exactly this window colour counts as ink, including the blended edges
    // of smoothed letters.
    const QRgb background = form->Widget()->palette().color(QPalette::Window).rgb();

    std::vector<QLabel*> placed;
    for (const Formula& formula : GetParam().formulas) {
        SCOPED_TRACE(formula.line);
        const auto* line = static_cast<QLabel*>(Find(formula.line));
        ASSERT_NE(line, nullptr);
        const QRect lineRect = line->geometry();
        const QFontMetrics metrics(line->font());
        // A working copy of the line's text. It is changed only after the blanks have been
        // measured, because their positions are offsets into the unchanged text.
        QString reading = line->text();

        // the blanks: runs of two or more spaces, each with the sign found in it
        struct Blank {
            qsizetype start;
            // Counted in characters, while left and right are pixel columns of the dialog, both
            // inclusive.
            qsizetype length;
            int left;
            int right;
            QString sign;
        };
        std::vector<Blank> blanks;
        // For "A(n)   n  lg n" this finds a blank at index 4 with length 3 and another at index 8
        // with length 2. The single space between "lg" and "n" is no blank.
        for (qsizetype start = reading.indexOf("  "); start >= 0; start = reading.indexOf("  ", start)) {
            qsizetype end = start;
            while (end < reading.size() && reading[end] == ' ')
                ++end;
            blanks.push_back({start,
                              end - start,
                              lineRect.left() + metrics.horizontalAdvance(reading.left(start)),
                              lineRect.left() + metrics.horizontalAdvance(reading.left(end)) - 1,
                              {}});
            // Continues behind the whole run, so a run of four spaces counts as one blank and not
            // as several.
            start = end;
        }

        // Each sign is tried against each formula line, and those whose ink lies at another height
        // are skipped below.
        for (QLabel* sign : signs) {
            sign->show();
            const QImage withSign = form->Widget()->grab().toImage();
            sign->hide();
            QRect ink;
            bool coversText = false;
            for (int y = 0; y < withSign.height(); ++y) {
                for (int x = 0; x < withSign.width(); ++x) {
                    if (withSign.pixel(x, y) != withoutSigns.pixel(x, y)) {
                        // Starts from a null rectangle, which a union ignores, so the result is
                        // the smallest rectangle around the changed pixels.
                        ink |= QRect(x, y, 1, 1);
                        // A changed pixel that was not background before means that the sign is
                        // painted over a letter.
                        coversText |= withoutSigns.pixel(x, y) != background;
                    }
                }
            }
            // Fatal because the centre of an empty rectangle would say nothing about which line
            // the sign belongs to.
            ASSERT_FALSE(ink.isEmpty()) << sign->text().toStdString() << " draws nothing";
            // Only the height is really tested, as the line's own left edge always lies within it.
            // In TLinearForm, Label3 covers rows 88 to 100 and Label4 rows 104 to 116, so a sign
            // centred between 88 and 100 belongs to Label3.
            if (!lineRect.contains(lineRect.left(), ink.center().y()))
                continue; // a sign of another line
            SCOPED_TRACE(sign->text().toStdString());
            placed.push_back(sign);
            EXPECT_GE(ink.top(), lineRect.top());
            EXPECT_LE(ink.bottom(), lineRect.bottom());
            EXPECT_FALSE(coversText);
            // a clear column between the sign and the letters on either side
            EXPECT_FALSE(HasInk(withoutSigns, background, ink.left() - 1, ink.right() + 1, lineRect))
                << "ink in columns " << ink.left() - 1 << " to " << ink.right() + 1;
            bool inBlank = false;
            for (Blank& blank : blanks) {
                if (ink.left() >= blank.left && ink.right() <= blank.right) {
                    EXPECT_TRUE(blank.sign.isEmpty()) << "two signs in one blank";
                    blank.sign = sign->text();
                    inBlank = true;
                }
            }
            EXPECT_TRUE(inBlank) << "ink in columns " << ink.left() << " to " << ink.right();
        }

        // Back to front, because a replacement can change the length of the text. In "A(n)   n  lg
        // n" the blank at 8 grows from two characters to three, which leaves the start of the
        // blank at 4 valid.
        for (const Blank& blank : std::views::reverse(blanks)) {
            // A blank that received no sign keeps its spaces, so the comparison with the expected
            // reading fails.
            if (!blank.sign.isEmpty())
                reading.replace(blank.start, blank.length, " " + blank.sign + " ");
        }
        EXPECT_EQ(reading.toStdString(), formula.reading);
    }
    // Catches signs that the loops skipped for each line: they would otherwise go unnoticed, since
    // skipping is not a failure.
    EXPECT_EQ(placed.size(), signs.size()) << "a sign off every formula line";
}

// The class name becomes the last part of the test name, so it has to be unique in the table and
// made of characters GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(Dialogs, InfoDialog, testing::ValuesIn(Dialogs),
                         [](const testing::TestParamInfo<Dialog>& info) { return info.param.className; });

// A "?" button of the main window and the dialog it opens.
struct HelpButton {
    const char* name;
    // A pointer to member, because the main window is created anew for each test and the table
    // exists before any of them.
    TButton* TMainForm::* button;
    // A function instead of a stored pointer, so that the global is read when the test runs. At
    // the time the table is built, the fixture has not yet created the dialogs.
    TInfoForm* (*dialog)();
};

void PrintTo(const HelpButton& help, std::ostream* out)
{
    *out << help.name;
}

const HelpButton HelpButtons[] = {
    {"LinHelpBtn", &TMainForm::LinHelpBtn, []() -> TInfoForm* { return LinearForm; }},
    {"RipHelpBtn", &TMainForm::RipHelpBtn, []() -> TInfoForm* { return RippleForm; }},
    {"BubHelpBtn", &TMainForm::BubHelpBtn, []() -> TInfoForm* { return BubbleForm; }},
    {"QuiHelpBtn", &TMainForm::QuiHelpBtn, []() -> TInfoForm* { return QuickForm; }},
    {"btFuzzyHlp", &TMainForm::btFuzzyHlp, []() -> TInfoForm* { return fmFuzzy; }},
};

// The main window, shown and idle before the first Start, and the five dialogs
// created after it, as at start-up.
class MainWindowWithDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Calls the member template below, which hides the function of the same name at namespace
        // level. T is deduced from the type of the global.
        Create(LinearForm);
        Create(RippleForm);
        Create(BubbleForm);
        Create(QuickForm);
        Create(fmFuzzy);
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.Widget()));
    }

    // Deletes the dialogs and then resets the globals, so that no later test finds a pointer to a
    // destroyed form. It also runs when SetUp failed.
    void TearDown() override
    {
        dialogs.clear();
        LinearForm = nullptr;
        RippleForm = nullptr;
        BubbleForm = nullptr;
        QuickForm = nullptr;
        fmFuzzy = nullptr;
    }

    template <class T>
    void Create(T*& instance)
    {
        // The global receives the address for the window's commands to use, while the vector holds
        // the ownership.
        instance = new T;
        dialogs.emplace_back(instance);
    }

    TMainForm form;
    // Emptied in TearDown, so the dialogs are gone before the main window is destroyed.
    std::vector<std::unique_ptr<TInfoForm>> dialogs;
};

// The base is a plain fixture so that TEST_F can use it too; the parameter is added only here.
class HelpCommand : public MainWindowWithDialogs, public ::testing::WithParamInterface<HelpButton> {};

// The "?" click blocks while its dialog is open, so the checks on the open dialog run from a timer
// started beforehand. The second showing proves that closing leaves the dialog ready to be opened
// again.
TEST_P(HelpCommand, OpensItsDialogCentredAndModalUntilEnterClosesItAgainAndAgain)
{
    TInfoForm* dialog = GetParam().dialog();
    TButton* help = form.*GetParam().button;
    dialog->Widget()->move(0, 0); // fmFuzzy stores no position: the command centres it
    // Watches Start for the whole test; the zero expected at the end shows that the open dialog
    // kept the click from the main window.
    QSignalSpy startClicks(form.StartBtn->Widget(), &QPushButton::clicked);
    help->Widget()->setFocus(); // as Tab or a click leaves it

    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(testing::Message() << "showing " << showing);
        // Without this flag a dialog that did not open would pass unnoticed, because the checks
        // inside the callback would simply not run.
        bool opened = false;
        QTimer whileOpen; // dies with this pass, so it never fires into a later one
        whileOpen.setSingleShot(true);
        QObject::connect(&whileOpen, &QTimer::timeout, [&] {
            opened = true;
            EXPECT_EQ(QApplication::activeModalWidget(), dialog->Widget());
            EXPECT_TRUE(IsCentredOnScreen(*dialog));
            EXPECT_EQ(dialog->DefaultButton(), dialog->CloseBtn);
            EXPECT_EQ(dialog->Widget()->focusWidget(), dialog->CloseBtn->Widget());
            ClickThroughTheWindowSystem(form.StartBtn);
            QTest::keyClick(dialog->CloseBtn->Widget(), Qt::Key_Return);
            // If Enter did not close the dialog, the call to Click below would not return, so it
            // is closed here and the test fails instead of hanging.
            if (QWidget* stillOpen = QApplication::activeModalWidget()) {
                ADD_FAILURE() << "Enter left a dialog open";
                stillOpen->close();
            }
        });
        // With an interval of 0 the timer fires as soon as events are processed, which happens in
        // the dialog's modal loop.
        whileOpen.start(0);
        help->Click(); // returns once the dialog is closed
        EXPECT_TRUE(opened);
        EXPECT_FALSE(dialog->Visible());
        // back where the user left it, so that Enter or Space opens it again
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == help->Widget(); }, 1000));
    }
    EXPECT_EQ(startClicks.count(), 0);
}

// Two showings of the same form: the first records the stored size and enlarges the window, the
// second must find it enlarged, at 425 by 240.
TEST_F(MainWindowWithDialogs, FuzzyDialogKeepsTheSizeTheUserGaveItFromOneShowingToTheNext)
{
    QSize shown[2];
    for (QSize& size : shown) {
        // Queued before the click, since Click returns only after the callback has closed the
        // dialog. That also keeps the captured reference to this pass's array element valid.
        QTimer::singleShot(0, [&] {
            QDialog* window = fmFuzzy->Widget();
            // Taken before the resize, so each entry holds the size at which the dialog opened.
            size = window->frameGeometry().size();
            // Changes the client size, and the outer size grows by the same 40 and 30 because the
            // frame keeps its width.
            window->resize(window->size() + QSize(40, 30)); // as the user drags its frame
            fmFuzzy->CloseBtn->Click();
        });
        form.btFuzzyHlp->Click();
    }
    EXPECT_EQ(shown[0], QSize(385, 210)); // the stored outer size, the first time
    EXPECT_EQ(shown[1], shown[0] + QSize(40, 30));
}

// The button's name ends up in the test name, so a failure shows at once which "?" button is
// concerned.
INSTANTIATE_TEST_SUITE_P(MainWindow, HelpCommand, testing::ValuesIn(HelpButtons),
                         [](const testing::TestParamInfo<HelpButton>& info) { return info.param.name; });

} // namespace
