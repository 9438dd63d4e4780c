// Starts a built program on Windows: program.cpp's RunProgram with Windows's calls.
#include "program.h"

#include <io.h>
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <thread>

namespace {

// Far longer than any run the tests make takes to read its input.
constexpr std::chrono::seconds HoldLimit{30};

// Takes the error code at the moment of the call, so it must come straight after the failing call,
// before another Windows call replaces the code.
std::runtime_error Failure(const std::string& what)
{
    return std::runtime_error(what + " (Windows error " + std::to_string(GetLastError()) + ")");
}

// One argument as the C runtime's parser reads it back: quoted, with the backslashes
// before a quote doubled.
std::string Quoted(const std::string& argument)
{
    // An empty argument goes on to be quoted, since without quotes it would vanish from the
    // command line. Backslashes alone need no quotes: they are plain characters unless a quote
    // follows them.
    if (!argument.empty() && argument.find_first_of(" \t\n\v\"") == std::string::npos)
        return argument;
    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (const char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // Before a quote, n backslashes become 2n + 1, the last of which escapes the quote: one
        // backslash and a quote come out as three backslashes and a quote. Before other characters
        // their number stays the same.
        quoted.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        backslashes = 0;
        quoted += c;
    }
    // The closing quote comes next, so trailing backslashes are doubled; otherwise the last one
    // would escape it and the next argument would run into this one.
    quoted.append(2 * backslashes, '\\');
    return quoted + "\"";
}

// The current environment with the locale variables removed and `settings` added, so
// that every run starts from the same locale unless a test sets one; as CreateProcess
// takes it, each entry ended by a zero and the whole by another.
std::string EnvironmentBlock(const std::vector<std::pair<std::string, std::string>>& settings)
{
    std::string block;
    for (char** entry = _environ; *entry != nullptr; ++entry) {
        const std::string_view text(*entry);
        const std::string_view name = text.substr(0, text.find('='));
        if (name != "LANG" && name != "LANGUAGE" && !name.starts_with("LC_"))
            block.append(text).push_back('\0');
    }
    for (const auto& [name, value] : settings)
        block.append(name + "=" + value).push_back('\0');
    block.push_back('\0');
    return block;
}

// A file the program inherits as one of its standard handles.
HANDLE Inheritable(const std::string& path, DWORD access, DWORD creation)
{
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    const HANDLE file = CreateFileA(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    &inherit, creation, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        throw Failure("cannot open " + path);
    return file;
}

} // namespace

TOutcome RunProgram(const std::string& program, const TInvocation& invocation, const std::filesystem::path& scratch)
{
    const TStreamFiles files = StreamFiles(invocation, scratch);
    WriteFileText(files.In, invocation.Input);

    std::string commandLine = Quoted(program);
    for (const std::string& argument : invocation.Arguments)
        commandLine += " " + Quoted(argument);
    std::string environment = EnvironmentBlock(invocation.Settings);

    const bool streaming = invocation.Limit > 0 || invocation.HoldInputOpen;
    HANDLE input = nullptr;
    HANDLE feedEnd = nullptr;
    if (streaming) {
        SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        if (!CreatePipe(&input, &feedEnd, &inherit, 0))
            throw Failure("cannot make a pipe");
        // The program must not inherit the write end: its own copy would keep the pipe open, and
        // it would never see the end of its input.
        SetHandleInformation(feedEnd, HANDLE_FLAG_INHERIT, 0);
    } else {
        input = Inheritable(files.In, GENERIC_READ, OPEN_EXISTING);
    }
    // FILE_APPEND_DATA without the general write right puts each write at the end of the file, and
    // OPEN_ALWAYS keeps what is there; CREATE_ALWAYS empties the file first.
    const HANDLE output = invocation.AppendOutput ? Inheritable(files.Out, FILE_APPEND_DATA, OPEN_ALWAYS)
                                                  : Inheritable(files.Out, GENERIC_WRITE, CREATE_ALWAYS);
    const HANDLE error = Inheritable(files.Err, GENERIC_WRITE, CREATE_ALWAYS);

    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input;
    startup.hStdOutput = output;
    startup.hStdError = error;
    PROCESS_INFORMATION process{};
    const BOOL started = CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0,
                                        environment.data(), nullptr, &startup, &process);
    // Kept because the CloseHandle calls below may replace the error code; it is set again before
    // Failure reads it.
    const DWORD startError = GetLastError();
    // With our copy of the pipe's read end closed, a write fails once the program has gone. Were
    // it still open, a write into a full pipe could wait for ever.
    CloseHandle(input);
    CloseHandle(output);
    CloseHandle(error);
    if (!started) {
        if (feedEnd != nullptr)
            CloseHandle(feedEnd);
        SetLastError(startError);
        throw Failure("cannot start " + program);
    }
    CloseHandle(process.hThread);

    TOutcome outcome;
    if (streaming) {
        // a program that stops reading ends our writing with a broken pipe
        const auto feed = [&](const std::string& bytes) {
            std::size_t done = 0;
            while (done < bytes.size()) {
                DWORD written = 0;
                const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1 << 16));
                if (!WriteFile(feedEnd, bytes.data() + done, chunk, &written, nullptr) || written == 0)
                    return false;
                done += written;
                outcome.BytesFed += written;
            }
            return true;
        };
        // BytesFed counts Input too, and the limit is checked only between whole Fillers, so the
        // last one can carry the total past Limit. An empty Filler would loop without end, hence
        // the test for it.
        if (feed(invocation.Input)) {
            while (!invocation.Filler.empty() && outcome.BytesFed < invocation.Limit && feed(invocation.Filler)) {
            }
        }
        if (invocation.HoldInputOpen) {
            const auto until = std::chrono::steady_clock::now() + HoldLimit;
            bool ended = false;
            // Waits in steps of 10 ms, so that the end of the program is noticed soon and the
            // limit is still checked.
            while (!(ended = WaitForSingleObject(process.hProcess, 10) == WAIT_OBJECT_0) &&
                   std::chrono::steady_clock::now() < until) {
            }
            outcome.EndedWithInputOpen = ended;
        }
        CloseHandle(feedEnd);
    }

    if (invocation.WhileRunning)
        invocation.WhileRunning(static_cast<pid_t>(process.dwProcessId));
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD exitCode = 0;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hProcess);
    // The unsigned exit code of a crash turns negative here: 0xC0000005 becomes -1073741819.
    outcome.ExitCode = static_cast<int>(exitCode);
    ReadOwnFiles(invocation, files, outcome);
    return outcome;
}

std::filesystem::path MakeScratchFolder(const std::filesystem::path& prefix)
{
    // no mkdtemp: a fresh name, tried until one is new
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string pattern = prefix.string() + "XXXXXX";
        if (_mktemp_s(pattern.data(), pattern.size() + 1) != 0)
            break;
        std::error_code error;
        // False for a name that exists by now, so a folder made by someone else since the name was
        // chosen leads to another attempt, not to a shared folder.
        if (std::filesystem::create_directory(pattern, error))
            return pattern;
    }
    return {};
}

void SendInterrupt(pid_t)
{
    throw std::logic_error("Windows has no signals to send to another program");
}
