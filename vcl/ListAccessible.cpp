// A list box as assistive technology reads it: a table of one column, a line a row,
// with the focus on the current line, never on the list alone.
#include "vcl/internal/Accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QHash>
#include <QListWidget>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QWindow>

namespace {

// One line of a list box. It stands for a row, not for an item: the lines are
// forgotten, and made anew when asked for, whenever rows come or go before them.
class TLineAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    TLineAccessible(QListWidget* list, int row) : m_list(list), m_row(row) {}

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

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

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
};

// A list box read as a table of one column. A list of ten thousand lines costs a
// screen reader ten thousand questions over the bus each time it counts a list's
// items, as it does whenever the focus enters one; a table tells its row count at once.
class TListAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TListAccessible(QListWidget* list) : QAccessibleWidget(list, QAccessible::Table)
    {
        // rows that move take the lines below them along: forget those, or all of them;
        // the model outlives this face, which goes as soon as the list starts to go
        const QAbstractItemModel* model = list->model();
        const auto forgetFrom = [this](const QModelIndex&, int first) { ForgetLines(first); };
        const auto forgetAll = [this] { ForgetLines(0); };
        QObject::connect(model, &QAbstractItemModel::rowsAboutToBeInserted, &m_modelWatch, forgetFrom);
        QObject::connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, &m_modelWatch, forgetFrom);
        QObject::connect(model, &QAbstractItemModel::rowsAboutToBeMoved, &m_modelWatch, forgetAll);
        QObject::connect(model, &QAbstractItemModel::modelAboutToBeReset, &m_modelWatch, forgetAll);
        QObject::connect(model, &QAbstractItemModel::layoutAboutToBeChanged, &m_modelWatch, forgetAll);
    }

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
    QAccessibleInterface* cellAt(int row, int column) const override { return column == 0 ? Line(row) : nullptr; }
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
    // the lines follow the model's own signals, which come whether or not assistive
    // technology is listening
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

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
    QObject m_modelWatch; // the model's signals reach this face while it lives
};

// Puts the reader on the current line each time the list takes the focus.
class TCurrentLineFollower : public QObject {
public:
    explicit TCurrentLineFollower(QListWidget* list) : QObject(list), m_list(list) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Qt announces the list itself once the focus has arrived, after this event;
        // the line must come later still
        if (event->type() == QEvent::FocusIn)
            QMetaObject::invokeMethod(this, &TCurrentLineFollower::AnnounceCurrentLine, Qt::QueuedConnection);
        return false;
    }

private:
    void AnnounceCurrentLine()
    {
        // Qt's item view makes the first line current as the focus comes in, unless a
        // click chose another; an empty list has none, and is read as the list
        if (m_list->hasFocus() && m_list->currentRow() >= 0)
            FocusChild(m_list, m_list->currentRow());
    }

    QListWidget* m_list;
};

} // namespace

void FollowCurrentLine(QListWidget* list)
{
    list->installEventFilter(new TCurrentLineFollower(list));
}

QAccessibleInterface* ListAccessibleFor(const QString& className, QObject* object)
{
    if (className == QLatin1String("QListWidget"))
        return new TListAccessible(static_cast<QListWidget*>(object));
    return nullptr;
}

void FocusChild(QWidget* container, int child)
{
    QAccessibleEvent focus(container, QAccessible::Focus);
    focus.setChild(child);
    QAccessible::updateAccessibility(&focus);
}
