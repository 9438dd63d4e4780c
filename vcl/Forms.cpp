// Top-level forms on Qt Widgets: their windows, and the busy state.
#include "vcl/Forms.h"

#include "vcl/internal/AccessibleEvents.h"
#include "vcl/internal/Faces.h"
#include "vcl/internal/FormWindow.h"
#include "vcl/internal/Program.h"
#include "vcl/internal/TabOrder.h"
#include "vcl/internal/Widgets.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <utility>

// set by the application object for its lifetime (Application.cpp)
TProgram* Program = nullptr;

// ---------------------------------------------------------------------------
// TFormWindow

void TFormWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape closes a form shown modally; a window shown beside the others stays
    if (event->matches(QKeySequence::Cancel) && !isModal()) {
        // past QDialog, whose handler would close it
        QWidget::keyPressEvent(event); // NOLINT(bugprone-parent-virtual-call)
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
    Program->Terminate();
}

// ---------------------------------------------------------------------------
// TForm

TForm::TForm() : m_window(std::make_unique<TFormWindow>(*this))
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
    return Program && Program->MainForm() == this;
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
    if (frame.isNull() && Program && Program->MainForm() && Program->MainForm() != this &&
        Program->MainForm()->m_window->windowHandle())
        frame = Program->MainForm()->m_window->windowHandle()->frameMargins();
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
        if (ControlOf(widget) && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) &&
            !IsReadAsTable(widget)) {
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
    if (Program)
        Program->DiscardPendingInput();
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
