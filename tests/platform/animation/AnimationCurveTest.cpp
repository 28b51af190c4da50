#include "platform/animation/AnimationCurve.h"
#include "platform/core/Errors.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(AnimationCurve, LinearAndSmoothSpansHoldOutsideTheirKeys)
{
    const AnimationCurve linear({{0, 0}, {2, 10}});
    // Two smooth keys ease: 10 x (3s^2 - 2s^3).
    const AnimationCurve eased = AnimationCurve::Ramp(0, 0, 2, 10, Interpolation::Smooth);
    // Three smooth keys: the middle slope is (4 - 0) / (2 - 0) = 2, the ends are flat. At s = 0.5
    // of a span the Hermite weights are 0.5, 0.125, 0.5, -0.125.
    const AnimationCurve hill({{0, 0, Interpolation::Smooth}, {1, 2, Interpolation::Smooth}, {2, 4}});
    struct Case
    {
        const AnimationCurve* curve;
        float time;
        float expected;
    };
    const Case cases[] = {
        {&linear, -1, 0},        {&linear, 0.5f, 2.5f},   {&linear, 2, 10},
        {&linear, 5, 10},        {&eased, 0.5f, 1.5625f}, {&eased, 1, 5},
        {&eased, 1.5f, 8.4375f}, {&hill, 0.5f, 0.75f}, // 0.5 x 2 - 0.125 x 2
        {&hill, 1, 2},           {&hill, 1.5f, 3.25f}, // 0.5 x 2 + 0.125 x 2 + 0.5 x 4
        {&hill, 3, 4},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.curve->Evaluate(c.time), c.expected, 1e-5f) << "at " << c.time;
}

TEST(AnimationCurve, KeysOutOfOrderAreRefused)
{
    EXPECT_THROW(AnimationCurve({{1, 0}, {1, 2}}), Exception);
    EXPECT_THROW(AnimationCurve({{1, 0}, {0.5f, 2}}), Exception);
    EXPECT_THROW(AnimationCurve(std::vector<Keyframe>{}), Exception);
}
