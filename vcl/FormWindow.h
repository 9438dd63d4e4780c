// What the layer's units share and the forms never see: the Qt window behind a form,
// and the way into Qt's strings.
#pragma once

#include <QDialog>
#include <QString>

#include <string_view>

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

// UTF-8 text, as the forms write it, for Qt.
inline QString ToQt(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
