// Where sortbench writes: the files named on its command line and the report.
#include "tools/sortbench/output.h"
#include "tools/sortbench/console.h"
#include "tools/sortbench/utf8.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace {

bool Failed(const std::string& name, int reason)
{
    std::fprintf(stderr, "sortbench: %s: cannot write (%s)\n", name.c_str(), std::strerror(reason));
    return false;
}

} // namespace

TOutputFile::~TOutputFile()
{
    if (descriptor_ >= 0 && !standardOutput_)
        close(descriptor_);
    if (created_ && !written_)
        unlink(path_.c_str());
}

bool TOutputFile::Open(const std::string& path)
{
    if (path == "-") {
        name_ = "standard output";
        descriptor_ = STDOUT_FILENO;
        standardOutput_ = true;
        return true;
    }
    name_ = PrintableUtf8(path);
    path_ = path;
    descriptor_ = open(path.c_str(), O_WRONLY | PrivateFile);
    if (descriptor_ < 0 && errno == ENOENT) {
        descriptor_ = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | PrivateFile, 0666);
        created_ = descriptor_ >= 0;
        // a symbolic link to a file not yet there: made through the link, and kept
        if (descriptor_ < 0 && errno == EEXIST)
            descriptor_ = open(path.c_str(), O_WRONLY | O_CREAT | PrivateFile, 0666);
    }
    return descriptor_ >= 0 || Failed(name_, errno);
}

bool TOutputFile::Write(const std::string& text)
{
    written_ = true;
    // standard output is the caller's (it may append to a file); a pipe or a device has no content to replace
    struct stat status{};
    if (!standardOutput_ && fstat(descriptor_, &status) == 0 && S_ISREG(status.st_mode) &&
        ftruncate(descriptor_, 0) != 0)
        return Failed(name_, errno);
    if (!WriteAll(descriptor_, text))
        return Failed(name_, errno);
    if (standardOutput_)
        return true;
    const int descriptor = std::exchange(descriptor_, -1);
    return close(descriptor) == 0 || Failed(name_, errno);
}

bool WriteAll(int descriptor, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t wrote = write(descriptor, text.data(), text.size());
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return false;
        text.remove_prefix(static_cast<std::size_t>(wrote));
    }
    return true;
}

bool WriteReport(std::FILE* stream, const std::string& text)
{
    const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    if (!written || std::fflush(stream) != 0) {
        std::fprintf(stderr, "sortbench: cannot write %s (%s)\n",
                     stream == stdout ? "standard output" : "standard error", std::strerror(errno));
        return false;
    }
    return true;
}
