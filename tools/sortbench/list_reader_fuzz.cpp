// libFuzzer target for the list reader: any bytes, read whole and in chunks, give the same verdict, and
// an accepted list is a permutation.
#include "tools/sortbench/list_reader.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

// Small sizes let the fuzzer reach complete lists and the first value too many; 10000 is the real one.
constexpr std::size_t ListSizes[] = {1, 2, 3, 5, 16, 255, 10000};

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

// LF, CR LF and CR alone each end one line.
std::size_t LineEnds(std::string_view input)
{
    std::size_t ends = 0;
    for (std::size_t at = 0; at < input.size(); ++at) {
        if (input[at] == '\r' || (input[at] == '\n' && (at == 0 || input[at - 1] != '\r')))
            ++ends;
    }
    return ends;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // the first byte picks the list size, the second the chunk length; the rest is the input
    if (size < 2)
        return 0;
    const std::size_t listSize = ListSizes[data[0] % std::size(ListSizes)];
    const std::size_t chunkLength = std::size_t{data[1]} + 1;
    const std::string_view input(reinterpret_cast<const char*>(data + 2), size - 2);

    std::vector<std::uint16_t> whole(listSize);
    const std::optional<TListReadError> wholeError = ReadValueList(input, whole);

    std::vector<std::uint16_t> chunked(listSize);
    TListReader reader(chunked);
    bool reading = true;
    for (std::size_t offset = 0; reading && offset < input.size(); offset += chunkLength)
        reading = reader.Feed(input.substr(offset, chunkLength));
    if (reading)
        reader.Finish();
    const std::optional<TListReadError>& chunkedError = reader.Error();

    Require(wholeError.has_value() == chunkedError.has_value());
    if (wholeError) {
        Require(wholeError->ValueNumber == chunkedError->ValueNumber);
        Require(wholeError->Line == chunkedError->Line);
        Require(wholeError->What == chunkedError->What);
        // no value number for a stray byte after the last value
        Require(wholeError->ValueNumber <= listSize + 1);
        Require(wholeError->Line >= 1 && wholeError->Line <= LineEnds(input) + 1);
        Require(!wholeError->What.empty());
        return 0;
    }
    Require(whole == chunked);
    std::ranges::sort(whole);
    for (std::size_t k = 0; k < listSize; ++k)
        Require(whole[k] == k + 1);
    return 0;
}
