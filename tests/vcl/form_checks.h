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
#include <QStyle>
#include <QStyleOptionButton>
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
    if (actual.family() == wanted.family() && actual.pixelSize() == wanted.pixelSize() &&
        actual.bold() == wanted.bold() && actual.stretch() == wanted.stretch() &&
        actual.letterSpacing() == wanted.letterSpacing())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual.toString().toStdString() << " instead of "
                                       << wanted.toString().toStdString();
}

// Whether the text of `widget`, a button or a label, fits inside it as the style lays it
// out: a button's caption with the style's margins around it (QStyle::sizeFromContents, less
// the minimum size some styles prefer, which is a wish and no room the text needs; a default
// button is drawn a pixel smaller all round), a label's text inside its own contents rectangle
// with its alignment and word wrap. Other widgets have nothing to fit.
inline testing::AssertionResult TextFits(const QWidget* widget)
{
    QSize room;
    QSize text;
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        if (button->autoDefault() || button->isDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        // a contents size no style's minimum reaches, so that only the margins are added to it
        const QSize large(1000, 1000);
        const QSize margins = button->style()->sizeFromContents(QStyle::CT_PushButton, &option, large, button) - large;
        const int defaultFrame = button->isDefault() ? 2 : 0;
        room = button->size();
        text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()) + margins +
               QSize(defaultFrame, defaultFrame);
    } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0) |
                          (label->buddy() ? Qt::TextShowMnemonic : 0);
        room = label->contentsRect().size();
        text = label->fontMetrics().boundingRect(label->contentsRect(), flags, label->text()).size();
    } else {
        return testing::AssertionSuccess();
    }
    if (text.width() <= room.width() && text.height() <= room.height())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "\"" << widget->property("text").toString().toStdString() << "\" needs "
                                       << text.width() << "x" << text.height() << " pixels, has " << room.width() << "x"
                                       << room.height();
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
