// Forms: top-level windows with their border, position, cursor, busy state, default
// button and modal display.
#pragma once

#include "vcl/Controls.h"

#include <memory>
#include <string>
#include <string_view>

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
