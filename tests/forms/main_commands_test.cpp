// The main window's commands: Start, the five sorts and their table row each, the
// busy state while a command runs, the input given meanwhile, and the Enter walk.
#include "engine/engine.h"
#include "engine/sample_lists.h"
#include "forms/MainFrm.h"

#include "form_checks.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAccessible>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace sortdemo;

namespace {

// ---------------------------------------------------------------------------
// Hooks into a running command

// A tick source that runs a check at its first reading, which a timed run takes
// right before the sort: the moment the sort command is at its longest step.
std::function<void()> atFirstTick;
std::uint32_t ticks = 0;
std::uint32_t ObservingTicks()
{
    if (auto check = std::exchange(atFirstTick, nullptr))
        check();
    return ticks += 7;
}

// A tick source that stands still: every run measures 0 ms.
std::uint32_t StoppedTicks()
{
    return 1000;
}

// A tick source that reads 1000 and then 1300: every run measures 300 ms.
std::uint32_t ThreeHundredMsTicks()
{
    static int reads = 0;
    return reads++ % 2 == 0 ? 1000 : 1300;
}

// Notes the caption each label had when it was last painted.
class PaintRecorder : public QObject {
public:
    void Watch(TLabel* label) { label->Widget()->installEventFilter(this); }
    std::string LastPainted(TLabel* label) const
    {
        const auto found = painted.find(label->Widget());
        return found == painted.end() ? "(not painted)" : found->second;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted[watched] = static_cast<QLabel*>(watched)->text().toStdString();
        return false;
    }

private:
    std::map<const QObject*, std::string> painted;
};

// Runs `check` once, when the first line is added to `list`.
void AtFirstLine(TListBox* list, std::function<void()> check)
{
    QObject::connect(
        list->Widget()->model(), &QAbstractItemModel::rowsInserted, list->Widget(), [check] { check(); },
        Qt::SingleShotConnection);
}

// ---------------------------------------------------------------------------
// The rows of the statistics table and what the window shows

// What a procedure's exchange count is, whatever the list.
enum class Exchanges { OnePerInversion, OnePerPosition, AtMostInversions };

struct Row {
    const TAlgorithm& algorithm; // its name and procedure
    TButton* TMainForm::* button;
    Exchanges exchanges_;
    TLabel* TMainForm::* exchanges;
    TLabel* TMainForm::* time;
    TLabel* TMainForm::* efficiency;
    const char* captionWhileSorting;
    const char* captionAfterSorting;
    TButton* TMainForm::* next;
};

// The engine's procedures in the window's order.
const Row Rows[] = {
    {Algorithms[0], &TMainForm::LinBtn, Exchanges::OnePerInversion, &TMainForm::StatLabel1, &TMainForm::TimeLabel1,
     &TMainForm::EffLabel1, "Liste wird mit LinearSort sortiert...",
     "S&ortierte Liste (LinearSort verwendet):", &TMainForm::RipBtn},
    {Algorithms[1], &TMainForm::RipBtn, Exchanges::OnePerInversion, &TMainForm::StatLabel2, &TMainForm::TimeLabel2,
     &TMainForm::EffLabel2, "Liste wird mit RippleSort sortiert...",
     "S&ortierte Liste (RippleSort verwendet):", &TMainForm::BubBtn},
    {Algorithms[2], &TMainForm::BubBtn, Exchanges::OnePerPosition, &TMainForm::StatLabel3, &TMainForm::TimeLabel3,
     &TMainForm::EffLabel3, "Liste wird mit BubbleSort sortiert...",
     "S&ortierte Liste (BubbleSort verwendet):", &TMainForm::QuiBtn},
    {Algorithms[3], &TMainForm::QuiBtn, Exchanges::AtMostInversions, &TMainForm::StatLabel4, &TMainForm::TimeLabel4,
     &TMainForm::EffLabel4, "Liste wird mit QuickSort sortiert...",
     "S&ortierte Liste (QuickSort verwendet):", &TMainForm::btFuzzy},
    {Algorithms[4], &TMainForm::btFuzzy, Exchanges::OnePerInversion, &TMainForm::StatLabel5, &TMainForm::TimeLabel5,
     &TMainForm::EffLabel5, "Liste wird mit FuzzySort sortiert...",
     "S&ortierte Liste (FuzzySort verwendet):", &TMainForm::StartBtn},
};

const Row& RowOf(std::string_view algorithm)
{
    for (const Row& row : Rows) {
        if (row.algorithm.Name == algorithm)
            return row;
    }
    std::abort();
}

// The three cells of a row: exchanges, time, efficiency.
std::vector<std::string> Cells(const TMainForm& form, const Row& row)
{
    return {(form.*row.exchanges)->Caption(), (form.*row.time)->Caption(), (form.*row.efficiency)->Caption()};
}

const std::vector<std::string> Unfilled = {"-", "-", "-"};

// Whether `list` shows `values` in order, one 24-character entry per value.
testing::AssertionResult Shows(const TListBox* list, const TValueList& values)
{
    if (list->Items.Count() != static_cast<int>(ListSize))
        return testing::AssertionFailure() << list->Items.Count() << " entries";
    for (std::size_t k = 1; k <= ListSize; ++k) {
        const std::string entry = list->Items[static_cast<int>(k - 1)];
        if (entry != FormatListLine(values[k]) || entry.size() != 24)
            return testing::AssertionFailure() << "entry " << k << " is \"" << entry << "\"";
    }
    return testing::AssertionSuccess();
}

// The exchanges the engine counts for `procedure` on the current test list.
std::uint32_t EngineExchanges(SortProcedure procedure)
{
    RunTimedSort(procedure);
    return SwapCount;
}

// The main window, shown and active, as right after start-up.
class MainCommands : public testing::Test {
protected:
    void SetUp() override
    {
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.Widget()));
    }

    void TearDown() override
    {
        SetTickSource(nullptr);
        atFirstTick = nullptr;
    }

    // Enter as the window system delivers it, to whichever control has the focus.
    void PressEnter() { QTest::keyClick(form.Widget()->windowHandle(), Qt::Key_Return); }

    // Whether assistive technology hears the window as busy.
    bool HeardBusy() const { return QAccessible::queryAccessibleInterface(form.Widget())->state().busy; }

    std::vector<TButton*> AllButtons() const
    {
        return {form.StartBtn,   form.LinBtn, form.LinHelpBtn, form.RipBtn,  form.RipHelpBtn, form.BubBtn,
                form.BubHelpBtn, form.QuiBtn, form.QuiHelpBtn, form.btFuzzy, form.btFuzzyHlp, form.ExitBtn};
    }

    // The idle states: all buttons enabled, the left list and its caption enabled, the
    // right ones enabled once a sort has shown its result.
    void ExpectIdle(bool sorted)
    {
        for (TButton* button : AllButtons())
            EXPECT_TRUE(button->Enabled()) << button->Caption();
        EXPECT_TRUE(form.ListBox1->Enabled());
        EXPECT_TRUE(form.List1Label->Enabled());
        EXPECT_EQ(form.ListBox2->Enabled(), sorted);
        EXPECT_EQ(form.List2Label->Enabled(), sorted);
        EXPECT_EQ(form.Cursor(), crDefault);
        EXPECT_EQ(form.Widget()->cursor().shape(), Qt::ArrowCursor);
        EXPECT_FALSE(HeardBusy());
    }

    // The busy state: nothing takes input, nothing is the default button, and the
    // wait cursor is over the window.
    void ExpectBusy()
    {
        for (TButton* button : AllButtons()) {
            EXPECT_FALSE(button->Enabled()) << button->Caption();
            EXPECT_FALSE(button->Default()) << button->Caption();
        }
        EXPECT_EQ(form.DefaultButton(), nullptr);
        EXPECT_FALSE(form.ListBox1->Enabled());
        EXPECT_FALSE(form.ListBox2->Enabled());
        EXPECT_TRUE(form.List1Label->Enabled());
        EXPECT_EQ(form.Cursor(), crHourGlass);
        EXPECT_EQ(form.Widget()->cursor().shape(), Qt::WaitCursor);
        EXPECT_TRUE(HeardBusy());
    }

    // Start, with the sorts then working on an ascending list so that they are quick.
    void StartOnAscendingList()
    {
        form.StartBtn->Click();
        UnsortedList = Ascending();
    }

    TMainForm form;
};

// ---------------------------------------------------------------------------

TEST_F(MainCommands, EnterWalksFromStartThroughTheFiveSortsBackToStart)
{
    const std::string beforeAnySort = form.List2Label->Caption();
    std::map<const Row*, std::vector<std::string>> filled;

    PressEnter();
    const TValueList firstList = UnsortedList;
    {
        SCOPED_TRACE("Start");
        ExpectIdle(false);
        EXPECT_EQ(form.DefaultButton(), form.LinBtn);
        EXPECT_EQ(QApplication::focusWidget(), form.LinBtn->Widget());
        EXPECT_EQ(form.List1Label->Caption(), "&Unsortierte Liste:");
        EXPECT_EQ(form.List2Label->Caption(), beforeAnySort);
        EXPECT_TRUE(Shows(form.ListBox1, firstList));
        EXPECT_EQ(form.ListBox2->Items.Count(), 0);
    }
    const std::uint64_t inversions = InversionCount(firstList);

    for (const Row& row : Rows) {
        SCOPED_TRACE(row.algorithm.Name);
        PressEnter();
        ExpectIdle(true);
        EXPECT_EQ(form.DefaultButton(), form.*row.next);
        EXPECT_EQ(QApplication::focusWidget(), (form.*row.next)->Widget());
        EXPECT_EQ(form.List1Label->Caption(), "&Unsortierte Liste:");
        EXPECT_EQ(form.List2Label->Caption(), row.captionAfterSorting);
        EXPECT_TRUE(Shows(form.ListBox1, firstList));
        EXPECT_TRUE(Shows(form.ListBox2, Ascending()));

        // the row just filled holds the run's texts, which the later rows do not yet have
        const std::vector<std::string> cells = Cells(form, row);
        EXPECT_EQ(cells[1], std::to_string(ElapsedMs));
        EXPECT_EQ(cells[2], EfficiencyText(SwapCount, ElapsedMs, DecimalSeparator()));
        filled[&row] = cells;
        for (const Row& other : Rows)
            EXPECT_EQ(Cells(form, other), filled.count(&other) ? filled[&other] : Unfilled) << other.algorithm.Name;

        // exchanges as the engine counts them on this list
        const std::string exchanges = cells[0];
        EXPECT_EQ(exchanges, std::to_string(EngineExchanges(row.algorithm.Procedure)));
        switch (row.exchanges_) {
        case Exchanges::OnePerInversion: EXPECT_EQ(exchanges, std::to_string(inversions)); break;
        case Exchanges::OnePerPosition: EXPECT_EQ(exchanges, std::to_string(ListSize - 1)); break;
        case Exchanges::AtMostInversions: EXPECT_LE(std::stoull(exchanges), inversions); break;
        }
    }

    PressEnter();
    SCOPED_TRACE("Start again");
    ExpectIdle(false);
    EXPECT_EQ(form.DefaultButton(), form.LinBtn);
    EXPECT_EQ(QApplication::focusWidget(), form.LinBtn->Widget());
    EXPECT_EQ(form.List2Label->Caption(), "S&ortierte Liste (FuzzySort verwendet):");
    EXPECT_FALSE(std::equal(firstList.begin(), firstList.end(), UnsortedList.begin()));
    EXPECT_TRUE(Shows(form.ListBox1, UnsortedList));
    EXPECT_EQ(form.ListBox2->Items.Count(), 0);
    for (const Row& row : Rows)
        EXPECT_EQ(Cells(form, row), Unfilled) << row.algorithm.Name;
}

TEST_F(MainCommands, ACommandMovesTheKeyboardFocusOnceStraightToTheNextDefaultButton)
{
    // each control the focus lands on is an event for a screen reader: a disabled
    // control must not pass it on to the next on the way
    std::vector<std::string> focused;
    const QMetaObject::Connection watch =
        QObject::connect(qApp, &QApplication::focusChanged, [&](QWidget*, QWidget* now) {
            const auto* button = qobject_cast<QPushButton*>(now);
            if (now)
                focused.push_back(button ? button->text().toStdString() : now->metaObject()->className());
        });
    PressEnter();
    EXPECT_EQ(focused, std::vector<std::string>{"&LinearSort >"}) << "Start";
    focused.clear();
    PressEnter();
    EXPECT_EQ(focused, std::vector<std::string>{"&RippleSort >"}) << "LinearSort";
    QObject::disconnect(watch);
}

TEST_F(MainCommands, EachSortIsBusyWhileItRunsWithItsCaptionAndRowPaintedAtOnce)
{
    PaintRecorder paints;
    for (TLabel* label : {form.List1Label, form.List2Label})
        paints.Watch(label);
    for (const Row& row : Rows) {
        for (auto cell : {row.exchanges, row.time, row.efficiency})
            paints.Watch(form.*cell);
    }
    SetTickSource(ObservingTicks);
    StartOnAscendingList();

    for (const Row& row : Rows) {
        SCOPED_TRACE(row.algorithm.Name);
        bool sorting = false;
        atFirstTick = [&] {
            sorting = true;
            ExpectBusy();
            EXPECT_TRUE(form.List2Label->Enabled());
            EXPECT_EQ(form.List2Label->Caption(), row.captionWhileSorting);
            EXPECT_EQ(paints.LastPainted(form.List2Label), row.captionWhileSorting);
            for (auto cell : {row.exchanges, row.time, row.efficiency}) {
                EXPECT_EQ((form.*cell)->Caption(), "Wird sortiert");
                EXPECT_EQ(paints.LastPainted(form.*cell), "Wird sortiert");
            }
        };
        bool showing = false;
        AtFirstLine(form.ListBox2, [&] {
            showing = true;
            ExpectBusy();
            EXPECT_EQ(paints.LastPainted(form.List2Label), "Sortierte Liste wird erstellt...");
            // the run's texts are in place, to be painted with the rest at the end
            EXPECT_EQ(Cells(form, row)[1], "7");
            // on an ascending list only a procedure that exchanges at every position exchanges at all
            EXPECT_EQ(Cells(form, row)[0], row.exchanges_ == Exchanges::OnePerPosition ? "9999" : "0");
        });

        (form.*row.button)->Click();

        EXPECT_TRUE(sorting);
        EXPECT_TRUE(showing);
        ExpectIdle(true);
        EXPECT_EQ(form.DefaultButton(), form.*row.next);
    }
}

TEST_F(MainCommands, StartIsBusyWhileItBuildsTheListAndKeepsTheLastSortCaptionDisabled)
{
    PaintRecorder paints;
    paints.Watch(form.List1Label);
    StartOnAscendingList();
    form.btFuzzy->Click();
    form.QuiBtn->Click();

    bool filling = false;
    AtFirstLine(form.ListBox1, [&] {
        filling = true;
        ExpectBusy();
        EXPECT_EQ(form.List1Label->Caption(), "Unsortierte Liste wird erstellt...");
        EXPECT_EQ(paints.LastPainted(form.List1Label), "Unsortierte Liste wird erstellt...");
        EXPECT_FALSE(form.List2Label->Enabled());
        EXPECT_EQ(form.List2Label->Caption(), "S&ortierte Liste (QuickSort verwendet):");
        EXPECT_EQ(form.ListBox2->Items.Count(), 0);
        for (const Row& row : Rows)
            EXPECT_EQ(Cells(form, row), Unfilled) << row.algorithm.Name;
    });
    form.StartBtn->Click();

    EXPECT_TRUE(filling);
    ExpectIdle(false);
    EXPECT_EQ(form.DefaultButton(), form.LinBtn);
    EXPECT_EQ(form.List1Label->Caption(), "&Unsortierte Liste:");
    EXPECT_EQ(paints.LastPainted(form.List1Label), "&Unsortierte Liste:");
    EXPECT_EQ(form.List2Label->Caption(), "S&ortierte Liste (QuickSort verwendet):");
}

TEST_F(MainCommands, RowsStayFilledOnTheSameListAndASecondRunCountsTheSame)
{
    form.StartBtn->Click();
    form.BubBtn->Click();
    form.QuiBtn->Click();
    const std::vector<std::string> bubble = Cells(form, RowOf("BubbleSort"));
    const std::string quick = Cells(form, RowOf("QuickSort"))[0];

    // out of the walk's order, and the same sort again: a fresh copy of the same list
    form.QuiBtn->Click();
    EXPECT_EQ(Cells(form, RowOf("QuickSort"))[0], quick);
    EXPECT_EQ(Cells(form, RowOf("BubbleSort")), bubble);
    EXPECT_EQ(form.DefaultButton(), form.btFuzzy);
    for (const char* unrun : {"LinearSort", "RippleSort", "FuzzySort"})
        EXPECT_EQ(Cells(form, RowOf(unrun)), Unfilled) << unrun;
}

TEST_F(MainCommands, TheRowShowsTheMeasuredTimeAndFehlerWhenTheRunTookNoMillisecond)
{
    struct Case {
        const char* name;
        TickSource ticks;
        const char* time;
        const char* efficiency;
    };
    const Case cases[] = {
        {"0 ms", StoppedTicks, "0", "Fehler"},
        // 9999 exchanges in 300 ms, written with the German decimal comma
        {"300 ms", ThreeHundredMsTicks, "300", "33,33"},
    };
    const ScopedLocale german("de_DE");
    StartOnAscendingList();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetTickSource(c.ticks);
        form.BubBtn->Click();
        EXPECT_EQ(Cells(form, RowOf("BubbleSort")), (std::vector<std::string>{"9999", c.time, c.efficiency}));
    }
}

TEST_F(MainCommands, ClicksAndKeysGivenDuringACommandAreDiscarded)
{
    // what an impatient user does during a sort: Enter, which would click the next
    // default button, and a click on Start, both queued until the command ends
    QWidget* client = form.Widget();
    QWindow* window = client->windowHandle();
    const auto giveEnter = [window] {
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            QCoreApplication::postEvent(window, new QKeyEvent(type, Qt::Key_Return, Qt::NoModifier, "\r"));
    };
    const auto clickStart = [this, client, window] {
        const QPointF start = form.StartBtn->Widget()->geometry().center();
        const QPointF global = client->mapToGlobal(start);
        QCoreApplication::postEvent(window, new QMouseEvent(QEvent::MouseButtonPress, start, global, Qt::LeftButton,
                                                            Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(window, new QMouseEvent(QEvent::MouseButtonRelease, start, global, Qt::LeftButton,
                                                            Qt::NoButton, Qt::NoModifier));
    };
    SetTickSource(ObservingTicks);
    StartOnAscendingList();
    const TValueList list = UnsortedList;

    atFirstTick = [&] {
        giveEnter();
        clickStart();
    };
    form.BubBtn->Click();
    QCoreApplication::processEvents();

    EXPECT_EQ(form.DefaultButton(), form.QuiBtn);
    EXPECT_EQ(Cells(form, RowOf("QuickSort")), Unfilled);
    EXPECT_TRUE(std::equal(list.begin(), list.end(), UnsortedList.begin())) << "Start drew a new list";

    // the same input given while the window is idle runs QuickSort, and then Start
    giveEnter();
    QCoreApplication::processEvents();
    EXPECT_EQ(Cells(form, RowOf("QuickSort"))[0], "0");
    clickStart();
    QCoreApplication::processEvents();
    EXPECT_FALSE(std::equal(list.begin(), list.end(), UnsortedList.begin()));
    EXPECT_EQ(form.DefaultButton(), form.LinBtn);
    EXPECT_EQ(form.List2Label->Caption(), "S&ortierte Liste (QuickSort verwendet):");
}

} // namespace
