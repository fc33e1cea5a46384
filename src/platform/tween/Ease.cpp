/*
 * Maps a fraction of time to a fraction of progress with one formula per ease. Evaluate clamps the
 * time and picks the formula, while the helpers before it hold the shared parts: powers, the
 * bounce arcs, the elastic wave and the mirroring of a start curve into both halves. Nothing is
 * kept between calls, so a result depends on the arguments alone.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sw {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas of equal steepness, each moved to its own low point and raised so that neighbours
// meet at 1. The strength is 2.75 squared, so the first arc reaches 1 at t = 1 / 2.75; the second
// dips to 0.75 at 1.5 / 2.75.
float OutBounce(float t) {
    constexpr float strength = 7.5625f, width = 2.75f;
    if (t < 1 / width) return strength * t * t;
    if (t < 2 / width) {
        t -= 1.5f / width;
        return strength * t * t + 0.75f;
    }
    if (t < 2.5f / width) {
        t -= 2.25f / width;
        return strength * t * t + 0.9375f;
    }
    t -= 2.625f / width;
    return strength * t * t + 0.984375f;
}

// The wobble of the elastic eases: a sine wave of the given period under a decaying envelope.
float Wobble(float t, const EaseShape& shape) {
    // Below 1 the amplitude would push the argument of asin past 1 and give NaN.
    const float amplitude = std::max(shape.amplitude, 1.f);
    const float period = shape.period > 0 ? shape.period : 0.3f;
    // The shift makes the wave exactly -1 at t = 0, whatever the amplitude. The elastic eases need
    // this to meet their ends.
    const float shift = period / (2 * kPi) * std::asin(1 / amplitude);
    return amplitude * std::sin((t - shift) * 2 * kPi / period);
}

// The first half runs the curve at double speed and half height; the second is its point mirror.
// With a square, 0.25 gives 0.125 and 0.75 gives 0.875.
float InOut(float t, float (*in)(float)) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

float Power(float t, int power) {
    float result = 1;
    for (int i = 0; i < power; ++i) result *= t;
    return result;
}

}  // namespace

float Evaluate(Ease ease, float t, const EaseShape& shape) {
    // Times outside the range hold the end values, and the square roots of the circular eases
    // never see a negative number.
    t = std::clamp(t, 0.f, 1.f);
    const float back = shape.overshoot;
    switch (ease) {
        case Ease::Linear:
        case Ease::Curve: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
        case Ease::InQuad: return Power(t, 2);
        case Ease::OutQuad: return 1 - Power(1 - t, 2);
        case Ease::InOutQuad: return InOut(t, [](float x) { return Power(x, 2); });
        case Ease::InCubic: return Power(t, 3);
        case Ease::OutCubic: return 1 - Power(1 - t, 3);
        case Ease::InOutCubic: return InOut(t, [](float x) { return Power(x, 3); });
        case Ease::InQuart: return Power(t, 4);
        case Ease::OutQuart: return 1 - Power(1 - t, 4);
        case Ease::InOutQuart: return InOut(t, [](float x) { return Power(x, 4); });
        case Ease::InQuint: return Power(t, 5);
        case Ease::OutQuint: return 1 - Power(1 - t, 5);
        case Ease::InOutQuint: return InOut(t, [](float x) { return Power(x, 5); });
        // The exponential is still about 0.001 here, so the exact end needs its own case. The
        // other exponential and elastic eases do the same.
        case Ease::InExpo: return t == 0 ? 0 : std::exp2(10 * t - 10);
        case Ease::OutExpo: return t == 1 ? 1 : 1 - std::exp2(-10 * t);
        case Ease::InOutExpo:
            if (t == 0 || t == 1) return t;
            return InOut(t, [](float x) { return std::exp2(10 * x - 10); });
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - Power(t - 1, 2));
        case Ease::InOutCirc: return InOut(t, [](float x) { return 1 - std::sqrt(1 - x * x); });
        case Ease::InElastic:
            if (t == 0 || t == 1) return t;
            return -std::exp2(10 * (t - 1)) * Wobble(t - 1, shape);
        case Ease::OutElastic:
            if (t == 0 || t == 1) return t;
            return std::exp2(-10 * t) * Wobble(t, shape) + 1;
        case Ease::InOutElastic: {
            if (t == 0 || t == 1) return t;
            // Each half wobbles for half the time, so its waves are stretched to keep their count.
            EaseShape half = shape;
            half.period = (shape.period > 0 ? shape.period : 0.3f) * 1.5f;
            // Runs from -1 to 1. Both branches give 0.5 at u = 0, where the wave is -1, so the
            // halves join without a jump.
            const float u = 2 * t - 1;
            if (u < 0) return -0.5f * std::exp2(10 * u) * Wobble(u, half);
            return 0.5f * std::exp2(-10 * u) * Wobble(u, half) + 1;
        }
        // At the default overshoot this dips to about -0.1 near t = 0.42 before it climbs.
        case Ease::InBack: return (back + 1) * t * t * t - back * t * t;
        case Ease::OutBack: {
            const float u = t - 1;
            return 1 + (back + 1) * u * u * u + back * u * u;
        }
        case Ease::InOutBack: {
            // Each half is drawn at half height, which would halve the overshoot. The larger
            // factor brings it back to about 10 %.
            const float wide = back * 1.525f;
            if (t < 0.5f) return Power(2 * t, 2) * ((wide + 1) * 2 * t - wide) / 2;
            return (Power(2 * t - 2, 2) * ((wide + 1) * (2 * t - 2) + wide) + 2) / 2;
        }
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
        case Ease::Flash:
        case Ease::InFlash:
        case Ease::OutFlash:
        case Ease::InOutFlash: {
            const Ease envelope = ease == Ease::Flash      ? Ease::Linear
                                  : ease == Ease::InFlash  ? Ease::InQuad
                                  : ease == Ease::OutFlash ? Ease::OutQuad
                                                           : Ease::InOutQuad;
            // A whole number of cosine waves starts and ends at 1, so the last value is the
            // envelope's own. Five flashes touch 0 at t = 0.1, 0.3, 0.5, 0.7 and 0.9.
            const float blink = 0.5f + 0.5f * std::cos(2 * kPi * static_cast<float>(std::max(shape.flashes, 1)) * t);
            return Evaluate(envelope, t) * blink;
        }
    }
    return t;
}

}  // namespace sw
