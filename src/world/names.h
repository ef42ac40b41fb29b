#pragma once

#include <string>
#include <string_view>

namespace kisapomo {

// The longest name a player may type for a manager or a founded team, in characters.
inline constexpr std::size_t kTypedNameLength = 12;

// Takes a typed name as the game keeps it: double quotes, line breaks and other control
// characters are removed (a saved game could not hold them), so are bytes that are not
// UTF-8; spaces at either end are dropped (a name of spaces alone is empty), and the rest is
// cut to 12 characters (not bytes, so a letter like "ä" is never split).
std::string takeTypedName(std::string_view typed);

// `text` in double quotes, as messages name files and items. Built by appending: GCC 12 at -O3
// warns falsely (-Wrestrict) inside the operator+ of a literal and a temporary string.
std::string inQuotes(std::string_view text);

// Number of characters (code points) of a UTF-8 text.
std::size_t characterCount(std::string_view text);

}  // namespace kisapomo
