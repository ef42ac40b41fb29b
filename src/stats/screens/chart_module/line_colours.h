#pragma once

#include <QColor>

#include <array>

namespace kisapomo {

// The colours of a chart's lines, one set for a light chart and one for a dark one. Each set
// is chosen so that every two of its colours stay apart for players who see red and green, or
// blue and yellow, as one, and each line stands out from the chart's background by 3:1 at
// least. The lines differ in dash and marker as well.
inline constexpr int kLineColourCount = 13;

inline const std::array<QColor, kLineColourCount>& lineColours(bool dark) {
    static const std::array<QColor, kLineColourCount> light = {
        QColor(0x99, 0x33, 0x66), QColor(0x00, 0x22, 0xff), QColor(0xff, 0x00, 0x00),
        QColor(0x33, 0x99, 0xee), QColor(0xff, 0x44, 0x77), QColor(0x88, 0x00, 0xbb),
        QColor(0xdd, 0x66, 0xaa), QColor(0xaa, 0x00, 0x22), QColor(0x99, 0x55, 0xff),
        QColor(0x22, 0x77, 0x44), QColor(0x99, 0x99, 0x44), QColor(0xdd, 0x11, 0xbb),
        QColor(0x66, 0x44, 0x88)};
    static const std::array<QColor, kLineColourCount> darkSet = {
        QColor(0x88, 0xcc, 0xff), QColor(0x33, 0xdd, 0x00), QColor(0x99, 0x44, 0xff),
        QColor(0xff, 0x77, 0xcc), QColor(0xaa, 0x66, 0x88), QColor(0x99, 0x88, 0xff),
        QColor(0xee, 0x22, 0x55), QColor(0xbb, 0x66, 0x00), QColor(0xff, 0xaa, 0xbb),
        QColor(0x00, 0x88, 0x55), QColor(0xcc, 0xbb, 0x88), QColor(0x88, 0xcc, 0x55),
        QColor(0xdd, 0x00, 0xbb)};
    return dark ? darkSet : light;
}

// The colour of the line with `key` (a team's number, or a line's place in the chart).
inline QColor lineColour(int key, bool dark) {
    const int i = ((key % kLineColourCount) + kLineColourCount) % kLineColourCount;
    return lineColours(dark)[static_cast<std::size_t>(i)];
}

}  // namespace kisapomo
