// The controls the forms are built from: push buttons, labels, list boxes, group
// boxes and bevels. Each stands on the Qt widget that does its job and shows the forms
// only the program's own vocabulary; Widget() hands the Qt object to tests.
#pragma once

#include "vcl/values/Font.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

// What a control's event calls; the sender is not passed, no handler of ours needs it.
using TNotifyEvent = std::function<void()>;

// Something that parents controls: a form or a group box.
class TWinControl {
public:
    // The Qt widget the children are placed on, for the layer and for tests; the forms
    // never need it.
    virtual QWidget* ClientWidget() const = 0;

protected:
    ~TWinControl() = default;
};

// What every control offers: bounds in its parent's pixels, enabled state, font, tab
// order, Update (which paints at once instead of at the next idle moment) and the
// name and description that assistive technology reads where the caption says too
// little. A control belongs to its widget, and the widget to its parent: the control
// goes when its form goes, or when its widget is deleted, and never on its own.
class TControl {
public:
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    virtual void SetBounds(int left, int top, int width, int height);
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;

    void SetEnabled(bool enabled);
    bool Enabled() const;

    virtual void SetFont(const TFont& font);
    const TFont& Font() const { return m_font; }

    void SetTabOrder(int order);

    void Update();

    void SetAccessibleName(std::string_view name);
    std::string AccessibleName() const;
    void SetAccessibleDescription(std::string_view description);

    // The Qt widget behind the control, for tests; the forms never need it.
    QWidget* Widget() const { return m_widget; }

protected:
    // Joins `widget`, already placed on its parent, for the life of the widget.
    explicit TControl(QWidget* widget);
    virtual ~TControl();

private:
    QWidget* m_widget;
    TFont m_font;
};

// A push button: caption with an "&" access key, OnClick, and the default-button flag:
// Enter clicks the default button unless another button has the focus, and the
// default button is drawn with a heavier frame.
class TButton : public TControl {
public:
    explicit TButton(TWinControl* parent);

    TNotifyEvent OnClick;

    void SetCaption(std::string_view caption);
    std::string Caption() const;

    // A form has at most one default button: making this one the default takes the
    // flag from the one before. While another button has the focus, that one is the
    // default for the time being, as Enter clicks it. A default button takes the
    // keyboard focus when no usable control of its form has it, as after a command,
    // so that Enter, Space and a screen reader agree on what comes next.
    void SetDefault(bool isDefault);
    bool Default() const;

    // Clicks as the user would; does nothing while the button is disabled.
    void Click();

    QPushButton* Widget() const;
};

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// Static text: caption with an "&" access key that moves the focus to the focus
// control (which assistive technology then names after the caption), alignment, word
// wrap, opaque or transparent background, and auto-size (on by default), which fits
// the bounds to the text: a left-aligned label keeps its left edge, a right-aligned
// one its right edge and a centred one its centre.
class TLabel : public TControl {
public:
    explicit TLabel(TWinControl* parent);

    void SetCaption(std::string_view caption);
    const std::string& Caption() const { return m_caption; }

    void SetBounds(int left, int top, int width, int height) override;
    void SetFont(const TFont& font) override;
    void SetAlignment(TAlignment alignment);
    void SetAutoSize(bool autoSize);
    void SetWordWrap(bool wordWrap);
    void SetTransparent(bool transparent);
    void SetFocusControl(TControl* control);

    // A label that only draws part of another one's text (a sign over the blank a
    // formula line leaves for it) and is read as part of that one, not on its own.
    void SetDecorative(bool decorative);

    QLabel* Widget() const;

private:
    void ShowCaption();
    void AdjustBounds();

    std::string m_caption;
    int m_left = 0, m_top = 0, m_width = 0, m_height = 0; // as last set; auto-size fits the text to these
    TAlignment m_alignment = taLeftJustify;
    bool m_autoSize = true;
};

class TListBox;

// The lines of a list box, appended one at a time.
class TListBoxItems {
public:
    explicit TListBoxItems(TListBox& list) : m_list(list) {}

    void Clear();
    void Add(std::string_view line);
    int Count() const;
    std::string operator[](int index) const;

private:
    TListBox& m_list;
};

// A single-selection list of text lines, each ItemHeight pixels high.
class TListBox : public TControl {
public:
    explicit TListBox(TWinControl* parent);

    TListBoxItems Items{*this};

    void SetItemHeight(int height);
    int ItemHeight() const;

    QListWidget* Widget() const;
};

// A frame without caption that parents a group of controls.
class TGroupBox : public TControl, public TWinControl {
public:
    explicit TGroupBox(TWinControl* parent);

    // Lets assistive technology read `cells`, labels of this group box, as a table of
    // `columns` columns, row by row: the first row holds the column headings and the
    // first column the row headings. The group box then takes the keyboard focus at its
    // place in the tab order, and the arrow keys move from cell to cell. Throws
    // std::invalid_argument unless `cells` are whole rows of the group box's own labels.
    void ReadAsTable(int columns, const std::vector<TLabel*>& cells);

    QGroupBox* Widget() const;
    QWidget* ClientWidget() const override;
};

// A separator: a sunken line along the bottom edge of its bounds.
class TBevel : public TControl {
public:
    explicit TBevel(TWinControl* parent);
};
