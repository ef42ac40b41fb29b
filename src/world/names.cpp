#include "world/names.h"

#include "world/item_format.h"

namespace kisapomo {

namespace {
bool continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// A space a name may not begin or end with: the plain one and the no-break space.
bool blank(std::string_view character) {
    return character == " " || character == "\xC2\xA0";
}

std::size_t lastBlankRun(const std::string& text) {
    std::size_t end = text.size();
    while (true) {
        if (end >= 1 && text[end - 1] == ' ') {
            end -= 1;
        } else if (end >= 2 && text.compare(end - 2, 2, "\xC2\xA0") == 0) {
            end -= 2;
        } else {
            return end;
        }
    }
}
}  // namespace

std::string takeTypedName(std::string_view typed) {
    std::string out;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < typed.size() && characters < kTypedNameLength;) {
        const std::size_t length = utf8SequenceAt(typed, i);
        if (length == 0) {  // a byte that is not part of a UTF-8 character is dropped
            ++i;
            continue;
        }
        const std::string_view character = typed.substr(i, length);
        i += length;
        const auto u = static_cast<unsigned char>(character[0]);
        const bool control =
            u < 0x20 || u == 0x7F ||
            (length == 2 && u == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0);
        if (character == "\"" || control) continue;
        if (out.empty() && blank(character)) continue;  // leading spaces take no room
        out += character;
        ++characters;
    }
    out.resize(lastBlankRun(out));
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
