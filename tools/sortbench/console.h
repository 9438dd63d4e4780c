// What sortbench needs of the system and its console that Windows spells otherwise.
#pragma once

#include "engine/engine.h"

#include <fcntl.h>
#ifndef _WIN32
#include <sys/ioctl.h>
#include <unistd.h>
#endif

#include <cstddef>
#include <string>

#ifdef _WIN32
// Files are not handed on to programs started later, and are read and written byte for
// byte, so that a list or a chart is the same file on every system.
inline constexpr int PrivateFile = O_NOINHERIT | O_BINARY;

// Standard input, output and error carry bytes unchanged, as on Linux (no CR before LF, no
// end-of-file mark), and a console shows the UTF-8 sortbench writes (its output code page,
// given back at exit).
void SetUpConsole();

// The columns of the console standard error writes to, or 0 where it is none.
std::size_t ConsoleColumns();

// The decimal separator of the user's regional settings, as the window program takes it
// ("." where they cannot be read).
std::string UserDecimalSeparator();
inline constexpr const char* UserDecimalSeparatorSource = "the user's regional settings";
#else
inline constexpr int PrivateFile = O_CLOEXEC;

// A terminal takes UTF-8 as the locale says; nothing to do.
inline void SetUpConsole() {}

// The columns of the terminal standard error writes to, or 0 where it is none.
inline std::size_t ConsoleColumns()
{
    winsize size{};
    return ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 ? size.ws_col : 0;
}

// The decimal separator of the locale the environment names.
inline std::string UserDecimalSeparator()
{
    return sortdemo::LocaleDecimalSeparator();
}
inline constexpr const char* UserDecimalSeparatorSource = "the locale (LC_ALL, LC_NUMERIC, LANG)";
#endif
