// Checks on forms and input as the window system delivers it, shared by the window tests.
#pragma once

#include "vcl/internal/Faces.h"
#include "vcl/internal/Widgets.h"
#include "vcl/vcl.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <cstdlib>

// Whether the frame of `form` lies in the middle of the screen's available area.
inline testing::AssertionResult IsCentredOnScreen(const TForm& form)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = form.Widget()->frameGeometry();
    if (std::abs(frame.center().x() - area.center().x()) <= 1 && std::abs(frame.center().y() - area.center().y()) <= 1)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "frame at " << frame.x() << "," << frame.y() << " size " << frame.width()
                                       << "x" << frame.height() << " on a screen area of " << area.width() << "x"
                                       << area.height();
}

// Clicks `button` the way the window system delivers a click, so that modality applies.
inline void ClickThroughTheWindowSystem(TButton* button)
{
    QWidget* widget = button->Widget();
    QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      widget->mapTo(widget->window(), widget->rect().center()));
}

// The kinds of control the forms are built from, told apart by the Qt widget behind them.
enum class ControlKind { Label, Button, ListBox, GroupBox, Bevel };

inline bool IsOfKind(const QWidget* widget, ControlKind kind)
{
    switch (kind) {
    case ControlKind::Label: return qobject_cast<const QLabel*>(widget) != nullptr;
    case ControlKind::Button: return qobject_cast<const QPushButton*>(widget) != nullptr;
    case ControlKind::ListBox: return qobject_cast<const QListWidget*>(widget) != nullptr;
    case ControlKind::GroupBox: return qobject_cast<const QGroupBox*>(widget) != nullptr;
    case ControlKind::Bevel: return qobject_cast<const TBevelWidget*>(widget) != nullptr;
    }
    return false;
}

// Whether `widget` draws in the face the layer maps `font` to: family, size, weight,
// width and spacing (what it leaves to its parent's font may differ in other respects).
inline testing::AssertionResult IsDrawnIn(const QWidget* widget, const TFont& font)
{
    const QFont actual = widget->font();
    const QFont wanted = QtFont(font);
    if (actual.family() == wanted.family() && actual.pixelSize() == wanted.pixelSize()
        && actual.bold() == wanted.bold() && actual.stretch() == wanted.stretch()
        && actual.letterSpacing() == wanted.letterSpacing())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual.toString().toStdString() << " instead of "
                                       << wanted.toString().toStdString();
}

// Makes `name` the user's regional settings while it lives.
class ScopedLocale {
public:
    explicit ScopedLocale(const char* name) { QLocale::setDefault(QLocale(QString::fromLatin1(name))); }
    ~ScopedLocale() { QLocale::setDefault(m_before); }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

private:
    QLocale m_before;
};
