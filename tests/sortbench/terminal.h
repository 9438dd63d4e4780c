// A pseudo-terminal for the tests: a program writes to its far end as to a terminal, the test reads what arrived.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

class TPseudoTerminal {
public:
    // Whether this machine gives out pseudo-terminals: a bare chroot, for one, has no /dev/pts.
    static bool Available();
    // Why not, where it does not: the reason a skipped test gives.
    static const char* Missing();

    // 120 columns wide, raw: bytes arrive as written.
    TPseudoTerminal();
    ~TPseudoTerminal();
    TPseudoTerminal(const TPseudoTerminal&) = delete;
    TPseudoTerminal& operator=(const TPseudoTerminal&) = delete;

    // The far end's device, to open as a program's standard error.
    const std::string& Path() const { return path_; }

    // The far end, opened here for the test's own process.
    int OpenFarEnd() const;

    // Reads until `wanted` has arrived or `timeout` passes; whether it arrived.
    bool ReadUntil(std::string_view wanted, std::chrono::milliseconds timeout);

    // Reads what has arrived by now, until every far end is closed or `timeout` passes in silence.
    void ReadRest(std::chrono::milliseconds timeout);

    // All that arrived.
    const std::string& Text() const { return text_; }

private:
    // One read of what is there within `timeout`; false once every far end is closed or nothing came.
    bool ReadSome(std::chrono::milliseconds timeout);

    int near_ = -1;
    std::string path_;
    std::string text_;
};

// Whether `text`, what a program wrote to a terminal line by line starting each with "\r",
// ends with the last line overwritten by at least as many blanks and the cursor back at its start.
bool EndsBlankingTheLastLine(const std::string& text);
