// Fonts as the forms name them, the faces that draw them, and text drawn and measured
// the way the forms' stored sizes were measured.
#pragma once

#include <QFont>
#include <QPalette>
#include <QRect>
#include <QSize>
#include <QString>

#include <string>

class QPainter;
class QStyle;

// A font as a form states it: face name, height in pixels (written negative, as the
// forms store it: the character height without internal leading) and weight.
struct TFont {
    std::string Name = "MS Sans Serif";
    int Height = -11;
    bool Bold = false;
};

// Two looks. The metric faces are faces made to the metrics the forms were laid out
// in: "MS Sans Serif" (bitmap strikes), "Fixedsys" and "Symbol", from the fonts-wine
// package on Linux (loaded from /usr/share/wine/fonts, <prefix>/share/sortdemo/fonts
// or the program's folder) and from the system on Windows. They are used when all three
// are there and the primary screen draws one pixel per logical pixel; everywhere else
// the fallback maps the names to scalable faces (Liberation Sans narrowed to 94 %,
// Liberation Mono, DejaVu Sans), chosen so that no stored text is wider than its
// stored bounds.
//
// SORTDEMO_FONTS=fallback in the environment selects the fallback from the start;
// SORTDEMO_FONTS=metric uses the metric faces at any scale factor (bitmap strikes do
// not scale: for looking at them only). UseMetricFaces switches between the two looks
// at any time; controls pick up the look when their font is set.
void UseMetricFaces(bool use);
bool MetricFacesInUse();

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
