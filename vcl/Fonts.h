// Fonts as the forms name them, and which of two looks draws them.
#pragma once

#include "vcl/values/Font.h"

// Two looks. The metric faces are faces made to the metrics the forms were laid out
// in: "MS Sans Serif" (bitmap strikes), "Fixedsys" and "Symbol", from the fonts-wine
// package on Linux (loaded from /usr/share/wine/fonts, <prefix>/share/sortdemo/fonts
// or the program's folder) and on Windows from the program's folder, under families of
// the program's own. They are used when all three are there and the primary screen
// draws one pixel per logical pixel; everywhere else the fallback maps the names to
// scalable faces (Liberation Sans narrowed to 94 %, Liberation Mono, DejaVu Sans), chosen
// so that no stored text is wider than its stored bounds.
//
// SORTDEMO_FONTS=fallback in the environment selects the fallback from the start;
// SORTDEMO_FONTS=metric uses the metric faces at any scale factor (bitmap strikes do
// not scale: for looking at them only). UseMetricFaces switches between the two looks
// at any time; controls pick up the look when their font is set.
void UseMetricFaces(bool use);
bool MetricFacesInUse();
