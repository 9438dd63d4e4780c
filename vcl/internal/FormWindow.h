// Inside the layer: the Qt window behind a form. The forms never see this.
#pragma once

#include <QDialog>
#include <QPointer>

#include <vector>

class TForm;

// A form's window: Qt's dialog, for its default button, its modal display and its
// Escape; the main form's closing ends the program.
class TFormWindow : public QDialog {
    Q_OBJECT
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
