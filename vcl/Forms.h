// Forms and the application object: top-level windows with their border, position,
// cursor, default button and modal display, and the program's start and message loop.
#pragma once

#include "vcl/Fonts.h"

#include <QApplication>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QEventLoop;
class TButton;

enum TFormBorderStyle { bsSingle, bsSizeable };

enum TBorderIcon : unsigned { biSystemMenu = 1u << 0, biMinimize = 1u << 1, biMaximize = 1u << 2, biHelp = 1u << 3 };
using TBorderIcons = unsigned;

enum TPosition { poDesigned, poScreenCenter };

enum TCursor { crDefault, crHourGlass };

// A top-level window: caption, client or outer size, border style and icons,
// position, cursor, font, the default button that Enter clicks, modal display and Close.
class TForm : public QWidget {
    Q_OBJECT
public:
    TForm();
    ~TForm() override;

    void SetCaption(const QString& caption) { setWindowTitle(caption); }
    QString Caption() const { return windowTitle(); }

    void SetClientSize(int width, int height);
    int ClientWidth() const { return width(); }
    int ClientHeight() const { return height(); }
    // The outer size, frame and title bar included.
    void SetSize(int width, int height);

    // Single: fixed size. Sizeable: the user may resize it.
    void SetBorderStyle(TFormBorderStyle style);
    TFormBorderStyle BorderStyle() const { return m_borderStyle; }
    // A set of biSystemMenu (which brings the close box), biMinimize, biMaximize and biHelp.
    void SetBorderIcons(TBorderIcons icons);
    TBorderIcons BorderIcons() const { return m_borderIcons; }

    // poScreenCenter centres the form on the screen whenever it is shown, and at once
    // when it is showing already.
    void SetPosition(TPosition position);
    TPosition Position() const { return m_position; }

    // The mouse cursor over the whole form.
    void SetCursor(TCursor cursor);
    TCursor Cursor() const { return m_cursor; }

    void SetFont(const TFont& font) { setFont(QtFont(font)); }

    void Show() { show(); }
    // Shows the form and blocks every other form's input until it is closed; returns
    // once it is hidden again.
    void ShowModal();
    // Hides the form and ends its modal display; closing the main form ends the program.
    void Close() { close(); }

    TButton* DefaultButton() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend class TButton;
    friend void SetControlTabOrder(QWidget* control, int order);

    void DefaultButtonChanged(TButton* button, bool isDefault);
    void ArrangeTabOrder();
    void ApplyBorder();
    void ApplyOuterSize();
    void CenterOnScreen();
    void FocusFirstControl();

    TFormBorderStyle m_borderStyle = bsSizeable;
    TBorderIcons m_borderIcons = biSystemMenu | biMinimize | biMaximize;
    TPosition m_position = poDesigned;
    TCursor m_cursor = crDefault;
    QSize m_outerSize; // valid while an outer size is asked for
    QPointer<TButton> m_defaultButton;
    QEventLoop* m_modalLoop = nullptr;
};

// The program: initialises the toolkit, holds the title, creates the forms (the first
// one created is the main form) and runs the message loop until the main form closes.
// It owns the forms and destroys them, last created first, when it ends.
class TApplication {
public:
    TApplication(int& argc, char** argv);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Gives every form the same look: the platform style with access keys always underlined.
    void Initialize();

    // The name of the program's task-bar entry (not the caption of any window).
    void SetTitle(const QString& title);
    QString Title() const { return m_title; }

    // The icon of every window, from a file or a resource (":/...").
    void SetIcon(const QString& fileName);
    // The desktop entry (its file name without ".desktop") that stands for the
    // program on the desktop.
    void SetDesktopEntry(const QString& name);

    // Creates a form of class T, stores it in `form` (set back to null when the
    // application ends) and keeps it hidden until it is shown.
    template <class T>
    void CreateForm(T*& form)
    {
        form = new T();
        Adopt(form, [&form] { form = nullptr; });
    }

    TForm* MainForm() const { return m_mainForm; }

    // Drops the mouse clicks, wheel turns and key presses that have reached the
    // program but not yet a window, as far as the window system has queued them:
    // what the user gave while a command kept the program from taking input.
    void DiscardPendingInput();

    // Shows the main form and runs the message loop until the main form closes;
    // returns the exit code (0).
    int Run();
    void Terminate();

private:
    void Adopt(TForm* form, std::function<void()> forget);

    QApplication m_toolkit;
    QString m_title;
    TForm* m_mainForm = nullptr;
    bool m_terminated = false;
    struct OwnedForm {
        std::unique_ptr<TForm> Form;
        std::function<void()> Forget;
    };
    std::vector<OwnedForm> m_forms;
};

// The one application object, while it exists.
extern TApplication* Application;
