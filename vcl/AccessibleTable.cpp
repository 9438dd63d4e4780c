// A group box of labels as assistive technology sees it: a table whose cells read with their
// headings; and a label that only draws part of another one's text, left out.
#include "vcl/internal/AccessibleFamilies.h"

#include "vcl/internal/Widgets.h"

#include <QAccessibleWidget>

namespace {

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
    QAccessibleInterface* child(int index) const override { return AccessibleOf(Box()->Cell(index)); }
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
        QAccessibleInterface* cell = AccessibleOf(Box()->Cell(row, column));
        return cell ? cell : m_noCell.Get();
    }
    QString columnDescription(int column) const override { return TextOf(cellAt(0, column)); }
    QString rowDescription(int row) const override { return TextOf(cellAt(row, 0)); }
    int columnCount() const override { return Box()->Columns(); }
    int rowCount() const override { return Box()->Rows(); }

private:
    const TGroupBoxWidget* Box() const { return static_cast<const TGroupBoxWidget*>(widget()); }

    static QAccessibleInterface* AccessibleOf(QLabel* cell)
    {
        return cell ? QAccessible::queryAccessibleInterface(cell) : nullptr;
    }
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
    QAccessibleInterface* table() const override
    {
        return QAccessible::queryAccessibleInterface(widget()->parentWidget());
    }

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

} // namespace

QAccessibleInterface* NewTableAccessible(TGroupBoxWidget* box)
{
    return new TTableAccessible(box);
}

QAccessibleInterface* NewCellAccessible(QLabel* label)
{
    return new TCellAccessible(label);
}

QAccessibleInterface* NewDecorativeAccessible(QWidget* label)
{
    return new TDecorativeAccessible(label);
}
