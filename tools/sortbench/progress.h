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
// procedure, the timed runs and then, with `counting`, the counting run. A run of a procedure
// is taken to cost n² times its seconds per n², learned from all its runs that have ended (the
// quadratic procedures are what makes a run long); a procedure not yet seen costs what the
// runs so far cost per n².
class TProgressEstimate {
public:
    TProgressEstimate(std::vector<std::size_t> sizes, std::vector<const sortdemo::TAlgorithm*> algorithms,
                      unsigned repeat, bool counting);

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
    // Seconds and n² summed over ended runs.
    struct TCost {
        double Seconds = 0;
        double Squares = 0;
    };

    std::vector<std::size_t> sizes_;
    std::vector<double> squaresFrom_; // [k]: the sum of n² over the sizes from the k-th on
    std::vector<const sortdemo::TAlgorithm*> algorithms_;
    unsigned repeat_;
    bool counting_;
    std::vector<TCost> costs_; // by procedure, in the order of algorithms_
    TCost all_;                // of every procedure
    std::optional<TRunStart> running_;
    std::size_t runningSize_ = 0;      // index into the sizes
    std::size_t runningAlgorithm_ = 0; // index into the procedures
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
    TProgress(bool shown, std::vector<std::size_t> sizes, std::vector<const sortdemo::TAlgorithm*> algorithms,
              unsigned repeat, bool counting);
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
