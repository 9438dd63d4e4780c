// Windows has no pseudo-terminals: the tests that write to one are skipped there.
#include "terminal.h"

#include <stdexcept>

bool TPseudoTerminal::Available()
{
    return false;
}

const char* TPseudoTerminal::Missing()
{
    return "Linux only: Windows has no pseudo-terminal (its console is no device a test can read)";
}

TPseudoTerminal::TPseudoTerminal()
{
    throw std::logic_error(Missing());
}

TPseudoTerminal::~TPseudoTerminal() = default;

int TPseudoTerminal::OpenFarEnd() const
{
    throw std::logic_error(Missing());
}

bool TPseudoTerminal::ReadSome(std::chrono::milliseconds)
{
    throw std::logic_error(Missing());
}
