// What the layer answers Qt before 6.8 besides, where its bridge to assistive technology
// lacks what 6.8 brings: a cell for a table's questions about a cell it does not have, and the
// announcer that a form's announcements appear in. Built only against Qt before 6.8 (Debian
// 12's 6.4.2); the day that is no longer built for, this file and the block of
// internal/AccessibleFamilies.h that declares it go.
#include "vcl/internal/AccessibleFamilies.h"

#include <QAccessibleWidget>
#include <QWidget>
#include <QWindow>

// Where a form's announcements appear (Qt 6.8 announces by itself). Screen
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

// ---------------------------------------------------------------------------
// The cell a table does not have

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

QAccessibleInterface* TNoCell::Get() const
{
    // Qt 6.4.2's bridge uses cellAt() unchecked (atspiadaptor.cpp: GetRowExtentAt, GetColumnExtentAt, IsSelected,
    // GetRowColumnExtentsAtIndex; 6.8.2 checks)
    if (QAccessibleInterface* known = m_id ? QAccessible::accessibleInterface(m_id) : nullptr)
        return known;
    auto* cell = new TNoCellAccessible(m_table);
    m_id = QAccessible::registerAccessibleInterface(cell);
    return cell;
}

QAccessibleInterface* AnnouncerAccessibleFor(QObject* object)
{
    auto* announcer = qobject_cast<TAnnouncer*>(object);
    return announcer ? new TAnnouncerAccessible(announcer) : nullptr;
}

void AnnounceAsNotification(QWidget* window, const QString& sentence)
{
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
}

#include "AccessibleBeforeQt68.moc"
