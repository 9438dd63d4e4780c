// What a screen reader finds in the windows: a named main window and named dialogs,
// every text as static text or as a cell of the statistics table, the lists named by
// their captions, the "?" buttons by what they explain, the table's figures with the
// headings of their column and row, formula lines in words.
#include "forms/BubInfo.h"
#include "forms/LinInfo.h"
#include "forms/MainFrm.h"
#include "forms/QuiInfo.h"
#include "forms/RipInfo.h"

#include "form_checks.h"

#include <gtest/gtest.h>

#include <QAccessible>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

struct Readable {
    QAccessible::Role role;
    std::string name;

    bool operator<(const Readable& other) const { return std::tie(role, name) < std::tie(other.role, other.name); }
};

// Every object below `object` that assistive technology is offered, with its role and name.
void Collect(QAccessibleInterface* object, std::multiset<Readable>& found)
{
    for (int i = 0; i < object->childCount(); ++i) {
        QAccessibleInterface* child = object->child(i);
        if (!child || child->state().invisible)
            continue;
        found.insert({child->role(), child->text(QAccessible::Name).toStdString()});
        Collect(child, found);
    }
}

std::multiset<Readable> ReadOut(QWidget* window)
{
    std::multiset<Readable> found;
    Collect(QAccessible::queryAccessibleInterface(window), found);
    return found;
}

TEST(ScreenReader, ReadsTheMainWindowWithItsListsHelpButtonsAndEveryText)
{
    TMainForm form;
    form.Show();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.Widget());
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name).toStdString(), "Test der Effizienz von Sortieralgorithmen");

    const std::multiset<Readable> found = ReadOut(form.Widget());
    const std::vector<Readable> expected = {
        // the lists are read as tables of one column, a line a row
        {QAccessible::Table, "Unsortierte Liste:"},
        {QAccessible::Table, "Sortierte Liste:"},
        {QAccessible::Table, "Statistik"},
        {QAccessible::StaticText, "Unsortierte Liste:"},
        {QAccessible::StaticText, "Sortierte Liste:"},
        {QAccessible::Cell, "Vertauschungen"},
        {QAccessible::Cell, "Benötigte Zeit (ms)"},
        {QAccessible::Cell, "Effizienz-Index"},
        {QAccessible::Cell, "Sortieralgorithmus"},
        {QAccessible::Cell, "LinearSort"},
        {QAccessible::Cell, "FuzzySort"},
        {QAccessible::Button, "Start"},
        {QAccessible::Button, "LinearSort >"},
        {QAccessible::Button, "Erklärung zu LinearSort"},
        {QAccessible::Button, "Erklärung zu RippleSort"},
        {QAccessible::Button, "Erklärung zu BubbleSort"},
        {QAccessible::Button, "Erklärung zu QuickSort"},
        {QAccessible::Button, "Erklärung zu FuzzySort"},
        {QAccessible::Button, "Beenden"},
    };
    for (const Readable& item : expected)
        EXPECT_EQ(found.count(item), 1u) << item.name;
    EXPECT_EQ(found.count({QAccessible::Cell, "-"}), 15u); // the figures of the statistics table
    EXPECT_TRUE(std::any_of(found.begin(), found.end(), [](const Readable& item) {
        return item.role == QAccessible::StaticText && item.name.starts_with("Durch Klicken auf \"Start\"");
    }));
    EXPECT_EQ(found.count({QAccessible::Button, "?"}), 0u);

    // a figure is read with the headings of its column and row (see below), and no
    // description repeats them
    EXPECT_TRUE(
        QAccessible::queryAccessibleInterface(form.TimeLabel4->Widget())->text(QAccessible::Description).isEmpty());
    EXPECT_FALSE(
        QAccessible::queryAccessibleInterface(form.btFuzzyHlp->Widget())->text(QAccessible::Description).isEmpty());
}

TEST(ScreenReader, ReadsTheStatisticsTableRowByRowWithTheHeadingsOfEachFigure)
{
    TMainForm form;
    form.StatLabel4->SetCaption("8361");
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(form.GroupBox1->Widget());
    EXPECT_EQ(iface->role(), QAccessible::Table);
    // named, though its frame shows no caption
    EXPECT_EQ(iface->text(QAccessible::Name).toStdString(), "Statistik");
    QAccessibleTableInterface* table = iface->tableInterface();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rowCount(), 6);
    ASSERT_EQ(table->columnCount(), 4);

    const std::vector<std::string> headings = {"Sortieralgorithmus", "Vertauschungen", "Benötigte Zeit (ms)",
                                               "Effizienz-Index"};
    const std::vector<std::string> algorithms = {"LinearSort", "RippleSort", "BubbleSort", "QuickSort", "FuzzySort"};
    for (int column = 0; column < 4; ++column)
        EXPECT_EQ(table->cellAt(0, column)->text(QAccessible::Name).toStdString(), headings[column]);
    for (int row = 1; row < 6; ++row)
        EXPECT_EQ(table->cellAt(row, 0)->text(QAccessible::Name).toStdString(), algorithms[row - 1]);

    // QuickSort's exchanges: row 4, column 1, headed by its column and its row
    QAccessibleInterface* figure = table->cellAt(4, 1);
    EXPECT_EQ(figure, QAccessible::queryAccessibleInterface(form.StatLabel4->Widget()));
    EXPECT_EQ(figure->text(QAccessible::Name).toStdString(), "8361");
    const QList<QAccessibleInterface*> column = figure->tableCellInterface()->columnHeaderCells();
    const QList<QAccessibleInterface*> row = figure->tableCellInterface()->rowHeaderCells();
    ASSERT_EQ(column.size(), 1);
    ASSERT_EQ(row.size(), 1);
    EXPECT_EQ(column[0]->text(QAccessible::Name).toStdString(), "Vertauschungen");
    EXPECT_EQ(row[0]->text(QAccessible::Name).toStdString(), "QuickSort");
    EXPECT_EQ(table->cellAt(5, 3), QAccessible::queryAccessibleInterface(form.EffLabel5->Widget()));
}

// A dialog with a formula and the sentences its formula lines are read as.
struct FormulaDialog {
    const char* caption;
    std::function<std::unique_ptr<TForm>()> create;
    std::vector<const char*> spoken;
};

const char* const NLegend = "n ist die Anzahl der zu sortierenden Elemente, n ist Element der natürlichen Zahlen.";
const char* const ALegend = "A von n ist die Anzahl der Vergleiche, der Aufwand.";
const char* const CostNSquared = "A von n ist proportional zu n Quadrat.";

const FormulaDialog FormulaDialogs[] = {
    {"Sortieren durch Auswahl (MinimumSort/LinearSort)",
     [] { return std::make_unique<TLinearForm>(); },
     {CostNSquared, NLegend, ALegend}},
    {"Sortieren durch Austausch (RippleSort)",
     [] { return std::make_unique<TRippleForm>(); },
     {CostNSquared, NLegend, ALegend}},
    {"Sortieren durch Auswahl und Austausch (BubbleSort)",
     [] { return std::make_unique<TBubbleForm>(); },
     {CostNSquared, NLegend, ALegend}},
    {"Schnelles Sortieren (QuickSort/ShellSort)",
     [] { return std::make_unique<TQuickForm>(); },
     {"A von n ist proportional zu n mal Logarithmus von n.", NLegend, ALegend}},
};

TEST(ScreenReader, ReadsEachDialogWithItsFormulaLinesInWords)
{
    for (const FormulaDialog& dialog : FormulaDialogs) {
        SCOPED_TRACE(dialog.caption);
        const std::unique_ptr<TForm> form = dialog.create();
        form->Show();
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form->Widget());
        EXPECT_EQ(window->role(), QAccessible::Dialog);
        EXPECT_EQ(window->text(QAccessible::Name).toStdString(), dialog.caption);

        const std::multiset<Readable> found = ReadOut(form->Widget());
        for (const char* line : dialog.spoken)
            EXPECT_EQ(found.count({QAccessible::StaticText, line}), 1u) << line;
        EXPECT_EQ(found.count({QAccessible::Button, "Schließen"}), 1u);
        // a voice says nothing for the signs and garbles the notation: neither is read,
        // whether within a line or on its own
        for (const Readable& item : found) {
            for (const char* notation : {"∼", "∈", "⋅", "²", "(n)"})
                EXPECT_EQ(item.name.find(notation), std::string::npos) << item.name;
            EXPECT_FALSE(item.role == QAccessible::StaticText && item.name.empty());
        }
    }
}

} // namespace
