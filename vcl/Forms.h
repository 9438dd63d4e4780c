// Forms and the application object: top-level windows with their border, position,
// cursor, busy state, default button and modal display, and the program's start and
// message loop.
#pragma once

#include "vcl/Controls.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QDialog;

enum TFormBorderStyle { bsSingle, bsSizeable };

enum TBorderIcon : unsigned { biSystemMenu = 1u << 0, biMinimize = 1u << 1, biMaximize = 1u << 2, biHelp = 1u << 3 };
using TBorderIcons = unsigned;

enum TPosition { poDesigned, poScreenCenter };

enum TCursor { crDefault, crHourGlass };

class TFormWindow;

// A top-level window: caption, client or outer size, border style and icons,
// position, cursor, busy state, the default button that Enter clicks, modal display
// and Close.
class TForm : public TWinControl {
public:
    TForm();
    virtual ~TForm();
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    void SetCaption(std::string_view caption);
    std::string Caption() const;

    void SetClientSize(int width, int height);
    int ClientWidth() const;
    int ClientHeight() const;
    // The outer size, frame and title bar included, that the form first shows with;
    // the user's resizing then holds from one showing to the next.
    void SetSize(int width, int height);

    // Single: fixed size. Sizeable: the user may resize it.
    void SetBorderStyle(TFormBorderStyle style);
    // A set of biSystemMenu (which brings the close box), biMinimize, biMaximize and biHelp.
    void SetBorderIcons(TBorderIcons icons);
    TBorderIcons BorderIcons() const { return m_borderIcons; }

    // poScreenCenter centres the form on the screen whenever it is shown, and at once
    // when it is showing already.
    void SetPosition(TPosition position);

    // The mouse cursor over the whole form.
    void SetCursor(TCursor cursor);
    TCursor Cursor() const { return m_cursor; }

    // The busy state, while a command keeps the program from taking input. BeginBusy
    // makes every control of the form that takes input unavailable (a group box read
    // as a table stays as it is: its keys only move the reader), without the
    // keyboard focus passing from one to the next on the way (it is taken away; the
    // command then gives it to the button it makes the default, and until then no
    // button is the default: Enter has nothing to click), puts the hourglass
    // over the form and the whole program, and tells assistive technology that the
    // window is busy. EndBusy makes those controls available again, takes the
    // hourglass away, tells assistive technology, and last drops the clicks and keys
    // given meanwhile, which were meant for controls that took no input.
    void BeginBusy();
    void EndBusy();
    bool Busy() const { return m_busy; }

    void Show();
    bool Visible() const;
    // Shows the form and blocks every other form's input until it is closed; returns
    // once it is hidden again, or at once if the form goes away meanwhile.
    void ShowModal();
    // Hides the form and ends its modal display; closing the main form ends the program.
    void Close();

    // The button that Enter clicks from a control that is no button, if any.
    TButton* DefaultButton() const;

    // Tells assistive technology what a command did, in one sentence that a screen
    // reader speaks without the user moving; the window shows nothing of it.
    void Announce(std::string_view sentence);

    // The Qt window behind the form, for tests.
    QDialog* Widget() const;
    QWidget* ClientWidget() const override;

private:
    friend class TFormWindow;

    void ApplyBorder();
    void ApplyOuterSize();
    void CenterOnScreen();
    bool IsMainForm() const;

    std::unique_ptr<TFormWindow> m_window;
    TFormBorderStyle m_borderStyle = bsSizeable;
    TBorderIcons m_borderIcons = biSystemMenu | biMinimize | biMaximize;
    TPosition m_position = poDesigned;
    TCursor m_cursor = crDefault;
    bool m_outerSizePending = false; // SetSize asked for an outer size not yet applied
    int m_outerWidth = 0, m_outerHeight = 0;
    bool m_busy = false;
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

    // Gives every form the same look: the platform style with access keys always
    // underlined; and lets assistive technology tell windows from dialogs and hear busy forms.
    void Initialize();

    // The name of the program's task-bar entry (not the caption of any window).
    void SetTitle(std::string_view title);

    // The program's version, as the desktop and `--version` style queries see it.
    void SetVersion(std::string_view version);
    // The icon of every window, from a file or a resource (":/...").
    void SetIcon(std::string_view fileName);
    // The desktop entry (its file name without ".desktop") that stands for the
    // program on the desktop.
    void SetDesktopEntry(std::string_view name);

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

    struct TToolkit;
    std::unique_ptr<TToolkit> m_toolkit;
    std::string m_title;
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
