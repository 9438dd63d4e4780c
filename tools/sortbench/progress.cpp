// The progress line of a long run on standard error: what runs now, how much is done, how long it still takes.
#include "tools/sortbench/progress.h"
#include "tools/sortbench/console.h"
#include "tools/sortbench/output.h"
#include "tools/sortbench/utf8.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <utility>

using sortdemo::TAlgorithm;

namespace {

constexpr auto TickInterval = std::chrono::milliseconds(200);
constexpr std::size_t BarCells = 10;
constexpr std::size_t DefaultColumns = 80;

// ---------------------------------------------------------------------------
// Ctrl+C while the line is shown: the signal is only noted, and the thread that draws
// the line clears it and then lets the signal end the program as it would have.

std::atomic<int> interruption = 0;
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler must not wait for a lock");

extern "C" void NoteInterruption(int signal)
{
    interruption = signal;
}

constexpr int EndingSignals[] = {SIGINT, SIGTERM};
using TSignalHandler = void (*)(int);
TSignalHandler previousHandlers[std::size(EndingSignals)];
bool caught[std::size(EndingSignals)];

void CatchEndingSignals()
{
    for (std::size_t k = 0; k < std::size(EndingSignals); ++k) {
        previousHandlers[k] = std::signal(EndingSignals[k], NoteInterruption);
        // a signal the program was started to ignore stays ignored
        caught[k] = previousHandlers[k] != SIG_IGN && previousHandlers[k] != SIG_ERR;
        if (previousHandlers[k] == SIG_IGN)
            std::signal(EndingSignals[k], SIG_IGN);
    }
}

void RestoreEndingSignals()
{
    for (std::size_t k = 0; k < std::size(EndingSignals); ++k) {
        if (caught[k])
            std::signal(EndingSignals[k], previousHandlers[k]);
    }
}

// Ends the program by the signal noted, now that it acts as it did before.
void RaiseNotedSignal()
{
    RestoreEndingSignals();
    if (const int signal = interruption; signal != 0)
        std::raise(signal);
}

void WriteStandardError(const std::string& text)
{
    // a terminal that is gone shows nothing anyway
    WriteAll(STDERR_FILENO, text);
}

std::size_t TerminalColumns()
{
    const std::size_t columns = ConsoleColumns();
    return columns > 0 ? columns : DefaultColumns;
}

// m:ss, or h:mm:ss from an hour on.
std::string ClockText(long seconds)
{
    char text[32];
    if (seconds >= 3600)
        std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    else
        std::snprintf(text, sizeof text, "%ld:%02ld", seconds / 60, seconds % 60);
    return text;
}

} // namespace

bool ProgressWanted(bool quiet)
{
    return !quiet && isatty(STDERR_FILENO) == 1;
}

TProgressEstimate::TProgressEstimate(std::vector<std::size_t> sizes, std::vector<const TAlgorithm*> algorithms,
                                     unsigned repeat, bool counting)
    : sizes_(std::move(sizes)), squaresFrom_(sizes_.size() + 1, 0.0), algorithms_(std::move(algorithms)),
      repeat_(repeat), counting_(counting), costs_(algorithms_.size())
{
    for (std::size_t k = sizes_.size(); k-- > 0;)
        squaresFrom_[k] = squaresFrom_[k + 1] + static_cast<double>(sizes_[k]) * static_cast<double>(sizes_[k]);
}

void TProgressEstimate::Begin(const TRunStart& run, double now)
{
    if (running_) {
        const double n = static_cast<double>(running_->Size);
        for (TCost* cost : {&costs_[runningAlgorithm_], &all_}) {
            cost->Seconds += now - runningSince_;
            cost->Squares += n * n;
        }
    }
    // the procedures of one size run in their order, and a procedure may be named twice
    const bool sameSize = running_ && running_->Size == run.Size;
    const auto from = algorithms_.begin() + static_cast<std::ptrdiff_t>(sameSize ? runningAlgorithm_ : 0);
    const auto algorithm = std::find(from, algorithms_.end(), run.Algorithm);
    const auto size = std::ranges::find(sizes_, run.Size);
    // a run outside the plan counts as its last procedure on its last size
    runningAlgorithm_ = static_cast<std::size_t>(std::min(algorithm, algorithms_.end() - 1) - algorithms_.begin());
    runningSize_ = static_cast<std::size_t>(std::min(size, sizes_.end() - 1) - sizes_.begin());
    running_ = run;
    runningSince_ = now;
}

TProgressEstimate::TState TProgressEstimate::At(double now) const
{
    TState state;
    state.Elapsed = now;
    state.Running = running_;
    if (all_.Squares == 0)
        return state; // nothing known before a run has ended

    // a run's seconds per n²
    const auto perSquare = [&](std::size_t algorithm) {
        const TCost& cost = costs_[algorithm].Squares > 0 ? costs_[algorithm] : all_;
        return cost.Seconds / cost.Squares;
    };
    const double runs = repeat_ + (counting_ ? 1.0 : 0.0); // of a procedure on one size
    const double n = static_cast<double>(running_->Size);
    const double perRun = perSquare(runningAlgorithm_) * n * n;

    double left = std::max(0.0, perRun - (now - runningSince_));
    if (!running_->Counting)
        left += (repeat_ - running_->Run - 1 + (counting_ ? 1.0 : 0.0)) * perRun;
    for (std::size_t later = runningAlgorithm_ + 1; later < algorithms_.size(); ++later)
        left += runs * perSquare(later) * n * n;
    for (std::size_t any = 0; any < algorithms_.size(); ++any)
        left += runs * perSquare(any) * squaresFrom_[runningSize_ + 1];

    state.Left = left;
    state.Done = now + left > 0 ? now / (now + left) : 0;
    return state;
}

bool ShowsProgress(double elapsed, std::optional<double> left)
{
    constexpr double AboutASecond = 1.0;
    constexpr double FirstLook = 0.5;
    return elapsed >= AboutASecond || (elapsed >= FirstLook && (!left || elapsed + *left >= AboutASecond));
}

std::string ProgressLine(const TProgressEstimate::TState& state, unsigned repeat, std::size_t columns)
{
    // 100 % only once the runs are over, and then the line is gone
    const double done = std::clamp(state.Done, 0.0, 0.99);
    const auto filled = static_cast<std::size_t>(done * BarCells);
    std::string bar;
    for (std::size_t cell = 0; cell < BarCells; ++cell)
        bar += cell < filled ? "█" : "░";
    char percent[8];
    std::snprintf(percent, sizeof percent, " %3d %%", static_cast<int>(done * 100));

    // the parts in the order they are given up where the terminal is too narrow, last first
    std::vector<std::string> parts = {bar + percent, "seit " + ClockText(static_cast<long>(state.Elapsed))};
    if (state.Left)
        parts.back() += ", noch ca. " + ClockText(std::lround(*state.Left));
    if (const std::optional<TRunStart>& run = state.Running) {
        parts.push_back("n = " + std::to_string(run->Size));
        parts.emplace_back(run->Algorithm->Name);
        if (run->Counting)
            parts.emplace_back("Zähllauf");
        else if (repeat > 1)
            parts.push_back("Lauf " + std::to_string(run->Run + 1) + "/" + std::to_string(repeat));
    }
    // short of the last column, where a terminal may wrap
    const std::size_t room = columns > 1 ? columns - 1 : 0;
    std::string line = parts.front();
    for (std::size_t k = 1; k < parts.size() && DisplayWidth(line) + 3 + DisplayWidth(parts[k]) <= room; ++k)
        line += " · " + parts[k];
    return std::string(FirstColumns(line, room));
}

TProgress::TProgress(bool shown, std::vector<std::size_t> sizes, std::vector<const TAlgorithm*> algorithms,
                     unsigned repeat, bool counting)
    : estimate_(std::move(sizes), std::move(algorithms), repeat, counting), repeat_(repeat)
{
    if (!shown)
        return;
    CatchEndingSignals();
    ticker_ = std::thread(&TProgress::ShowUntilFinished, this);
}

TProgress::~TProgress()
{
    Finish();
}

TRunObserver TProgress::Observer()
{
    if (!ticker_.joinable())
        return {};
    return [this](const TRunStart& run) {
        const std::lock_guard lock(mutex_);
        estimate_.Begin(run, Seconds());
    };
}

void TProgress::Finish()
{
    if (!ticker_.joinable())
        return;
    {
        const std::lock_guard lock(mutex_);
        finishing_ = true;
    }
    wake_.notify_one();
    ticker_.join();
    RaiseNotedSignal();
}

double TProgress::Seconds() const
{
    return std::chrono::duration<double>(Clock::now() - start_).count();
}

void TProgress::ShowUntilFinished()
{
    std::unique_lock lock(mutex_);
    while (!wake_.wait_for(lock, TickInterval, [this] { return finishing_; }) && interruption == 0) {
        TProgressEstimate::TState state = estimate_.At(Seconds());
        if (drawn_.empty() && !ShowsProgress(state.Elapsed, state.Left))
            continue;
        // an estimate that grows must not send the bar back
        doneShown_ = std::max(doneShown_, state.Done);
        state.Done = doneShown_;
        lock.unlock();
        Draw(ProgressLine(state, repeat_, TerminalColumns()));
        lock.lock();
    }
    Clear();
    if (interruption != 0)
        RaiseNotedSignal();
}

void TProgress::Draw(const std::string& line)
{
    if (line == drawn_)
        return;
    // spaces over the rest of a longer line before: no escape sequence a terminal might not know
    const std::size_t columns = DisplayWidth(line);
    const std::size_t before = DisplayWidth(drawn_);
    WriteStandardError("\r" + line + std::string(before > columns ? before - columns : 0, ' '));
    drawn_ = line;
}

void TProgress::Clear()
{
    if (drawn_.empty())
        return;
    // two more for the "^C" a terminal echoes after the line, short of the last column
    const std::size_t columns = std::min(DisplayWidth(drawn_) + 2, TerminalColumns() - 1);
    WriteStandardError("\r" + std::string(columns, ' ') + "\r");
    drawn_.clear();
}
