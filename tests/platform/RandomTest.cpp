/*
 * Checks that eng::Random keeps to its ranges, reaches both ends of an integer range and repeats
 * its sequence for an equal seed.
 */
#include <gtest/gtest.h>

#include "platform/core/Random.h"

TEST(Random, RangesAndSeeding) {
    eng::Random r(42);
    bool sawMin = false, sawTopMinusOne = false;
    for (int i = 0; i < 2000; ++i) {
        int v = r.Range(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7) << "the integer top is exclusive";
        sawMin |= v == 3;
        sawTopMinusOne |= v == 6;
        float f = r.Range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
    }
    EXPECT_TRUE(sawMin && sawTopMinusOne);
    EXPECT_EQ(r.Range(5, 5), 5);
    // An empty or reversed integer range returns its first argument.
    EXPECT_EQ(r.Range(5, 2), 5);

    eng::Random a(9), b(9);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.NextU32(), b.NextU32());
}
