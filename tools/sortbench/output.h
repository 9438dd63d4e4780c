// Where sortbench writes: the files named on its command line and the report.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// A file named on the command line, or standard output for "-". It is opened
// before the measuring, so that a path that cannot be written stops the run
// before it starts, and written at the end.
class TOutputFile {
public:
    TOutputFile() = default;
    TOutputFile(const TOutputFile&) = delete;
    TOutputFile& operator=(const TOutputFile&) = delete;
    // A file that this run created and never wrote is removed again.
    ~TOutputFile();

    // Opens `path` for writing without emptying it: the file may also be the list
    // that is read after this. Says why not on one line.
    bool Open(const std::string& path);

    // Replaces what the file holds with `text` and closes it; says why not on one line.
    bool Write(const std::string& text);

    bool IsStandardOutput() const { return standardOutput_; }

private:
    std::string name_; // as messages show it
    std::string path_;
    int descriptor_ = -1;
    bool created_ = false;
    bool written_ = false;
    bool standardOutput_ = false;
};

// Writes all of `text` to the open file `descriptor`, again after a signal cut a write
// short; false, with errno saying why, where the file takes no more.
bool WriteAll(int descriptor, std::string_view text);

// Writes the report to standard output or standard error; says why not on one line.
bool WriteReport(std::FILE* stream, const std::string& text);
