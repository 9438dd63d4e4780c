// A font as a form states it: a plain value, below both the layer's public headers and its
// internals, so that either can include it.
#pragma once

#include <string>

// A font as a form states it: face name, height in pixels (written negative, as the
// forms store it: the character height without internal leading) and weight.
struct TFont {
    std::string Name = "MS Sans Serif";
    int Height = -11;
    bool Bold = false;
};
