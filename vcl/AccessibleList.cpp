// A list box as assistive technology sees it: a table of one column, a line a row.
#include "vcl/internal/AccessibleFamilies.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QListWidget>
#include <QPointer>
#include <QWindow>

namespace {

// One line of a list box. It stands for a row, not for an item: the lines are
// forgotten, and made anew when asked for, whenever rows come or go before them.
class TLineAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // The row is fixed here for good: a line never moves to another row, so TListAccessible
    // discards it when its row may have come to mean another item.
    TLineAccessible(QListWidget* list, int row) : m_list(list), m_row(row), m_noTable(this) {}

    // False once the list is destroyed, which clears the QPointer, or once the list has shrunk to
    // m_row lines or fewer.
    bool isValid() const override { return m_list && m_row < m_list->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_list ? m_list->window()->windowHandle() : nullptr; }

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_list); }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        const QListWidgetItem* item = Item();
        if (!item)
            return {};
        if (t == QAccessible::Name) {
            const QString name = item->data(Qt::AccessibleTextRole).toString();
            // A text set for assistive technology wins over the one on the screen, which stands in
            // only where the former is empty.
            return name.isEmpty() ? item->text() : name;
        }
        if (t == QAccessible::Description)
            return item->data(Qt::AccessibleDescriptionRole).toString();
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        const QListWidgetItem* item = Item();
        if (!item)
            return {};
        const QRect line = m_list->visualItemRect(item);
        // The item's rectangle is in the viewport's coordinates, so the viewport maps it to the
        // screen; mapping through the list itself would miss the offset of its frame.
        return {m_list->viewport()->mapToGlobal(line.topLeft()), line.size()};
    }

    QAccessible::Role role() const override { return QAccessible::Cell; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        const QListWidgetItem* item = Item();
        if (!item) {
            state.invalid = true;
            return state;
        }
        state.selectable = true;
        state.focusable = true;
        state.selected = item->isSelected();
        // The keyboard focus is the list widget's, never a line's own, so the focused line is the
        // current row of a list that has it.
        state.focused = m_list->hasFocus() && m_list->currentRow() == m_row;
        state.disabled = !m_list->isEnabled();
        // A line scrolled partly out of view still counts as on the screen; only one wholly
        // outside the viewport is offscreen.
        if (!m_list->viewport()->rect().intersects(m_list->visualItemRect(item)))
            state.offscreen = true;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override { return CellInterface(type, this, &m_noTable); }

    bool isSelected() const override
    {
        const QListWidgetItem* item = Item();
        return item && item->isSelected();
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return 0; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    const QListWidget* List() const { return m_list; }

private:
    // Looked up by row for each question and never kept, so a deleted item leaves no dangling
    // pointer; null when the list is gone or the row is past its end.
    QListWidgetItem* Item() const { return m_list ? m_list->item(m_row) : nullptr; }

    QPointer<QListWidget> m_list;
    int m_row;
    TNoTable m_noTable;
};

// A list box read as a table of one column. A list of ten thousand lines costs a
// screen reader ten thousand questions over the bus each time it counts a list's
// items, as it does whenever the focus enters one; a table tells its row count at once.
class TListAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TListAccessible(QListWidget* list) : QAccessibleWidget(list, QAccessible::Table), m_noCell(this) {}

    // Qt owns the lines once they are registered, so they would outlive the table if it did not
    // have them deleted.
    ~TListAccessible() override { ForgetLines(0); }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return List()->count(); }
    QAccessibleInterface* child(int index) const override { return Line(index); }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto* line = dynamic_cast<const TLineAccessible*>(child);
        // A child's index is its row. An interface of another kind, or a line of another list,
        // gives -1.
        return line && line->List() == List() ? line->rowIndex() : -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QListWidget* list = List();
        const QListWidgetItem* item = list->itemAt(list->viewport()->mapFromGlobal(QPoint(x, y)));
        return item ? Line(list->row(item)) : nullptr;
    }

    QAccessibleInterface* focusChild() const override
    {
        const QListWidget* list = List();
        // Without a current item currentRow() is -1, for which Line() returns null.
        return list->hasFocus() ? Line(list->currentRow()) : nullptr;
    }

    // the table of one column
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        // In a list of three lines, cellAt(2, 0) is the last line, while cellAt(3, 0) and
        // cellAt(0, 1) are left to m_noCell.
        QAccessibleInterface* line = column == 0 ? Line(row) : nullptr;
        return line ? line : m_noCell.Get();
    }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int columnCount() const override { return 1; }
    int rowCount() const override { return List()->count(); }

    // With one column, a selected row and a selected cell are the same thing, so both counts come
    // from here.
    int selectedCellCount() const override { return static_cast<int>(SelectedRows().size()); }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        QList<QAccessibleInterface*> cells;
        for (int row : SelectedRows())
            cells.append(Line(row));
        return cells;
    }
    int selectedRowCount() const override { return selectedCellCount(); }
    QList<int> selectedRows() const override { return SelectedRows(); }
    bool isRowSelected(int row) const override
    {
        const QListWidgetItem* item = List()->item(row);
        return item && item->isSelected();
    }
    bool selectRow(int row) override
    {
        if (!List()->item(row))
            return false;
        // Replaces whatever was selected and makes the row current too, whereas unselectRow()
        // leaves the current row where it is.
        List()->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
        return true;
    }
    bool unselectRow(int row) override
    {
        QListWidgetItem* item = List()->item(row);
        if (!item)
            return false;
        item->setSelected(false);
        return true;
    }
    int selectedColumnCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectColumn(int) override { return false; }

    // Qt's item view tells of every change of its rows while assistive technology is
    // listening: rows that come or go take the lines below them along, a text that
    // changes stays with its line, anything else takes all of them
    void modelChange(QAccessibleTableModelChangeEvent* event) override
    {
        switch (event->modelChangeType()) {
        case QAccessibleTableModelChangeEvent::RowsInserted:
        // With five lines and a change at row 2, the lines for rows 2, 3 and 4 are dropped and
        // those for 0 and 1 keep their ids.
        case QAccessibleTableModelChangeEvent::RowsRemoved: ForgetLines(event->firstRow()); break;
        // Lines hold no copy of the text, so the next question reads the new one.
        case QAccessibleTableModelChangeEvent::DataChanged: break;
        default: ForgetLines(0); break;
        }
    }

private:
    QListWidget* List() const { return static_cast<QListWidget*>(widget()); }

    QList<int> SelectedRows() const
    {
        QList<int> rows;
        for (const QModelIndex& index : List()->selectionModel()->selectedRows())
            rows.append(index.row());
        return rows;
    }

    // Makes a line the first time its row is asked for and returns the same one afterwards, so its
    // id stays stable and a long list costs nothing for lines nobody asks about.
    QAccessibleInterface* Line(int row) const
    {
        if (row < 0 || row >= List()->count())
            return nullptr;
        if (const auto known = m_lines.constFind(row); known != m_lines.constEnd())
            return QAccessible::accessibleInterface(*known);
        auto* line = new TLineAccessible(List(), row);
        // The id is kept rather than the pointer, since registering hands the line over to Qt.
        m_lines.insert(row, QAccessible::registerAccessibleInterface(line));
        return line;
    }

    void ForgetLines(int first)
    {
        // The hash has no order, so every key is compared with `first`; 0 drops all the lines.
        for (auto line = m_lines.begin(); line != m_lines.end();) {
            if (line.key() >= first) {
                QAccessible::deleteAccessibleInterface(*line);
                // The entry has to go along with the interface, or Line() would look up an id Qt
                // no longer knows. erase() returns the next entry, so only the other branch
                // advances.
                line = m_lines.erase(line);
            } else {
                ++line;
            }
        }
    }

    // Ids of the lines made so far, by row; mutable because const questions such as child() and
    // cellAt() fill it.
    mutable QHash<int, QAccessible::Id> m_lines;
    TNoCell m_noCell;
};

} // namespace

QAccessibleInterface* NewListAccessible(QListWidget* list)
{
    return new TListAccessible(list);
}
