#pragma once

#include <string>

#include "world/currency.h"

namespace kisapomo {

// Numbers shown to the player use the decimal separator of the player's locale (a comma in
// Finnish). The program sets it once at start-up; the game's files always use a full stop.
void setDecimalSeparator(char separator);
char decimalSeparator();

// "0.00" and "0.0" formats: fixed decimals, no thousands grouping, the locale's separator.
std::string twoDecimals(double value);
std::string oneDecimal(double value);

// The shortest exact decimal text with the locale's separator and no forced decimals:
// "18", "17,5".
std::string plainNumber(double value);
// An amount kept as Currency, from its exact decimals: 3 x 11.7 M€ reads "35,1".
std::string plainNumber(Currency value);

// A money amount in euros grouped in threes with spaces, as the headquarters shows it:
// " 85 000 000 ", "- 123 456 ", " 0 ".
std::string groupedEuroText(Currency amount);

// Whole euros as plain digits: "1250000", "-30".
std::string euroDigits(double amount);

}  // namespace kisapomo
