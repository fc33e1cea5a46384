/*
 * Samples the easing functions through Evaluate and compares them with values that follow from
 * their formulas. One test walks through every described enumerator for the rules they share, one
 * checks known points and symmetry, and one scans finely for overshoot and blinking, whose options
 * are passed as designated initialisers.
 */
#include <boost/describe/enum.hpp>
#include <boost/mp11/algorithm.hpp>
#include <gtest/gtest.h>

#include "platform/tween/Ease.h"

namespace sw {
namespace {

TEST(Eases, AllStartAtZeroAndEndAtOne) {
    // The loop runs over the enum's description, so an ease added there is tested without a change
    // here. Each item carries the name and value of one enumerator.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Ease>>([](auto each) {
        SCOPED_TRACE(each.name);
        EXPECT_FLOAT_EQ(Evaluate(each.value, 0), 0);
        EXPECT_FLOAT_EQ(Evaluate(each.value, 1), 1);
        EXPECT_FLOAT_EQ(Evaluate(each.value, -0.5f), 0) << "fractions are clamped";
        EXPECT_FLOAT_EQ(Evaluate(each.value, 1.5f), 1);
    });
}

TEST(Eases, PassThroughKnownPoints) {
    struct Case {
        Ease ease;
        float at, expected;
    };
    // The points can be worked out by hand: InOutCubic at 0.75 is 1 - (2 * 0.25)^3 / 2 = 0.9375,
    // and InSine at 0.5 is 1 - cos(45°) = 0.2928932.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},           {Ease::InSine, 0.5f, 0.2928932f},  {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::InOutSine, 0.25f, 0.1464466f}, {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},     {Ease::InCubic, 0.5f, 0.125f},     {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.75f, 0.9375f},   {Ease::InQuart, 0.5f, 0.0625f},    {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},      {Ease::OutQuint, 0.5f, 0.96875f},  {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},      {Ease::InCirc, 0.5f, 0.1339746f},  {Ease::OutCirc, 0.5f, 0.8660254f},
        {Ease::InBack, 0.5f, -0.0876975f},    {Ease::OutBack, 0.5f, 1.0876975f}, {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
    };
    for (const Case& each : cases) {
        EXPECT_NEAR(Evaluate(each.ease, each.at), each.expected, 1e-5f)
            << boost::describe::enum_to_string(each.ease, "");
    }
    // The in-out eases are symmetric about the middle.
    for (Ease ease : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint,
                      Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack, Ease::InOutBounce, Ease::InOutElastic}) {
        EXPECT_NEAR(Evaluate(ease, 0.5f), 0.5f, 1e-5f) << boost::describe::enum_to_string(ease, "");
        // For InOutQuad the two parts are 2 * 0.2^2 = 0.08 and 0.92.
        EXPECT_NEAR(Evaluate(ease, 0.2f) + Evaluate(ease, 0.8f), 1, 1e-5f) << boost::describe::enum_to_string(ease, "");
    }
}

TEST(Eases, ThatOvershootDoSoByTheirShape) {
    float highest = 0, lowest = 1;
    for (int i = 0; i <= 1000; ++i) {
        highest = std::max(highest, Evaluate(Ease::OutElastic, i / 1000.f));
        // With overshoot 3 the curve is t^2 * (4t - 3), lowest at t = 0.5 with -0.25; the default
        // overshoot only gets to about -0.1.
        lowest = std::min(lowest, Evaluate(Ease::InBack, i / 1000.f, {.overshoot = 3}));
    }
    EXPECT_GT(highest, 1.2f);
    EXPECT_LT(lowest, -0.2f) << "a larger overshoot goes further past the start";
    // Flash blinks back to the start as many times as asked.
    int blinks = 0;
    for (int i = 1; i < 1000; ++i) {
        // Counts the moments of falling below 0.01, not the samples under it, so a blink that
        // spans several samples counts once.
        if (Evaluate(Ease::Flash, i / 1000.f, {.flashes = 4}) < 0.01f &&
            Evaluate(Ease::Flash, (i - 1) / 1000.f, {.flashes = 4}) >= 0.01f)
            ++blinks;
    }
    EXPECT_EQ(blinks, 4);
}

}  // namespace
}  // namespace sw
