#pragma once

// How session times are written on the results lists, from milliseconds. A negative value
// (never a real time) gives each part its own minus sign: -1500 -> "0:-1.-500".

#include <string>

namespace kisapomo {

// Lap time: minutes without leading zeros, two-digit seconds, three-digit milliseconds:
// 65204 -> "1:05.204".
std::string lapTimeText(long long ms);

// Qualifying and lap-session gap in seconds with three decimals: 12345 -> "12.345", 0 -> "0.000".
std::string lapGapText(long long ms);

// Race time with the hours in front: 5225310 -> "1:27:05.310".
std::string raceTimeText(long long ms);

// Race gap with at least two-digit minutes: 12345 -> "00:12.345".
std::string raceGapText(long long ms);

}  // namespace kisapomo
