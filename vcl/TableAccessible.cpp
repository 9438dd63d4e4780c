// A group box of labels read as a table: reached with Tab, walked cell by cell with the
// arrow keys, every cell read with the headings of its row and column.
#include "vcl/internal/Accessible.h"
#include "vcl/Controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMetaObject>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <stdexcept>
#include <vector>

namespace {

// The cells of a group box read as a table, row by row, the cell the user is on, and
// the keys that move it. Lives as the group box's child; the first row holds the
// column headings and the first column the row headings.
class TLabelTable : public QObject {
public:
    TLabelTable(QGroupBox* box, int columns, std::vector<QPointer<QLabel>> cells)
        : QObject(box), m_box(box), m_columns(columns), m_cells(std::move(cells))
    {
    }

    int Columns() const { return m_columns; }
    int Rows() const { return Count() / m_columns; }
    int Count() const { return static_cast<int>(m_cells.size()); }
    int Current() const { return m_current; }

    QLabel* Cell(int index) const { return index >= 0 && index < Count() ? m_cells[index].data() : nullptr; }
    QLabel* Cell(int row, int column) const
    {
        return row >= 0 && row < Rows() && column >= 0 && column < m_columns ? Cell(row * m_columns + column)
                                                                               : nullptr;
    }

    int IndexOf(const QObject* label) const
    {
        for (int i = 0; i < Count(); ++i) {
            if (label && m_cells[i] == label)
                return i;
        }
        return -1;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            return Move(*static_cast<QKeyEvent*>(event));
        case QEvent::FocusIn:
            // Qt announces the group box itself once the focus has arrived, after this
            // event; the cell must come later still
            QMetaObject::invokeMethod(this, &TLabelTable::AnnounceCurrent, Qt::QueuedConnection);
            m_box->update();
            return false;
        case QEvent::FocusOut:
            m_box->update();
            return false;
        case QEvent::Paint:
            // the group box first, then the focus frame around the current cell
            static_cast<QObject*>(m_box)->event(event);
            PaintFocusFrame();
            return true;
        default:
            return false;
        }
    }

private:
    // Arrows go from cell to cell, Left and Right on to the row before or after in
    // reading order; Home and End to the ends of the row, with Ctrl to those of the table.
    bool Move(const QKeyEvent& key)
    {
        const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
        const int row = m_current / m_columns;
        int target = -1;
        if (modifiers == Qt::NoModifier) {
            switch (key.key()) {
            case Qt::Key_Left: target = m_current - 1; break;
            case Qt::Key_Right: target = m_current + 1; break;
            case Qt::Key_Up: target = m_current - m_columns; break;
            case Qt::Key_Down: target = m_current + m_columns; break;
            case Qt::Key_Home: target = row * m_columns; break;
            case Qt::Key_End: target = row * m_columns + m_columns - 1; break;
            default: return false;
            }
        } else if (modifiers == Qt::ControlModifier && key.key() == Qt::Key_Home) {
            target = 0;
        } else if (modifiers == Qt::ControlModifier && key.key() == Qt::Key_End) {
            target = Count() - 1;
        } else {
            return false;
        }
        // at an edge the key does nothing, as in any other grid
        if (target >= 0 && target < Count() && target != m_current) {
            m_current = target;
            m_box->update();
            AnnounceCurrent();
        }
        return true;
    }

    void AnnounceCurrent()
    {
        if (m_box->hasFocus() && Cell(m_current))
            FocusChild(m_box, m_current);
    }

    void PaintFocusFrame()
    {
        const QLabel* cell = Cell(m_current);
        if (!m_box->hasFocus() || !cell)
            return;
        QPainter painter(m_box);
        QStyleOptionFocusRect frame;
        frame.initFrom(m_box);
        // just outside the cell's text, in the space between the rows
        frame.rect = cell->geometry().adjusted(-2, -1, 2, 1);
        frame.backgroundColor = m_box->palette().color(QPalette::Window);
        m_box->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, m_box);
    }

    QGroupBox* m_box;
    int m_columns;
    std::vector<QPointer<QLabel>> m_cells;
    int m_current = 0;
};

// The table a group box holds, if it was made one.
TLabelTable* TableOf(const QObject* box)
{
    for (QObject* child : box->children()) {
        if (auto* table = dynamic_cast<TLabelTable*>(child))
            return table;
    }
    return nullptr;
}

// The group box as a table of its label cells.
class TTableAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    TTableAccessible(QGroupBox* box, const TLabelTable& table)
        : QAccessibleWidget(box, QAccessible::Table), m_table(&table)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // the cells are the only children, in reading order
    int childCount() const override { return m_table ? m_table->Count() : 0; }
    QAccessibleInterface* child(int index) const override
    {
        return m_table ? FaceOf(m_table->Cell(index)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return m_table && child ? m_table->IndexOf(child->object()) : -1;
    }
    QAccessibleInterface* focusChild() const override
    {
        return m_table && widget()->hasFocus() ? child(m_table->Current()) : nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        return m_table ? FaceOf(m_table->Cell(row, column)) : nullptr;
    }
    QString columnDescription(int column) const override { return TextOf(cellAt(0, column)); }
    QString rowDescription(int row) const override { return TextOf(cellAt(row, 0)); }
    int columnCount() const override { return m_table ? m_table->Columns() : 0; }
    int rowCount() const override { return m_table ? m_table->Rows() : 0; }

    // nothing to select: the table is read, not chosen from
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

private:
    static QAccessibleInterface* FaceOf(QLabel* cell) { return cell ? QAccessible::queryAccessibleInterface(cell) : nullptr; }
    static QString TextOf(const QAccessibleInterface* cell) { return cell ? cell->text(QAccessible::Name) : QString(); }

    QPointer<const TLabelTable> m_table;
};

// A label as a cell of its group box's table. Every cell, a heading too, is headed
// by the first cell of its column and of its row: assistive technology asks the
// first row for the column headings and the first column for the row headings.
class TCellAccessible : public QAccessibleWidget, public QAccessibleTableCellInterface {
public:
    TCellAccessible(QLabel* label, const TLabelTable& table)
        : QAccessibleWidget(label, QAccessible::Cell), m_table(&table)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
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
        state.focusable = true;
        state.focused = m_table && widget()->parentWidget()->hasFocus() && m_table->Current() == Index();
        return state;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return Heading(0, columnIndex()); }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return Heading(rowIndex(), 0); }
    int columnIndex() const override { return m_table ? Index() % m_table->Columns() : -1; }
    int rowIndex() const override { return m_table ? Index() / m_table->Columns() : -1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return QAccessible::queryAccessibleInterface(widget()->parentWidget()); }

private:
    int Index() const { return m_table ? m_table->IndexOf(widget()) : -1; }

    QList<QAccessibleInterface*> Heading(int row, int column) const
    {
        QLabel* heading = m_table ? m_table->Cell(row, column) : nullptr;
        if (!heading)
            return {};
        return {QAccessible::queryAccessibleInterface(heading)};
    }

    QPointer<const TLabelTable> m_table;
};

} // namespace

void TGroupBox::ReadAsTable(int columns, const std::vector<TLabel*>& cells)
{
    QGroupBox* box = Widget();
    if (columns < 1 || cells.size() % static_cast<std::size_t>(columns) != 0)
        throw std::invalid_argument("a table is made of whole rows");
    std::vector<QPointer<QLabel>> labels;
    for (TLabel* cell : cells) {
        if (!cell || cell->Widget()->parentWidget() != box)
            throw std::invalid_argument("a table is made of the group box's own labels");
        labels.emplace_back(cell->Widget());
    }
    delete TableOf(box);
    box->installEventFilter(new TLabelTable(box, columns, std::move(labels)));
    box->setFocusPolicy(Qt::TabFocus);
    // faces made before are those of a group box and of plain labels
    ForgetFace(box);
    for (TLabel* cell : cells)
        ForgetFace(cell->Widget());
    box->update();
}

void ForgetFace(QObject* object)
{
    if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
}

bool IsReadAsTable(const QWidget* widget)
{
    return widget && TableOf(widget);
}

QAccessibleInterface* TableAccessibleFor(const QString& className, QObject* object)
{
    if (className == QLatin1String("QGroupBox")) {
        if (const TLabelTable* table = TableOf(object))
            return new TTableAccessible(static_cast<QGroupBox*>(object), *table);
    } else if (className == QLatin1String("QLabel") && object->parent()) {
        if (const TLabelTable* table = TableOf(object->parent()); table && table->IndexOf(object) >= 0)
            return new TCellAccessible(static_cast<QLabel*>(object), *table);
    }
    return nullptr;
}
