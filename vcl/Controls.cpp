// Buttons, labels, list boxes, group boxes and bevels on Qt widgets, and their tab order.
#include "vcl/Controls.h"

#include "vcl/internal/Faces.h"
#include "vcl/internal/Widgets.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMetaObject>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QStyledItemDelegate>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

// A caption as it is read aloud, or shown where no control takes its access key:
// without its access-key marks.
QString WithoutAccessKeyMarks(const QString& caption)
{
    QString text;
    text.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // "&&" stands for one "&"; a lone "&" marks the next letter
        if (caption[i] == QLatin1Char('&') && ++i == caption.size())
            break;
        text += caption[i];
    }
    return text;
}

TLabelWidget* LabelWidget(const TLabel& label)
{
    return static_cast<TLabelWidget*>(label.Widget());
}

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

// Tells assistive technology that child `child` of `container`, which has the keyboard
// focus, is where the user is.
void FocusChild(QWidget* container, int child)
{
    QAccessibleEvent focus(container, QAccessible::Focus);
    focus.setChild(child);
    QAccessible::updateAccessibility(&focus);
}

// Makes Qt make the accessible face of `object` anew when next asked: Qt makes a face
// once and keeps it, so one made before a control changed its kind would stay.
void ForgetFace(QObject* object)
{
    if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
}

// The link of `widget` to its control, if a control stands on it.
TControlLink* LinkOf(const QWidget* widget)
{
    return widget ? widget->findChild<TControlLink*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// Appends the children of `parent` that have a tab order, lowest first, each
// followed by its own children.
void CollectTabOrder(QWidget* parent, std::vector<QWidget*>& chain)
{
    std::vector<std::pair<int, QWidget*>> children;
    for (QObject* child : parent->children()) {
        if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow()) {
            const TControlLink* link = LinkOf(widget);
            children.emplace_back(link ? link->TabOrder.value_or(0) : 0, widget);
        }
    }
    std::stable_sort(children.begin(), children.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [order, child] : children) {
        if (const TControlLink* link = LinkOf(child); link && link->TabOrder)
            chain.push_back(child);
        CollectTabOrder(child, chain);
    }
}

} // namespace

TControl* ControlOf(const QWidget* widget)
{
    const TControlLink* link = LinkOf(widget);
    return link ? link->Control : nullptr;
}

void ArrangeTabOrder(QWidget* window)
{
    std::vector<QWidget*> chain;
    CollectTabOrder(window, chain);
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

// ---------------------------------------------------------------------------
// The widgets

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
    DrawFormText(painter, contentsRect(), TextFlags() | alignment(), text(), FormFont, *style(), palette(),
                 isEnabled(), foregroundRole());
}

TListBoxWidget::TListBoxWidget(QWidget* parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // every line has the same height, so the view need not measure 10000 of them
    setUniformItemSizes(true);
    setItemDelegate(new TItemHeightDelegate(this));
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

// ---------------------------------------------------------------------------
// TControl

TControl::TControl(QWidget* widget)
    : m_widget(widget)
{
    // the widget goes with its parent, and the control with it
    new TControlLink(widget, this);
    widget->show();
}

// the widget is on its way out: nothing of it may be touched here
TControl::~TControl() = default;

void TControl::SetBounds(int left, int top, int width, int height)
{
    m_widget->setGeometry(left, top, width, height);
}

int TControl::Left() const
{
    return m_widget->x();
}

int TControl::Top() const
{
    return m_widget->y();
}

int TControl::Width() const
{
    return m_widget->width();
}

int TControl::Height() const
{
    return m_widget->height();
}

void TControl::SetEnabled(bool enabled)
{
    m_widget->setEnabled(enabled);
}

bool TControl::Enabled() const
{
    return m_widget->isEnabled();
}

void TControl::SetFont(const TFont& font)
{
    m_font = font;
    m_widget->setFont(QtFont(font));
}

void TControl::SetTabOrder(int order)
{
    LinkOf(m_widget)->TabOrder = order;
    // the order is arranged when the window is shown, and at once where it shows already
    if (m_widget->window()->isVisible())
        ArrangeTabOrder(m_widget->window());
}

void TControl::Update()
{
    m_widget->repaint();
}

void TControl::SetAccessibleName(std::string_view name)
{
    m_widget->setAccessibleName(ToQt(name));
}

std::string TControl::AccessibleName() const
{
    return m_widget->accessibleName().toStdString();
}

void TControl::SetAccessibleDescription(std::string_view description)
{
    m_widget->setAccessibleDescription(ToQt(description));
}

// ---------------------------------------------------------------------------
// TButton

TButton::TButton(TWinControl* parent)
    : TControl(new TButtonWidget(ClientWidget(parent)))
{
    QObject::connect(Widget(), &QPushButton::clicked, [this] {
        if (const TNotifyEvent handler = OnClick)
            handler();
    });
}

QPushButton* TButton::Widget() const
{
    return static_cast<QPushButton*>(TControl::Widget());
}

void TButton::SetCaption(std::string_view caption)
{
    Widget()->setText(ToQt(caption));
}

std::string TButton::Caption() const
{
    return Widget()->text().toStdString();
}

void TButton::SetDefault(bool isDefault)
{
    QPushButton* button = Widget();
    button->setDefault(isDefault);
    const QWidget* focus = button->window()->focusWidget();
    if (isDefault && button->isEnabled() && (!focus || !focus->isEnabled()))
        button->setFocus(Qt::OtherFocusReason);
}

bool TButton::Default() const
{
    return Widget()->isDefault();
}

void TButton::Click()
{
    Widget()->click();
}

// ---------------------------------------------------------------------------
// TLabel

TLabel::TLabel(TWinControl* parent)
    : TControl(new TLabelWidget(ClientWidget(parent)))
{
    QLabel* label = Widget();
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    label->setAutoFillBackground(true);
    m_left = label->x();
    m_top = label->y();
    m_width = label->width();
    m_height = label->height();
    AdjustBounds();
}

QLabel* TLabel::Widget() const
{
    return static_cast<QLabel*>(TControl::Widget());
}

void TLabel::SetCaption(std::string_view caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    ShowCaption();
}

void TLabel::ShowCaption()
{
    // the access key is Qt's only where there is a control to move the focus to;
    // elsewhere its mark is not drawn either
    const QString text = ToQt(m_caption);
    QWidget* focusControl = Widget()->buddy();
    Widget()->setText(focusControl ? text : WithoutAccessKeyMarks(text));
    // a list is read by the name of the caption above it
    if (focusControl)
        focusControl->setAccessibleName(WithoutAccessKeyMarks(text));
    AdjustBounds();
}

void TLabel::SetBounds(int left, int top, int width, int height)
{
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    AdjustBounds();
}

void TLabel::SetFont(const TFont& font)
{
    TControl::SetFont(font);
    LabelWidget(*this)->FormFont = font;
    AdjustBounds();
}

void TLabel::SetAlignment(TAlignment alignment)
{
    m_alignment = alignment;
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (alignment == taRightJustify)
        horizontal = Qt::AlignRight;
    else if (alignment == taCenter)
        horizontal = Qt::AlignHCenter;
    Widget()->setAlignment(Qt::AlignTop | horizontal);
    AdjustBounds();
}

void TLabel::SetAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    AdjustBounds();
}

void TLabel::SetWordWrap(bool wordWrap)
{
    Widget()->setWordWrap(wordWrap);
    AdjustBounds();
}

void TLabel::SetTransparent(bool transparent)
{
    Widget()->setAutoFillBackground(!transparent);
    Widget()->update();
}

void TLabel::SetFocusControl(TControl* control)
{
    // Qt's buddy is guarded: a focus control that goes leaves the label without one
    Widget()->setBuddy(control ? control->Widget() : nullptr);
    ShowCaption();
}

void TLabel::SetDecorative(bool decorative)
{
    LabelWidget(*this)->Decorative = decorative;
    ForgetFace(Widget());
}

void TLabel::AdjustBounds()
{
    QLabel* label = Widget();
    if (!m_autoSize) {
        label->setGeometry(m_left, m_top, m_width, m_height);
        return;
    }
    // A wrapped label keeps its width and takes the height of its lines; any other
    // takes the size of its text (one line high when empty). The size is always fitted
    // to the bounds last set, so the anchor (left edge, right edge or centre) never
    // drifts however often the text changes.
    const QSize text = FormTextSize(Font(), LabelWidget(*this)->TextFlags(), label->text(), m_width);
    const int newWidth = label->wordWrap() ? m_width : text.width();
    int left = m_left;
    if (m_alignment == taRightJustify)
        left += m_width - newWidth;
    else if (m_alignment == taCenter)
        left += (m_width - newWidth) / 2;
    label->setGeometry(left, m_top, newWidth, text.height());
}

// ---------------------------------------------------------------------------
// TListBox

TListBox::TListBox(TWinControl* parent)
    : TControl(new TListBoxWidget(ClientWidget(parent)))
{
}

QListWidget* TListBox::Widget() const
{
    return static_cast<QListWidget*>(TControl::Widget());
}

void TListBox::SetItemHeight(int height)
{
    static_cast<TItemHeightDelegate*>(Widget()->itemDelegate())->Height = height;
    Widget()->doItemsLayout();
}

int TListBox::ItemHeight() const
{
    return static_cast<const TItemHeightDelegate*>(Widget()->itemDelegate())->Height;
}

void TListBoxItems::Clear()
{
    m_list.Widget()->clear();
}

void TListBoxItems::Add(std::string_view line)
{
    auto* item = new QListWidgetItem(ToQt(line));
    // read without the blanks that align it
    item->setData(Qt::AccessibleTextRole, item->text().trimmed());
    m_list.Widget()->addItem(item);
}

int TListBoxItems::Count() const
{
    return m_list.Widget()->count();
}

std::string TListBoxItems::operator[](int index) const
{
    const QListWidgetItem* item = m_list.Widget()->item(index);
    return item ? item->text().toStdString() : std::string();
}

// ---------------------------------------------------------------------------
// TGroupBox and TBevel

TGroupBox::TGroupBox(TWinControl* parent)
    : TControl(new TGroupBoxWidget(ClientWidget(parent)))
{
}

TClientArea TGroupBox::ClientArea() const
{
    return TClientArea(Widget());
}

QGroupBox* TGroupBox::Widget() const
{
    return static_cast<QGroupBox*>(TControl::Widget());
}

void TGroupBox::ReadAsTable(int columns, const std::vector<TLabel*>& cells)
{
    auto* box = static_cast<TGroupBoxWidget*>(Widget());
    if (columns < 1 || cells.size() % static_cast<std::size_t>(columns) != 0)
        throw std::invalid_argument("a table is made of whole rows");
    std::vector<QPointer<QLabel>> labels;
    for (TLabel* cell : cells) {
        if (!cell || cell->Widget()->parentWidget() != box)
            throw std::invalid_argument("a table is made of the group box's own labels");
        labels.emplace_back(cell->Widget());
    }
    box->ReadAsTable(columns, std::move(labels));
    // faces made before are those of a group box and of plain labels
    ForgetFace(box);
    for (TLabel* cell : cells)
        ForgetFace(cell->Widget());
}

TBevel::TBevel(TWinControl* parent)
    : TControl(new TBevelWidget(ClientWidget(parent)))
{
}
