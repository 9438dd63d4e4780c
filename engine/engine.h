// The sorting benchmark: two program-wide value lists, the counted exchange,
// the five sorting procedures, the timed run and the texts made from its results.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sortdemo {

// ---------------------------------------------------------------------------
// Value lists, shuffle and exchange counter

inline constexpr std::size_t ListSize = 10000;

// ListSize unsigned 16-bit values addressed by the positions 1 to ListSize.
struct TValueList {
    std::uint16_t Values[ListSize];

    std::uint16_t& operator[](std::size_t position) { return Values[position - 1]; }
    const std::uint16_t& operator[](std::size_t position) const { return Values[position - 1]; }

    std::uint16_t* begin() { return Values; }
    std::uint16_t* end() { return Values + ListSize; }
    const std::uint16_t* begin() const { return Values; }
    const std::uint16_t* end() const { return Values + ListSize; }
};

// The test list (rebuilt by Start) and the working copy every sort run sorts.
extern TValueList UnsortedList;
extern TValueList SortedList;

// Exchanges made since the last reset; only ExchangeValues raises it.
extern std::uint32_t SwapCount;

// Exchanges two positions of one list and counts one exchange, also when both
// designate the same position (the value then stays where it is).
inline void ExchangeValues(std::uint16_t& a, std::uint16_t& b)
{
    const std::uint16_t held = a;
    a = b;
    b = held;
    ++SwapCount;
}

// Reseeds the pseudo-random generator used by RandomReal and RandomInt.
void SeedRandom(std::uint64_t seed);

// A seed taken from the system clock; differs from call to call.
std::uint64_t ClockSeed();

// Random * (high - low + 1) + low, with Random uniform in [0, 1), computed in
// the widest floating type.
long double RandomReal(std::int32_t low, std::int32_t high);

// RandomReal(low, high) truncated toward zero: RandomInt(1, ListSize) lies in 1..ListSize.
std::int32_t RandomInt(std::int32_t low, std::int32_t high);

// Fills UnsortedList with 1..ListSize and shuffles it by ListSize random
// transpositions. The first form reseeds from the clock, the second from `seed`
// so that a list can be drawn again.
void BuildUnsortedList();
void BuildUnsortedList(std::uint64_t seed);

// Pairs of positions i < j with list[i] > list[j]; what LinearSort, RippleSort
// and FuzzySort exchange, one exchange per pair.
std::uint64_t InversionCount(const TValueList& list);

// ---------------------------------------------------------------------------
// Lists of other sizes. The window works on ListSize values; the same shuffle,
// procedures and timed run also take a list of any size from MinListSize to
// MaxListSize values (they stay unsigned 16-bit), positions 1 to list.size()
// stored 0-based.

inline constexpr std::size_t MinListSize = 2;
inline constexpr std::size_t MaxListSize = 65535;

using TValueSpan = std::span<std::uint16_t>;

// Fills `list` with 1..list.size() and shuffles it from `seed` by list.size()
// random transpositions of positions 1..list.size(); on ListSize values it draws
// what BuildUnsortedList(seed) draws.
void BuildValueList(TValueSpan list, std::uint64_t seed);

// InversionCount for a list of any size.
std::uint64_t InversionCount(std::span<const std::uint16_t> list);

// The orders a list can be built in: the drawn one (first, the window's list), and
// those that show the procedures' best and worst cases. Each is a permutation of 1..n.
enum class TListShape { Random, Ascending, Descending, NearlySorted, OrganPipe, Sawtooth };

struct TShape {
    std::string_view Name;       // as sortbench's --shape takes it
    std::string_view Title;      // as the reports name it
    std::string_view Definition; // enough to build the list again by hand
    TListShape Shape;
};

inline constexpr TShape ListShapes[] = {
    {"random", "zufällig", "1..n, then n exchanges of two positions p, q each drawn from 1..n (they may coincide)",
     TListShape::Random},
    {"ascending", "aufsteigend", "1, 2, ..., n: already in order", TListShape::Ascending},
    {"descending", "absteigend", "n, n-1, ..., 1: in reverse order", TListShape::Descending},
    {"nearly-sorted", "fast sortiert", "1..n, then max(1, n/10) exchanges of a position p drawn from 1..n-1 with p+1",
     TListShape::NearlySorted},
    {"organ-pipe", "Orgelpfeife", "the odd values rising, then the even ones falling: 1, 3, 5, ..., 6, 4, 2",
     TListShape::OrganPipe},
    {"sawtooth", "Sägezahn",
     "m = ceil(sqrt(n)) rising runs one after the other, run r (1..m) holding r, r+m, r+2m, ... up to n",
     TListShape::Sawtooth},
};

// Fills `list` (MinListSize to MaxListSize values) in `shape`; the random positions
// of Random and NearlySorted come from `seed` as in BuildValueList, which draws Random.
void BuildShapedList(TValueSpan list, TListShape shape, std::uint64_t seed);

// ---------------------------------------------------------------------------
// Sorting procedures. Each sorts SortedList in place into ascending order and
// moves values only through ExchangeValues; the caller resets SwapCount first.

// Passes over all neighbouring pairs, exchanging each inverted one, until a
// pass exchanges nothing.
void LinearSort();

// Compares each position with every later one and exchanges when the later is smaller.
void RippleSort();

// Selects the smallest of the rest for each position and exchanges it in:
// exactly ListSize - 1 exchanges, also where the value is already in place.
void BubbleSort();

// Gapped insertion by exchanges with the gap halved after each pass
// (5000, 2500, ..., 1); every step back one gap counts as one exchange.
void QuickSort();

// Walks forward over neighbouring pairs and steps back one position after each exchange.
void FuzzySort();

using SortProcedure = void (*)();

// The same five procedures, step for step, on a list of any size: LinearSort's
// passes cover all list.size() - 1 pairs, QuickSort's first gap is list.size() / 2.
// These are the forms a run of another size times.
namespace anysize {
void LinearSort(TValueSpan list);
void RippleSort(TValueSpan list);
void BubbleSort(TValueSpan list);
void QuickSort(TValueSpan list);
void FuzzySort(TValueSpan list);
} // namespace anysize

using AnySizeSortProcedure = void (*)(TValueSpan);

// The same steps again, counting besides the exchanges the comparisons they evaluate
// (of two list values, or of a list value with BubbleSort's smallest so far), also
// the one that ends a loop; returns the comparisons. Never timed: the count would be
// inside the clock.
namespace counting {
std::uint64_t LinearSort(TValueSpan list);
std::uint64_t RippleSort(TValueSpan list);
std::uint64_t BubbleSort(TValueSpan list);
std::uint64_t QuickSort(TValueSpan list);
std::uint64_t FuzzySort(TValueSpan list);
} // namespace counting

using CountingSortProcedure = std::uint64_t (*)(TValueSpan);

// One step of a recorded run: an exchange of two positions (1 to the list's size) in the
// order the steps name them, or a comparison asking whether the value at First is smaller
// than the one at Second. BubbleSort compares with the smallest value so far, which stands
// at its position.
struct TRecordedStep {
    enum TKind : std::uint8_t { Comparison, Exchange };
    TKind Kind;
    std::uint16_t First;
    std::uint16_t Second;

    friend bool operator==(const TRecordedStep&, const TRecordedStep&) = default;
};

// A whole run: its comparisons and exchanges in the order the steps make them, and the
// number of comparisons among them.
struct TRecording {
    std::vector<TRecordedStep> Steps;
    std::uint64_t Comparisons = 0;
};

// The same steps once more, writing down every comparison and exchange; the list ends
// sorted and SwapCount rises as in the other forms. Never timed, and meant for small
// lists: a run holds an entry per step.
namespace recording {
TRecording LinearSort(TValueSpan list);
TRecording RippleSort(TValueSpan list);
TRecording BubbleSort(TValueSpan list);
TRecording QuickSort(TValueSpan list);
TRecording FuzzySort(TValueSpan list);
} // namespace recording

using RecordingSortProcedure = TRecording (*)(TValueSpan);

// ---------------------------------------------------------------------------
// The five procedures by name

// What a correct run's exchange count comes to, given the inversions of its list.
enum class TExpectedExchanges {
    OnePerInversion,  // one exchange per pair in the wrong order
    OnePerPosition,   // one fewer than the list has values, whatever the input
    AtMostInversions, // each exchange puts at least one wrongly ordered pair right
};

// A procedure with the name the window and sortbench give it, and its four forms.
struct TAlgorithm {
    std::string_view Name;
    SortProcedure Procedure;          // the window's form, on SortedList
    AnySizeSortProcedure AnySize;     // the same steps on a list of another size
    CountingSortProcedure Counting;   // the same steps, counting comparisons; never timed
    RecordingSortProcedure Recording; // the same steps, writing down each step; never timed
    TExpectedExchanges Expected;
};

// The five procedures in the window's order, its buttons and rows from top to bottom.
inline constexpr TAlgorithm Algorithms[] = {
    {"LinearSort", LinearSort, anysize::LinearSort, counting::LinearSort, recording::LinearSort,
     TExpectedExchanges::OnePerInversion},
    {"RippleSort", RippleSort, anysize::RippleSort, counting::RippleSort, recording::RippleSort,
     TExpectedExchanges::OnePerInversion},
    {"BubbleSort", BubbleSort, anysize::BubbleSort, counting::BubbleSort, recording::BubbleSort,
     TExpectedExchanges::OnePerPosition},
    {"QuickSort", QuickSort, anysize::QuickSort, counting::QuickSort, recording::QuickSort,
     TExpectedExchanges::AtMostInversions},
    {"FuzzySort", FuzzySort, anysize::FuzzySort, counting::FuzzySort, recording::FuzzySort,
     TExpectedExchanges::OnePerInversion},
};

// ---------------------------------------------------------------------------
// Timed sort run and result texts

// Tick count read just before the last sort started, and the last run's
// duration in milliseconds (difference modulo 2^32, read as signed).
extern std::uint32_t StartTicks;
extern std::int32_t ElapsedMs;

// Milliseconds of a monotonic clock, truncated to 32 bits.
std::uint32_t GetTickCount();

// Replaces the tick source (nullptr restores the monotonic clock).
using TickSource = std::uint32_t (*)();
void SetTickSource(TickSource source);

// Copies UnsortedList into SortedList, resets SwapCount and runs `procedure`
// between two tick readings; only the sort lies inside the clock.
void RunTimedSort(SortProcedure procedure);

// The same on lists of another size: copies `unsorted` into `sorted` (both of the
// same size) and sorts `sorted` between the two readings.
void RunTimedSort(AnySizeSortProcedure procedure, std::span<const std::uint16_t> unsorted, TValueSpan sorted);

// The decimal separator of the C++ locale the environment names (LC_ALL, LC_NUMERIC,
// LANG), or "." where that locale is not installed; the global locale is not touched.
std::string LocaleDecimalSeparator();

// `value` in the general number format (15 significant digits, no trailing zeros,
// exponent notation as 5E-5 below 0.0001).
std::string GeneralNumberText(long double value, std::string_view separator);

// Exchanges per millisecond in the general number format, or "Fehler" for a run
// of 0 ms or less.
std::string EfficiencyText(std::uint32_t swaps, std::int32_t elapsedMs, std::string_view separator);

// One list entry: the value's decimal digits right-aligned in 24 characters.
inline constexpr std::size_t ListLineWidth = 24;
std::string FormatListLine(std::uint16_t value);

} // namespace sortdemo
