// UTF-8 text as a terminal shows it: the columns it takes, and text made safe to print.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// `text` as valid UTF-8 without control characters; anything else becomes U+FFFD.
std::string PrintableUtf8(std::string_view text);

// The columns a terminal gives `text`: two for a wide character (East Asian scripts, most
// emoji), none for a combining mark, a zero-width character or a control character, one for
// any other character and for each byte that is not UTF-8 (a terminal shows U+FFFD there).
// Characters count one by one: a sequence a terminal may draw as one emoji counts as its parts.
std::size_t DisplayWidth(std::string_view text);

// The longest start of `text` that takes at most `columns` columns: a wide character that
// would cross the edge is left out, a mark that combines with the last character kept stays.
std::string_view FirstColumns(std::string_view text, std::size_t columns);
