#include "world/car.h"

#include <gtest/gtest.h>

namespace kisapomo {
namespace {

// A new design replaces exactly its six values and leaves the engine, the tyres and the oils,
// which come from the suppliers.
TEST(CarDesign, ANewDesignSetsItsSixValuesAndNothingElse) {
    Team t;
    t.engineLevel = 9;
    t.tyreLevel[1] = 8;
    t.tyreLevel[2] = 7;
    t.oilLevel = 6;
    t.engineReliability = 5;
    t.oilReliability = 4;
    setDesignValues(t, {0, 11, 12, 13, 14, 15, 16});
    EXPECT_DOUBLE_EQ(t.aeroLevel, 11);
    EXPECT_DOUBLE_EQ(t.coolingLevel, 12);
    EXPECT_DOUBLE_EQ(t.gearboxLevel, 13);
    EXPECT_DOUBLE_EQ(t.electronicsLevel, 14);
    EXPECT_DOUBLE_EQ(t.gearboxReliability, 15);
    EXPECT_DOUBLE_EQ(t.electronicsReliability, 16);
    EXPECT_DOUBLE_EQ(designValuesSum(t), 81);
    EXPECT_DOUBLE_EQ(t.engineLevel, 9);
    EXPECT_DOUBLE_EQ(t.tyreLevel[1], 8);
    EXPECT_DOUBLE_EQ(t.tyreLevel[2], 7);
    EXPECT_DOUBLE_EQ(t.oilLevel, 6);
    EXPECT_DOUBLE_EQ(t.engineReliability, 5);
    EXPECT_DOUBLE_EQ(t.oilReliability, 4);
    // The reliabilities come from the gearbox's and the electronics' skills.
    EXPECT_EQ(kDesignSkillOf[5], kDesignSkillOf[3]);
    EXPECT_EQ(kDesignSkillOf[6], kDesignSkillOf[4]);
}

TEST(CarDesign, TheCarsEightLevelsLeaveOutTheReliabilities) {
    Team t;
    t.aeroLevel = 1;
    t.coolingLevel = 2;
    t.engineLevel = 3;
    t.gearboxLevel = 4;
    t.tyreLevel[1] = 5;
    t.tyreLevel[2] = 6;
    t.oilLevel = 7;
    t.electronicsLevel = 8;
    t.gearboxReliability = 19;
    t.electronicsReliability = 19;
    const auto levels = carLevels(t);
    for (int i = 0; i < kCarLevels; ++i)
        EXPECT_DOUBLE_EQ(levels[static_cast<std::size_t>(i)], i + 1) << i;
}

}  // namespace
}  // namespace kisapomo
