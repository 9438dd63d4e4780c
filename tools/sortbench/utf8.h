// UTF-8 text as a terminal shows it: what counts as one character, and text made safe to print.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// `text` as valid UTF-8 without control characters; anything else becomes U+FFFD.
std::string PrintableUtf8(std::string_view text);

// Whether `byte` begins a character: any byte but a UTF-8 continuation byte (10xxxxxx).
inline bool BeginsCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// Characters as a terminal shows them: UTF-8 sequences count once.
std::size_t DisplayWidth(std::string_view text);
