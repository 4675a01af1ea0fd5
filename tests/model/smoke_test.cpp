/*
 * Spot-checks that a fresh Modulo1 holds zeros and empty containers.
 */
#include <gtest/gtest.h>

#include "modulo1.h"

TEST(SharedState, StartsAtZero)
{
    caldrina::Modulo1 m;
    EXPECT_EQ(m.R1, 0.0);
    EXPECT_EQ(m.N, 0);
    EXPECT_TRUE(m.ModuloSamples.empty());
    EXPECT_TRUE(m.FieldText.empty());
}
