#include "world/time_text.h"

namespace kisapomo {

namespace {

// Appends `value` in decimal, zero-padded to `width` characters; a negative value keeps its
// minus sign in front of the zeros, inside the width ("-05" for -5 in three).
void appendPadded(std::string& out, long long value, int width) {
    char digits[24];
    int count = 0;
    // The magnitude in unsigned arithmetic, so that the most negative value has one too.
    unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                             : static_cast<unsigned long long>(value);
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) {
        out += '-';
        --width;
    }
    for (int k = count; k < width; ++k)
        out += '0';
    while (count > 0)
        out += digits[--count];
}

}  // namespace

std::string lapTimeText(long long ms) {
    std::string out;
    appendPadded(out, ms / 60000, 1);
    out += ':';
    appendPadded(out, ms / 1000 % 60, 2);
    out += '.';
    appendPadded(out, ms % 1000, 3);
    return out;
}

std::string lapGapText(long long ms) {
    std::string out;
    appendPadded(out, ms / 1000, 1);
    out += '.';
    appendPadded(out, ms % 1000, 3);
    return out;
}

std::string raceTimeText(long long ms) {
    std::string out;
    appendPadded(out, ms / 3600000, 1);
    out += ':';
    appendPadded(out, ms / 60000 % 60, 2);
    out += ':';
    appendPadded(out, ms / 1000 % 60, 2);
    out += '.';
    appendPadded(out, ms % 1000, 3);
    return out;
}

std::string raceGapText(long long ms) {
    std::string out;
    appendPadded(out, ms / 60000, 2);
    out += ':';
    appendPadded(out, ms / 1000 % 60, 2);
    out += '.';
    appendPadded(out, ms % 1000, 3);
    return out;
}

}  // namespace kisapomo
