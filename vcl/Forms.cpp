// Top-level forms and the application object on Qt Widgets.
#include "vcl/Forms.h"

#include "vcl/Controls.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace {

// The dynamic property that holds a control's place in its parent's tab order.
constexpr const char* TabOrderProperty = "TabOrder";

// The platform style, except that access keys are always underlined, as the forms
// were drawn; some styles hide them until Alt is held.
class TStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_UnderlineShortcut)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Appends the children of `parent` that have a tab order, lowest first, each
// followed by its own children.
void CollectTabOrder(QWidget* parent, std::vector<QWidget*>& chain)
{
    std::vector<QWidget*> children;
    for (QObject* child : parent->children()) {
        if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow())
            children.push_back(widget);
    }
    std::stable_sort(children.begin(), children.end(), [](const QWidget* a, const QWidget* b) {
        return a->property(TabOrderProperty).toInt() < b->property(TabOrderProperty).toInt();
    });
    for (QWidget* child : children) {
        if (child->property(TabOrderProperty).isValid())
            chain.push_back(child);
        CollectTabOrder(child, chain);
    }
}

// Swallows the user's input on its way to any window or control of the program.
class TInputSwallower : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::InputMethod:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
            return true;
        default:
            return false;
        }
    }
};

} // namespace

void SetControlTabOrder(QWidget* control, int order)
{
    control->setProperty(TabOrderProperty, order);
    if (auto* form = qobject_cast<TForm*>(control->window()))
        form->ArrangeTabOrder();
}

// ---------------------------------------------------------------------------
// TForm

TForm::TForm()
{
    // the button face, as dialogs are painted
    QPalette background = palette();
    background.setColor(QPalette::Window, background.color(QPalette::Button));
    setPalette(background);
    setAutoFillBackground(true);
    setFont(QtFont(TFont{}));
    ApplyBorder();
}

TForm::~TForm()
{
    if (m_modalLoop)
        m_modalLoop->exit();
}

void TForm::SetClientSize(int width, int height)
{
    m_outerSize = QSize();
    if (m_borderStyle == bsSingle)
        setFixedSize(width, height);
    else
        resize(width, height);
}

void TForm::SetSize(int width, int height)
{
    m_outerSize = QSize(width, height);
    ApplyOuterSize();
}

void TForm::ApplyOuterSize()
{
    if (!m_outerSize.isValid())
        return;
    // The frame is the window manager's and is known only once a window has been
    // shown; until then the main form's frame is the best guess.
    QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    if (frame.isNull() && Application && Application->MainForm() && Application->MainForm() != this
        && Application->MainForm()->windowHandle())
        frame = Application->MainForm()->windowHandle()->frameMargins();
    const QSize client(m_outerSize.width() - frame.left() - frame.right(),
                       m_outerSize.height() - frame.top() - frame.bottom());
    if (m_borderStyle == bsSingle)
        setFixedSize(client);
    else
        resize(client);
}

void TForm::SetBorderStyle(TFormBorderStyle style)
{
    m_borderStyle = style;
    ApplyBorder();
}

void TForm::SetBorderIcons(TBorderIcons icons)
{
    m_borderIcons = icons;
    ApplyBorder();
}

void TForm::ApplyBorder()
{
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    // the minimise and maximise buttons live in the system menu's part of the title bar
    if (m_borderIcons & biSystemMenu) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (m_borderIcons & biMinimize)
            flags |= Qt::WindowMinimizeButtonHint;
        if ((m_borderIcons & biMaximize) && m_borderStyle == bsSizeable)
            flags |= Qt::WindowMaximizeButtonHint;
    }
    if (m_borderIcons & biHelp)
        flags |= Qt::WindowContextHelpButtonHint;
    if (flags != windowFlags()) {
        const bool visible = isVisible();
        setWindowFlags(flags);
        if (visible)
            show();
    }
    if (m_borderStyle == bsSingle) {
        setFixedSize(size());
    } else {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void TForm::SetPosition(TPosition position)
{
    m_position = position;
    if (m_position == poScreenCenter && isVisible())
        CenterOnScreen();
}

void TForm::CenterOnScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize outer = frameGeometry().size();
    // a window's position is that of its frame
    move(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
}

void TForm::SetCursor(TCursor cursor)
{
    m_cursor = cursor;
    if (cursor == crHourGlass)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

void TForm::ShowModal()
{
    if (m_modalLoop)
        return;
    if (isVisible())
        hide(); // modality takes effect when a window is shown
    setWindowModality(Qt::ApplicationModal);
    // keeps the window manager from putting the main form above it
    if (TForm* owner = Application ? Application->MainForm() : nullptr; owner && owner != this) {
        winId();
        owner->winId();
        windowHandle()->setTransientParent(owner->windowHandle());
    }
    QEventLoop loop;
    m_modalLoop = &loop;
    show();
    if (isVisible())
        loop.exec(QEventLoop::DialogExec);
    m_modalLoop = nullptr;
    hide();
    setWindowModality(Qt::NonModal);
}

void TForm::keyPressEvent(QKeyEvent* event)
{
    // Return and keypad Enter click the default button wherever the focus is; a
    // control that uses Enter itself never passes it on to here
    const bool enter = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
                       && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (enter && m_defaultButton && m_defaultButton->isEnabled() && m_defaultButton->isVisible()) {
        m_defaultButton->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        ApplyOuterSize();
        if (m_position == poScreenCenter)
            CenterOnScreen();
        FocusFirstControl();
    }
    QWidget::showEvent(event);
}

void TForm::hideEvent(QHideEvent* event)
{
    if (!event->spontaneous() && m_modalLoop)
        m_modalLoop->exit();
    QWidget::hideEvent(event);
}

void TForm::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (Application && Application->MainForm() == this)
        Application->Terminate();
}

TButton* TForm::DefaultButton() const
{
    return m_defaultButton;
}

void TForm::DefaultButtonChanged(TButton* button, bool isDefault)
{
    if (isDefault) {
        if (m_defaultButton && m_defaultButton != button)
            m_defaultButton->setDefault(false);
        m_defaultButton = button;
    } else if (m_defaultButton == button) {
        m_defaultButton = nullptr;
    }
}

void TForm::ArrangeTabOrder()
{
    std::vector<QWidget*> chain;
    CollectTabOrder(this, chain);
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void TForm::FocusFirstControl()
{
    // as on activation: the first control in the tab order that can take the focus
    if (focusWidget())
        return;
    for (QWidget* widget = nextInFocusChain(); widget && widget != this; widget = widget->nextInFocusChain()) {
        if (widget->window() == this && widget->isEnabled() && widget->isVisibleTo(this)
            && (widget->focusPolicy() & Qt::TabFocus)) {
            widget->setFocus(Qt::ActiveWindowFocusReason);
            return;
        }
    }
}

// ---------------------------------------------------------------------------
// TApplication

// g++ names an AddressSanitizer build by a macro, clang++ by a feature
#if defined(__SANITIZE_ADDRESS__)
#define VCL_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VCL_LEAK_CHECKED 1
#endif
#endif

#if defined(VCL_LEAK_CHECKED)
// The leak checker's standing exceptions for a program on this layer. libdbus, through
// which the toolkit looks for the desktop's accessibility and portal services, loses a
// read buffer when no message bus answers (as on a bare X server); that loss is the
// library's, and ours would still be reported.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}
#endif

TApplication* Application = nullptr;

TApplication::TApplication(int& argc, char** argv)
    : m_toolkit(argc, argv)
{
    Application = this;
    // the main form's closing ends the program, whatever other windows are open
    QApplication::setQuitOnLastWindowClosed(false);
}

TApplication::~TApplication()
{
    while (!m_forms.empty()) {
        OwnedForm owned = std::move(m_forms.back());
        m_forms.pop_back();
        owned.Form.reset();
        owned.Forget();
    }
    m_mainForm = nullptr;
    if (Application == this)
        Application = nullptr;
}

void TApplication::Initialize()
{
    QApplication::setStyle(new TStyle);
}

void TApplication::SetTitle(const QString& title)
{
    m_title = title;
    // The task-bar entry's name is the main window's icon name. The display name is
    // left unset: Qt would append it to every window caption.
    if (m_mainForm)
        m_mainForm->setWindowIconText(title);
}

void TApplication::SetIcon(const QString& fileName)
{
    QApplication::setWindowIcon(QIcon(fileName));
}

void TApplication::SetDesktopEntry(const QString& name)
{
    QGuiApplication::setDesktopFileName(name);
}

void TApplication::Adopt(TForm* form, std::function<void()> forget)
{
    m_forms.push_back({std::unique_ptr<TForm>(form), std::move(forget)});
    if (!m_mainForm) {
        m_mainForm = form;
        form->setWindowIconText(m_title);
    }
}

int TApplication::Run()
{
    if (!m_mainForm || m_terminated)
        return 0;
    m_mainForm->Show();
    return QApplication::exec();
}

void TApplication::DiscardPendingInput()
{
    TInputSwallower swallower;
    m_toolkit.installEventFilter(&swallower);
    // a round trip to the window system: whatever it had queued for the program
    // arrives and is delivered, to the filter, before this returns; mouse moves,
    // paints and the window manager's requests pass as usual
    QGuiApplication::sync();
    m_toolkit.removeEventFilter(&swallower);
}

void TApplication::Terminate()
{
    m_terminated = true;
    QCoreApplication::quit();
}
