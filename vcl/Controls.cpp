// The control wrappers: buttons, labels, list boxes, group boxes and bevels as the forms use
// them, each on its Qt widget.
#include "vcl/Controls.h"

#include "vcl/internal/AccessibleEvents.h"
#include "vcl/internal/Faces.h"
#include "vcl/internal/TabOrder.h"
#include "vcl/internal/Widgets.h"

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
        if (caption[i] == QLatin1Char('&')) {
            ++i;
            if (i == caption.size())
                break;
        }
        text += caption[i];
    }
    return text;
}

TLabelWidget* LabelWidget(const TLabel& label)
{
    return static_cast<TLabelWidget*>(label.Widget());
}

} // namespace

// ---------------------------------------------------------------------------
// TControl

TControl::TControl(QWidget* widget) : m_widget(widget)
{
    // the widget goes with its parent, and the control with it
    new TControlLink(widget, this, [](TControl* control) { delete control; });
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
    PlaceInTabOrder(m_widget, order);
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

TButton::TButton(TWinControl* parent) : TControl(new TButtonWidget(parent->ClientWidget()))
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

TLabel::TLabel(TWinControl* parent) : TControl(new TLabelWidget(parent->ClientWidget()))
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
    // elsewhere its mark is not drawn either. Qt reads the focus control by the caption,
    // without its marks, where it has no name of its own.
    const QString text = ToQt(m_caption);
    Widget()->setText(Widget()->buddy() ? text : WithoutAccessKeyMarks(text));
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
    ForgetAccessibleInterface(Widget());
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

TListBox::TListBox(TWinControl* parent) : TControl(new TListBoxWidget(parent->ClientWidget())) {}

QListWidget* TListBox::Widget() const
{
    return static_cast<QListWidget*>(TControl::Widget());
}

void TListBox::SetItemHeight(int height)
{
    static_cast<TListBoxWidget*>(Widget())->SetItemHeight(height);
}

int TListBox::ItemHeight() const
{
    return static_cast<const TListBoxWidget*>(Widget())->ItemHeight();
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

TGroupBox::TGroupBox(TWinControl* parent) : TControl(new TGroupBoxWidget(parent->ClientWidget())) {}

QWidget* TGroupBox::ClientWidget() const
{
    return Widget();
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
    // the accessible interfaces made before are those of a group box and of plain labels
    ForgetAccessibleInterface(box);
    for (TLabel* cell : cells)
        ForgetAccessibleInterface(cell->Widget());
}

TBevel::TBevel(TWinControl* parent) : TControl(new TBevelWidget(parent->ClientWidget())) {}
