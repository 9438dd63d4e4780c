// Inside the layer: the link from each Qt widget back to its control, which holds the
// control's place in the tab order, and the chain for Tab made from those places. The forms
// never see this.
#pragma once

#include <QObject>
#include <QWidget>

#include <optional>

class TControl;

// Ties a control to its widget: a child of the widget, it ends the control when the
// widget goes, and holds the control's place in its parent's tab order.
class TControlLink : public QObject {
    Q_OBJECT
public:
    // `end` ends the control, as only the control's own code may.
    TControlLink(QWidget* widget, TControl* control, void (*end)(TControl*))
        : QObject(widget), Control(control), m_end(end)
    {
    }
    ~TControlLink() override { m_end(Control); }
    TControlLink(const TControlLink&) = delete;
    TControlLink& operator=(const TControlLink&) = delete;

    TControl* const Control;
    std::optional<int> TabOrder;

private:
    void (*const m_end)(TControl*);
};

// The control that stands on `widget`, if any.
TControl* ControlOf(const QWidget* widget);

// Gives the control on `widget` the place `order` in its parent's tab order: arranged when
// its window is shown, and at once where it shows already.
void PlaceInTabOrder(QWidget* widget, int order);

// Chains the controls on `window` for Tab by their places in the tab order.
void ArrangeTabOrder(QWidget* window);
