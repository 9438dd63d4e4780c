// Inside the layer: the Qt window behind a form, the way from a widget back to its
// control, and the way into Qt's strings. The forms never see this.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

#include <string_view>
#include <vector>

class TControl;
class TForm;

// A form's window: Qt's dialog, for its default button, its modal display and its
// Escape; the main form's closing ends the program.
class TFormWindow : public QDialog {
public:
    explicit TFormWindow(TForm& form) : m_form(form) {}

    TForm& Form() const { return m_form; }

    // The controls that BeginBusy made unavailable, for EndBusy to give back.
    std::vector<QPointer<QWidget>> HeldWhileBusy;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    TForm& m_form;
};

// The control that stands on `widget`, if any.
TControl* ControlOf(const QWidget* widget);

// Places `control` at `order` in the tab order among its siblings.
void SetControlTabOrder(QWidget* control, int order);

// UTF-8 text, as the forms write it, for Qt.
inline QString ToQt(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
