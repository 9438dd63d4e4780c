// A form's window as assistive technology sees it.
#include "vcl/internal/AccessibleFamilies.h"

#include "vcl/Forms.h"
#include "vcl/internal/FormWindow.h"

#include <QAccessibleWidget>

namespace {

// A form's window as assistive technology sees it: a window or a dialog, and busy
// while the form is.
class TFormAccessible : public QAccessibleWidget {
public:
    explicit TFormAccessible(TFormWindow* window) : QAccessibleWidget(window, QAccessible::Dialog), m_window(window) {}

    // Every form's window is Qt's dialog, for the modal display any form may be given;
    // what it is to the user is the platform's rule: a form without a system menu, or
    // one shown modally, answers and goes, a dialog; any other is a window.
    QAccessible::Role role() const override
    {
        const bool dialog = !(m_window->Form().BorderIcons() & biSystemMenu) || m_window->isModal();
        return dialog ? QAccessible::Dialog : QAccessible::Window;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.busy = m_window->Form().Busy();
        return state;
    }

private:
    TFormWindow* m_window;
};

} // namespace

QAccessibleInterface* NewFormAccessible(TFormWindow* window)
{
    return new TFormAccessible(window);
}
