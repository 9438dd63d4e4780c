// Fonts as the forms name them, and the installed faces that stand in for them.
#pragma once

#include <QFont>

#include <string>

// A font as a form states it: face name, height in pixels (written negative, as the
// forms store it: the character height without internal leading) and weight.
struct TFont {
    std::string Name = "MS Sans Serif";
    int Height = -11;
    bool Bold = false;
};

// The Qt font for `font`. "MS Sans Serif" becomes Liberation Sans and "Fixedsys"
// Liberation Mono (fixed-pitch), both fully hinted so that widths match the stored
// layouts; "Symbol" becomes DejaVu Sans, which holds the signs ∼ ∈ ⋅. Other names
// go to fontconfig as they are.
QFont QtFont(const TFont& font);
