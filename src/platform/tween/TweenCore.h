#pragma once

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "platform/async/Scheduler.h"
#include "platform/async/Task.h"
#include "platform/math/Color.h"
#include "platform/math/Curve.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"

namespace sw {

class Tweens;

// How a tween of several loops goes round: from the start again, back and forth, or on from where the last loop
// ended, so that each loop adds the tween's change once more.
enum class LoopType { Restart, Yoyo, Incremental };
BOOST_DESCRIBE_ENUM(LoopType, Restart, Yoyo, Incremental)

namespace detail {

class SequenceCore;

// What every tween is: its timing, its settings and its callbacks. The kinds below add what is tweened.
class TweenCore {
public:
    TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore() = default;

    // Alive while it has not been killed and neither its target nor its owner is destroyed.
    bool Alive() const { return !killed && targetGuard.Alive() && ownerGuard.Alive(); }
    double TotalDuration() const {
        return loops < 0 ? std::numeric_limits<double>::infinity() : static_cast<double>(duration) * loops;
    }

    // Moves a running tween on by some seconds of its clock: through its delay first, then its loops.
    void Advance(float seconds);
    // Goes to a time after the delay, applying the value there and calling back whatever it passes.
    void Seek(double time);
    // Goes to a time measured from the start of its delay, as a sequence does with its members.
    void SeekFromParent(double time);
    void Kill(bool complete);
    // Forgets it without a word, as when its target or owner is destroyed.
    void Drop();
    void Rewind();
    void Restart(bool includeDelay);

    // Reads the starting values; speed-based tweens learn their duration here.
    void Begin();
    // Swaps the end for the current value, which becomes the end, and shows the old end at once.
    virtual void MakeFrom() {}
    // A sequence visits its members.
    virtual void ForEachMember(const std::function<void(TweenCore&)>&) {}

    // Identity: what it changes, who it belongs to, and which of the target's properties it drives.
    const void* target = nullptr;
    Guard targetGuard = Guard::Always();
    const void* owner = nullptr;
    Guard ownerGuard = Guard::Always();
    std::string property;

    // Settings.
    float delay = 0;
    float duration = 0;  // of one loop; a speed-based tween holds its speed here until it begins
    int loops = 1;       // -1 for ever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    EaseShape shape;
    std::shared_ptr<const Curve> curve;
    bool relative = false;
    bool speedBased = false;
    bool autoKill = true;
    float timeScale = 1;
    TimeKind timeKind = TimeKind::Game;

    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // State.
    Tweens* module = nullptr;
    SequenceCore* parent = nullptr;
    float delayLeft = 0;
    double position = 0;  // seconds since the end of the delay, over all loops
    int loop = 0;         // the loop under way
    bool started = false;
    bool playing = true;
    bool complete = false;
    bool killed = false;
    std::optional<TaskSource<bool>> completion;

protected:
    // Called once, when it begins: reads what it starts from.
    virtual void Capture() {}
    // Puts the target where the tween is at an eased share of the way; increments counts the loops that an
    // incremental tween has already added.
    virtual void Apply(float eased, int increments) = 0;
    // How far it goes, for a speed-based tween.
    virtual float Distance() const { return 0; }
    // Shows a time within one loop; a sequence replaces this to move its members.
    virtual void ShowAt(int loopIndex, double time);
    // A restarting loop begins again.
    virtual void BeginLoop() {}
    virtual void MembersKilled() {}

    float EasedFraction(int loopIndex, double time) const;
    void Call(const std::function<void()>& callback);

private:
    void Finish();
    // Kills it: settles what awaits it, calls the kill callback back and ends its members.
    void End();
    void Settle(bool completed);
};

// A kind that can be told where it starts.
template <class T>
class Startable {
public:
    virtual ~Startable() = default;
    virtual void SetStart(const T& start) = 0;
};

// Arithmetic on the values a tween can carry.
template <class T>
T Mix(const T& start, const T& change, float fraction) {
    return start + change * fraction;
}
template <>
inline int Mix(const int& start, const int& change, float fraction) {
    return start + static_cast<int>(std::lround(static_cast<float>(change) * fraction));
}
inline float Magnitude(float value) { return std::abs(value); }
inline float Magnitude(int value) { return static_cast<float>(std::abs(value)); }
template <glm::length_t N>
float Magnitude(const glm::vec<N, float>& value) {
    return glm::length(value);
}
inline float Magnitude(const Color& value) { return glm::length(value.ToVec4()); }

// A value read and written through a getter and a setter, from where it is to an end.
template <class T>
class ValueCore : public TweenCore, public Startable<T> {
public:
    std::function<T()> get;
    std::function<void(const T&)> set;
    T end{};

    void SetStart(const T& value) override {
        start = value;
        startGiven = true;
        if (targetGuard.Alive()) set(start);
    }
    void MakeFrom() override {
        const T current = get();
        SetStart(relative ? current + end : end);
        end = current;
        relative = false;
    }

protected:
    void Capture() override {
        if (!startGiven) start = get();
        change = (relative ? start + end : end) - start;
    }
    void Apply(float eased, int increments) override {
        set(Mix(start, change, eased + static_cast<float>(increments)));
    }
    float Distance() const override { return Magnitude(change); }

private:
    T start{};
    T change{};
    bool startGiven = false;
};

// A move away from a value and back, given as the offset at each share of the time: punches and shakes.
class OffsetCore : public TweenCore {
public:
    // Reads the starting value and gives what applies an offset to it.
    std::function<std::function<void(Vec3)>()> begin;

protected:
    void Capture() override { apply = begin(); }
    void Apply(float eased, int) override { apply(eased >= 1 ? Vec3{0} : OffsetAt(eased)); }
    virtual Vec3 OffsetAt(float fraction) const = 0;

private:
    std::function<void(Vec3)> apply;
};

}  // namespace detail
}  // namespace sw
