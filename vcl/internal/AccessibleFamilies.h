// Inside the layer: the accessible interfaces of its widgets, family by family, for the
// layer's factory, and what the tables among them share. The forms never see this.
#pragma once

#include <QAccessible>
#include <QList>
#include <QString>
#include <QtGlobal>

class QLabel;
class QListWidget;
class QObject;
class QWidget;
class TFormWindow;
class TGroupBoxWidget;

// A form's window: a window or a dialog, busy while the form is.
QAccessibleInterface* NewFormAccessible(TFormWindow* window);
// A list box: a table of one column whose current line is the focus.
QAccessibleInterface* NewListAccessible(QListWidget* list);
// A group box of labels read as a table, one of its cells, and a label that only draws
// part of another one's text, left out of what is read.
QAccessibleInterface* NewTableAccessible(TGroupBoxWidget* box);
QAccessibleInterface* NewCellAccessible(QLabel* label);
QAccessibleInterface* NewDecorativeAccessible(QWidget* label);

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
// with a cell's interface and asks that object's tableInterface() unchecked.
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
inline void* CellInterface(QAccessible::InterfaceType type, QAccessibleTableCellInterface* position, TNoTable* table)
{
    if (type == QAccessible::TableCellInterface)
        return position;
    if (type == QAccessible::TableInterface)
        return table;
    return nullptr;
}

// What a table answers for a cell it does not have: nothing, and before Qt 6.8 a cell that
// is none, made once and gone with the table.
class TNoCell {
public:
    explicit TNoCell(QAccessibleInterface* table) : m_table(table) {}
    ~TNoCell()
    {
        if (m_id)
            QAccessible::deleteAccessibleInterface(m_id);
    }
    TNoCell(const TNoCell&) = delete;
    TNoCell& operator=(const TNoCell&) = delete;

    QAccessibleInterface* Get() const;

private:
    [[maybe_unused]] QAccessibleInterface* m_table; // read only before Qt 6.8
    mutable QAccessible::Id m_id = 0;
};

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
inline QAccessibleInterface* TNoCell::Get() const
{
    return nullptr;
}
#else
// ---------------------------------------------------------------------------
// What Qt before 6.8 is answered besides (AccessibleBeforeQt68.cpp); Qt 6.8 needs none of it.

// The accessible interface of a form's announcer, if `object` is one.
QAccessibleInterface* AnnouncerAccessibleFor(QObject* object);

// Announces `sentence` in `window` as the name of a notification that appears anew for it.
void AnnounceAsNotification(QWidget* window, const QString& sentence);
#endif
