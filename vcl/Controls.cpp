// Buttons, labels, list boxes, group boxes and bevels on Qt widgets.
#include "vcl/Controls.h"

#include "vcl/Accessible.h"
#include "vcl/FormWindow.h"
#include "vcl/Forms.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QStyledItemDelegate>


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

// The heavier frame of the default button: the style's button a pixel smaller, so
// that its own focus marks stay visible, inside one more line of window text.
class TButtonWidget : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override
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
};

// Static text drawn and measured as the forms' sizes were measured: in the form's own
// faces, with a bold drawn twice where the face has none.
class TLabelWidget : public QLabel {
public:
    TLabelWidget(QWidget* parent, const TLabel& label) : QLabel(parent), m_label(label) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        DrawFormText(painter, contentsRect(), m_label.TextFlags() | alignment(), text(), m_label.Font(), *style(),
                     palette(), isEnabled(), foregroundRole());
    }

private:
    const TLabel& m_label;
};

// Gives every line of a list box the same height.
class TItemHeightDelegate : public QStyledItemDelegate {
public:
    TItemHeightDelegate(QObject* parent, const TListBox& list) : QStyledItemDelegate(parent), m_list(list) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), m_list.ItemHeight()};
    }

private:
    const TListBox& m_list;
};

// A sunken line: shadow above, highlight below, along the bottom edge.
class TBevelWidget : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const int bottom = height() - 1;
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(0, bottom - 1, width() - 1, bottom - 1);
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(0, bottom, width() - 1, bottom);
    }
};

} // namespace


// ---------------------------------------------------------------------------
// TControl

TControl::TControl(QWidget* widget)
    : m_widget(widget)
{
    // the widget goes with its parent, and the control with it
    m_widgetGone = QObject::connect(widget, &QObject::destroyed, [this] {
        m_widget = nullptr;
        delete this;
    });
    widget->show();
}

TControl::~TControl()
{
    if (m_widget) {
        QObject::disconnect(m_widgetGone);
        delete m_widget;
    }
}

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
    SetControlTabOrder(m_widget, order);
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
    : TControl(new TButtonWidget(parent->ClientWidget()))
{
    // Enter is the form's business: it clicks the focused button or else the default
    // one, and the heavier frame stays on the default button wherever the focus is
    Widget()->setAutoDefault(false);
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
    TForm* form = FormOf(button);
    if (!form)
        return;
    form->DefaultButtonChanged(this, isDefault);
    const QWidget* focus = button->window()->focusWidget();
    if (isDefault && (!focus || !focus->isEnabled()))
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
    : TControl(new TLabelWidget(parent->ClientWidget(), *this))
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
    Widget()->setText(m_focusControl ? text : WithoutAccessKeyMarks(text));
    // a list is read by the name of the caption above it
    if (m_focusControl)
        m_focusControl->Widget()->setAccessibleName(WithoutAccessKeyMarks(text));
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
    m_wordWrap = wordWrap;
    Widget()->setWordWrap(wordWrap);
    AdjustBounds();
}

void TLabel::SetTransparent(bool transparent)
{
    m_transparent = transparent;
    Widget()->setAutoFillBackground(!transparent);
    Widget()->update();
}

void TLabel::SetFocusControl(TControl* control)
{
    m_focusControl = control;
    Widget()->setBuddy(control ? control->Widget() : nullptr);
    ShowCaption();
}

int TLabel::TextFlags() const
{
    int flags = 0;
    if (m_wordWrap)
        flags |= Qt::TextWordWrap;
    // an access key is marked only where it has a control to move the focus to
    if (m_focusControl)
        flags |= Qt::TextShowMnemonic;
    return flags;
}

void TLabel::SetDecorative(bool decorative)
{
    QLabel* label = Widget();
    label->setProperty("Decorative", decorative);
    // Qt makes a widget's accessible face once and keeps it: let it make it anew
    if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(label))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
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
    const QSize text = FormTextSize(Font(), TextFlags(), label->text(), m_width);
    const int newWidth = m_wordWrap ? m_width : text.width();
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
    : TControl(new QListWidget(parent->ClientWidget()))
{
    QListWidget* list = Widget();
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // every line has the same height, so the view need not measure 10000 of them
    list->setUniformItemSizes(true);
    list->setItemDelegate(new TItemHeightDelegate(list, *this));
    FollowCurrentLine(list);
}

QListWidget* TListBox::Widget() const
{
    return static_cast<QListWidget*>(TControl::Widget());
}

void TListBox::SetItemHeight(int height)
{
    m_itemHeight = height;
    Widget()->doItemsLayout();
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
    : TControl(new QGroupBox(parent->ClientWidget()))
{
}

QWidget* TGroupBox::ClientWidget() const
{
    return Widget();
}

QGroupBox* TGroupBox::Widget() const
{
    return static_cast<QGroupBox*>(TControl::Widget());
}

TBevel::TBevel(TWinControl* parent)
    : TControl(new TBevelWidget(parent->ClientWidget()))
{
}
