#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "stats/screens/chart_module/line_colours.h"
#include "world/screens/theme.h"

namespace kisapomo {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;
using Lab = std::array<double, 3>;

double linear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// How a colour looks to a player with the given vision: the colour-vision simulation matrices
// for a full deficiency (Machado, Oliveira and Fernandes, 2009), applied to linear RGB, and the
// result in CIELAB (D65).
Lab seenAs(const QColor& colour, const Matrix& m) {
    const std::array<double, 3> rgb = {linear(colour.redF()), linear(colour.greenF()),
                                       linear(colour.blueF())};
    std::array<double, 3> s{};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            s[i] += m[i][j] * rgb[j];
        s[i] = std::clamp(s[i], 0.0, 1.0);
    }
    const double x = (0.4124 * s[0] + 0.3576 * s[1] + 0.1805 * s[2]) / 0.95047;
    const double y = 0.2126 * s[0] + 0.7152 * s[1] + 0.0722 * s[2];
    const double z = (0.0193 * s[0] + 0.1192 * s[1] + 0.9505 * s[2]) / 1.08883;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double distance(const Lab& a, const Lab& b) {
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

struct Vision {
    const char* name;
    Matrix matrix;
};

const Vision kVisions[] = {
    {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868},
       {0.114503, 0.786281, 0.099216},
       {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968},
       {0.280085, 0.672501, 0.047413},
       {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779},
       {-0.078411, 0.930809, 0.147602},
       {0.004733, 0.691367, 0.303900}}}},
};

// Two lines' colours are told apart at a glance when they are this far apart in CIELAB.
constexpr double kLeastDistance = 15.0;

TEST(LineColours, EveryTwoStayApartUnderEachColourVision) {
    for (const bool dark : {false, true}) {
        const auto& colours = lineColours(dark);
        for (const Vision& vision : kVisions) {
            for (std::size_t i = 0; i < colours.size(); ++i) {
                for (std::size_t j = i + 1; j < colours.size(); ++j) {
                    const double d = distance(seenAs(colours[i], vision.matrix),
                                              seenAs(colours[j], vision.matrix));
                    EXPECT_GE(d, kLeastDistance) << (dark ? "dark " : "light ") << vision.name
                                                 << ": " << colours[i].name().toStdString()
                                                 << " and " << colours[j].name().toStdString();
                }
            }
        }
    }
}

// A green and an orange far apart to most players look alike to one who sees no red: the
// simulation tells them apart only for normal vision.
TEST(LineColours, AGreenAndAnOrangeLookAlikeWithoutRed) {
    const QColor orange(0xff, 0x7f, 0x0e);
    const QColor green(0x2c, 0xa0, 0x2c);
    const double normal =
        distance(seenAs(orange, kVisions[0].matrix), seenAs(green, kVisions[0].matrix));
    const double protan =
        distance(seenAs(orange, kVisions[1].matrix), seenAs(green, kVisions[1].matrix));
    EXPECT_GE(normal, kLeastDistance);
    EXPECT_LT(protan, kLeastDistance);
}

TEST(LineColours, EveryLineStandsOutFromTheChart) {
    for (const bool dark : {false, true}) {
        const QColor background = dark ? darkPalette().color(QPalette::Base) : QColor(Qt::white);
        for (const QColor& colour : lineColours(dark))
            EXPECT_GE(contrastRatio(colour, background), 3.0)
                << (dark ? "dark " : "light ") << colour.name().toStdString();
    }
}

TEST(LineColours, KeysWrapAroundTheSet) {
    EXPECT_EQ(lineColour(0, false), lineColour(kLineColourCount, false));
    EXPECT_EQ(lineColour(-1, true), lineColour(kLineColourCount - 1, true));
}

}  // namespace
}  // namespace kisapomo
