#pragma once

#include <boost/describe/enum.hpp>

namespace sw {

// The shape of a tween's progress over its duration: how far along the way it is at each fraction of its time.
// Every ease gives 0 at 0 and 1 at 1. "In" starts slowly, "Out" ends slowly, "InOut" does both; Back overshoots,
// Elastic wobbles past the end and Bounce rebounds from it. Flash blinks between the start and the progress so far.
// Curve follows an animation curve set on the tween.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
    Curve,
};
// Data files name eases as in code ("OutQuad").
BOOST_DESCRIBE_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
                    InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc,
                    OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce,
                    OutBounce, InOutBounce, Flash, InFlash, OutFlash, InOutFlash, Curve)

// The settings that some eases take; the others ignore them.
struct EaseShape {
    float overshoot = 1.70158f;  // Back: how far past the ends it goes (about 10 % at this value)
    float amplitude = 1;         // Elastic: the size of the wobble, at least 1
    float period = 0.3f;         // Elastic: the length of one wobble, as a fraction of the duration
    int flashes = 5;             // Flash: how many times it blinks
};

// The eased progress at a fraction of the duration in [0, 1]. Curve gives the fraction unchanged: the tween evaluates
// its own curve.
float Evaluate(Ease ease, float fraction, const EaseShape& shape = {});

}  // namespace sw
