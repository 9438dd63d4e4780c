// The timed sort run, the millisecond tick counter and the texts made from a run's results.
#include "engine/engine.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <chrono>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <langinfo.h>
#include <locale.h>
#define SORTDEMO_HAVE_NEWLOCALE 1
#endif

namespace sortdemo {

std::uint32_t StartTicks = 0;
std::int32_t ElapsedMs = 0;

namespace {

std::uint32_t MonotonicTicks()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    // the counter wraps after about 49.7 days, as a 32-bit millisecond counter does
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

TickSource tickSource = MonotonicTicks;

// The language part of a locale name ("de" of "de_DE.UTF-8").
std::string_view LanguageOf(std::string_view name)
{
    return name.substr(0, name.find_first_of("_.@"));
}

// Used where the locale is not installed: the languages whose countries
// write a decimal comma in the common case.
bool LanguageUsesDecimalComma(std::string_view language)
{
    static constexpr std::string_view commaLanguages[] = {
        "af", "az", "be", "bg", "bs", "ca", "cs", "da", "de", "el", "es", "et", "eu", "fi",
        "fo", "fr", "gl", "hr", "hu", "hy", "id", "is", "it", "ka", "kk", "lt", "lv", "mk",
        "mn", "nb", "nl", "nn", "no", "pl", "pt", "ro", "ru", "sk", "sl", "sq", "sr", "sv",
        "tr", "uk", "uz", "vi"};
    for (const std::string_view comma : commaLanguages) {
        if (language == comma)
            return true;
    }
    return false;
}

} // namespace

std::uint32_t GetTickCount()
{
    return tickSource();
}

void SetTickSource(TickSource source)
{
    tickSource = source != nullptr ? source : MonotonicTicks;
}

void RunTimedSort(SortProcedure procedure)
{
    SortedList = UnsortedList;
    SwapCount = 0;
    StartTicks = GetTickCount();
    procedure();
    ElapsedMs = static_cast<std::int32_t>(GetTickCount() - StartTicks);
}

void RunTimedSort(AnySizeSortProcedure procedure, std::span<const std::uint16_t> unsorted, TValueSpan sorted)
{
    assert(unsorted.size() == sorted.size());
    std::ranges::copy(unsorted, sorted.begin());
    SwapCount = 0;
    StartTicks = GetTickCount();
    procedure(sorted);
    ElapsedMs = static_cast<std::int32_t>(GetTickCount() - StartTicks);
}

std::string LocaleDecimalSeparator()
{
    const char* name = nullptr;
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            name = value;
            break;
        }
    }
    if (name == nullptr || std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0)
        return ".";
#ifdef SORTDEMO_HAVE_NEWLOCALE
    // a locale object of our own: the process-wide locale stays as it is
    if (locale_t numeric = newlocale(LC_NUMERIC_MASK, name, static_cast<locale_t>(nullptr))) {
        std::string separator = nl_langinfo_l(RADIXCHAR, numeric);
        freelocale(numeric);
        if (!separator.empty())
            return separator;
    }
#endif
    return LanguageUsesDecimalComma(LanguageOf(name)) ? "," : ".";
}

std::string EfficiencyText(std::uint32_t swaps, std::int32_t elapsedMs, std::string_view separator)
{
    if (elapsedMs <= 0)
        return "Fehler";
    const long double quotient = static_cast<long double>(swaps) / static_cast<long double>(elapsedMs);
    if (quotient == 0.0L)
        return "0";

    // rounding to 15 significant digits comes first: d.dddddddddddddde[+-]x
    char scientific[64];
    const auto written = std::to_chars(scientific, scientific + sizeof scientific, quotient,
                                       std::chars_format::scientific, 14);
    std::string digits(1, scientific[0]);
    digits.append(scientific + 2, scientific + 16);
    int exponent = 0;
    std::from_chars(scientific + 17 + (scientific[17] == '+' ? 1 : 0), written.ptr, exponent);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    // with the value written 0.d1d2... x 10^e, fixed notation covers -3 <= e <= 15
    const int e = exponent + 1;
    std::string text;
    if (e >= -3 && e <= 15) {
        if (e <= 0) {
            text = "0";
            text += separator;
            text.append(static_cast<std::size_t>(-e), '0');
            text += digits;
        } else {
            const auto integerDigits = static_cast<std::size_t>(e);
            if (digits.size() <= integerDigits) {
                text = digits;
                text.append(integerDigits - digits.size(), '0');
            } else {
                text = digits.substr(0, integerDigits);
                text += separator;
                text += digits.substr(integerDigits);
            }
        }
    } else {
        text = digits.substr(0, 1);
        if (digits.size() > 1) {
            text += separator;
            text += digits.substr(1);
        }
        text += exponent < 0 ? "E-" : "E+";
        text += std::to_string(exponent < 0 ? -exponent : exponent);
    }
    return text;
}

std::string EfficiencyText()
{
    return EfficiencyText(SwapCount, ElapsedMs, LocaleDecimalSeparator());
}

std::string FormatListLine(std::uint16_t value)
{
    std::string line(ListLineWidth, ' ');
    char digits[8];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    const auto length = static_cast<std::size_t>(written.ptr - digits);
    line.replace(ListLineWidth - length, length, digits, length);
    return line;
}

} // namespace sortdemo
