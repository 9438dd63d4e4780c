// Top-level forms and the application object on Qt Widgets.
#include "vcl/Forms.h"

#include "vcl/internal/Accessible.h"
#include "vcl/internal/AccessibleEvents.h"
#include "vcl/internal/Faces.h"
#include "vcl/internal/FormWindow.h"
#include "vcl/internal/TabOrder.h"
#include "vcl/internal/Widgets.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <utility>

#if QT_CONFIG(accessibility_atspi_bridge)
#include "vcl/internal/BusGuard.h"
#endif

namespace {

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

// ---------------------------------------------------------------------------
// TFormWindow

void TFormWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape closes a form shown modally; a window shown beside the others stays
    if (event->matches(QKeySequence::Cancel) && !isModal()) {
        QWidget::keyPressEvent(event);
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFormWindow::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        ArrangeTabOrder(this);
        m_form.ApplyOuterSize();
        m_form.m_outerSizePending = false;
        if (m_form.m_position == poScreenCenter)
            m_form.CenterOnScreen();
    }
    QDialog::showEvent(event);
}

void TFormWindow::closeEvent(QCloseEvent* event)
{
    if (!m_form.IsMainForm()) {
        QDialog::closeEvent(event);
        return;
    }
    event->accept();
    Application->Terminate();
}

// ---------------------------------------------------------------------------
// TForm

TForm::TForm()
    : m_window(std::make_unique<TFormWindow>(*this))
{
    // the button face, as dialogs are painted
    QPalette background = m_window->palette();
    background.setColor(QPalette::Window, background.color(QPalette::Button));
    m_window->setPalette(background);
    m_window->setAutoFillBackground(true);
    m_window->setFont(QtFont(TFont{}));
    ApplyBorder();
}

TForm::~TForm()
{
    // gone from the screen, and from what assistive technology may ask, before the
    // window and its controls are taken apart
    m_window->hide();
}

QWidget* TForm::ClientWidget() const
{
    return m_window.get();
}

QDialog* TForm::Widget() const
{
    return m_window.get();
}

bool TForm::IsMainForm() const
{
    return Application && Application->MainForm() == this;
}

void TForm::SetCaption(std::string_view caption)
{
    m_window->setWindowTitle(ToQt(caption));
}

std::string TForm::Caption() const
{
    return m_window->windowTitle().toStdString();
}

void TForm::SetClientSize(int width, int height)
{
    m_outerSizePending = false;
    if (m_borderStyle == bsSingle)
        m_window->setFixedSize(width, height);
    else
        m_window->resize(width, height);
}

int TForm::ClientWidth() const
{
    return m_window->width();
}

int TForm::ClientHeight() const
{
    return m_window->height();
}

void TForm::SetSize(int width, int height)
{
    m_outerWidth = width;
    m_outerHeight = height;
    m_outerSizePending = true;
    ApplyOuterSize();
}

void TForm::ApplyOuterSize()
{
    if (!m_outerSizePending)
        return;
    // The frame is the window manager's and is known only once a window has been
    // shown; until then the main form's frame is the best guess.
    QMargins frame = m_window->windowHandle() ? m_window->windowHandle()->frameMargins() : QMargins();
    if (frame.isNull() && Application && Application->MainForm() && Application->MainForm() != this
        && Application->MainForm()->m_window->windowHandle())
        frame = Application->MainForm()->m_window->windowHandle()->frameMargins();
    const QSize client(m_outerWidth - frame.left() - frame.right(), m_outerHeight - frame.top() - frame.bottom());
    if (m_borderStyle == bsSingle)
        m_window->setFixedSize(client);
    else
        m_window->resize(client);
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
    if (flags != m_window->windowFlags()) {
        const bool visible = m_window->isVisible();
        m_window->setWindowFlags(flags);
        if (visible)
            m_window->show();
    }
    if (m_borderStyle == bsSingle) {
        m_window->setFixedSize(m_window->size());
    } else {
        m_window->setMinimumSize(0, 0);
        m_window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void TForm::SetPosition(TPosition position)
{
    m_position = position;
    if (m_position == poScreenCenter && m_window->isVisible())
        CenterOnScreen();
}

void TForm::CenterOnScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize outer = m_window->frameGeometry().size();
    // a window's position is that of its frame
    m_window->move(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
}

void TForm::SetCursor(TCursor cursor)
{
    m_cursor = cursor;
    if (cursor == crHourGlass)
        m_window->setCursor(Qt::WaitCursor);
    else
        m_window->unsetCursor();
}

void TForm::BeginBusy()
{
    if (m_busy)
        return;
    m_busy = true;
    // with no default button, Enter has nothing to click
    for (QPushButton* button : m_window->findChildren<QPushButton*>())
        button->setDefault(false);
    // a disabled control would hand the focus on to the next, and that one to the next
    if (QWidget* focus = m_window->focusWidget())
        focus->clearFocus();
    for (QWidget* widget : m_window->findChildren<QWidget*>()) {
        if (ControlOf(widget) && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus)
            && !IsReadAsTable(widget)) {
            m_window->HeldWhileBusy.emplace_back(widget);
            widget->setEnabled(false);
        }
    }
    SetCursor(crHourGlass);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QAccessible::State busy;
    busy.busy = true;
    QAccessibleStateChangeEvent event(m_window.get(), busy);
    QAccessible::updateAccessibility(&event);
}

void TForm::EndBusy()
{
    if (!m_busy)
        return;
    m_busy = false;
    for (const QPointer<QWidget>& widget : std::exchange(m_window->HeldWhileBusy, {})) {
        if (widget)
            widget->setEnabled(true);
    }
    QGuiApplication::restoreOverrideCursor();
    SetCursor(crDefault);
    QAccessible::State busy;
    busy.busy = true;
    QAccessibleStateChangeEvent event(m_window.get(), busy);
    QAccessible::updateAccessibility(&event);
    // Clicks and keys given while the form was busy were meant for controls that took
    // no input; delivered now, they would start commands nobody asked for.
    if (Application)
        Application->DiscardPendingInput();
}

void TForm::Show()
{
    m_window->show();
}

bool TForm::Visible() const
{
    return m_window->isVisible();
}

void TForm::ShowModal()
{
    QPointer<TFormWindow> window = m_window.get();
    if (window->isModal() && window->isVisible())
        return;
    if (window->isVisible())
        window->hide(); // modality takes effect when a window is shown
    // The window that has the user's attention is the form's parent while it is shown,
    // which keeps the window manager from putting that one above it, and gets the
    // attention back afterwards, with the control that had its focus, as the window
    // system need not do it by itself.
    const QPointer<QWidget> previous = QApplication::activeWindow();
    if (previous && previous != window) {
        window->winId();
        window->windowHandle()->setTransientParent(previous->windowHandle());
    }
    window->exec();
    if (previous)
        previous->activateWindow();
    // the form, and this object with it, may have gone while it was shown
    if (window && window->windowHandle())
        window->windowHandle()->setTransientParent(nullptr);
}

void TForm::Close()
{
    m_window->close();
}

void TForm::Announce(std::string_view sentence)
{
    AnnounceIn(m_window.get(), ToQt(sentence));
}

TButton* TForm::DefaultButton() const
{
    for (const QPushButton* button : m_window->findChildren<QPushButton*>()) {
        if (button->isDefault())
            return static_cast<TButton*>(ControlOf(button));
    }
    return nullptr;
}

// ---------------------------------------------------------------------------
// TApplication

TApplication* Application = nullptr;

// The toolkit the program runs on.
struct TApplication::TToolkit {
    TToolkit(int& argc, char** argv) : Application(argc, argv) {}

    TFontEngine FontEngine;
    QApplication Application;
};

TApplication::TApplication(int& argc, char** argv)
    : m_toolkit(std::make_unique<TToolkit>(argc, argv))
{
    Application = this;
    // the main form's closing ends the program, whatever other windows are open
    QApplication::setQuitOnLastWindowClosed(false);
    QAccessible::installFactory(AccessibleFor);
#if QT_CONFIG(accessibility_atspi_bridge)
    GuardAccessibilityBus();
#endif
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
    QAccessible::removeFactory(AccessibleFor);
    if (Application == this)
        Application = nullptr;
}

void TApplication::Initialize()
{
    QApplication::setStyle(new TStyle);
}

void TApplication::SetTitle(std::string_view title)
{
    m_title = title;
    // The task-bar entry's name is the main window's icon name. The display name is
    // left unset: Qt would append it to every window caption.
    if (m_mainForm)
        m_mainForm->Widget()->setWindowIconText(ToQt(title));
}

void TApplication::SetVersion(std::string_view version)
{
    QCoreApplication::setApplicationVersion(ToQt(version));
}

void TApplication::SetIcon(std::string_view fileName)
{
    QApplication::setWindowIcon(QIcon(ToQt(fileName)));
}

void TApplication::SetDesktopEntry(std::string_view name)
{
    QGuiApplication::setDesktopFileName(ToQt(name));
}

void TApplication::Adopt(TForm* form, std::function<void()> forget)
{
    m_forms.push_back({std::unique_ptr<TForm>(form), std::move(forget)});
    if (!m_mainForm) {
        m_mainForm = form;
        form->Widget()->setWindowIconText(ToQt(m_title));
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
    m_toolkit->Application.installEventFilter(&swallower);
    // a round trip to the window system: whatever it had queued for the program
    // arrives and is delivered, to the filter, before this returns; mouse moves,
    // paints and the window manager's requests pass as usual
    QGuiApplication::sync();
    m_toolkit->Application.removeEventFilter(&swallower);
}

void TApplication::Terminate()
{
    m_terminated = true;
    QCoreApplication::quit();
}

