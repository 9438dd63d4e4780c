// Inside the layer: the faces that draw the forms' fonts, and text drawn and measured
// the way the forms' stored sizes were measured. The forms never see this.
#pragma once

#include "vcl/values/Font.h"

#include <QByteArray>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;
class QStyle;

// The Qt font for `font`. With the metric faces, a bold font is the regular face with
// one pixel more between characters: these faces have no bold, and Qt draws their
// bold like their regular. The second stroke that makes it bold is DrawFormText's
// (see DrawsBoldTwice). Other names go to fontconfig as they are.
QFont QtFont(const TFont& font);

// True where bold is synthesised by drawing the text twice, one pixel apart: every
// character one pixel wider, and one pixel of overhang on the whole text.
bool DrawsBoldTwice(const TFont& font);

// The size a label's text takes in `font`, as the stored sizes were measured: text
// width plus the overhang of a synthesised bold, and lines of the face's full height
// (for the Symbol face more than Qt's line height). `flags` are Qt::AlignmentFlag and
// Qt::TextFlag values as for QPainter::drawText (alignment does not matter here);
// with Qt::TextWordWrap the text wraps at `wrapWidth`. Empty text is one line high.
QSize FormTextSize(const TFont& font, int flags, const QString& text, int wrapWidth = 0);

// Draws `text` in `font` into `rect` as a label does: aligned by `flags` (as above),
// bold drawn twice where synthesised, the signs ∼ ∈ ⋅ found wherever the Symbol face
// keeps them, and the baseline where the face's full ascent puts it. Colours and the
// disabled look are `style`'s, from `palette`'s `role`.
void DrawFormText(QPainter& painter, const QRect& rect, int flags, const QString& text, const TFont& font,
                  const QStyle& style, const QPalette& palette, bool enabled,
                  QPalette::ColorRole role = QPalette::WindowText);

// Chooses the font engine before the application object reads the platform, as a member
// built before it: on Windows, Qt draws text through FreeType, as on Linux. The forms' faces
// are bitmap strikes in TrueType files, which wine's own font system will not load from a
// program's folder, and FreeType draws and measures them as the layouts were measured. A
// platform named from outside wins.
struct TFontEngine {
    TFontEngine();
};

// The TrueType or OpenType face `face` with its family, full and typographic family names
// that read `family` changed to `newFamily`, a name of the same length (written in place, so
// that no offset moves). Empty where the names differ in length, no name reads `family`, or
// the data is no face whose name table lies within it: such a face is not to be loaded.
QByteArray WithFamilyRenamed(QByteArray face, const QString& family, const QString& newFamily);
