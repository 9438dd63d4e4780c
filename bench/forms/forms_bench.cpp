// The main window's start-up cost: constructing TMainForm and showing it until its
// last control has painted, offscreen; and filling a list box with a whole test list.
#include "engine/engine.h"
#include "forms/MainFrm.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>

#include <memory>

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
    form.EffLabel5->installEventFilter(&paint);
    form.Show();
    while (!paint.Seen)
        QCoreApplication::processEvents();
    form.EffLabel5->removeEventFilter(&paint);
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
