// The controls the forms are built from: push buttons, labels, list boxes, group
// boxes and bevels, each a thin layer over its Qt widget.
#pragma once

#include "vcl/Fonts.h"

#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QGroupBox>
#include <QString>
#include <QWidget>

#include <string>

class TForm;

// Places `control` at `order` in the tab order among its siblings.
void SetControlTabOrder(QWidget* control, int order);

// What every control offers: bounds in its parent's pixels, enabled state, font,
// tab order, and Update, which paints at once instead of at the next idle moment.
template <class Widget>
class TControl : public Widget {
public:
    explicit TControl(QWidget* parent) : Widget(parent) {}

    void SetBounds(int left, int top, int width, int height) { this->setGeometry(left, top, width, height); }
    int Left() const { return this->x(); }
    int Top() const { return this->y(); }
    int Width() const { return this->width(); }
    int Height() const { return this->height(); }

    void SetEnabled(bool enabled) { this->setEnabled(enabled); }
    bool Enabled() const { return this->isEnabled(); }

    void SetFont(const TFont& font) { this->setFont(QtFont(font)); }
    void SetTabOrder(int order) { SetControlTabOrder(this, order); }

    void Update() { this->repaint(); }
};

// A push button: caption with an "&" access key, and the default-button flag, which
// makes Enter anywhere in the form click it and draws it with a heavier frame.
class TButton : public TControl<QPushButton> {
    Q_OBJECT
public:
    explicit TButton(QWidget* parent);

    void SetCaption(const QString& caption) { setText(caption); }
    QString Caption() const { return text(); }

    // A form has at most one default button: making this one the default takes the
    // flag from the one before.
    void SetDefault(bool isDefault);
    bool Default() const { return isDefault(); }

    // Clicks as the user would; does nothing while the button is disabled.
    void Click() { click(); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// Static text: caption with an "&" access key that moves the focus to the focus
// control, alignment, word wrap, opaque or transparent background, and auto-size
// (on by default), which fits the bounds to the text: a left-aligned label keeps its
// left edge, a right-aligned one its right edge and a centred one its centre.
class TLabel : public TControl<QWidget> {
    Q_OBJECT
public:
    explicit TLabel(QWidget* parent);

    void SetCaption(const QString& caption);
    void SetCaption(const std::string& caption) { SetCaption(QString::fromStdString(caption)); }
    void SetCaption(const char* caption) { SetCaption(QString::fromUtf8(caption)); }
    QString Caption() const { return m_caption; }

    void SetBounds(int left, int top, int width, int height);
    void SetAlignment(TAlignment alignment);
    TAlignment Alignment() const { return m_alignment; }
    void SetAutoSize(bool autoSize);
    bool AutoSize() const { return m_autoSize; }
    void SetWordWrap(bool wordWrap);
    bool WordWrap() const { return m_wordWrap; }
    void SetTransparent(bool transparent);
    bool Transparent() const { return m_transparent; }
    void SetFocusControl(QWidget* control) { m_focusControl = control; }
    QWidget* FocusControl() const { return m_focusControl; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void AdjustBounds();
    void GrabAccessKey();
    int TextFlags() const;

    QString m_caption;
    QRect m_bounds; // as last set; auto-size fits the text to these
    TAlignment m_alignment = taLeftJustify;
    bool m_autoSize = true;
    bool m_wordWrap = false;
    bool m_transparent = false;
    QPointer<QWidget> m_focusControl;
    int m_accessKeyId = 0;
};

class TListBox;

// The lines of a list box, appended one at a time.
class TListBoxItems {
public:
    explicit TListBoxItems(TListBox& list) : m_list(list) {}

    void Clear();
    void Add(const QString& line);
    void Add(const std::string& line) { Add(QString::fromStdString(line)); }
    void Add(const char* line) { Add(QString::fromUtf8(line)); }
    int Count() const;
    QString operator[](int index) const;

private:
    TListBox& m_list;
};

// A single-selection list of text lines, each ItemHeight pixels high.
class TListBox : public TControl<QListWidget> {
    Q_OBJECT
public:
    explicit TListBox(QWidget* parent);

    TListBoxItems Items{*this};

    void SetItemHeight(int height);
    int ItemHeight() const { return m_itemHeight; }

private:
    int m_itemHeight = 13;
};

// A frame without caption that parents a group of controls.
class TGroupBox : public TControl<QGroupBox> {
    Q_OBJECT
public:
    explicit TGroupBox(QWidget* parent);
};

// A separator: a sunken line along the bottom edge of its bounds.
class TBevel : public TControl<QWidget> {
    Q_OBJECT
public:
    explicit TBevel(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
