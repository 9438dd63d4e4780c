// Runs a built program with given arguments, environment and standard input, and collects what it did.
#include "program.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

// Windows starts a program with other calls: program_windows.cpp
#ifndef _WIN32
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>

// POSIX leaves the declaration of this variable to the program that uses it.
extern char** environ;

namespace {

// Far longer than any run the tests make takes to read its input.
constexpr std::chrono::seconds HoldLimit{30};

// The current environment with the locale variables removed and `settings` added, so
// that every run starts from the same locale unless a test sets one.
std::vector<std::string> Environment(const std::vector<std::pair<std::string, std::string>>& settings)
{
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view text(*entry);
        // Comparing the name up to the equals sign keeps variables that merely begin with LANG,
        // while the LC_ prefix below catches the whole family, LC_ALL included.
        const std::string_view name = text.substr(0, text.find('='));
        if (name != "LANG" && name != "LANGUAGE" && !name.starts_with("LC_"))
            entries.emplace_back(text);
    }
    // Inherited locale entries are gone by now, so a locale set by a test has no older entry to
    // compete with.
    for (const auto& [name, value] : settings)
        entries.push_back(name + "=" + value);
    return entries;
}

// Builds the null-terminated pointer array that posix_spawn expects for arguments and environment.
// The pointers lead into `texts`, which must stay alive and unchanged while they are in use.
std::vector<char*> Pointers(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

// Standard input comes from a file, or through a pipe when the test limits the feeding or holds
// the input open. Output goes to files, so nobody has to read it while the input is being fed.
// Returns once the child has been waited for; throws if it cannot be started.
TOutcome RunProgram(const std::string& program, const TInvocation& invocation, const std::filesystem::path& scratch)
{
    const TStreamFiles files = StreamFiles(invocation, scratch);
    WriteFileText(files.In, invocation.Input);

    std::vector<std::string> arguments = {program};
    arguments.insert(arguments.end(), invocation.Arguments.begin(), invocation.Arguments.end());
    std::vector<std::string> environment = Environment(invocation.Settings);
    std::vector<char*> argv = Pointers(arguments);
    std::vector<char*> envp = Pointers(environment);

    const bool streaming = invocation.Limit > 0 || invocation.HoldInputOpen;
    int pipeEnds[2] = {-1, -1};
    if (streaming) {
        // a program that stops reading must end our writing with EPIPE, not end us
        std::signal(SIGPIPE, SIG_IGN);
        if (pipe(pipeEnds) != 0)
            throw std::runtime_error(std::string("cannot make a pipe: ") + std::strerror(errno));
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (streaming) {
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[0], 0);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        // The child must not keep its copy of the writing end: as long as one is open, its own
        // reads would never reach the end of the input.
        posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    } else {
        posix_spawn_file_actions_addopen(&actions, 0, files.In.c_str(), O_RDONLY, 0);
    }
    // Appending keeps what an earlier run left in the same file; otherwise each run starts with an
    // empty one.
    posix_spawn_file_actions_addopen(&actions, 1, files.Out.c_str(),
                                     O_WRONLY | O_CREAT | (invocation.AppendOutput ? O_APPEND : O_TRUNC), 0600);
    // If the test names a terminal here, O_NOCTTY keeps it from becoming the controlling terminal.
    posix_spawn_file_actions_addopen(&actions, 2, files.Err.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY, 0600);
    // the program gets the default SIGPIPE whatever we ignore
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    // The signal set above takes effect only with this flag. Without it the child would inherit
    // our ignored SIGPIPE.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, &attributes, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    // posix_spawn returns its error number, so the message uses that and not errno.
    if (spawned != 0)
        throw std::runtime_error("cannot start " + program + ": " + std::strerror(spawned));

    TOutcome outcome;
    int status = 0;
    if (streaming) {
        // With our copy of the reading end closed, the child holds the last one; when it quits, a
        // write fails instead of blocking on a full pipe.
        close(pipeEnds[0]);
        // Writes all the bytes, going on after partial writes and interruptions. False means that
        // the pipe takes no more, which ends the feeding without failing the run.
        const auto feed = [&](const std::string& bytes) {
            std::size_t done = 0;
            while (done < bytes.size()) {
                const ssize_t written = write(pipeEnds[1], bytes.data() + done, bytes.size() - done);
                if (written < 0 && errno == EINTR)
                    continue;
                if (written <= 0)
                    return false;
                done += static_cast<std::size_t>(written);
                outcome.BytesFed += static_cast<std::size_t>(written);
            }
            return true;
        };
        if (feed(invocation.Input)) {
            // The limit is checked before each filler, which is then written whole: a filler of
            // 4096 bytes and a limit of 10000 end at 12288. An empty filler has to be excluded, as
            // it would loop without progress.
            while (!invocation.Filler.empty() && outcome.BytesFed < invocation.Limit && feed(invocation.Filler)) {
            }
        }
        if (invocation.HoldInputOpen) {
            const auto until = std::chrono::steady_clock::now() + HoldLimit;
            pid_t ended = 0;
            // WNOHANG returns 0 while the child runs, so this polls every 10 ms until it ends or
            // the limit passes.
            while ((ended = waitpid(child, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            outcome.EndedWithInputOpen = ended == child;
        }
        // Closing the last writing end is what gives the child its end of input; waiting before
        // this could last forever.
        close(pipeEnds[1]);
    }

    if (invocation.WhileRunning)
        invocation.WhileRunning(child);
    // A child that ended with its input open was already collected in the polling loop, and
    // `status` holds its result; a second wait would find no child.
    while (!outcome.EndedWithInputOpen && waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A child ended by a signal gets the negative signal number, so SIGINT reads as -2 and cannot
    // be mistaken for an exit code.
    outcome.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    ReadOwnFiles(invocation, files, outcome);
    return outcome;
}

// mkdtemp replaces the six X's in `pattern` itself, so the string then holds the real name. The
// parent folder must exist; on failure the path is empty, which callers have to check.
std::filesystem::path MakeScratchFolder(const std::filesystem::path& prefix)
{
    std::string pattern = prefix.string() + "XXXXXX";
    return mkdtemp(pattern.data()) != nullptr ? std::filesystem::path(pattern) : std::filesystem::path();
}

void SendInterrupt(pid_t program)
{
    kill(program, SIGINT);
}
#endif

TStreamFiles StreamFiles(const TInvocation& invocation, const std::filesystem::path& scratch)
{
    // Files in the scratch folder have fixed names, so the next run with the same folder
    // overwrites them.
    return {(scratch / "stdin").string(), (invocation.Output.empty() ? scratch / "stdout" : invocation.Output).string(),
            (invocation.Error.empty() ? scratch / "stderr" : invocation.Error).string()};
}

// Reads back only the files in the scratch folder. Where the test named its own target, Out or Err
// is left as it was.
void ReadOwnFiles(const TInvocation& invocation, const TStreamFiles& files, TOutcome& outcome)
{
    if (invocation.Output.empty())
        outcome.Out = ReadFileText(files.Out);
    if (invocation.Error.empty())
        outcome.Err = ReadFileText(files.Err);
}

// Binary mode keeps line endings as written. A file that cannot be opened gives an empty string,
// not an error.
std::string ReadFileText(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void WriteFileText(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    // Flushing here brings out write errors that the destructor would swallow; a failed open shows
    // up here too.
    if (!file.flush())
        throw std::runtime_error("cannot write " + path.string());
}

// A final newline adds no empty line, but blank lines inside stay: "a\n\nb\n" gives "a", "" and
// "b".
std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}
