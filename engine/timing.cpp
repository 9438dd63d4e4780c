// The timed sort run, the millisecond tick counter and the texts made from a run's results.
#include "engine/engine.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <chrono>
#include <iterator>
#include <locale>
#include <stdexcept>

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
    try {
        // a locale object of our own: the process-wide locale stays as it is
        return std::string(1, std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point());
    } catch (const std::runtime_error&) {
        // the environment names a locale this system does not have
        return ".";
    }
}

std::string GeneralNumberText(long double value, std::string_view separator)
{
    // the general format at 15 significant digits: fixed notation from 0.0001 up to 15
    // integer digits, trailing zeros and a bare point dropped, digits never grouped
    char digits[64];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), value, std::chars_format::general, 15);
    std::string text(digits, written.ptr);
    if (const auto point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, separator);
    // exponent notation as 5E-5 rather than 5e-05
    if (const auto e = text.find('e'); e != std::string::npos)
        text = text.substr(0, e) + 'E' + text[e + 1] + text.substr(text.find_first_not_of('0', e + 2));
    return text;
}

std::string EfficiencyText(std::uint32_t swaps, std::int32_t elapsedMs, std::string_view separator)
{
    if (elapsedMs <= 0)
        return "Fehler";
    return GeneralNumberText(static_cast<long double>(swaps) / static_cast<long double>(elapsedMs), separator);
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
