// The application object: the program's start, the forms it owns and its message loop.
#pragma once

#include "vcl/Forms.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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
