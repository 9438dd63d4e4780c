// Reads a value list given as decimal integers separated by white space, in chunks, with bounded memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What is wrong with an input and where: the number of the value at fault
// (counted from 1) and the line it stands on; 0 where none applies (a stray
// byte after the last value has a line but no value, a read error before the
// first byte neither).
struct TListReadError {
    std::size_t ValueNumber = 0;
    std::size_t Line = 0;
    std::string What;
};

// "line 3, value 12: duplicate value 17 (already value 5)"
std::string Describe(const TListReadError& error);

// Accepts exactly list.size() values that together form a permutation of
// 1..list.size(), and nothing else: no signs, decimal points or other
// characters, no binary data. A UTF-8 byte-order mark may open the input, and
// lines may end in LF, CR LF or CR alone. Reading stops at the first fault, at
// the latest at the first value too many, so a caller stops feeding once Feed says so.
class TListReader {
public:
    explicit TListReader(std::span<std::uint16_t> list);

    // Takes the next bytes of the input; false once the input is known to be wrong.
    bool Feed(std::string_view bytes);

    // Ends the input; true if the list is complete and valid.
    bool Finish();

    // Ends the input with a fault found outside the reader (a read error) at the position reached.
    void Abort(std::string what);

    const std::optional<TListReadError>& Error() const { return error_; }

private:
    bool Fail(std::string what);
    bool FailAfterTheLastValue(unsigned char c);
    bool EndValue();

    std::span<std::uint16_t> list_;
    std::vector<std::uint32_t> firstSeenAt_; // per value, the number of the value that brought it (0: not yet)
    std::optional<TListReadError> error_;
    std::size_t count_ = 0; // values completed
    std::size_t line_ = 1;
    std::uint64_t bytes_ = 0;
    std::uint64_t value_ = 0;   // the value being read
    std::size_t markBytes_ = 0; // bytes of a byte-order mark matched at the start
    bool atStart_ = true;       // a byte-order mark may still come
    bool afterCr_ = false;      // the byte before was a CR, so an LF ends no further line
    bool inValue_ = false;
    bool finished_ = false;
};

// The whole input at once.
std::optional<TListReadError> ReadValueList(std::string_view bytes, std::span<std::uint16_t> list);

// Reads the open file `descriptor` to its end or to the first fault, taking each
// piece as soon as it arrives, so that a fault in piped input is found while the
// writer still writes. A read error is reported as an error too, with the
// position reached so far.
std::optional<TListReadError> ReadValueList(int descriptor, std::span<std::uint16_t> list);
