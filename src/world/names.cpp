#include "world/names.h"

namespace kisapomo {

namespace {
bool continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
}  // namespace

std::string takeTypedName(std::string_view typed) {
    std::string out;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        const char c = typed[i];
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || u < 0x20 || u == 0x7F) continue;
        if (!continuation(c)) {
            if (characters == kTypedNameLength) break;
            ++characters;
        }
        out += c;
    }
    return out;
}

std::size_t characterCount(std::string_view text) {
    std::size_t n = 0;
    for (char c : text)
        if (!continuation(c)) ++n;
    return n;
}

}  // namespace kisapomo
