// The main window's costs, offscreen: constructing TMainForm and showing it until its
// last control has painted; filling a list box with a whole test list; the commands
// (Start, and a sort's work around the timed sort); and the memory a long session keeps.
#include "engine/engine.h"
#include "forms/MainFrm.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>

#include <chrono>
#include <fstream>
#include <memory>

#include <unistd.h>

using namespace sortdemo;

namespace {

// Notes the first paint of the widget it watches.
class FirstPaint : public QObject {
public:
    bool Seen = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        Seen = Seen || event->type() == QEvent::Paint;
        return false;
    }
};

// Shows `form` and returns once the last control it created has painted.
void ShowUntilPainted(TMainForm& form)
{
    FirstPaint paint;
    form.EffLabel5->Widget()->installEventFilter(&paint);
    form.Show();
    while (!paint.Seen)
        QCoreApplication::processEvents();
    form.EffLabel5->Widget()->removeEventFilter(&paint);
}

// Constructs a main window and shows it until painted; the destruction is not timed.
void ConstructAndFirstShow(benchmark::State& state)
{
    for (auto _ : state) {
        auto form = std::make_unique<TMainForm>();
        ShowUntilPainted(*form);
        state.PauseTiming();
        form.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

// The very first main window of the process, as the program meets it: fonts, style
// and platform are loaded on the way. Registered first, so that it runs first.
void BM_MainFormFirstShowCold(benchmark::State& state)
{
    ConstructAndFirstShow(state);
}
BENCHMARK(BM_MainFormFirstShowCold)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_MainFormConstructAndFirstShow(benchmark::State& state)
{
    ConstructAndFirstShow(state);
}
BENCHMARK(BM_MainFormConstructAndFirstShow)->Unit(benchmark::kMillisecond);

void BM_MainFormConstruct(benchmark::State& state)
{
    for (auto _ : state) {
        auto form = std::make_unique<TMainForm>();
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MainFormConstruct)->Unit(benchmark::kMillisecond);

// What Start does to the left list: ListSize entries appended one at a time.
void BM_ListBoxAppendTestList(benchmark::State& state)
{
    TMainForm form;
    ShowUntilPainted(form);
    BuildUnsortedList(1);
    for (auto _ : state) {
        for (std::size_t k = 1; k <= ListSize; ++k)
            form.ListBox1->Items.Add(FormatListLine(UnsortedList[k]));
        state.PauseTiming();
        form.ListBox1->Items.Clear();
        state.ResumeTiming();
    }
    state.counters["items"] = static_cast<double>(ListSize);
}
BENCHMARK(BM_ListBoxAppendTestList)->Unit(benchmark::kMillisecond);

// Start as the user meets it: the old lists cleared, a new list drawn and its ListSize
// entries shown, the captions painted on the way.
void BM_StartCommand(benchmark::State& state)
{
    TMainForm form;
    ShowUntilPainted(form);
    for (auto _ : state) {
        form.StartBtnClick();
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartCommand)->Unit(benchmark::kMillisecond);

// The moments of the two clock readings of the last timed run.
std::chrono::steady_clock::time_point sortStarted;
std::chrono::steady_clock::time_point sortEnded;
bool sortRunning = false;
std::uint32_t NotingTicks()
{
    (sortRunning ? sortEnded : sortStarted) = std::chrono::steady_clock::now();
    sortRunning = !sortRunning;
    return 0;
}

// A sort command less its timed sort: copying the list, the texts and their repaints,
// and showing ListSize sorted entries. QuickSort keeps the untimed part small.
void BM_SortCommandOutsideTheSort(benchmark::State& state)
{
    TMainForm form;
    ShowUntilPainted(form);
    form.StartBtnClick();
    SetTickSource(NotingTicks);
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        form.QuiBtnClick();
        const auto ended = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>((ended - started) - (sortEnded - sortStarted)).count());
        QCoreApplication::processEvents();
    }
    SetTickSource(nullptr);
}
BENCHMARK(BM_SortCommandOutsideTheSort)->UseManualTime()->Unit(benchmark::kMillisecond);

// The process's resident memory in bytes.
double ResidentBytes()
{
    std::ifstream statm("/proc/self/statm");
    double pages = 0;
    double resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE));
}

// What a long session keeps: the growth of resident memory over 100 rounds of Start
// and the five sorts, after one round that lets the allocator and the toolkit settle.
void BM_SessionResidentGrowth(benchmark::State& state)
{
    TMainForm form;
    ShowUntilPainted(form);
    const auto round = [&form] {
        form.StartBtnClick();
        for (auto sort : {&TMainForm::LinBtnClick, &TMainForm::RipBtnClick, &TMainForm::BubBtnClick,
                          &TMainForm::QuiBtnClick, &TMainForm::btFuzzyClick}) {
            (form.*sort)();
            QCoreApplication::processEvents();
        }
    };
    constexpr int rounds = 100;
    for (auto _ : state) {
        round();
        const double before = ResidentBytes();
        for (int i = 0; i < rounds; ++i)
            round();
        state.counters["rss_growth_kB"] = (ResidentBytes() - before) / 1024;
    }
    state.counters["rounds"] = rounds;
}
BENCHMARK(BM_SessionResidentGrowth)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    TApplication application(argc, argv);
    application.Initialize();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
