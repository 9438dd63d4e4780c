// The progress line of a long run on standard error: what runs now, how much is done, how long it still takes.
#pragma once

#include "tools/sortbench/runs.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// Whether the runs show their progress: only where standard error is a terminal, never with --quiet.
bool ProgressWanted(bool quiet);

// Where a measurement stands and how long the rest will take, worked out from the runs so
// far. The runs come in the order MeasureGrowth makes them: size by size, procedure by
// procedure, the timed runs and then, with `counting`, the counting run. A run is taken to
// cost n² times what the same form of its procedure cost per n² in its latest run (the
// quadratic procedures are what makes a run long), changed as much as the forms that already
// ran on the new size changed; a form not yet seen costs what the other form of the procedure
// cost, or else the mean of the forms seen.
class TProgressEstimate {
public:
    TProgressEstimate(std::vector<std::size_t> sizes, std::size_t algorithms, unsigned repeat, bool counting);

    // The next run starts `now` seconds into the measurement, and so the one before has ended.
    void Begin(const TRunStart& run, double now);

    struct TState {
        std::optional<TRunStart> Running; // none before the first run
        double Elapsed = 0;               // seconds
        double Done = 0;                  // share of the whole, 0 to 1
        std::optional<double> Left;       // seconds; none until a run has ended
    };
    TState At(double now) const;

private:
    // Where the run with this index (from 0) stands in the order of the runs.
    struct TPosition {
        std::size_t Size;      // index into the sizes
        std::size_t Algorithm; // index into the procedures
        std::uint64_t Run;
        bool Counting;
    };
    TPosition Position(std::uint64_t index) const;

    // Each form's cost per n² on the size with this index, timed and counting form by procedure.
    std::vector<std::optional<double>> CostsOn(std::size_t size) const;

    // What a procedure's timed or counting form cost.
    struct TForm {
        std::optional<double> Cost;       // seconds per n², in its latest run
        std::optional<double> CostBefore; // the same on the size before
        std::size_t Size = 0;             // of its latest run
    };

    std::vector<std::size_t> sizes_;
    std::vector<double> squaresFrom_; // [k]: the sum of n² over the sizes from the k-th on
    std::size_t algorithms_;
    unsigned repeat_;
    bool counting_;
    std::vector<TForm> forms_; // timed and counting form by procedure
    std::uint64_t begun_ = 0;
    TRunStart running_;
    double runningSince_ = 0;
};

// Whether the line shows yet, `elapsed` seconds into the runs with `left` to go: from half
// a second on, unless the whole will be over within about a second.
bool ShowsProgress(double elapsed, std::optional<double> left);

// The line for `state` in at most `columns` characters: a bar, the share done, the run
// (size, procedure, which of `repeat` runs), the time so far and the time left.
std::string ProgressLine(const TProgressEstimate::TState& state, unsigned repeat, std::size_t columns);

// Shows the line on standard error a few times a second while the runs go on, and clears it
// when they end or when Ctrl+C ends the program. With `shown` false it does nothing at all.
class TProgress {
public:
    TProgress(bool shown, std::vector<std::size_t> sizes, std::size_t algorithms, unsigned repeat, bool counting);
    ~TProgress();
    TProgress(const TProgress&) = delete;
    TProgress& operator=(const TProgress&) = delete;

    // What MeasureSort and MeasureGrowth are to call before each run; empty when not shown.
    TRunObserver Observer();

    // Clears the line and stops showing it; a Ctrl+C that came meanwhile then ends the program.
    // Before anything else is written to standard error.
    void Finish();

private:
    using Clock = std::chrono::steady_clock;

    double Seconds() const;
    void ShowUntilFinished();
    void Draw(const std::string& line);
    void Clear();

    TProgressEstimate estimate_;
    unsigned repeat_;
    Clock::time_point start_ = Clock::now();
    std::mutex mutex_;
    std::condition_variable wake_;
    bool finishing_ = false;
    std::string drawn_; // the line on the terminal now
    double doneShown_ = 0;
    std::thread ticker_;
};
