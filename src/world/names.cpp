/*
 * Cleans typed names, quotes text for messages and counts characters, working on UTF-8 characters
 * rather than bytes.
 */
#include "world/names.h"

#include "world/item_format.h"

namespace kisapomo {

namespace {
bool continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
}  // namespace

std::string takeTypedName(std::string_view typed) {
    std::string out;
    std::size_t characters = 0;
    // Only kept characters count towards the limit, so dropped ones do not shorten the name.
    for (std::size_t i = 0; i < typed.size() && characters < kTypedNameLength;) {
        const std::size_t length = utf8SequenceAt(typed, i);
        if (length == 0) {  // a byte that is not part of a UTF-8 character is dropped
            ++i;
            continue;
        }
        const std::string_view character = typed.substr(i, length);
        i += length;
        const auto u = static_cast<unsigned char>(character[0]);
        // The controls U+0080 to U+009F are the bytes 0xC2 0x80 to 0xC2 0x9F; 0xC2 0xA0, the
        // no-break space, is kept.
        const bool control =
            u < 0x20 || u == 0x7F ||
            (length == 2 && u == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0);
        if (character == "\"" || control) continue;
        out += character;
        ++characters;
    }
    return out;
}

std::string inQuotes(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    out += text;
    out += '"';
    return out;
}

// Counts the bytes that start a character: of "ä", 0xC3 0xA4, only 0xC3 counts.
std::size_t characterCount(std::string_view text) {
    std::size_t n = 0;
    for (char c : text)
        if (!continuation(c)) ++n;
    return n;
}

}  // namespace kisapomo
