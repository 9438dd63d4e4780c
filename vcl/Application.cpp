// The application object on Qt Widgets: the toolkit, the forms it owns and the message loop.
#include "vcl/Application.h"

#include "vcl/internal/Accessible.h"
#include "vcl/internal/Faces.h"
#include "vcl/internal/Program.h"
#include "vcl/internal/Widgets.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QIcon>
#include <QProxyStyle>

#include <utility>

// the check in front of Qt's accessibility bridge, where vcl/CMakeLists.txt builds it; it
// alone decides, and always says which way
#ifndef SORTDEMO_BUS_GUARD
#error "SORTDEMO_BUS_GUARD comes from vcl/CMakeLists.txt"
#endif
#if SORTDEMO_BUS_GUARD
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
        case QEvent::TabletRelease: return true;
        default: return false;
        }
    }
};

} // namespace

TApplication* Application = nullptr;

// The toolkit the program runs on, and the program as its forms ask for it.
struct TApplication::TToolkit final : TProgram {
    TToolkit(TApplication& program, int& argc, char** argv) : Application(argc, argv), m_program(program) {}

    TFontEngine FontEngine;
    QApplication Application;

    TForm* MainForm() const override { return m_program.MainForm(); }
    void Terminate() override { m_program.Terminate(); }
    void DiscardPendingInput() override { m_program.DiscardPendingInput(); }

private:
    TApplication& m_program;
};

TApplication::TApplication(int& argc, char** argv) : m_toolkit(std::make_unique<TToolkit>(*this, argc, argv))
{
    Application = this;
    Program = m_toolkit.get();
    // the main form's closing ends the program, whatever other windows are open
    QApplication::setQuitOnLastWindowClosed(false);
    QAccessible::installFactory(AccessibleFor);
#if SORTDEMO_BUS_GUARD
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
    if (Program == m_toolkit.get())
        Program = nullptr;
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
