/*
 * Builds the cores that compute tweened rotations, punches, shakes and typed texts, and carries
 * out the calls of the handle that sets up and controls tweens. A factory fills a core, then Make
 * ties it to its target, gives it a duration and an ease and hands it to the Tweens module. The
 * cores here take their starting state in Capture and work out each later value from that state,
 * not from the last value written, so rounding errors do not pile up. Settings, controls and
 * queries reach the core through Live; once the tween is gone they change nothing, and queries
 * give false or 0.
 */
#include "platform/tween/Tween.h"

#include <algorithm>

#include <glm/ext/quaternion_exponential.hpp>

#include "platform/math/Random.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"

namespace sw {
namespace {

// The rotation of an object, in its world or local space, turned as a RotateMode says.
class RotationCore : public detail::TweenCore, public detail::Startable<Vec3> {
public:
    // Not owned. The factories pass the same object to Make as the target, whose guard is stored
    // beside it.
    Object* object = nullptr;
    // Picks the space that Read and Write use. The add modes capture and turn the world rotation
    // whatever this says.
    bool local = false;
    RotateMode mode = RotateMode::Fast;
    Vec3 end{0};  // degrees

    // Shows the start at once, then reads it back from the object, so that the add modes hold a
    // world rotation even when the angles were written to the local one.
    void SetStart(const Vec3& degrees) override {
        Write(FromEuler(degrees));
        start = Adds() ? object->GetRotation() : Read();
        startGiven = true;
    }
    // Works on the object as it is at the moment of the call, not when the tween starts, and marks
    // the start as given so that Capture does not read another.
    void MakeFrom() override {
        if (Adds()) {
            // From the rotation turned by the angles, back to where it is.
            const Quat now = object->GetRotation();
            const Quat turn = FromEuler(end);
            // The left factor of a quaternion product is applied last, so a turn on the left goes
            // about the world's axes and one on the right about the object's own. Apply uses the
            // same order.
            object->SetRotation(mode == RotateMode::WorldAxisAdd ? turn * now : now * turn);
            start = object->GetRotation();
            startGiven = true;
            end = -end;
            return;
        }
        const Vec3 current = ToEuler(Read());
        // The old end becomes the start, offset by the current angles if relative. About one axis,
        // with the object at 30 and a relative end of 90, it starts at 120 and ends at 30.
        SetStart(relative ? current + end : end);
        end = current;
        // The end is now an absolute rotation. Left relative, Capture would add the start to it
        // again: 120 + 30 = 150 in place of 30.
        relative = false;
    }

protected:
    // Fills only what the mode needs: a goal for Fast, angles and their change for FastBeyond360,
    // the change alone for the add modes, which ignore the relative flag. Apply and Distance read
    // these, so it has to run before them.
    void Capture() override {
        if (!startGiven) start = Adds() ? object->GetRotation() : Read();
        const Vec3 startAngles = ToEuler(start);
        switch (mode) {
            case RotateMode::Fast: goal = FromEuler(relative ? startAngles + end : end); break;
            case RotateMode::FastBeyond360:
                from = startAngles;
                // The change is kept as plain angles, without wrapping, which is what allows
                // several turns. From 90 to 720 it is 630, so half the way shows 90 + 315 = 405.
                // When relative, it comes to the given angles themselves.
                change = (relative ? startAngles + end : end) - startAngles;
                break;
            case RotateMode::WorldAxisAdd:
            case RotateMode::LocalAxisAdd: change = end; break;
        }
    }
    void Apply(float eased, int increments) override {
        // Each increment counts as one whole change already made: two increments and an eased
        // value of 0.5 give 2.5 times the change.
        const float share = eased + static_cast<float>(increments);
        switch (mode) {
            case RotateMode::Fast: {
                Quat rotation = glm::slerp(start, goal, eased);
                // A slerp covers one pass only, so the whole turn from start to goal is raised to
                // the number of increments and put in front. For a turn of 90 degrees, two
                // increments and an eased value of 0.5 give 180 + 45 = 225 degrees.
                if (increments > 0)
                    rotation = glm::pow(goal * glm::inverse(start), static_cast<float>(increments)) * rotation;
                Write(rotation);
                break;
            }
            case RotateMode::FastBeyond360: Write(FromEuler(from + change * share)); break;
            case RotateMode::WorldAxisAdd: object->SetRotation(FromEuler(change * share) * start); break;
            case RotateMode::LocalAxisAdd: object->SetRotation(start * FromEuler(change * share)); break;
        }
    }
    // The length of the way in degrees, as a speed-based tween needs it. For the modes that work
    // in angles it is the length of the change, so a change of 720 about one axis counts as 720.
    float Distance() const override {
        if (mode != RotateMode::Fast) return glm::length(change);
        // A quaternion and its negative are the same rotation, so the absolute value picks the
        // shorter way. The limit of 1 keeps a product rounded slightly above it from making acos
        // give NaN. A quarter turn has a cosine of about 0.707, an acos of 45 degrees, and so a
        // distance of 90.
        const float cosine = std::min(std::abs(glm::dot(start, goal)), 1.f);
        return glm::degrees(2 * std::acos(cosine));
    }

private:
    bool Adds() const { return mode == RotateMode::WorldAxisAdd || mode == RotateMode::LocalAxisAdd; }
    Quat Read() const { return local ? object->GetLocalRotation() : object->GetRotation(); }
    void Write(Quat rotation) const {
        if (local) {
            object->SetLocalRotation(rotation);
        } else {
            object->SetRotation(rotation);
        }
    }

    // The start is a world rotation in the add modes and otherwise in the space that local picks.
    // The goal serves Fast alone, from serves FastBeyond360 alone, and change serves the modes
    // other than Fast.
    Quat start = kNoRotation, goal = kNoRotation;
    Vec3 from{0}, change{0};
    // Set by SetStart and MakeFrom; it keeps Capture from replacing their start with the current
    // rotation.
    bool startGiven = false;
};

// Offsets along one fixed vector. The offset is a pure function of the fraction, with no state of
// its own, and needs begin to be set by the factory to have something to act on.
class PunchCore : public detail::OffsetCore {
public:
    Vec3 punch{0};
    int vibrato = 10;
    float elasticity = 1;

protected:
    // A sine of `vibrato` periods under an envelope that falls to nothing; the swings back past the start are
    // shortened by the elasticity.
    Vec3 OffsetAt(float fraction) const override {
        // A vibrato below 1 counts as one swing.
        float wave = std::sin(2 * kPi * static_cast<float>(std::max(vibrato, 1)) * fraction);
        if (wave < 0) wave *= std::clamp(elasticity, 0.f, 1.f);
        // The factor is exactly 0 at the end, whatever the sine was rounded to, so the value
        // returns to its start. With a vibrato of 10 and an elasticity of 0.5, the fraction 0.075
        // falls on a sine of -1, which gives -0.5 * 0.925 = -0.4625 of the punch.
        return punch * (wave * (1 - fraction));
    }
};

// Draws its whole path of points in Capture and only interpolates between them afterwards, so
// asking for the same fraction twice gives the same offset.
class ShakeCore : public detail::OffsetCore {
public:
    Vec3 strength{0};
    int vibrato = 10;
    float randomness = 90;
    bool fadeOut = true;

protected:
    // The jolts are drawn when it begins: `vibrato` points between two rests at the start, visited in turn.
    void Capture() override {
        OffsetCore::Capture();
        Random& random = Random::Shared();
        const int jolts = std::max(vibrato, 1);
        // The first and last points stay zero, so the shake leaves from the start and comes back
        // to it. Ten jolts make 12 points and 11 stretches between them.
        points.assign(static_cast<std::size_t>(jolts) + 2, Vec3{0});
        // A uniform height and a uniform angle around give a direction spread evenly over the
        // sphere. Each jolt takes three calls to Range, this pair or the two turns below and then
        // its size; changing their number or order changes what a given seed produces.
        const float z = random.Range(-1.f, 1.f), around = random.Range(0.f, 2 * kPi);
        // Rounding could take the difference just below zero, and the square root would then be
        // NaN.
        const float flat = std::sqrt(std::max(1 - z * z, 0.f));
        Vec3 direction{flat * std::cos(around), flat * std::sin(around), z};
        const float spread = std::clamp(randomness, 0.f, 180.f);
        for (int i = 1; i <= jolts; ++i) {
            if (i > 1) {
                // Away from the last jolt, turned by up to the randomness about an axis across it.
                const Vec3 back = -direction;
                // The cross product shrinks to nothing when its two vectors line up, so a
                // direction close to vertical is crossed with the other axis.
                const Vec3 side = Normalized(glm::cross(back, std::abs(back.y) < 0.9f ? kUp : kRight));
                // Turning the side vector about back keeps it perpendicular to back, so the turn
                // that follows moves the direction by its full angle, to any side.
                const Vec3 axis = AngleAxis(random.Range(0.f, 360.f), back) * side;
                direction = AngleAxis(random.Range(0.f, spread), axis) * back;
            }
            // Falls in equal steps and stays above zero: with 10 jolts the first has 1 and the
            // last 0.1.
            const float fade = fadeOut ? 1 - static_cast<float>(i - 1) / static_cast<float>(jolts) : 1;
            // The product goes axis by axis. The direction has unit length and the other factors
            // are at most 1, so no axis exceeds its own strength.
            points[static_cast<std::size_t>(i)] = direction * strength * (fade * random.Range(0.5f, 1.f));
        }
    }
    Vec3 OffsetAt(float fraction) const override {
        // Nothing has been drawn before Capture, and the size is unsigned, so the subtractions
        // below would wrap around.
        if (points.size() < 2) return Vec3{0};
        const float along = std::clamp(fraction, 0.f, 1.f) * static_cast<float>(points.size() - 1);
        // At a fraction of 1 the position is the last point itself, which has no next one. The
        // limit takes the stretch before it, and a mix of 1 then lands on that last point. With 12
        // points, a fraction of 0.5 gives 5.5, halfway from point 5 to point 6.
        const std::size_t index = std::min(static_cast<std::size_t>(along), points.size() - 2);
        return glm::mix(points[index], points[index + 1], along - static_cast<float>(index));
    }

private:
    std::vector<Vec3> points;
};

// Where each character of a UTF-8 text starts, and the text's end.
std::vector<std::size_t> CharacterStarts(const std::string& text) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character and are skipped. A one-byte letter
        // followed by a two-byte one gives the starts 0 and 1 and the end 3.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
    }
    // With the end added the list is never empty, so its size less one is the character count, 0
    // for an empty text.
    starts.push_back(text.size());
    return starts;
}

// Replaces text by whole characters, working with the byte positions from CharacterStarts so that
// a cut never falls inside a UTF-8 sequence.
class TextCore : public detail::TweenCore {
public:
    std::function<std::string()> get;
    std::function<void(const std::string&)> set;
    std::string text;

protected:
    void Capture() override {
        old = get();
        oldStarts = CharacterStarts(old);
        newStarts = CharacterStarts(text);
        shown = 0;  // none typed yet: the old text is what shows
    }
    // The first characters of the new text over the rest of the old one; as long as the longer of the two.
    void Apply(float eased, int) override {
        const std::size_t oldCount = oldStarts.size() - 1, newCount = newStarts.size() - 1;
        const std::size_t length = std::max(oldCount, newCount);
        // An eased value of 1 or more gives the full length directly, so rounding cannot leave the
        // last character out. One below 0, as from an ease that first pulls back, is raised to 0,
        // since a negative float cannot be converted to an unsigned size.
        const std::size_t typed =
            eased >= 1 ? length
                       : std::min(static_cast<std::size_t>(std::max(eased, 0.f) * static_cast<float>(length)), length);
        // The setter runs only when the count changes, not at each step.
        if (typed == shown) return;
        shown = typed;
        // Past the end of a shorter new text the count still grows and eats up the rest of the old
        // one. From "hello" to "Hi", 0.5 types 2 of 5 and shows "Hillo", 0.7 types 3 and shows
        // "Hilo", and 1 leaves "Hi".
        std::string result = text.substr(0, newStarts[std::min(typed, newCount)]);
        if (typed < oldCount) result += old.substr(oldStarts[typed]);
        set(result);
    }
    // Counted in characters, so a speed-based text runs at characters per second.
    float Distance() const override { return static_cast<float>(std::max(oldStarts.size(), newStarts.size()) - 1); }

private:
    std::string old;
    std::vector<std::size_t> oldStarts, newStarts;
    std::size_t shown = 0;
};

// Goes through the handle, so the tween must already have come out of Make.
Tween Named(Tween tween, std::string property) {
    tween.SetProperty(std::move(property));
    return tween;
}

}  // namespace

// --- Making ---

Tween Tween::Make(std::shared_ptr<detail::TweenCore> core, const Destroyable* target, float seconds,
                  bool easeByDefault) {
    Tweens& module = Tweens::Current();
    if (target) {
        core->target = target;
        core->targetGuard = target->GetGuard();
    }
    // Negative seconds count as 0.
    core->duration = std::max(seconds, 0.f);
    core->ease = easeByDefault ? module.GetDefaultEase() : Ease::Linear;
    // The handle is made before the core is moved away. It holds only a weak reference, so the
    // tween lives on through what the module is given.
    Tween tween(core);
    module.Add(std::move(core));
    return tween;
}

Tween Tween::Move(Object& object, Vec3 position, float seconds) {
    return Named(To(
                     object, [&object] { return object.GetPosition(); },
                     [&object](const Vec3& value) { object.SetPosition(value); }, position, seconds),
                 "position");
}

// Shares its property name with Move, so Replace on either one stops the other on the same object.
Tween Tween::LocalMove(Object& object, Vec3 position, float seconds) {
    return Named(To(
                     object, [&object] { return object.GetLocalPosition(); },
                     [&object](const Vec3& value) { object.SetLocalPosition(value); }, position, seconds),
                 "position");
}

Tween Tween::MoveAxis(Object& object, int axis, float value, float seconds) {
    const auto at = static_cast<glm::length_t>(axis);
    return Named(To(
                     object, [&object, at] { return object.GetPosition()[at]; },
                     [&object, at](float next) {
                         // The whole position is read afresh at each step and one axis changed, so
                         // what other tweens did to the other axes since the last step is kept.
                         Vec3 position = object.GetPosition();
                         position[at] = next;
                         object.SetPosition(position);
                     },
                     value, seconds),
                 fmt::format("position.{}", "xyz"[axis % 3]));
}

Tween Tween::LocalMoveAxis(Object& object, int axis, float value, float seconds) {
    const auto at = static_cast<glm::length_t>(axis);
    return Named(To(
                     object, [&object, at] { return object.GetLocalPosition()[at]; },
                     [&object, at](float next) {
                         Vec3 position = object.GetLocalPosition();
                         position[at] = next;
                         object.SetLocalPosition(position);
                     },
                     value, seconds),
                 fmt::format("position.{}", "xyz"[axis % 3]));
}

Tween Tween::Scale(Object& object, Vec3 scale, float seconds) {
    return Named(To(
                     object, [&object] { return object.GetLocalScale(); },
                     [&object](const Vec3& value) { object.SetLocalScale(value); }, scale, seconds),
                 "scale");
}

Tween Tween::Scale(Object& object, float scale, float seconds) { return Scale(object, Vec3{scale}, seconds); }

Tween Tween::Rotate(Object& object, Vec3 degrees, float seconds, RotateMode mode) {
    auto core = std::make_shared<RotationCore>();
    core->object = &object;
    core->mode = mode;
    core->end = degrees;
    return Named(Make(std::move(core), &object, seconds), "rotation");
}

Tween Tween::LocalRotate(Object& object, Vec3 degrees, float seconds, RotateMode mode) {
    auto core = std::make_shared<RotationCore>();
    core->object = &object;
    core->local = true;
    core->mode = mode;
    core->end = degrees;
    return Named(Make(std::move(core), &object, seconds), "rotation");
}

namespace {

// The core comes back without its begin function, which the caller must set before passing it to
// Make. The same holds for NewShake.
std::shared_ptr<PunchCore> NewPunch(Vec3 punch, int vibrato, float elasticity) {
    auto core = std::make_shared<PunchCore>();
    core->punch = punch;
    core->vibrato = vibrato;
    core->elasticity = elasticity;
    return core;
}

std::shared_ptr<ShakeCore> NewShake(Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    auto core = std::make_shared<ShakeCore>();
    core->strength = strength;
    core->vibrato = vibrato;
    core->randomness = randomness;
    core->fadeOut = fadeOut;
    return core;
}

// What a punch or shake does to an object's transform: adds the offset to the position or scale it started from, or
// turns its starting rotation by the offset's angles.
std::function<std::function<void(Vec3)>()> Offsets(Object& object, std::string_view property) {
    if (property == "position") {
        return [&object] {
            const Vec3 start = object.GetLocalPosition();
            return std::function<void(Vec3)>(
                [&object, start](Vec3 offset) { object.SetLocalPosition(start + offset); });
        };
    }
    if (property == "scale") {
        return [&object] {
            const Vec3 start = object.GetLocalScale();
            return std::function<void(Vec3)>([&object, start](Vec3 offset) { object.SetLocalScale(start + offset); });
        };
    }
    return [&object] {
        const Quat start = object.GetLocalRotation();
        // The offset multiplies on the right and so turns about the object's own axes. A zero
        // offset gives the starting rotation back.
        return std::function<void(Vec3)>(
            [&object, start](Vec3 offset) { object.SetLocalRotation(start * FromEuler(offset)); });
    };
}

std::function<std::function<void(Vec3)>()> Offsets(std::function<Vec3()> get, std::function<void(Vec3)> set) {
    return [get = std::move(get), set = std::move(set)] {
        const Vec3 start = get();
        // The setter is copied into the inner function, which therefore does not depend on the
        // outer one staying alive.
        return std::function<void(Vec3)>([set, start](Vec3 offset) { set(start + offset); });
    };
}

}  // namespace

Tween Tween::PunchPosition(Object& object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    auto core = NewPunch(punch, vibrato, elasticity);
    core->begin = Offsets(object, "position");
    return Named(Make(std::move(core), &object, seconds, false), "position");
}

Tween Tween::PunchScale(Object& object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    auto core = NewPunch(punch, vibrato, elasticity);
    core->begin = Offsets(object, "scale");
    return Named(Make(std::move(core), &object, seconds, false), "scale");
}

Tween Tween::PunchRotation(Object& object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    auto core = NewPunch(punch, vibrato, elasticity);
    core->begin = Offsets(object, "rotation");
    return Named(Make(std::move(core), &object, seconds, false), "rotation");
}

Tween Tween::ShakePosition(Object& object, float seconds, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    auto core = NewShake(strength, vibrato, randomness, fadeOut);
    core->begin = Offsets(object, "position");
    return Named(Make(std::move(core), &object, seconds, false), "position");
}

Tween Tween::ShakeRotation(Object& object, float seconds, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    auto core = NewShake(strength, vibrato, randomness, fadeOut);
    core->begin = Offsets(object, "rotation");
    return Named(Make(std::move(core), &object, seconds, false), "rotation");
}

Tween Tween::ShakeScale(Object& object, float seconds, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    auto core = NewShake(strength, vibrato, randomness, fadeOut);
    core->begin = Offsets(object, "scale");
    return Named(Make(std::move(core), &object, seconds, false), "scale");
}

// Gives the tween no property name, as it cannot know what the setter writes; SetProperty has to
// supply one before Replace can match it by property.
Tween Tween::Punch(const Destroyable& target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 punch,
                   float seconds, int vibrato, float elasticity) {
    auto core = NewPunch(punch, vibrato, elasticity);
    core->begin = Offsets(std::move(get), std::move(set));
    return Make(std::move(core), &target, seconds, false);
}

Tween Tween::Shake(const Destroyable& target, std::function<Vec3()> get, std::function<void(Vec3)> set, float seconds,
                   Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    auto core = NewShake(strength, vibrato, randomness, fadeOut);
    core->begin = Offsets(std::move(get), std::move(set));
    return Make(std::move(core), &target, seconds, false);
}

Tween Tween::Fade(const Destroyable& target, std::function<float()> get, std::function<void(float)> set, float alpha,
                  float seconds) {
    return Named(
        To(
            target, std::move(get), [set = std::move(set)](const float& value) { set(value); }, alpha, seconds),
        "alpha");
}

Tween Tween::Text(const Destroyable& target, std::function<std::string()> get,
                  std::function<void(const std::string&)> set, std::string text, float seconds) {
    auto core = std::make_shared<TextCore>();
    core->get = std::move(get);
    core->set = std::move(set);
    core->text = std::move(text);
    // Runs linearly, so the characters appear at an even pace unless an ease is set.
    return Named(Make(std::move(core), &target, seconds, false), "text");
}

// --- Settings ---

Tween& Tween::SetDelay(float seconds) {
    // Sets both the full delay and what is left of it, so a call during the wait starts the wait
    // over.
    if (const auto live = Live()) live->delay = live->delayLeft = std::max(seconds, 0.f);
    return *this;
}

Tween& Tween::SetEase(Ease ease, EaseShape shape) {
    if (const auto live = Live()) {
        live->ease = ease;
        live->shape = shape;
    }
    return *this;
}

Tween& Tween::SetEase(Curve curve) {
    if (const auto live = Live()) {
        live->ease = Ease::Curve;
        live->curve = std::make_shared<const Curve>(std::move(curve));
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (const auto live = Live()) {
        // Checks only whether the tween is in a sequence at the time of the call.
        if (live->parent && loops < 0) {
            Log::Warning("A member of a sequence cannot loop for ever; it plays once");
            loops = 1;
        }
        // Any negative count is stored as -1, for ever, and 0 becomes one play.
        live->loops = loops < 0 ? -1 : std::max(loops, 1);
        live->loopType = type;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (const auto live = Live()) live->relative = relative;
    return *this;
}

// Takes effect at once, so SetRelative belongs before it: a rotation reads the flag here and
// clears it, and setting it afterwards would offset the new end by the start.
Tween& Tween::From() {
    if (const auto live = Live()) live->MakeFrom();
    return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
    if (const auto live = Live()) {
        if (live->parent) {
            Log::Warning("A member of a sequence cannot be speed-based; its speed is taken as a duration");
        } else if (!live->started) {
            live->speedBased = speedBased;
        }
    }
    return *this;
}

Tween& Tween::SetTimeScale(float scale) {
    // A negative scale becomes 0, which holds the tween still instead of running it backwards.
    if (const auto live = Live()) live->timeScale = std::max(scale, 0.f);
    return *this;
}

Tween& Tween::SetTimeKind(TimeKind kind) {
    if (const auto live = Live()) live->timeKind = kind;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (const auto live = Live()) live->autoKill = autoKill;
    return *this;
}

Tween& Tween::SetOwner(const Destroyable& owner) {
    if (const auto live = Live()) {
        // A tween has one owner at most; a second call replaces the first.
        live->owner = &owner;
        live->ownerGuard = owner.GetGuard();
    }
    return *this;
}

Tween& Tween::SetProperty(std::string name) {
    if (const auto live = Live()) live->property = std::move(name);
    return *this;
}

Tween& Tween::Replace() {
    // Compares by the property the tween has now, so SetProperty must come before it in the chain.
    if (const auto live = Live(); live && live->module) live->module->Replace(*live);
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    // Each event holds a single function, so a later call replaces the earlier one. This goes for
    // the other callbacks too.
    if (const auto live = Live()) live->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (const auto live = Live()) live->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (const auto live = Live()) live->onStepComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (const auto live = Live()) live->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (const auto live = Live()) live->onKill = std::move(callback);
    return *this;
}

// --- Control ---

void Tween::Kill(bool complete) {
    // The shared pointer from Live keeps the core alive until the call returns, even if a callback
    // run by it lets go of the tween.
    if (const auto live = Live()) live->Kill(complete);
}

void Tween::Pause() {
    if (const auto live = Live()) live->playing = false;
}

void Tween::Play() {
    // Only sets the flag; a tween that is complete stays so, and IsPlaying still gives false.
    if (const auto live = Live()) live->playing = true;
}

void Tween::TogglePause() {
    if (const auto live = Live()) live->playing = !live->playing;
}

void Tween::Restart(bool includeDelay) {
    if (const auto live = Live()) live->Restart(includeDelay);
}

void Tween::Rewind() {
    if (const auto live = Live()) live->Rewind();
}

void Tween::Goto(float seconds, bool play) {
    if (const auto live = Live()) {
        // The time given counts from the end of the delay, so none of it may be left.
        live->delayLeft = 0;
        // Set before the seek, so that a callback run on the way that pauses or plays the tween
        // has the last word.
        live->playing = play;
        live->Seek(std::max(seconds, 0.f));
    }
}

// --- State ---

bool Tween::IsPlaying() const {
    const auto live = Live();
    // The delay is not looked at: a tween still waiting for it counts as playing.
    return live && live->playing && !live->complete;
}

bool Tween::IsComplete() const {
    const auto live = Live();
    return live && live->complete;
}

float Tween::Elapsed() const {
    const auto live = Live();
    return live ? static_cast<float>(live->position) : 0;
}

float Tween::Duration() const {
    const auto live = Live();
    return live ? live->duration : 0;
}

int Tween::CompletedLoops() const {
    const auto live = Live();
    if (!live) return 0;
    // With 3 loops this reads 2 during the last one and 3 once the tween is complete.
    return live->complete ? live->loops : live->loop;
}

Task<bool> Tween::Completion() const {
    const auto live = Live();
    if (!live) return FromResult(false);
    // A tween kept after its end has nothing more to wait for, so it answers at once.
    if (live->complete) return FromResult(true);
    // Made on the first request, so tweens that nobody waits for carry none; later requests share
    // it.
    if (!live->completion) live->completion.emplace();
    return live->completion->GetTask();
}

// --- By target ---

int Tween::KillAll(const Destroyable& target, bool complete) {
    // The module is asked for only while it runs, so a call made before or after that gives 0. The
    // other functions by target do the same.
    return Tweens::Running() ? Tweens::Current().Kill(&target, {}, complete) : 0;
}

int Tween::PauseAll(const Destroyable& target) { return Tweens::Running() ? Tweens::Current().Pause(&target) : 0; }

int Tween::Kill(const Destroyable& target, std::string_view property, bool complete) {
    return Tweens::Running() ? Tweens::Current().Kill(&target, property, complete) : 0;
}

bool Tween::IsTweening(const Destroyable& target) { return Tweens::Running() && Tweens::Current().IsTweening(&target); }

}  // namespace sw
