// How assistive technology reads a list box and a group box made a table: a list as a
// table of one column whose lines read without their aligning blanks and whose current
// line is the focus; a table row by row with the headings of each cell, walked with the
// arrow keys behind a focus frame; and what either answers, whatever a client asks.
#include "accessibility_events.h"
#include "form_checks.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>
#include <QTest>
#include <QtMath>

#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

QAccessibleInterface* InterfaceOf(const TControl* control)
{
    return QAccessible::queryAccessibleInterface(control->Widget());
}

std::string NameOf(QAccessibleInterface* iface)
{
    return iface ? iface->text(QAccessible::Name).toStdString() : "(none)";
}

std::vector<std::string> NamesOf(const QList<QAccessibleInterface*>& ifaces)
{
    std::vector<std::string> names;
    for (QAccessibleInterface* iface : ifaces)
        names.push_back(NameOf(iface));
    return names;
}

// A shown, active form with a list box of three lines, padded as the program pads them.
class ListInterface : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.SetClientSize(240, 120);
        list = new TListBox(&form);
        list->SetBounds(8, 8, 217, 100);
        for (const char* line : {"                       7", "                   12345", "8"})
            list->Items.Add(line);
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.Widget()));
    }

    ScopedAccessibility listening;
    TForm form;
    TListBox* list = nullptr;
};

TEST_F(ListInterface, IsATableOfOneColumnWhoseLinesReadWithoutTheirAligningBlanks)
{
    QAccessibleInterface* iface = InterfaceOf(list);
    ASSERT_EQ(iface->role(), QAccessible::Table);
    QAccessibleTableInterface* table = iface->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 3);
    EXPECT_EQ(table->columnCount(), 1);
    ASSERT_EQ(iface->childCount(), 3);

    const char* names[] = {"7", "12345", "8"};
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        QAccessibleInterface* line = table->cellAt(row, 0);
        EXPECT_EQ(NameOf(line), names[row]);
        EXPECT_EQ(iface->child(row), line);
        EXPECT_EQ(iface->indexOfChild(line), row);
        EXPECT_EQ(line->parent(), iface);
        EXPECT_EQ(line->tableCellInterface()->rowIndex(), row);
    }
    // on the screen the lines keep their blanks
    EXPECT_EQ(list->Items[1], "                   12345");
}

TEST_F(ListInterface, ReadsTheLinesItHoldsAfterBeingClearedAndFilledAgain)
{
    QAccessibleInterface* iface = InterfaceOf(list);
    const QAccessible::Id oldFirst = QAccessible::uniqueId(iface->child(0));

    list->Items.Clear();
    list->Items.Add("  99");
    ASSERT_EQ(iface->childCount(), 1);
    EXPECT_EQ(NameOf(iface->child(0)), "99");
    EXPECT_EQ(iface->child(1), nullptr);
    EXPECT_EQ(QAccessible::accessibleInterface(oldFirst), nullptr); // the cleared line is gone, not renamed
}

TEST_F(ListInterface, HasItsCurrentLineAsTheFocusNeverItself)
{
    QAccessibleInterface* iface = InterfaceOf(list);
    list->Widget()->clearFocus();
    EXPECT_EQ(iface->focusChild(), nullptr);

    // entering a list where no line was chosen makes the first one current
    list->Widget()->setFocus(Qt::TabFocusReason);
    QAccessibleInterface* focused = iface->focusChild();
    ASSERT_NE(focused, nullptr);
    EXPECT_NE(focused, iface);
    EXPECT_EQ(NameOf(focused), "7");
    EXPECT_TRUE(focused->state().focused);

    QTest::keyClick(list->Widget(), Qt::Key_End);
    EXPECT_EQ(NameOf(iface->focusChild()), "8");
    EXPECT_TRUE(iface->child(2)->state().focused);
    EXPECT_FALSE(iface->child(0)->state().focused);
}

// A shown, active form with a button and then a group box of labels made a table of
// three rows and three columns. The labels are made column by column, so that the
// table's reading order cannot come from the order they were made in.
class TableInterface : public ::testing::Test {
protected:
    static constexpr const char* Texts[3][3] = {{"Name", "A", "B"}, {"x", "1", "2"}, {"y", "3", "4"}};

    void SetUp() override
    {
        form.SetClientSize(240, 120);
        button = new TButton(&form);
        button->SetBounds(8, 8, 75, 25);
        button->SetTabOrder(0);
        box = new TGroupBox(&form);
        box->SetBounds(8, 40, 220, 70);
        box->SetTabOrder(1);
        TLabel* labels[3][3];
        for (int column = 0; column < 3; ++column) {
            for (int row = 0; row < 3; ++row) {
                labels[row][column] = new TLabel(box);
                labels[row][column]->SetBounds(8 + column * 60, 16 + row * 16, 50, 13);
                labels[row][column]->SetCaption(Texts[row][column]);
            }
        }
        for (const auto& row : labels)
            cells.insert(cells.end(), std::begin(row), std::end(row));
        box->ReadAsTable(3, cells);
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.Widget()));
    }

    // Gives the table the focus as Tab from the button does.
    void TabIntoTable()
    {
        button->Widget()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button->Widget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), box->Widget());
    }

    TForm form;
    TButton* button = nullptr;
    TGroupBox* box = nullptr;
    std::vector<TLabel*> cells;
};

TEST_F(TableInterface, ReadsItsLabelsRowByRowEachWithTheHeadingsOfItsColumnAndRow)
{
    QAccessibleInterface* iface = InterfaceOf(box);
    ASSERT_EQ(iface->role(), QAccessible::Table);
    QAccessibleTableInterface* table = iface->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 3);
    EXPECT_EQ(table->columnCount(), 3);
    ASSERT_EQ(iface->childCount(), 9); // the cells, and nothing else of the group box

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            SCOPED_TRACE(Texts[row][column]);
            QAccessibleInterface* cell = table->cellAt(row, column);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(NameOf(cell), Texts[row][column]);
            EXPECT_EQ(cell->role(), QAccessible::Cell);
            EXPECT_EQ(iface->child(row * 3 + column), cell);
            EXPECT_EQ(iface->indexOfChild(cell), row * 3 + column);
            EXPECT_EQ(cell->parent(), iface);
            QAccessibleTableCellInterface* position = cell->tableCellInterface();
            ASSERT_NE(position, nullptr);
            EXPECT_EQ(position->rowIndex(), row);
            EXPECT_EQ(position->columnIndex(), column);
            // a heading is its own heading: the first row and column are asked for them
            EXPECT_EQ(NamesOf(position->columnHeaderCells()), std::vector<std::string>{Texts[0][column]});
            EXPECT_EQ(NamesOf(position->rowHeaderCells()), std::vector<std::string>{Texts[row][0]});
        }
    }
    EXPECT_EQ(table->columnDescription(2).toStdString(), "B");
    EXPECT_EQ(table->rowDescription(1).toStdString(), "x");
}

TEST_F(TableInterface, IsATabStopWhoseArrowsHomeAndEndMoveFromCellToCell)
{
    QAccessibleInterface* iface = InterfaceOf(box);
    TabIntoTable();
    EXPECT_EQ(NameOf(iface->focusChild()), "Name");

    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* cell;
    };
    const Step steps[] = {
        {Qt::Key_Right, Qt::NoModifier, "A"},    {Qt::Key_Right, Qt::NoModifier, "B"},
        {Qt::Key_Right, Qt::NoModifier, "x"}, // on to the next row, in reading order
        {Qt::Key_Left, Qt::NoModifier, "B"},     {Qt::Key_Down, Qt::NoModifier, "2"},
        {Qt::Key_Down, Qt::NoModifier, "4"},     {Qt::Key_Down, Qt::NoModifier, "4"}, // at an edge nothing moves
        {Qt::Key_Home, Qt::NoModifier, "y"},     {Qt::Key_Up, Qt::NoModifier, "x"},
        {Qt::Key_End, Qt::NoModifier, "2"},      {Qt::Key_Home, Qt::ControlModifier, "Name"},
        {Qt::Key_Left, Qt::NoModifier, "Name"},  {Qt::Key_Up, Qt::NoModifier, "Name"},
        {Qt::Key_End, Qt::ControlModifier, "4"}, {Qt::Key_Right, Qt::NoModifier, "4"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(QKeySequence(step.key | step.modifiers).toString().toStdString());
        QTest::keyClick(box->Widget(), step.key, step.modifiers);
        QAccessibleInterface* focused = iface->focusChild();
        EXPECT_EQ(NameOf(focused), step.cell);
        ASSERT_NE(focused, nullptr);
        EXPECT_TRUE(focused->state().focused);
    }
    // the cell the user was on stays current when the focus leaves and comes back
    button->Widget()->setFocus(Qt::BacktabFocusReason);
    EXPECT_EQ(iface->focusChild(), nullptr);
    EXPECT_FALSE(InterfaceOf(cells.back())->state().focused);
    QTest::keyClick(button->Widget(), Qt::Key_Tab);
    EXPECT_EQ(NameOf(iface->focusChild()), "4");
}

TEST_F(TableInterface, StaysReadableButGivesUpTheFocusWhileItsFormIsBusy)
{
    TabIntoTable();
    form.BeginBusy();
    // a table that greyed out would hide the figures a command shows while it works
    EXPECT_TRUE(box->Enabled());
    EXPECT_TRUE(cells[4]->Enabled());
    EXPECT_NE(QApplication::focusWidget(), box->Widget());
    EXPECT_FALSE(button->Enabled());
    form.EndBusy();
    EXPECT_TRUE(button->Enabled());
}

TEST_F(TableInterface, FramesTheCurrentCellWhileItHasTheFocus)
{
    const QImage unfocused = box->Widget()->grab().toImage();
    TabIntoTable();
    QTest::keyClick(box->Widget(), Qt::Key_Down);
    const QImage focused = box->Widget()->grab().toImage();
    ASSERT_EQ(focused.size(), unfocused.size());

    // the frame lies just outside the current cell, "x", and nowhere else
    const QRect around = cells[3]->Widget()->geometry().adjusted(-3, -2, 3, 2);
    const qreal scale = focused.devicePixelRatio();
    bool changedAround = false;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            if (focused.pixel(x, y) == unfocused.pixel(x, y))
                continue;
            const QPoint point(qFloor(x / scale), qFloor(y / scale));
            ASSERT_TRUE(around.contains(point)) << "changed at " << point.x() << "," << point.y();
            changedAround = true;
        }
    }
    EXPECT_TRUE(changedAround);
}

TEST(Table, IsMadeOfWholeRowsOfTheGroupBoxsOwnLabels)
{
    TForm form;
    auto* box = new TGroupBox(&form);
    auto* a = new TLabel(box);
    auto* b = new TLabel(box);
    auto* c = new TLabel(box);
    auto* stranger = new TLabel(&form);
    EXPECT_THROW(box->ReadAsTable(2, {a, b, c}), std::invalid_argument);
    EXPECT_THROW(box->ReadAsTable(0, {}), std::invalid_argument);
    EXPECT_THROW(box->ReadAsTable(2, {a, stranger}), std::invalid_argument);
    EXPECT_NO_THROW(box->ReadAsTable(3, {a, b, c}));
    EXPECT_EQ(InterfaceOf(box)->tableInterface()->rowCount(), 1);
}

// Whether `cell` is a table interface's answer for a cell it does not have: none, and before
// Qt 6.8, whose bridge uses the answer unchecked, a cell that is none. Known: 6.4 and 6.8.
testing::AssertionResult IsNoCell(QAccessibleInterface* cell)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (!cell)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "a cell named " << NameOf(cell);
#else
    QAccessibleTableCellInterface* position = cell ? cell->tableCellInterface() : nullptr;
    if (!position)
        return testing::AssertionFailure() << (cell ? "a cell without a position" : "no cell at all");
    if (position->rowIndex() != -1 || position->columnIndex() != -1 || position->rowExtent() != 0 ||
        position->columnExtent() != 0 || position->isSelected() || !position->columnHeaderCells().isEmpty() ||
        !position->rowHeaderCells().isEmpty() || !cell->text(QAccessible::Name).isEmpty())
        return testing::AssertionFailure() << "the cell at row " << position->rowIndex() << ", column "
                                           << position->columnIndex() << " named " << NameOf(cell);
    return testing::AssertionSuccess();
#endif
}

// A shown form, as while a screen reader listens, with the accessible interfaces an
// accessibility client may ask anything: an empty list (as before Start), a list of three
// lines, a list of three lines cleared and filled with two, and a table of three rows and
// columns.
class InterfacesAtTheirEdges : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.SetClientSize(400, 200);
        empty = NewList(8, {});
        filled = NewList(108, {"  1", "  2", "  3"});
        refilled = NewList(208, {"  1", "  2", "  3"});
        // asked for before, as a reader that was there would have
        ASSERT_NE(InterfaceOf(refilled)->child(2), nullptr);
        refilled->Items.Clear();
        for (const char* line : {"  4", "  5"})
            refilled->Items.Add(line);
        box = new TGroupBox(&form);
        box->SetBounds(8, 120, 300, 70);
        std::vector<TLabel*> cells;
        for (int i = 0; i < 9; ++i) {
            cells.push_back(new TLabel(box));
            cells.back()->SetBounds(8 + i % 3 * 60, 16 + i / 3 * 16, 50, 13);
            cells.back()->SetCaption(std::to_string(i));
        }
        box->ReadAsTable(3, cells);
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Widget()));
    }

    TListBox* NewList(int left, std::vector<const char*> lines)
    {
        auto* list = new TListBox(&form);
        list->SetBounds(left, 8, 90, 100);
        for (const char* line : lines)
            list->Items.Add(line);
        return list;
    }

    struct Interface {
        const char* name;
        TControl* control;
        int rows;
        int columns;
    };

    std::vector<Interface> Interfaces() const
    {
        return {{"empty list", empty, 0, 1},
                {"list", filled, 3, 1},
                {"refilled list", refilled, 2, 1},
                {"table", box, 3, 3}};
    }

    ScopedAccessibility listening;
    TForm form;
    TListBox* empty = nullptr;
    TListBox* filled = nullptr;
    TListBox* refilled = nullptr;
    TGroupBox* box = nullptr;
};

TEST_F(InterfacesAtTheirEdges, AnswerNothingForACellOrChildThatIsNotThere)
{
    QAccessibleInterface* stranger = InterfaceOf(filled)->child(0); // a line of another interface
    for (const Interface& f : Interfaces()) {
        SCOPED_TRACE(f.name);
        QAccessibleInterface* iface = InterfaceOf(f.control);
        QAccessibleTableInterface* table = iface->tableInterface();
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(table->rowCount(), f.rows);
        ASSERT_EQ(table->columnCount(), f.columns);
        EXPECT_EQ(iface->childCount(), f.rows * f.columns);

        const int outsideRows[] = {-1, f.rows, INT_MIN, INT_MAX};
        const int outsideColumns[] = {-1, f.columns, INT_MIN, INT_MAX};
        for (int row : outsideRows) {
            SCOPED_TRACE("row " + std::to_string(row));
            EXPECT_TRUE(IsNoCell(table->cellAt(row, 0)));
            EXPECT_TRUE(IsNoCell(table->cellAt(row, f.columns - 1)));
            EXPECT_TRUE(table->rowDescription(row).isEmpty());
            EXPECT_FALSE(table->isRowSelected(row));
            EXPECT_FALSE(table->selectRow(row));
            EXPECT_FALSE(table->unselectRow(row));
            for (int column : outsideColumns)
                EXPECT_TRUE(IsNoCell(table->cellAt(row, column)));
        }
        for (int column : outsideColumns) {
            SCOPED_TRACE("column " + std::to_string(column));
            EXPECT_TRUE(IsNoCell(table->cellAt(0, column)));
            EXPECT_TRUE(table->columnDescription(column).isEmpty());
            EXPECT_FALSE(table->isColumnSelected(column));
        }
        for (int index : {-1, f.rows * f.columns, INT_MIN, INT_MAX})
            EXPECT_EQ(iface->child(index), nullptr) << index;
        EXPECT_EQ(iface->indexOfChild(nullptr), -1);
        EXPECT_EQ(iface->indexOfChild(iface), -1);
        if (f.control != filled) {
            EXPECT_EQ(iface->indexOfChild(stranger), -1);
        }
        EXPECT_EQ(iface->childAt(-100000, -100000), nullptr);
        // what an interface answers for a missing cell is none of its children
        if (QAccessibleInterface* none = table->cellAt(-1, -1)) {
            EXPECT_EQ(iface->indexOfChild(none), -1);
        }
    }
}

TEST_F(InterfacesAtTheirEdges, CellsHaveNoChildrenAndAreTablesOfNothingWhateverIsAsked)
{
    const std::pair<const char*, QAccessibleInterface*> cells[] = {
        {"line", InterfaceOf(filled)->tableInterface()->cellAt(2, 0)},
        {"refilled line", InterfaceOf(refilled)->tableInterface()->cellAt(1, 0)},
        {"table cell", InterfaceOf(box)->tableInterface()->cellAt(1, 1)},
        {"no cell", InterfaceOf(box)->tableInterface()->cellAt(3, 0)},
    };
    for (const auto& [name, cell] : cells) {
        SCOPED_TRACE(name);
        if (!cell)
            continue; // no cell at all, as from Qt 6.8 on
        EXPECT_EQ(cell->childCount(), 0);
        for (int index : {-1, 0, 1, INT_MIN, INT_MAX})
            EXPECT_EQ(cell->child(index), nullptr) << index;
        EXPECT_EQ(cell->indexOfChild(nullptr), -1);
        EXPECT_EQ(cell->indexOfChild(cell), -1);
        EXPECT_EQ(cell->childAt(INT_MIN, INT_MIN), nullptr);
        for (QAccessible::Text text : {QAccessible::Name, QAccessible::Description, QAccessible::Value,
                                       QAccessible::Help, QAccessible::Accelerator, QAccessible::UserText})
            cell->text(text); // answered, whatever it is
        ASSERT_NE(cell->tableCellInterface(), nullptr);
        EXPECT_EQ(cell->tableCellInterface()->table(), cell->parent());
        // asked as a table, as Qt's bridge lets any client ask a cell: a table of nothing
        QAccessibleTableInterface* asTable = cell->tableInterface();
        ASSERT_NE(asTable, nullptr);
        EXPECT_EQ(asTable->rowCount(), 0);
        EXPECT_EQ(asTable->columnCount(), 0);
        EXPECT_TRUE(IsNoCell(asTable->cellAt(0, 0)));
        EXPECT_TRUE(IsNoCell(asTable->cellAt(-1, INT_MAX)));
        EXPECT_EQ(asTable->caption(), nullptr);
        EXPECT_TRUE(asTable->rowDescription(0).isEmpty());
        EXPECT_FALSE(asTable->isRowSelected(0));
        EXPECT_FALSE(asTable->selectRow(0));
        EXPECT_TRUE(asTable->selectedCells().isEmpty());
    }
}

TEST_F(InterfacesAtTheirEdges, ReadTheCellsTheyHoldAfterBeingClearedAndFilledAgain)
{
    QAccessibleTableInterface* table = InterfaceOf(refilled)->tableInterface();
    EXPECT_EQ(NameOf(table->cellAt(0, 0)), "4");
    EXPECT_EQ(NameOf(table->cellAt(1, 0)), "5");
    EXPECT_TRUE(IsNoCell(table->cellAt(2, 0))); // the third line of before is gone
    EXPECT_EQ(table->cellAt(1, 0)->tableCellInterface()->rowIndex(), 1);
    EXPECT_TRUE(table->cellAt(1, 0)->isValid());
}

TEST_F(InterfacesAtTheirEdges, LeaveNothingBehindThatAClientStillHoldsWhenTheyGo)
{
    std::vector<QAccessible::Id> held;
    for (const Interface& f : Interfaces()) {
        QAccessibleTableInterface* table = InterfaceOf(f.control)->tableInterface();
        for (int row = 0; row < f.rows; ++row)
            held.push_back(QAccessible::uniqueId(table->cellAt(row, 0)));
        if (QAccessibleInterface* none = table->cellAt(-1, 0))
            held.push_back(QAccessible::uniqueId(none));
    }
    held.push_back(QAccessible::uniqueId(InterfaceOf(box)));
    for (const Interface& f : Interfaces())
        delete f.control->Widget(); // the control goes with its widget
    for (QAccessible::Id id : held)
        EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr) << id;
}

} // namespace
