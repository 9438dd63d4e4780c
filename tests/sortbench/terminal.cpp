// A pseudo-terminal for the tests: a program writes to its far end as to a terminal, the test reads what arrived.
#include "terminal.h"
#include "tools/sortbench/utf8.h"

#include <stdexcept>

// Windows has no pseudo-terminals: terminal_windows.cpp says so in their place
#ifndef _WIN32
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

// Opens a pseudo-terminal, sets its size and raw mode, and gathers what is written to its far end
// in `text_`. ReadSome does one bounded read; ReadUntil and ReadRest loop over it and differ in
// when they stop. The text only grows, so a search also finds what earlier calls read.
constexpr unsigned short Columns = 120;
constexpr unsigned short Rows = 30;

void Require(bool done, const char* what)
{
    if (!done)
        throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

} // namespace

bool TPseudoTerminal::Available()
{
    // Runs the whole constructor, so a failure at any of its steps counts as not available.
    try {
        TPseudoTerminal probe;
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

const char* TPseudoTerminal::Missing()
{
    return "this machine gives out no pseudo-terminal (is /dev/pts mounted?)";
}

TPseudoTerminal::TPseudoTerminal()
{
    near_ = posix_openpt(O_RDWR | O_NOCTTY);
    Require(near_ >= 0, "posix_openpt");
    Require(grantpt(near_) == 0 && unlockpt(near_) == 0, "grantpt");
    char name[128];
    Require(ptsname_r(near_, name, sizeof name) == 0, "ptsname_r");
    path_ = name;
    const winsize size{Rows, Columns, 0, 0};
    Require(ioctl(near_, TIOCSWINSZ, &size) == 0, "TIOCSWINSZ");
    const int far = OpenFarEnd();
    termios mode{};
    Require(tcgetattr(far, &mode) == 0, "tcgetattr");
    // Raw mode belongs to the terminal, not to this descriptor, so it outlasts the close below;
    // without it "\n" could arrive as "\r\n".
    cfmakeraw(&mode);
    Require(tcsetattr(far, TCSANOW, &mode) == 0, "tcsetattr");
    close(far);
}

TPseudoTerminal::~TPseudoTerminal()
{
    close(near_);
}

int TPseudoTerminal::OpenFarEnd() const
{
    const int far = open(path_.c_str(), O_RDWR | O_NOCTTY);
    Require(far >= 0, "open the far end");
    return far;
}

bool TPseudoTerminal::ReadSome(std::chrono::milliseconds timeout)
{
    pollfd wait{near_, POLLIN, 0};
    const int ready = poll(&wait, 1, static_cast<int>(timeout.count()));
    // An interrupted wait counts as progress, so that the callers' loops try again.
    if (ready < 0 && errno == EINTR)
        return true;
    if (ready <= 0)
        return false;
    char bytes[4096];
    const ssize_t count = read(near_, bytes, sizeof bytes);
    // Linux reports a pseudo-terminal whose far ends are all closed as EIO
    if (count <= 0)
        return count < 0 && errno == EINTR;
    text_.append(bytes, static_cast<std::size_t>(count));
    return true;
}
#endif

bool TPseudoTerminal::ReadUntil(std::string_view wanted, std::chrono::milliseconds timeout)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    // Searches the whole text after each read, since `wanted` may arrive split over two.
    while (text_.find(wanted) == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !ReadSome(left))
            return text_.find(wanted) != std::string::npos;
    }
    return true;
}

void TPseudoTerminal::ReadRest(std::chrono::milliseconds timeout)
{
    while (ReadSome(timeout)) {
    }
}

bool EndsBlankingTheLastLine(const std::string& text)
{
    if (text.size() < 2 || text.back() != '\r')
        return false;
    // In "\rabc\r   \r" this finds the "\r" at 4, and `lastLine` becomes 0: three blanks cover the
    // three columns of "abc".
    const std::size_t blanking = text.rfind('\r', text.size() - 2);
    // At 0 no line comes before the blanks, and `blanking - 1` below would wrap round.
    if (blanking == std::string::npos || blanking == 0)
        return false;
    const std::size_t lastLine = text.rfind('\r', blanking - 1);
    const std::string blanks = text.substr(blanking + 1, text.size() - blanking - 2);
    const std::string line = text.substr(lastLine == std::string::npos ? 0 : lastLine + 1,
                                         blanking - (lastLine == std::string::npos ? 0 : lastLine + 1));
    // Compares with columns, not bytes, since a wide character needs two blanks.
    return blanks.find_first_not_of(' ') == std::string::npos && blanks.size() >= DisplayWidth(line);
}
