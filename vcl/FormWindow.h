// The Qt window behind a form, known only inside the layer.
#pragma once

#include <QDialog>

class TForm;

// A form's window: Qt's dialog, for its modal display that survives the form going
// away, with the keys, showing and closing of the program's platform.
class TFormWindow : public QDialog {
public:
    explicit TFormWindow(TForm& form) : m_form(form) {}

    TForm& Form() const { return m_form; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    TForm& m_form;
};

// The form whose window holds `widget`, if any.
TForm* FormOf(const QWidget* widget);

// Places `control` at `order` in the tab order among its siblings.
void SetControlTabOrder(QWidget* control, int order);

// A label's text as read aloud: without its access-key marks.
QString WithoutAccessKeyMarks(const QString& caption);
