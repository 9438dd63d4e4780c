// Maps the forms' font names to installed faces.
#include "vcl/Fonts.h"

#include <cstdlib>

QFont QtFont(const TFont& font)
{
    QFont result;
    if (font.Name == "MS Sans Serif") {
        // measured against the stored label widths: the closest proportional face here
        result.setFamily(QStringLiteral("Liberation Sans"));
        result.setStyleHint(QFont::SansSerif);
    } else if (font.Name == "Fixedsys") {
        // 7 px a character at 12 px, so a 24-character list entry fits beside the scroll bar
        result.setFamily(QStringLiteral("Liberation Mono"));
        result.setStyleHint(QFont::TypeWriter);
        result.setFixedPitch(true);
    } else if (font.Name == "Symbol") {
        result.setFamily(QStringLiteral("DejaVu Sans"));
    } else {
        result.setFamily(QString::fromStdString(font.Name));
    }
    result.setPixelSize(std::abs(font.Height));
    result.setBold(font.Bold);
    // hinted advances are whole pixels, as the layouts were measured in
    result.setHintingPreference(QFont::PreferFullHinting);
    return result;
}
