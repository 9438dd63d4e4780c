// Reads a value list given as decimal integers separated by white space, in chunks, with bounded memory.
#include "tools/sortbench/list_reader.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <limits>

#include <unistd.h>

namespace {

bool IsSpace(unsigned char c)
{
    return c == ' ' || c == '\n' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

bool IsDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Names a byte that cannot stand in a decimal integer.
std::string Unexpected(unsigned char c)
{
    if (c == '+' || c == '-')
        return std::string("sign '") + static_cast<char>(c) + "' not allowed";
    if (c == '.')
        return "decimal point not allowed";
    if (c == '\0')
        return "NUL byte (binary data)";
    // NUL is below 0x20 too, so it has to be tested before. Each half of the byte picks one hex
    // digit: 0xEF gives 14 and 15, shown as EF.
    if (c < 0x20 || c >= 0x7F) {
        static constexpr char hex[] = "0123456789ABCDEF";
        return std::string("binary data (byte 0x") + hex[c >> 4] + hex[c & 0x0F] + ")";
    }
    return std::string("unexpected character '") + static_cast<char>(c) + "'";
}

} // namespace

std::string Describe(const TListReadError& error)
{
    std::string where;
    if (error.Line > 0)
        where = "line " + std::to_string(error.Line);
    // The reader sets a value number just together with a line, so the comma has text before it.
    if (error.ValueNumber > 0)
        where += ", value " + std::to_string(error.ValueNumber);
    return where.empty() ? error.What : where + ": " + error.What;
}

// One slot more than the list has, so that a value is its own index; slot 0 stays unused.
TListReader::TListReader(std::span<std::uint16_t> list) : list_(list), firstSeenAt_(list.size() + 1, 0) {}

void TListReader::Abort(std::string what)
{
    if (error_)
        return;
    // before the first byte there is no line or value to name
    if (bytes_ == 0)
        error_ = TListReadError{0, 0, std::move(what)};
    else
        Fail(std::move(what));
}

// count_ holds completed values, so count_ + 1 is the one being read or still due. Returning false
// lets callers fail in one statement.
bool TListReader::Fail(std::string what)
{
    error_ = TListReadError{count_ + 1, line_, std::move(what)};
    return false;
}

bool TListReader::FailAfterTheLastValue(unsigned char c)
{
    const std::string values = std::to_string(list_.size());
    // A digit starts a value too many, which gets the number size + 1; other bytes belong to no
    // value.
    if (IsDigit(c))
        return Fail("more than " + values + " values");
    error_ = TListReadError{0, line_, Unexpected(c) + " after the last of the " + values + " values"};
    return false;
}

// The range check comes first because value_ then indexes firstSeenAt_. With five values expected,
// 7 is outside, and 3 3 fails at value 2 as already value 1. Feed starts no value once the list is
// full, so count_ is a valid index here.
bool TListReader::EndValue()
{
    inValue_ = false;
    const std::size_t size = list_.size();
    if (value_ == 0 || value_ > size)
        return Fail("value " + std::to_string(value_) + " is outside 1.." + std::to_string(size));
    if (const std::uint32_t first = firstSeenAt_[value_]; first != 0)
        return Fail("duplicate value " + std::to_string(value_) + " (already value " + std::to_string(first) + ")");
    firstSeenAt_[value_] = static_cast<std::uint32_t>(count_ + 1);
    list_[count_] = static_cast<std::uint16_t>(value_);
    ++count_;
    return true;
}

bool TListReader::Feed(std::string_view bytes)
{
    if (error_ || finished_)
        return !error_;
    // The state lives in members, so a chunk may end inside a number, a mark or a CR LF pair: 1
    // and then 2 in the next chunk is read as 12.
    for (const char byte : bytes) {
        const auto c = static_cast<unsigned char>(byte);
        ++bytes_;
        if (atStart_) {
            // markBytes_ stays a valid index, since atStart_ turns false with the third matched
            // byte.
            if (c == static_cast<unsigned char>(ByteOrderMark[markBytes_])) {
                atStart_ = ++markBytes_ < ByteOrderMark.size();
                continue;
            }
            atStart_ = false;
            // a mark broken off: its first byte cannot start a value
            if (markBytes_ > 0)
                return Fail(Unexpected(static_cast<unsigned char>(ByteOrderMark[0])));
        }
        if (IsSpace(c)) {
            // The value ends before the line is counted, so its fault names the line it stands on.
            if (inValue_ && !EndValue())
                return false;
            // LF, CR LF and CR alone each end one line
            if (c == '\r' || (c == '\n' && !afterCr_))
                ++line_;
            afterCr_ = c == '\r';
            continue;
        }
        afterCr_ = false;
        if (!inValue_) {
            // the first byte after the last value ends the reading: nothing beyond it is looked at
            if (count_ == list_.size())
                return FailAfterTheLastValue(c);
            inValue_ = true;
            value_ = 0;
        }
        if (!IsDigit(c))
            return Fail(Unexpected(c));
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Tested before multiplying, as unsigned overflow would wrap round to a number that might
        // pass the range check. 18446744073709551615 still fits; with 6 as its last digit it is
        // refused.
        if (value_ > (std::numeric_limits<std::uint64_t>::max() - digit) / 10)
            return Fail("number too long for any integer type");
        value_ = value_ * 10 + digit;
    }
    return true;
}

bool TListReader::Finish()
{
    if (error_)
        return false;
    if (finished_)
        return true;
    finished_ = true;
    // The input ended within the mark; a complete one has cleared atStart_.
    if (atStart_ && markBytes_ > 0)
        return Fail(Unexpected(static_cast<unsigned char>(ByteOrderMark[0])));
    // The last value needs no white space after it.
    if (inValue_ && !EndValue())
        return false;
    // bytes_ counts the mark and white space too, so it tells an empty input from one holding
    // nothing else.
    if (count_ == 0)
        return Fail(bytes_ == 0 ? "the input is empty" : "the input holds no values");
    if (count_ < list_.size())
        return Fail("the input ends after " + std::to_string(count_) + " values, " + std::to_string(list_.size()) +
                    " expected");
    return true;
}

std::optional<TListReadError> ReadValueList(std::string_view bytes, std::span<std::uint16_t> list)
{
    // On a fault the values accepted before it remain in list.
    TListReader reader(list);
    if (reader.Feed(bytes))
        reader.Finish();
    return reader.Error();
}

std::optional<TListReadError> ReadValueList(int descriptor, std::span<std::uint16_t> list)
{
    TListReader reader(list);
    std::array<char, std::size_t{64} * 1024> chunk;
    for (;;) {
        // read() returns what a pipe holds now; waiting for a full chunk would hold back a fault
        const ssize_t got = read(descriptor, chunk.data(), chunk.size());
        // A signal interrupted the call before any data came; that is no fault of the input, so
        // the read is tried again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            reader.Abort(std::string("cannot read (") + std::strerror(errno) + ")");
            return reader.Error();
        }
        // Zero bytes mean the end of the input. The descriptor stays open for the caller to close.
        if (got == 0)
            break;
        if (!reader.Feed(std::string_view(chunk.data(), static_cast<std::size_t>(got))))
            return reader.Error();
    }
    reader.Finish();
    return reader.Error();
}
