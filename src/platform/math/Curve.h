#pragma once

#include <initializer_list>
#include <limits>
#include <span>
#include <vector>

#include <boost/describe/enum.hpp>

namespace sw {

// One key of a curve: its value at a time, and the slopes by which the curve arrives and leaves. An infinite slope
// holds the value until the next key.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

// What a curve gives before its first key and after its last: the end value, a repetition of the keys, or the keys
// played back and forth.
enum class WrapMode { Clamp, Loop, PingPong };
BOOST_DESCRIBE_ENUM(WrapMode, Clamp, Loop, PingPong)

// A value that changes over time through keys joined by cubic Hermite segments: speed over the share of a cast that
// is flown, a bone's angle over a swim cycle, a tween's custom ease. An empty curve gives 0 everywhere.
class Curve {
public:
    static constexpr float kStep = std::numeric_limits<float>::infinity();

    Curve() = default;
    // Keys in any order; they are sorted by time.
    Curve(std::initializer_list<Keyframe> keys);
    explicit Curve(std::vector<Keyframe> keys);

    // Common shapes between two keys.
    static Curve Constant(float startTime, float endTime, float value);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    // Flat at both ends, like a smoothstep.
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    // The value at a time, wrapped as the curve's wrap modes say.
    float Evaluate(float time) const;

    // Keys. A key added at the time of another replaces it; AddKey gives the index of the key.
    std::span<const Keyframe> GetKeys() const { return keys; }
    std::size_t AddKey(Keyframe key);
    // A key whose tangents follow its neighbours, so that the curve passes smoothly through it.
    std::size_t AddKey(float time, float value);
    void MoveKey(std::size_t index, Keyframe key);
    void RemoveKey(std::size_t index);
    // Sets a key's tangents to follow its neighbours, so that the curve passes smoothly through it; a first or last
    // key takes the slope towards its one neighbour.
    void SmoothTangents(std::size_t index);
    // Makes every segment a straight line from key to key.
    void MakeLinear();

    float StartTime() const { return keys.empty() ? 0 : keys.front().time; }
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }
    float Duration() const { return EndTime() - StartTime(); }

    WrapMode preWrap = WrapMode::Clamp;   // before the first key
    WrapMode postWrap = WrapMode::Clamp;  // after the last key

private:
    float WrapTime(float time) const;
    float EvaluateInside(float time) const;

    std::vector<Keyframe> keys;
};

}  // namespace sw
