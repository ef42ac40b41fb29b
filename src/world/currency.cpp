/*
 * Turns the fixed-point value into decimal text with integer arithmetic alone, so no digit is lost
 * to rounding.
 */
#include "world/currency.h"

#include <cstdlib>

namespace kisapomo {

std::string Currency::toText() const {
    const std::int64_t whole = raw_ / kScale;
    std::int64_t fraction = std::llabs(raw_ % kScale);
    // For -0.5 the whole part is 0, which would lose the sign.
    std::string text = (raw_ < 0 && whole == 0) ? "-0" : std::to_string(whole);
    if (fraction != 0) {
        std::string digits = std::to_string(fraction);
        // Restores leading zeros: raw 500 gives "0500", trimmed to "05", so "0.05".
        digits.insert(0, 4 - digits.size(), '0');
        while (digits.back() == '0')
            digits.pop_back();
        text += '.';
        text += digits;
    }
    return text;
}

}  // namespace kisapomo
