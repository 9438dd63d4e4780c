// UTF-8 text as a terminal shows it: the columns it takes, and text made safe to print.
#include "tools/sortbench/utf8.h"

#ifndef _WIN32
#include <clocale>
#include <cwchar>
#endif

namespace {

constexpr char32_t Replacement = 0xFFFD;

// One character of UTF-8 text, or one byte that is not part of one.
struct TCharacter {
    char32_t CodePoint = Replacement;
    std::size_t Length = 1; // in bytes
    bool Valid = false;
};

TCharacter CharacterAt(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
        length = 1, codePoint = lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, codePoint = lead & 0x1F, smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, codePoint = lead & 0x0F, smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, codePoint = lead & 0x07, smallest = 0x10000;
    }
    bool valid = length != 0 && at + length <= text.size();
    for (std::size_t k = 1; valid && k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        valid = (next & 0xC0) == 0x80;
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // overlong forms, surrogates and values beyond Unicode are not characters either
    valid = valid && codePoint >= smallest && codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
    if (!valid)
        return {};
    return {codePoint, length, true};
}

// C0, DEL and the C1 controls, which some terminals also act on
bool IsControl(char32_t codePoint)
{
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F);
}

// Appends a UTF-8 sequence for `codePoint`.
void AppendUtf8(std::string& text, char32_t codePoint)
{
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        text += static_cast<char>(0xC0 | (codePoint >> 6));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        text += static_cast<char>(0xE0 | (codePoint >> 12));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (codePoint >> 18));
        text += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// The columns of a character where the C library cannot say: the common ranges of combining
// and zero-width characters and of wide ones, not the whole of Unicode's tables.
int ColumnsByRange(char32_t codePoint)
{
    struct TRange {
        char32_t First;
        char32_t Last;
    };
    static constexpr TRange zeroWidth[] = {
        {0x0300, 0x036F}, // combining diacritical marks
        {0x1AB0, 0x1AFF}, // their extension
        {0x1DC0, 0x1DFF}, // and supplement
        {0x200B, 0x200F}, // zero-width space, joiners, direction marks
        {0x20D0, 0x20FF}, // combining marks for symbols
        {0xFE00, 0xFE0F}, // variation selectors
        {0xFE20, 0xFE2F}, // combining half marks
        {0xFEFF, 0xFEFF}, // zero-width no-break space
    };
    static constexpr TRange wide[] = {
        {0x1100, 0x115F},   // Hangul leading consonants
        {0x2E80, 0x303E},   // CJK radicals, symbols and punctuation
        {0x3041, 0x33FF},   // kana, Bopomofo, Hangul compatibility letters, enclosed CJK
        {0x3400, 0x4DBF},   // CJK ideographs, extension A
        {0x4E00, 0x9FFF},   // CJK ideographs
        {0xA000, 0xA4CF},   // Yi
        {0xAC00, 0xD7A3},   // Hangul syllables
        {0xF900, 0xFAFF},   // CJK compatibility ideographs
        {0xFE30, 0xFE4F},   // CJK compatibility forms
        {0xFF00, 0xFF60},   // full-width forms
        {0xFFE0, 0xFFE6},   // full-width signs
        {0x1F300, 0x1F64F}, // pictographs and emoticons
        {0x1F900, 0x1F9FF}, // more pictographs
        {0x20000, 0x3FFFD}, // CJK ideographs, the supplementary planes
    };
    const auto in = [codePoint](const auto& ranges) {
        for (const TRange& range : ranges) {
            if (codePoint >= range.First && codePoint <= range.Last)
                return true;
        }
        return false;
    };
    return in(zeroWidth) ? 0 : in(wide) ? 2 : 1;
}

// The columns of characters, as the C library's wcwidth gives them where it can.
class TColumns {
public:
#ifdef _WIN32
    // Windows' C runtime has no wcwidth.
    int Of(char32_t codePoint) const { return IsControl(codePoint) ? 0 : ColumnsByRange(codePoint); }
#else
    // wcwidth answers as the thread's LC_CTYPE says, and in the "C" locale the program runs in
    // it knows nothing beyond ASCII: it is asked in a UTF-8 locale of its own, for this thread
    // only, so that the program's locale stays as it is.
    TColumns() : previous_(Utf8() != locale_t{} ? uselocale(Utf8()) : locale_t{}) {}
    ~TColumns()
    {
        if (previous_ != locale_t{})
            uselocale(previous_);
    }
    TColumns(const TColumns&) = delete;
    TColumns& operator=(const TColumns&) = delete;

    int Of(char32_t codePoint) const
    {
        if (IsControl(codePoint))
            return 0;
        if (previous_ == locale_t{})
            return ColumnsByRange(codePoint);
        // a character it does not know (one not yet assigned, say) a terminal still shows as something
        const int columns = wcwidth(static_cast<wchar_t>(codePoint));
        return columns >= 0 ? columns : 1;
    }

private:
    // made once and kept; none where the system lacks the locale
    static locale_t Utf8()
    {
        static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
        return utf8;
    }

    locale_t previous_; // none where the ranges above answer instead
#endif
};

} // namespace

std::size_t DisplayWidth(std::string_view text)
{
    const TColumns columns;
    std::size_t width = 0;
    for (std::size_t at = 0; at < text.size();) {
        const TCharacter character = CharacterAt(text, at);
        width += static_cast<std::size_t>(columns.Of(character.CodePoint));
        at += character.Length;
    }
    return width;
}

std::string_view FirstColumns(std::string_view text, std::size_t columns)
{
    const TColumns widths;
    std::size_t width = 0;
    for (std::size_t at = 0; at < text.size();) {
        const TCharacter character = CharacterAt(text, at);
        width += static_cast<std::size_t>(widths.Of(character.CodePoint));
        if (width > columns)
            return text.substr(0, at);
        at += character.Length;
    }
    return text;
}

std::string PrintableUtf8(std::string_view text)
{
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const TCharacter character = CharacterAt(text, at);
        AppendUtf8(out, IsControl(character.CodePoint) ? Replacement : character.CodePoint);
        at += character.Length;
    }
    return out;
}
