// The Qt widgets the controls stand on: their painting, and the keys and focus of the lists
// and tables.
#include "vcl/internal/Widgets.h"

#include "vcl/internal/AccessibleEvents.h"
#include "vcl/internal/Faces.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMetaObject>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QStyledItemDelegate>

#include <utility>

namespace {

// Gives every line of a list box the same height, and lets a line's aligning blanks give
// way where the style leaves it less room than the layouts planned (a wider scroll bar or
// frame, as Windows' own style has), so that its figures are never cut off.
class TItemHeightDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    int Height = 13;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), Height};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem line(option);
        initStyleOption(&line, index);
        const QStyle* style = line.widget != nullptr ? line.widget->style() : QApplication::style();
        // the room the style draws the text in: its text rectangle less a margin each side
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, line.widget) + 1;
        const int room = style->subElementRect(QStyle::SE_ItemViewItemText, &line, line.widget).width() - 2 * margin;
        qsizetype blanks = 0;
        while (blanks < line.text.size() && line.text[blanks] == u' ' &&
               line.fontMetrics.horizontalAdvance(line.text.mid(blanks)) > room)
            ++blanks;
        line.text.remove(0, blanks);
        style->drawControl(QStyle::CE_ItemViewItem, &line, painter, line.widget);
    }
};

} // namespace

// The heavier frame of the default button: the style's button a pixel smaller, so
// that its own focus marks stay visible, inside one more line of window text.
void TButtonWidget::paintEvent(QPaintEvent* event)
{
    if (!isDefault()) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.rect.adjust(1, 1, -1, -1);
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TLabelWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawFormText(painter, contentsRect(), TextFlags() | static_cast<int>(alignment()), text(), FormFont, *style(),
                 palette(), isEnabled(), foregroundRole());
}

TListBoxWidget::TListBoxWidget(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // every line has the same height, so the view need not measure 10000 of them
    setUniformItemSizes(true);
    setItemDelegate(new TItemHeightDelegate(this));
}

void TListBoxWidget::SetItemHeight(int height)
{
    static_cast<TItemHeightDelegate*>(itemDelegate())->Height = height;
    doItemsLayout();
}

int TListBoxWidget::ItemHeight() const
{
    return static_cast<const TItemHeightDelegate*>(itemDelegate())->Height;
}

void TListBoxWidget::focusInEvent(QFocusEvent* event)
{
    QListWidget::focusInEvent(event);
    // Qt announces the list itself once the focus has arrived, after this event; the
    // line must come later still
    QMetaObject::invokeMethod(this, &TListBoxWidget::AnnounceCurrentLine, Qt::QueuedConnection);
}

void TListBoxWidget::AnnounceCurrentLine()
{
    // Qt's item view makes the first line current as the focus comes in, unless a
    // click chose another; an empty list has none, and is read as the list
    if (hasFocus() && currentRow() >= 0)
        FocusChild(this, currentRow());
}

void TGroupBoxWidget::ReadAsTable(int columns, std::vector<QPointer<QLabel>> cells)
{
    m_columns = columns;
    m_cells = std::move(cells);
    m_current = 0;
    setFocusPolicy(Qt::TabFocus);
    update();
}

void TGroupBoxWidget::keyPressEvent(QKeyEvent* event)
{
    if (!IsTable() || !Move(*event))
        QGroupBox::keyPressEvent(event);
}

void TGroupBoxWidget::focusInEvent(QFocusEvent* event)
{
    QGroupBox::focusInEvent(event);
    if (!IsTable())
        return;
    // Qt announces the group box itself once the focus has arrived, after this event;
    // the cell must come later still
    QMetaObject::invokeMethod(this, &TGroupBoxWidget::AnnounceCurrent, Qt::QueuedConnection);
    update();
}

void TGroupBoxWidget::focusOutEvent(QFocusEvent* event)
{
    QGroupBox::focusOutEvent(event);
    update();
}

void TGroupBoxWidget::paintEvent(QPaintEvent* event)
{
    QGroupBox::paintEvent(event);
    PaintFocusFrame();
}

// Arrows go from cell to cell, Left and Right on to the row before or after in reading
// order; Home and End to the ends of the row, with Ctrl to those of the table.
bool TGroupBoxWidget::Move(const QKeyEvent& key)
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
        update();
        AnnounceCurrent();
    }
    return true;
}

void TGroupBoxWidget::AnnounceCurrent()
{
    if (hasFocus() && Cell(m_current))
        FocusChild(this, m_current);
}

void TGroupBoxWidget::PaintFocusFrame()
{
    const QLabel* cell = Cell(m_current);
    if (!hasFocus() || !cell)
        return;
    QPainter painter(this);
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    // just outside the cell's text, in the space between the rows
    frame.rect = cell->geometry().adjusted(-2, -1, 2, 1);
    frame.backgroundColor = palette().color(QPalette::Window);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
}

void TBevelWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int bottom = height() - 1;
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(0, bottom - 1, width() - 1, bottom - 1);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(0, bottom, width() - 1, bottom);
}
