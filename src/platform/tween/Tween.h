#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "common/Log.h"
#include "platform/async/Task.h"
#include "platform/math/Math.h"
#include "platform/tween/TweenCore.h"

namespace sw {

class Object;

// How a rotation tween turns:
// - Fast: the shortest way to the rotation of the given angles (never more than half a turn);
// - FastBeyond360: each angle from where it reads now to the given one, so that 720 turns twice;
// - WorldAxisAdd: adds the given angles to the rotation, about the world's axes;
// - LocalAxisAdd: adds them about the object's own axes.
// The add modes are always relative and do not depend on the space of the tween.
enum class RotateMode { Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd };
BOOST_DESCRIBE_ENUM(RotateMode, Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd)

// A handle to a tween: a change of some value of a target over time, run by the Tweens module. The handle is weak:
// it may be kept after the tween has ended, when it does nothing and reads as inactive.
//
// A tween is made by one of the functions below, set up by the chain of settings that follows, and starts at the next
// update of the module (after its delay). It reads its starting value when it starts. It ends on its own when its
// loops are done, and dies silently, calling nothing back, when its target or its owner is destroyed.
//
//     Tween::LocalMove(panel, {0, 120, 0}, 0.3f).SetDelay(0.1f).SetEase(Ease::OutBack).OnComplete([] { ... });
//
// Many tweens of one property would fight over it: Replace() stops the others of the same target and property, so
// that a tween restarted every step never piles up.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : core(std::move(core)) {}

    // --- Making tweens ---
    // The transform of an object, to an end over some seconds. Move is in the world, LocalMove relative to the parent;
    // Scale is the local scale.
    static Tween Move(Object& object, Vec3 position, float seconds);
    static Tween LocalMove(Object& object, Vec3 position, float seconds);
    // One axis of the position alone (0 x, 1 y, 2 z), in the world or relative to the parent, so that other tweens
    // may drive the others.
    static Tween MoveAxis(Object& object, int axis, float value, float seconds);
    static Tween LocalMoveAxis(Object& object, int axis, float value, float seconds);
    static Tween Scale(Object& object, Vec3 scale, float seconds);
    static Tween Scale(Object& object, float scale, float seconds);
    // Rotations to Euler angles in degrees, of the world rotation or the local one.
    static Tween Rotate(Object& object, Vec3 degrees, float seconds, RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Object& object, Vec3 degrees, float seconds, RotateMode mode = RotateMode::Fast);

    // Punches: a push by `punch` that springs back and forth around the starting value and returns to it exactly.
    // `vibrato` is how many times it swings over the duration; `elasticity` from 0 to 1 is how far it swings back
    // past the start (0 never). Local position, local scale, and local rotation by Euler degrees.
    static Tween PunchPosition(Object& object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween PunchScale(Object& object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween PunchRotation(Object& object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);

    // Shakes: `vibrato` random jolts over the duration, each within `strength` of the start along each axis, then
    // back to the start. `randomness` (0 to 180 degrees) is how far each jolt's direction may stray from the opposite
    // of the last one; `fadeOut` makes them smaller towards the end. The draws come from the shared random source, so
    // a seeded game shakes alike.
    static Tween ShakePosition(Object& object, float seconds, Vec3 strength, int vibrato = 10, float randomness = 90,
                               bool fadeOut = true);
    static Tween ShakeRotation(Object& object, float seconds, Vec3 strength, int vibrato = 10, float randomness = 90,
                               bool fadeOut = true);
    static Tween ShakeScale(Object& object, float seconds, Vec3 strength, int vibrato = 10, float randomness = 90,
                            bool fadeOut = true);

    // Any value that a getter reads and a setter writes: float, int (rounded), Vec2, Vec3, Vec4 or Color. The target
    // is what the value belongs to: the tween dies with it.
    template <class T, class Get, class Set>
    static Tween To(const Destroyable& target, Get get, Set set, T end, float seconds);
    // A value owned by nothing that may be destroyed, such as a field of a data asset.
    template <class T, class Get, class Set>
    static Tween To(Get get, Set set, T end, float seconds);
    // A value that exists only in the tween, handed to `onUpdate` at every step.
    template <class T, class OnUpdate>
    static Tween Value(const Destroyable& owner, T from, T to, float seconds, OnUpdate onUpdate);
    // An alpha, named as such so that fades of one target replace each other.
    static Tween Fade(const Destroyable& target, std::function<float()> get, std::function<void(float)> set,
                      float alpha, float seconds);
    // A text that the new one replaces from its first character to its last over the duration, as if typed over it.
    static Tween Text(const Destroyable& target, std::function<std::string()> get,
                      std::function<void(const std::string&)> set, std::string text, float seconds);
    // Punches and shakes of any vector.
    static Tween Punch(const Destroyable& target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 punch,
                       float seconds, int vibrato = 10, float elasticity = 1);
    static Tween Shake(const Destroyable& target, std::function<Vec3()> get, std::function<void(Vec3)> set,
                       float seconds, Vec3 strength, int vibrato = 10, float randomness = 90, bool fadeOut = true);

    // --- Settings, given before it starts ---
    Tween& SetDelay(float seconds);
    // The ease; a new tween has the module's default ease (punches, shakes and sequences run linearly).
    Tween& SetEase(Ease ease, EaseShape shape = {});
    // An ease given by a curve over [0, 1], whose value at a share of the time is the share of the way.
    Tween& SetEase(Curve curve);
    // Plays it `loops` times (-1 for ever).
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end is added to the start rather than reached.
    Tween& SetRelative(bool relative = true);
    // Goes from the end to where the value is now, showing the end at once.
    Tween& From();
    // Starts from this value instead of the current one, showing it at once.
    template <class T>
    Tween& From(T start);
    // The seconds given when it was made are a speed, in units (or degrees) per second.
    Tween& SetSpeedBased(bool speedBased = true);
    Tween& SetTimeScale(float scale);
    // Real time goes on at a time scale of 0, for what is shown while the game is stopped.
    Tween& SetTimeKind(TimeKind kind);
    // A tween that is not killed at its end stays, complete, to be restarted or rewound, until it is killed.
    Tween& SetAutoKill(bool autoKill);
    // Ties the tween to something besides its target, usually the component whose callbacks it holds: it dies with
    // either. Killing tweens by either one finds it.
    Tween& SetOwner(const Destroyable& owner);
    // Names the property of the target that it drives; the transform and fade tweens name theirs themselves.
    Tween& SetProperty(std::string name);
    // Kills, without completing them, the other tweens of the same target and property.
    Tween& Replace();

    // --- Callbacks; none runs once the target or the owner is destroyed ---
    Tween& OnStart(std::function<void()> callback);         // when it begins, after its delay
    Tween& OnUpdate(std::function<void()> callback);        // after each step that changed the value
    Tween& OnStepComplete(std::function<void()> callback);  // at the end of each loop
    Tween& OnComplete(std::function<void()> callback);      // at the end of the last loop
    Tween& OnKill(std::function<void()> callback);          // when it is killed, or removed after completing

    // --- Control ---
    // Ends it; completing first puts the value at its end and calls the completion back.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    void Pause();
    void Play();
    void TogglePause();
    // From the start again, with or without the delay.
    void Restart(bool includeDelay = true);
    // To the start, paused.
    void Rewind();
    // To a time after the delay, paused or playing; what it passes is called back as if played.
    void Goto(float seconds, bool play = false);

    // --- State ---
    // Active from its making until it is killed, or removed after completing, or its target or owner is destroyed.
    bool IsActive() const { return Live() != nullptr; }
    bool IsPlaying() const;
    bool IsComplete() const;
    explicit operator bool() const { return IsActive(); }
    // Seconds since the delay ended, over every loop, and the length of one loop.
    float Elapsed() const;
    float Duration() const;
    int CompletedLoops() const;
    // Ends when the tween ends: true when it completed, false when it was killed first or its target or owner was
    // destroyed. Asked of a tween that is gone already, it ends at once with false.
    Task<bool> Completion() const;

    // --- Tweens by target ---
    // Kills every tween whose target or owner is this one; gives how many.
    static int KillAll(const Destroyable& target, bool complete = false);
    // Only those that drive one property.
    static int Kill(const Destroyable& target, std::string_view property, bool complete = false);
    // Pauses those that run of their own (not as members of a sequence); Play on a handle goes on.
    static int PauseAll(const Destroyable& target);
    static bool IsTweening(const Destroyable& target);

protected:
    // The tween while it is active.
    std::shared_ptr<detail::TweenCore> Live() const {
        auto live = core.lock();
        return live && live->Alive() ? live : nullptr;
    }
    static Tween Make(std::shared_ptr<detail::TweenCore> core, const Destroyable* target, float seconds,
                      bool easeByDefault = true);

    std::weak_ptr<detail::TweenCore> core;

private:
    friend class Sequence;
};

// Tweens played one after another or together on one timeline, itself a tween (with loops, a delay and callbacks of
// its own). Its members must be fresh: once in a sequence they are run by it alone. The members read their starting
// values when the sequence reaches them, and a sequence runs linearly unless it is given an ease.
//
//     Sequence::Create().Append(Tween::Scale(icon, 1.2f, 0.2f)).Join(Tween::Fade(...)).AppendInterval(0.5f)
//         .AppendCallback([] { ... }).Append(Tween::Scale(icon, 1, 0.2f));
class Sequence : public Tween {
public:
    Sequence() = default;
    static Sequence Create();

    // At the end of what is there.
    Sequence& Append(Tween tween);
    // At the start of the last appended or joined one, to play with it.
    Sequence& Join(Tween tween);
    // At a time from the start of the sequence.
    Sequence& Insert(float seconds, Tween tween);
    // Before everything, which moves later by its length.
    Sequence& Prepend(Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float seconds, std::function<void()> callback);

private:
    explicit Sequence(std::shared_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}
    detail::SequenceCore* Building() const;
};

// --- Templates ---

template <class T, class Get, class Set>
Tween Tween::To(const Destroyable& target, Get get, Set set, T end, float seconds) {
    auto made = std::make_shared<detail::ValueCore<T>>();
    made->get = std::move(get);
    made->set = std::move(set);
    made->end = end;
    return Make(std::move(made), &target, seconds);
}

template <class T, class Get, class Set>
Tween Tween::To(Get get, Set set, T end, float seconds) {
    auto made = std::make_shared<detail::ValueCore<T>>();
    made->get = std::move(get);
    made->set = std::move(set);
    made->end = end;
    return Make(std::move(made), nullptr, seconds);
}

template <class T, class OnUpdate>
Tween Tween::Value(const Destroyable& owner, T from, T to, float seconds, OnUpdate onUpdate) {
    auto made = std::make_shared<detail::ValueCore<T>>();
    auto value = std::make_shared<T>(from);
    made->get = [value] { return *value; };
    made->set = [value, onUpdate = std::move(onUpdate)](const T& next) {
        *value = next;
        onUpdate(next);
    };
    made->end = to;
    Tween tween = Make(std::move(made), &owner, seconds);
    return tween;
}

template <class T>
Tween& Tween::From(T start) {
    const auto live = Live();
    if (auto* kind = dynamic_cast<detail::Startable<T>*>(live.get())) {
        kind->SetStart(start);
    } else if (live) {
        Log::Warning("A tween was given a start of another type than its own");
    }
    return *this;
}

}  // namespace sw
