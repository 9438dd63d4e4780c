// The five sorting procedures: the window's forms on SortedList and the same steps on lists of any size.
//
// The loops are shaped for what they measure. A value that stays in play across
// exchanges (the one a run of exchanges carries along, or the one a scan compares
// against) should live in a register: reading it back from the list right after
// writing it there would chain every step to the one before through memory. Compilers
// see this only when the code lets them, so two details below are deliberate: which
// position goes first into an exchange, and the comparison that decides whether a
// run goes on coming right after its exchange, in the same loop iteration.
//
// Each procedure's steps are written once, over the list they sort (which also makes
// the exchanges) and the way they compare two values. The window's forms sort
// SortedList, whose size the compiler knows; the any-size forms take their list as an
// argument; the counting forms count every comparison as well, and the recording forms
// besides write down every comparison and exchange. A comparison is handed each value
// with the position it was read from, which only the recording forms look at. The timed
// forms compare with a plain `<` and
// exchange through nothing but ExchangeValues, so their loops hold nothing the steps
// do not need. The steps are always inlined: each form is one function with its own
// loops, and the window's forms compile to the same code as when they were written out
// one by one (engine_bench and the disassembly show it).
#include "engine/engine.h"

namespace sortdemo {

namespace {

// Pairs per unrolled loop body in the scans whose branch goes mostly one way: fewer
// taken loop branches per comparison. Only a hint; the steps stay the same.
constexpr int ScanUnroll = 8;

// SortedList, with its ListSize values known when compiling.
struct TWindowList {
    static constexpr std::size_t Size() { return ListSize; }
    std::uint16_t& operator[](std::size_t position) const { return SortedList[position]; }
    [[gnu::always_inline]] void Exchange(std::size_t a, std::size_t b) const
    {
        ExchangeValues(SortedList[a], SortedList[b]);
    }
};

// A list of any size, positions 1 to Size().
struct TAnyList {
    std::uint16_t* Values;
    std::size_t Count;

    explicit TAnyList(TValueSpan list) : Values(list.data()), Count(list.size()) {}
    std::size_t Size() const { return Count; }
    std::uint16_t& operator[](std::size_t position) const { return Values[position - 1]; }
    [[gnu::always_inline]] void Exchange(std::size_t a, std::size_t b) const
    {
        ExchangeValues(Values[a - 1], Values[b - 1]);
    }
};

// A step as the recording forms write it down.
TRecordedStep Step(TRecordedStep::TKind kind, std::size_t first, std::size_t second)
{
    return {kind, static_cast<std::uint16_t>(first), static_cast<std::uint16_t>(second)};
}

// A list of any size that writes down each exchange.
struct TRecordingList : TAnyList {
    TRecording& Recording;

    TRecordingList(TValueSpan list, TRecording& recording) : TAnyList(list), Recording(recording) {}
    void Exchange(std::size_t a, std::size_t b) const
    {
        Recording.Steps.push_back(Step(TRecordedStep::Exchange, a, b));
        TAnyList::Exchange(a, b);
    }
};

// A value as a comparison reads it, and the position it stands at. A value held across
// steps (the one at position i, the smallest so far) is compared where it stands.
struct TRead {
    std::uint16_t Value;
    std::size_t At;
};

// How the timed forms compare: nothing but the comparison.
struct TCompare {
    bool operator()(TRead a, TRead b) const { return a.Value < b.Value; }
};

// How the counting forms compare: the same, counted.
struct TCountingCompare {
    std::uint64_t& Comparisons;

    bool operator()(TRead a, TRead b) const
    {
        ++Comparisons;
        return a.Value < b.Value;
    }
};

// How the recording forms compare: the same, counted and written down.
struct TRecordingCompare {
    TRecording& Recording;

    bool operator()(TRead a, TRead b) const
    {
        ++Recording.Comparisons;
        Recording.Steps.push_back(Step(TRecordedStep::Comparison, a.At, b.At));
        return a.Value < b.Value;
    }
};

template <typename List, typename Less>
[[gnu::always_inline]] inline void LinearSteps(const List list, const Less less)
{
    const std::size_t n = list.Size();
    bool exchanged;
    do {
        exchanged = false;
        // the range never shrinks: every pass covers all neighbouring pairs
        for (std::size_t k = 1; k <= n - 1; ++k) {
            // most neighbours are in order (three pairs in four on a random list)
            if (less({list[k + 1], k + 1}, {list[k], k})) [[unlikely]] {
                exchanged = true;
                // the larger value moves up with each exchange and is compared with its
                // next neighbour straight away; a pair found in order ends the run, and
                // the step of the for loop passes over it
                for (;;) {
                    list.Exchange(k, k + 1);
                    if (++k > n - 1)
                        break;
                    if (!less({list[k + 1], k + 1}, {list[k], k}))
                        break;
                }
            }
        }
    } while (exchanged);
}

template <typename List, typename Less>
[[gnu::always_inline]] inline void RippleSteps(const List list, const Less less)
{
    const std::size_t n = list.Size();
    for (std::size_t i = 1; i <= n - 1; ++i) {
        // the value at position i, read again after each exchange, which brings it a
        // new one; position i goes last into the exchange, so that its new value is
        // the last one written and is known without reading the list
        std::uint16_t atI = list[i];
#pragma GCC unroll ScanUnroll
        for (std::size_t j = i + 1; j <= n; ++j) {
            // on a random list nearly half of these comparisons lead to an exchange;
            // said outright, so that the compiler's guess cannot depend on where the
            // steps are inlined
            if (__builtin_expect_with_probability(less({list[j], j}, {atI, i}), true, 0.5)) {
                list.Exchange(j, i);
                atI = list[i];
            }
        }
    }
}

template <typename List, typename Less>
[[gnu::always_inline]] inline void BubbleSteps(const List list, const Less less)
{
    const std::size_t n = list.Size();
    for (std::size_t i = 1; i <= n - 1; ++i) {
        std::uint16_t smallest = list[i];
        std::size_t smallestAt = i;
#pragma GCC unroll ScanUnroll
        for (std::size_t j = i + 1; j <= n; ++j) {
            // strict test: the first occurrence of the smallest value wins. A new smallest
            // value is rare (a handful per scan of a random list), so a predicted branch
            // beats a conditional move, which would make every step wait for the last
            if (less({list[j], j}, {smallest, smallestAt})) [[unlikely]] {
                smallest = list[j];
                smallestAt = j;
            }
        }
        // exchanged also when smallestAt == i, so every position counts once
        list.Exchange(i, smallestAt);
    }
}

template <typename List, typename Less>
[[gnu::always_inline]] inline void QuickSteps(const List list, const Less less)
{
    const std::size_t n = list.Size();
    for (std::size_t gap = n / 2; gap > 0; gap /= 2) {
        for (std::size_t i = 1; i <= n - gap; ++i) {
            if (less({list[i + gap], i + gap}, {list[i], i})) {
                // each step back one gap is an exchange of its own, not a shift; the
                // smaller value travels down and is compared again straight away
                std::size_t j = i;
                do {
                    list.Exchange(j + gap, j);
                    if (j <= gap)
                        break; // no position lies a whole gap below j
                    j -= gap;
                } while (less({list[j + gap], j + gap}, {list[j], j}));
            }
        }
    }
}

template <typename List, typename Less>
[[gnu::always_inline]] inline void FuzzySteps(const List list, const Less less)
{
    const std::size_t n = list.Size();
    for (std::size_t k = 1; k <= n - 1; ++k) {
        // most steps go forward over a pair in order
        if (less({list[k + 1], k + 1}, {list[k], k})) [[unlikely]] {
            // step back after each exchange to see whether the smaller value has to
            // travel further
            do {
                list.Exchange(k + 1, k);
                --k;
                // position 1 has no left neighbour: the walk stays there, which the
                // step of the for loop brings about from 0
                if (k == 0)
                    break;
            } while (less({list[k + 1], k + 1}, {list[k], k}));
        }
    }
}

} // namespace

void LinearSort()
{
    LinearSteps(TWindowList{}, TCompare{});
}
void RippleSort()
{
    RippleSteps(TWindowList{}, TCompare{});
}
void BubbleSort()
{
    BubbleSteps(TWindowList{}, TCompare{});
}
void QuickSort()
{
    QuickSteps(TWindowList{}, TCompare{});
}
void FuzzySort()
{
    FuzzySteps(TWindowList{}, TCompare{});
}

void anysize::LinearSort(TValueSpan list)
{
    LinearSteps(TAnyList(list), TCompare{});
}
void anysize::RippleSort(TValueSpan list)
{
    RippleSteps(TAnyList(list), TCompare{});
}
void anysize::BubbleSort(TValueSpan list)
{
    BubbleSteps(TAnyList(list), TCompare{});
}
void anysize::QuickSort(TValueSpan list)
{
    QuickSteps(TAnyList(list), TCompare{});
}
void anysize::FuzzySort(TValueSpan list)
{
    FuzzySteps(TAnyList(list), TCompare{});
}

namespace {

// Runs one procedure's steps on `list` and returns the comparisons they made.
std::uint64_t Counted(TValueSpan list, void (*steps)(TAnyList, TCountingCompare))
{
    std::uint64_t comparisons = 0;
    steps(TAnyList(list), TCountingCompare{comparisons});
    return comparisons;
}

} // namespace

std::uint64_t counting::LinearSort(TValueSpan list)
{
    return Counted(list, LinearSteps);
}
std::uint64_t counting::RippleSort(TValueSpan list)
{
    return Counted(list, RippleSteps);
}
std::uint64_t counting::BubbleSort(TValueSpan list)
{
    return Counted(list, BubbleSteps);
}
std::uint64_t counting::QuickSort(TValueSpan list)
{
    return Counted(list, QuickSteps);
}
std::uint64_t counting::FuzzySort(TValueSpan list)
{
    return Counted(list, FuzzySteps);
}

namespace {

// Runs one procedure's steps on `list` and returns what they did.
TRecording Recorded(TValueSpan list, void (*steps)(TRecordingList, TRecordingCompare))
{
    TRecording recording;
    steps(TRecordingList(list, recording), TRecordingCompare{recording});
    return recording;
}

} // namespace

TRecording recording::LinearSort(TValueSpan list)
{
    return Recorded(list, LinearSteps);
}
TRecording recording::RippleSort(TValueSpan list)
{
    return Recorded(list, RippleSteps);
}
TRecording recording::BubbleSort(TValueSpan list)
{
    return Recorded(list, BubbleSteps);
}
TRecording recording::QuickSort(TValueSpan list)
{
    return Recorded(list, QuickSteps);
}
TRecording recording::FuzzySort(TValueSpan list)
{
    return Recorded(list, FuzzySteps);
}

} // namespace sortdemo
