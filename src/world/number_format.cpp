#include "world/number_format.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "world/decimal.h"
#include "world/item_format.h"
#include "world/text.h"

namespace kisapomo {

namespace {
std::string withSeparator(std::string text) {
    if (currentLanguage() == Language::English) return text;
    for (char& c : text)
        if (c == '.') c = kDecimalComma;
    return text;
}

std::string fixed(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text = buffer;
    // "-0.00" reads as a debt of nothing.
    if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return withSeparator(text);
}
}  // namespace

std::string twoDecimals(double value) {
    return fixed(value, 2);
}
std::string oneDecimal(double value) {
    return fixed(value, 1);
}

std::string plainNumber(double value) {
    return withSeparator(formatNumber(value));
}

std::string plainNumber(Currency value) {
    return withSeparator(value.toText());
}

std::string shownDecimal(std::string fileText) {
    return withSeparator(std::move(fileText));
}

std::string groupedEuroText(Currency amount) {
    // The plain text first: a leading space for zero or more, a minus sign otherwise.
    const std::string digits = amount.toText();
    std::string plain;
    if (digits[0] != '-') plain += ' ';
    plain += digits;
    // Walking from the last character, a space follows every character whose distance from
    // the end is a multiple of three.
    // English groups with commas inside the number: " 85,000,000 ".
    const char group = currentLanguage() == Language::English ? ',' : ' ';
    std::string out;
    const std::size_t n = plain.size();
    for (std::size_t i = 0; i < n; ++i) {
        out += plain[i];
        const std::size_t fromEnd = n - 1 - i;
        if (fromEnd % 3 == 0)
            out += fromEnd == 0 || plain[i] == ' ' || plain[i] == '-' ? ' ' : group;
    }
    return out;
}

std::string euroDigits(double amount) {
    std::string digits = formatNumber(floorDecimal(amount));
    if (currentLanguage() != Language::English) return digits;
    // English groups every amount in threes with commas: "1,250,000", "-30".
    const std::size_t first = digits[0] == '-' ? 1 : 0;
    for (std::size_t at = digits.size(); at > first + 3;) {
        at -= 3;
        digits.insert(at, 1, ',');
    }
    return digits;
}

std::string groupedEuros(double amount) {
    std::string text = groupedEuroText(Currency(floorDecimal(amount)));
    text.erase(0, text.find_first_not_of(' '));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

}  // namespace kisapomo
