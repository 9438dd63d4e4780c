// sortbench's console on Windows: bytes through unchanged, UTF-8 output, the console's width,
// the user's decimal separator.
#include "tools/sortbench/console.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

namespace {

UINT previousOutputCodePage = 0;

void GiveBackOutputCodePage()
{
    SetConsoleOutputCP(previousOutputCodePage);
}

} // namespace

void SetUpConsole()
{
    for (std::FILE* stream : {stdin, stdout, stderr})
        _setmode(_fileno(stream), _O_BINARY);
    // The C runtime writes to a console unbuffered, a byte at a time, and a console reads a
    // letter split over two writes as two wrong ones: the report reaches it whole.
    std::setvbuf(stdout, nullptr, _IOFBF, 1 << 16);
    // a console's code page outlives the program: the next program in it gets its own back
    const UINT current = GetConsoleOutputCP();
    if (current == 0 || current == CP_UTF8)
        return; // no console, or one that shows UTF-8 already
    if (SetConsoleOutputCP(CP_UTF8)) {
        previousOutputCodePage = current;
        std::atexit(GiveBackOutputCodePage);
    }
}

std::size_t ConsoleColumns()
{
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!GetConsoleScreenBufferInfo(GetStdHandle(STD_ERROR_HANDLE), &info))
        return 0;
    const int columns = info.srWindow.Right - info.srWindow.Left + 1;
    return columns > 0 ? static_cast<std::size_t>(columns) : 0;
}

std::string UserDecimalSeparator()
{
    // at most three characters and the terminating zero, in UTF-16
    wchar_t separator[4] = {};
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 4);
    if (length <= 1)
        return ".";
    char text[16] = {};
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, separator, length - 1, text, sizeof text, nullptr, nullptr);
    return bytes > 0 ? std::string(text, static_cast<std::size_t>(bytes)) : ".";
}
