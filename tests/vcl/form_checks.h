// Checks on forms shared by the window tests.
#pragma once

#include "vcl/Forms.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include <cstdlib>

// Whether the frame of `form` lies in the middle of the screen's available area.
inline testing::AssertionResult IsCentredOnScreen(const TForm& form)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = form.frameGeometry();
    if (std::abs(frame.center().x() - area.center().x()) <= 1 && std::abs(frame.center().y() - area.center().y()) <= 1)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "frame at " << frame.x() << "," << frame.y() << " size " << frame.width()
                                       << "x" << frame.height() << " on a screen area of " << area.width() << "x"
                                       << area.height();
}
