// Buttons, labels, list boxes, group boxes and bevels on Qt widgets.
#include "vcl/Controls.h"

#include "vcl/Forms.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeySequence>
#include <QPainter>
#include <QShortcutEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QStyledItemDelegate>

#include <climits>

// ---------------------------------------------------------------------------
// TButton

TButton::TButton(QWidget* parent)
    : TControl<QPushButton>(parent)
{
    // Enter is the form's business (it clicks the default button); a focused button
    // that is not the default leaves it to the form
    setAutoDefault(false);
}

void TButton::SetDefault(bool isDefault)
{
    setDefault(isDefault);
    if (auto* form = qobject_cast<TForm*>(window()))
        form->DefaultButtonChanged(this, isDefault);
}

void TButton::paintEvent(QPaintEvent* event)
{
    if (!isDefault()) {
        QPushButton::paintEvent(event);
        return;
    }
    // the heavier frame: the style's button a pixel smaller, so that its own focus
    // marks stay visible, inside one more line of window text
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.rect.adjust(1, 1, -1, -1);
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// ---------------------------------------------------------------------------
// TLabel

TLabel::TLabel(QWidget* parent)
    : TControl<QWidget>(parent)
{
    setFocusPolicy(Qt::NoFocus);
    m_bounds = geometry();
    AdjustBounds();
}

void TLabel::SetCaption(const QString& caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    GrabAccessKey();
    AdjustBounds();
    update();
}

void TLabel::SetBounds(int left, int top, int width, int height)
{
    m_bounds = QRect(left, top, width, height);
    AdjustBounds();
}

void TLabel::SetAlignment(TAlignment alignment)
{
    m_alignment = alignment;
    AdjustBounds();
    update();
}

void TLabel::SetAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    AdjustBounds();
}

void TLabel::SetWordWrap(bool wordWrap)
{
    m_wordWrap = wordWrap;
    AdjustBounds();
    update();
}

void TLabel::SetTransparent(bool transparent)
{
    m_transparent = transparent;
    update();
}

int TLabel::TextFlags() const
{
    int flags = Qt::AlignTop | Qt::TextShowMnemonic;
    switch (m_alignment) {
    case taLeftJustify: flags |= Qt::AlignLeft; break;
    case taRightJustify: flags |= Qt::AlignRight; break;
    case taCenter: flags |= Qt::AlignHCenter; break;
    }
    if (m_wordWrap)
        flags |= Qt::TextWordWrap;
    return flags;
}

void TLabel::AdjustBounds()
{
    if (!m_autoSize) {
        setGeometry(m_bounds);
        return;
    }
    // A wrapped label keeps its width and takes the height of its lines; any other
    // takes the size of its text (one line high when empty). The size is always fitted
    // to the bounds last set, so the anchor (left edge, right edge or centre) never
    // drifts however often the text changes.
    const QFontMetrics metrics(font());
    const QRect limit(0, 0, m_wordWrap ? m_bounds.width() : 0, m_wordWrap ? INT_MAX / 2 : 0);
    // measured left-aligned: centring would round the width up
    const int measureFlags = (TextFlags() & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft;
    const QRect text = metrics.boundingRect(limit, measureFlags, m_caption);
    const int newWidth = m_wordWrap ? m_bounds.width() : text.width();
    int left = m_bounds.left();
    if (m_alignment == taRightJustify)
        left += m_bounds.width() - newWidth;
    else if (m_alignment == taCenter)
        left += (m_bounds.width() - newWidth) / 2;
    setGeometry(left, m_bounds.top(), newWidth, text.height());
}

void TLabel::GrabAccessKey()
{
    if (m_accessKeyId != 0) {
        releaseShortcut(m_accessKeyId);
        m_accessKeyId = 0;
    }
    const QKeySequence key = QKeySequence::mnemonic(m_caption);
    if (!key.isEmpty())
        m_accessKeyId = grabShortcut(key);
}

bool TLabel::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Shortcut:
        if (static_cast<QShortcutEvent*>(event)->shortcutId() == m_accessKeyId) {
            if (isEnabled() && m_focusControl && m_focusControl->isEnabled() && m_focusControl->isVisible())
                m_focusControl->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
        break;
    case QEvent::FontChange:
        AdjustBounds();
        break;
    default:
        break;
    }
    return TControl<QWidget>::event(event);
}

void TLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_transparent)
        painter.fillRect(rect(), palette().color(QPalette::Window));
    style()->drawItemText(&painter, rect(), TextFlags(), palette(), isEnabled(), m_caption, QPalette::WindowText);
}

// ---------------------------------------------------------------------------
// TListBox

namespace {

// Gives every line of a list box the same height.
class TItemHeightDelegate : public QStyledItemDelegate {
public:
    TItemHeightDelegate(const TListBox& list) : QStyledItemDelegate(const_cast<TListBox*>(&list)), m_list(list) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), m_list.ItemHeight()};
    }

private:
    const TListBox& m_list;
};

} // namespace

TListBox::TListBox(QWidget* parent)
    : TControl<QListWidget>(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // every line has the same height, so the view need not measure 10000 of them
    setUniformItemSizes(true);
    setItemDelegate(new TItemHeightDelegate(*this));
}

void TListBox::SetItemHeight(int height)
{
    m_itemHeight = height;
    doItemsLayout();
}

void TListBoxItems::Clear()
{
    m_list.clear();
}

void TListBoxItems::Add(const QString& line)
{
    m_list.addItem(line);
}

int TListBoxItems::Count() const
{
    return m_list.count();
}

QString TListBoxItems::operator[](int index) const
{
    const QListWidgetItem* item = m_list.item(index);
    return item ? item->text() : QString();
}

// ---------------------------------------------------------------------------
// TGroupBox and TBevel

TGroupBox::TGroupBox(QWidget* parent)
    : TControl<QGroupBox>(parent)
{
}

TBevel::TBevel(QWidget* parent)
    : TControl<QWidget>(parent)
{
}

void TBevel::paintEvent(QPaintEvent*)
{
    // a sunken line: shadow above, highlight below
    QPainter painter(this);
    const int bottom = height() - 1;
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(0, bottom - 1, width() - 1, bottom - 1);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(0, bottom, width() - 1, bottom);
}
