/*
 * Evaluates a value over time from keys kept sorted by time, and edits those keys. Evaluate folds
 * the time into the span of the keys with WrapTime, then EvaluateInside blends the two keys around
 * it with a cubic Hermite. The binary searches rely on the sorted order, so a key's time is
 * changed by removing the key and inserting it again.
 */
#include "platform/math/Curve.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Math.h"

namespace sw {

Curve::Curve(std::initializer_list<Keyframe> keys) : Curve(std::vector<Keyframe>(keys)) {}

Curve::Curve(std::vector<Keyframe> sorted) : keys(std::move(sorted)) { std::ranges::sort(keys, {}, &Keyframe::time); }

Curve Curve::Constant(float startTime, float endTime, float value) {
    return Curve{{startTime, value, 0, 0}, {endTime, value, 0, 0}};
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = endTime == startTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return Curve{{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}};
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return Curve{{startTime, startValue, 0, 0}, {endTime, endValue, 0, 0}};
}

float Curve::WrapTime(float time) const {
    const float start = StartTime(), end = EndTime(), length = end - start;
    const WrapMode mode = time < start ? preWrap : postWrap;
    // Without a length there is nothing to repeat, so such a curve is clamped whatever its mode.
    if (mode == WrapMode::Clamp || length <= 0) return std::clamp(time, start, end);
    if (mode == WrapMode::Loop) return start + Repeat(time - start, length);
    // One round trip is twice the length: with keys from 0 to 2, time 3 is 3 into a trip of 4 and
    // folds back to 4 - 3 = 1.
    const float within = Repeat(time - start, 2 * length);
    return start + (within > length ? 2 * length - within : within);
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (keys.size() == 1) return keys.front().value;
    return EvaluateInside(WrapTime(time));
}

float Curve::EvaluateInside(float time) const {
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The checks above leave a time strictly between the first and last key, so the keys on both
    // sides of it exist.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    if (span <= 0) return b.value;
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    const float s = (time - a.time) / span;
    const float s2 = s * s, s3 = s2 * s;
    // Tangents are slopes per unit of time while s runs from 0 to 1, so a slope of 3 over a span
    // of 2 becomes 6.
    const float startSlope = a.outTangent * span, endSlope = b.inTangent * span;
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * startSlope + (3 * s2 - 2 * s3) * b.value +
           (s3 - s2) * endSlope;
}

std::size_t Curve::AddKey(Keyframe key) {
    const auto place = std::ranges::lower_bound(keys, key.time, {}, &Keyframe::time);
    if (place != keys.end() && place->time == key.time) {
        *place = key;
        return static_cast<std::size_t>(place - keys.begin());
    }
    return static_cast<std::size_t>(keys.insert(place, key) - keys.begin());
}

std::size_t Curve::AddKey(float time, float value) {
    const std::size_t index = AddKey(Keyframe{time, value});
    // The new key changes what its neighbours should follow, so their tangents are overwritten
    // too, even ones set by hand.
    SmoothTangents(index);
    if (index > 0) SmoothTangents(index - 1);
    if (index + 1 < keys.size()) SmoothTangents(index + 1);
    return index;
}

void Curve::MoveKey(std::size_t index, Keyframe key) {
    // The key's index can change here, and a key already at the new time is replaced.
    RemoveKey(index);
    AddKey(key);
}

void Curve::RemoveKey(std::size_t index) {
    if (index < keys.size()) keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(index));
}

void Curve::SmoothTangents(std::size_t index) {
    if (index >= keys.size()) return;
    // At either end the key stands in for its missing neighbour; a lone key gets a span of 0 and
    // so a slope of 0.
    const Keyframe& before = keys[index > 0 ? index - 1 : index];
    const Keyframe& after = keys[index + 1 < keys.size() ? index + 1 : index];
    const float span = after.time - before.time;
    const float slope = span > 0 ? (after.value - before.value) / span : 0;
    keys[index].inTangent = keys[index].outTangent = slope;
}

void Curve::MakeLinear() {
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        const float span = keys[i + 1].time - keys[i].time;
        const float slope = span > 0 ? (keys[i + 1].value - keys[i].value) / span : 0;
        keys[i].outTangent = keys[i + 1].inTangent = slope;
    }
    if (!keys.empty()) {
        keys.front().inTangent = keys.front().outTangent;
        keys.back().outTangent = keys.back().inTangent;
    }
}

}  // namespace sw
