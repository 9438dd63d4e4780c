// The layer's faces for assistive technology and the one factory that hands them out, as
// Qt keeps its own widgets' faces: a form's window as a window or a dialog, busy while the
// form is; a list box as a table of one column whose current line is the focus; a group
// box of labels as a table whose cells read with their headings; a label that only draws
// part of another one's text, left out; and a form's announcements.
#include "vcl/internal/Accessible.h"

#include "vcl/Forms.h"
#include "vcl/internal/FormWindow.h"
#include "vcl/internal/Widgets.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QWindow>

// Where a form's announcements appear before Qt 6.8, which announces by itself. Screen
// readers speak a notification as it appears, wherever the focus is (Orca: on its
// "showing" change), so each sentence is the name of a notification of the form that
// appears anew for it. The widget is never shown: only assistive technology sees it.
class TAnnouncer : public QWidget {
    Q_OBJECT
public:
    explicit TAnnouncer(QWidget* window) : QWidget(window)
    {
        setFocusPolicy(Qt::NoFocus);
        hide();
    }
};

namespace {

// A form's window as assistive technology sees it: a window or a dialog, and busy
// while the form is.
class TFormAccessible : public QAccessibleWidget {
public:
    explicit TFormAccessible(TFormWindow* window) : QAccessibleWidget(window, QAccessible::Dialog), m_window(window) {}

    // Every form's window is Qt's dialog, for the modal display any form may be given;
    // what it is to the user is the platform's rule: a form without a system menu, or
    // one shown modally, answers and goes, a dialog; any other is a window.
    QAccessible::Role role() const override
    {
        const bool dialog = !(m_window->Form().BorderIcons() & biSystemMenu) || m_window->isModal();
        return dialog ? QAccessible::Dialog : QAccessible::Window;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.busy = m_window->Form().Busy();
        return state;
    }

private:
    TFormWindow* m_window;
};

// A label that only draws part of another label's text: left out of what is read.
class TDecorativeAccessible : public QAccessibleWidget {
public:
    explicit TDecorativeAccessible(QWidget* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text) const override { return {}; }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
};

// ---------------------------------------------------------------------------
// The table a cell is not

// A table that is read, not chosen from: nothing in it is selected, and nothing can be.
class TReadOnlyTable : public QAccessibleTableInterface {
public:
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}
};

// What a cell answers when asked as a table: a table of nothing. Qt's bridge (6.4.2 and
// 6.8.2, atspiadaptor.cpp, tableInterface()) takes a table's questions for any object
// with a cell's face and asks that object's tableInterface() unchecked.
class TNoTable : public TReadOnlyTable {
public:
    explicit TNoTable(const QAccessibleInterface* cell) : m_cell(cell) {}

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // the answer of the cell's own table for a cell it does not have
    QAccessibleInterface* cellAt(int, int) const override
    {
        QAccessibleInterface* table = m_cell->parent();
        QAccessibleTableInterface* cells = table ? table->tableInterface() : nullptr;
        return cells ? cells->cellAt(-1, -1) : nullptr;
    }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int columnCount() const override { return 0; }
    int rowCount() const override { return 0; }

private:
    const QAccessibleInterface* m_cell;
};

// The interface of a cell of type `type`: its position, and the table of nothing.
void* CellInterface(QAccessible::InterfaceType type, QAccessibleTableCellInterface* position, TNoTable* table)
{
    if (type == QAccessible::TableCellInterface)
        return position;
    if (type == QAccessible::TableInterface)
        return table;
    return nullptr;
}

// ---------------------------------------------------------------------------
// The cell a table does not have

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// A cell that is none: no row, no column, no extent, no name, not selected.
class TNoCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    explicit TNoCellAccessible(QAccessibleInterface* table) : m_table(table), m_noTable(this) {}

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_table->window(); }
    QAccessibleInterface* parent() const override { return m_table; }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text) const override { return {}; }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invalid = true;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override { return CellInterface(type, this, &m_noTable); }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return -1; }
    int rowIndex() const override { return -1; }
    int columnExtent() const override { return 0; }
    int rowExtent() const override { return 0; }
    QAccessibleInterface* table() const override { return m_table; }

private:
    QAccessibleInterface* m_table;
    TNoTable m_noTable;
};
#endif

// What a table face answers for a cell it does not have: nothing, and before Qt 6.8 a
// cell that is none, made once and gone with the face.
class TNoCell {
public:
    explicit TNoCell([[maybe_unused]] QAccessibleInterface* table)
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        : m_table(table)
#endif
    {
    }
    ~TNoCell()
    {
        if (m_id)
            QAccessible::deleteAccessibleInterface(m_id);
    }
    TNoCell(const TNoCell&) = delete;
    TNoCell& operator=(const TNoCell&) = delete;

    QAccessibleInterface* Get() const
    {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        // Qt 6.4.2's bridge uses cellAt() unchecked (atspiadaptor.cpp: GetRowExtentAt, GetColumnExtentAt, IsSelected, GetRowColumnExtentsAtIndex; 6.8.2 checks)
        if (QAccessibleInterface* known = m_id ? QAccessible::accessibleInterface(m_id) : nullptr)
            return known;
        auto* cell = new TNoCellAccessible(m_table);
        m_id = QAccessible::registerAccessibleInterface(cell);
        return cell;
#else
        return nullptr;
#endif
    }

private:
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    QAccessibleInterface* m_table;
#endif
    mutable QAccessible::Id m_id = 0;
};

// ---------------------------------------------------------------------------
// A list box as a table of one column, a line a row

// One line of a list box. It stands for a row, not for an item: the lines are
// forgotten, and made anew when asked for, whenever rows come or go before them.
class TLineAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    TLineAccessible(QListWidget* list, int row) : m_list(list), m_row(row), m_noTable(this) {}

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
        state.focused = m_list->hasFocus() && m_list->currentRow() == m_row;
        state.disabled = !m_list->isEnabled();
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
        return list->hasFocus() ? Line(list->currentRow()) : nullptr;
    }

    // the table of one column
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        QAccessibleInterface* line = column == 0 ? Line(row) : nullptr;
        return line ? line : m_noCell.Get();
    }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int columnCount() const override { return 1; }
    int rowCount() const override { return List()->count(); }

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
        case QAccessibleTableModelChangeEvent::RowsRemoved:
            ForgetLines(event->firstRow());
            break;
        case QAccessibleTableModelChangeEvent::DataChanged:
            break;
        default:
            ForgetLines(0);
            break;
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

    QAccessibleInterface* Line(int row) const
    {
        if (row < 0 || row >= List()->count())
            return nullptr;
        if (const auto known = m_lines.constFind(row); known != m_lines.constEnd())
            return QAccessible::accessibleInterface(*known);
        auto* line = new TLineAccessible(List(), row);
        m_lines.insert(row, QAccessible::registerAccessibleInterface(line));
        return line;
    }

    void ForgetLines(int first)
    {
        for (auto line = m_lines.begin(); line != m_lines.end();) {
            if (line.key() >= first) {
                QAccessible::deleteAccessibleInterface(*line);
                line = m_lines.erase(line);
            } else {
                ++line;
            }
        }
    }

    mutable QHash<int, QAccessible::Id> m_lines;
    TNoCell m_noCell;
};

// ---------------------------------------------------------------------------
// A group box of labels as a table

// The group box as a table of its label cells.
class TTableAccessible : public QAccessibleWidget, public TReadOnlyTable {
public:
    explicit TTableAccessible(TGroupBoxWidget* box) : QAccessibleWidget(box, QAccessible::Table), m_noCell(this) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // the cells are the only children, in reading order
    int childCount() const override { return Box()->Count(); }
    QAccessibleInterface* child(int index) const override { return FaceOf(Box()->Cell(index)); }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child ? Box()->IndexOf(child->object()) : -1;
    }
    QAccessibleInterface* focusChild() const override
    {
        return widget()->hasFocus() ? child(Box()->Current()) : nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        QAccessibleInterface* cell = FaceOf(Box()->Cell(row, column));
        return cell ? cell : m_noCell.Get();
    }
    QString columnDescription(int column) const override { return TextOf(cellAt(0, column)); }
    QString rowDescription(int row) const override { return TextOf(cellAt(row, 0)); }
    int columnCount() const override { return Box()->Columns(); }
    int rowCount() const override { return Box()->Rows(); }


private:
    const TGroupBoxWidget* Box() const { return static_cast<const TGroupBoxWidget*>(widget()); }

    static QAccessibleInterface* FaceOf(QLabel* cell) { return cell ? QAccessible::queryAccessibleInterface(cell) : nullptr; }
    static QString TextOf(const QAccessibleInterface* cell) { return cell ? cell->text(QAccessible::Name) : QString(); }

    TNoCell m_noCell;
};

// A label as a cell of its group box's table. Every cell, a heading too, is headed
// by the first cell of its column and of its row: assistive technology asks the
// first row for the column headings and the first column for the row headings.
class TCellAccessible : public QAccessibleWidget, public QAccessibleTableCellInterface {
public:
    explicit TCellAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::Cell), m_noTable(this) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (void* cell = CellInterface(type, this, &m_noTable))
            return cell;
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        const TGroupBoxWidget* box = Box();
        state.focusable = true;
        state.focused = box && box->hasFocus() && box->Current() == Index();
        return state;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return Heading(0, columnIndex()); }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return Heading(rowIndex(), 0); }
    int columnIndex() const override { return Index() >= 0 ? Index() % Box()->Columns() : -1; }
    int rowIndex() const override { return Index() >= 0 ? Index() / Box()->Columns() : -1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return QAccessible::queryAccessibleInterface(widget()->parentWidget()); }

private:
    // the table the label is a cell of, if it still is one
    const TGroupBoxWidget* Box() const { return qobject_cast<const TGroupBoxWidget*>(widget()->parentWidget()); }
    int Index() const { return Box() ? Box()->IndexOf(widget()) : -1; }

    QList<QAccessibleInterface*> Heading(int row, int column) const
    {
        QLabel* heading = Box() ? Box()->Cell(row, column) : nullptr;
        if (!heading)
            return {};
        return {QAccessible::queryAccessibleInterface(heading)};
    }

    TNoTable m_noTable;
};

// ---------------------------------------------------------------------------
// A form's announcements

// The notification that a form's announcements appear in: showing, for whoever asks,
// once it has something to say; never on the screen.
class TAnnouncerAccessible : public QAccessibleWidget {
public:
    explicit TAnnouncerAccessible(TAnnouncer* announcer) : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = widget()->accessibleName().isEmpty();
        return state;
    }

    QRect rect() const override { return {}; }
};

} // namespace

QAccessibleInterface* AccessibleFor(const QString&, QObject* object)
{
    // Qt asks for each class the object is, its own first: the object tells which face it gets
    if (auto* window = qobject_cast<TFormWindow*>(object))
        return new TFormAccessible(window);
    if (auto* list = qobject_cast<TListBoxWidget*>(object))
        return new TListAccessible(list);
    if (auto* box = qobject_cast<TGroupBoxWidget*>(object); box && box->IsTable())
        return new TTableAccessible(box);
    if (auto* label = qobject_cast<TLabelWidget*>(object)) {
        if (label->Decorative)
            return new TDecorativeAccessible(label);
        if (const auto* box = qobject_cast<const TGroupBoxWidget*>(label->parent()); box && box->IndexOf(label) >= 0)
            return new TCellAccessible(label);
    }
    if (auto* announcer = qobject_cast<TAnnouncer*>(object))
        return new TAnnouncerAccessible(announcer);
    return nullptr;
}

void AnnounceIn(QWidget* window, const QString& sentence)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(window, sentence);
    QAccessible::updateAccessibility(&announcement);
#else
    auto* announcer = window->findChild<TAnnouncer*>(QString(), Qt::FindDirectChildrenOnly);
    if (!announcer) {
        announcer = new TAnnouncer(window);
    } else if (!announcer->accessibleName().isEmpty()) {
        QAccessibleEvent hidden(announcer, QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&hidden);
    }
    // tells of the new name by itself
    announcer->setAccessibleName(sentence);
    QAccessibleEvent shown(announcer, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
#ifdef Q_OS_WIN
    // Qt's UI Automation bridge passes neither event on; a value change that carries a
    // string it raises as a notification, which a screen reader speaks
    QAccessibleValueChangeEvent spoken(announcer, sentence);
    QAccessible::updateAccessibility(&spoken);
#endif
#endif
}

#include "Accessible.moc"
