#pragma once

#include <string>

#include "world/currency.h"

namespace kisapomo {

// Every number shown to the player is written the way of the game's language, whatever the
// machine's locale: Finnish with a decimal comma ("85,53"), English with a full stop
// ("85.53"). The game's files always use a full stop.
inline constexpr char kDecimalComma = ',';

// "0.00" and "0.0" formats: fixed decimals, no thousands grouping, a decimal comma.
std::string twoDecimals(double value);
std::string oneDecimal(double value);

// The shortest exact decimal text with a decimal comma and no forced decimals: "18", "17,5".
std::string plainNumber(double value);
// An amount kept as Currency, from its exact decimals: 3 x 11.7 M€ reads "35,1".
std::string plainNumber(Currency value);

// A number as the game's files write it ("5.303", a track's length) as the player reads it
// ("5,303"): every full stop becomes a decimal comma, nothing else changes.
std::string shownDecimal(std::string fileText);

// A money amount in euros grouped in threes with spaces, as the headquarters shows it:
// " 85 000 000 ", "- 123 456 ", " 0 ".
std::string groupedEuroText(Currency amount);

// Whole euros: plain digits in Finnish ("1250000", "-30"), grouped in English ("1,250,000").
std::string euroDigits(double amount);

// Whole euros grouped in threes as the headquarters groups them, without its padding spaces:
// "1 250 000", "-1 234" (English "1,250,000").
std::string groupedEuros(double amount);

}  // namespace kisapomo
