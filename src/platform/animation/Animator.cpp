/*
 * Plays the states of a controller on an object and its descendants. The module calls Advance on
 * each enabled animator once a frame; Advance moves the normalized times on, raises the events
 * passed, looks for a transition and then poses the objects. Bind first gives each animated
 * channel of an object one slot, and Sample adds weighted clip values into those slots, so states,
 * blend trees and fades all mix in the same arrays. Times are counted in lengths of the state: 1.5
 * is halfway through the second round.
 */
#include "platform/animation/Animator.h"

#include <cmath>
#include <map>
#include <stdexcept>

#include "common/Log.h"
#include "platform/async/Guarded.h"

namespace sw {
namespace {

// The module made last. Inside Animator's methods this name means the animator's own member, the
// state being played, which hides this one.
Animators* current = nullptr;

std::string_view TypeName(ParameterType type) {
    switch (type) {
        case ParameterType::Float: return "float";
        case ParameterType::Int: return "integer";
        case ParameterType::Bool: return "bool";
        case ParameterType::Trigger: return "trigger";
    }
    return "value";
}

// The share of each child of a blend tree at a value of its parameter.
std::vector<float> ChildWeights(const BlendTree& tree, float value) {
    // The children need not be sorted. The nearest thresholds on both sides of the value are
    // searched, and the two share the weight: with thresholds 0, 2 and 6, a value of 3 gives 0,
    // 0.75 and 0.25.
    std::vector<float> weights(tree.children.size(), 0.f);
    int below = -1, above = -1;
    for (std::size_t i = 0; i < tree.children.size(); ++i) {
        const float threshold = tree.children[i].threshold;
        const auto index = static_cast<int>(i);
        // Strict comparison between thresholds lets the first of equal ones win, here and below,
        // so a value right on a threshold finds the same child on both sides.
        if (threshold <= value && (below < 0 || threshold > tree.children[static_cast<std::size_t>(below)].threshold))
            below = index;
        if (threshold >= value && (above < 0 || threshold < tree.children[static_cast<std::size_t>(above)].threshold))
            above = index;
    }
    // A tree without children, or a value that is NaN, finds neither side.
    if (below < 0 && above < 0) return weights;
    // Beyond either end, or exactly on a threshold, one child takes all the weight.
    if (below < 0 || above < 0 || below == above) {
        weights[static_cast<std::size_t>(below < 0 ? above : below)] = 1;
        return weights;
    }
    const float low = tree.children[static_cast<std::size_t>(below)].threshold;
    const float high = tree.children[static_cast<std::size_t>(above)].threshold;
    const float share = high > low ? (value - low) / (high - low) : 0;
    weights[static_cast<std::size_t>(below)] = 1 - share;
    weights[static_cast<std::size_t>(above)] += share;
    return weights;
}

// Whether a looping time passes a point of each loop, or a single time passes a point once.
bool Passes(float before, float after, float point, bool looping) {
    if (!(after > before)) return false;
    if (!looping) return before < point && point <= after;
    // Counts whole loops since the point, so a step that goes over it raises the floor: for point
    // 0.75, going from 1.7 to 1.8 takes it from 0 to 1. The second test keeps an exit time above 1
    // from being met in an earlier loop: for 1.5, going from 0.4 to 0.6 also raises the floor, but
    // 0.6 is short of it.
    return std::floor(after - point) > std::floor(before - point) && after >= point;
}

}  // namespace

// --- Set-up and parameters ---

void Animator::SetController(std::shared_ptr<const AnimatorController> newController) {
    controller = std::move(newController);
    // The values run parallel to the controller's parameters, index for index, and start again
    // from their defaults.
    values.clear();
    if (controller) {
        for (const auto& parameter : controller->GetParameters()) values.push_back(parameter.value);
    }
    current = next = {};
    fading = fadeFromSnapshot = false;
    // The slots belong to the old controller's clips; the next Advance binds anew. Rest poses are
    // kept, see Bind.
    bound = false;
}

int Animator::Parameter(std::string_view name, ParameterType type) const {
    // Gives the index into both the parameters and the values, or -1 after a warning if the name
    // is unknown or the type differs. Callers then read 0 or write nothing.
    const int index = controller ? controller->FindParameter(name) : -1;
    if (index < 0) {
        Log::Warning("The animator of {} has no parameter {}", GetObject().GetName(), name);
        return -1;
    }
    if (controller->GetParameters()[static_cast<std::size_t>(index)].type != type) {
        Log::Warning("The parameter {} of the animator of {} is not a {}", name, GetObject().GetName(), TypeName(type));
        return -1;
    }
    return index;
}

float Animator::Value(std::string_view name, ParameterType type) const {
    const int index = Parameter(name, type);
    return index < 0 ? 0 : values[static_cast<std::size_t>(index)];
}

void Animator::SetValue(std::string_view name, ParameterType type, float value) {
    const int index = Parameter(name, type);
    if (index >= 0) values[static_cast<std::size_t>(index)] = value;
}

void Animator::SetFloat(std::string_view name, float value) { SetValue(name, ParameterType::Float, value); }
float Animator::GetFloat(std::string_view name) const { return Value(name, ParameterType::Float); }
void Animator::SetInteger(std::string_view name, int value) {
    SetValue(name, ParameterType::Int, static_cast<float>(value));
}
int Animator::GetInteger(std::string_view name) const {
    // Integers are stored as floats, exact up to 16777216 in size, and rounded on the way back.
    return static_cast<int>(std::lround(Value(name, ParameterType::Int)));
}
void Animator::SetBool(std::string_view name, bool value) { SetValue(name, ParameterType::Bool, value ? 1.f : 0.f); }
bool Animator::GetBool(std::string_view name) const { return Value(name, ParameterType::Bool) != 0; }
// Stays set until a transition that tests it starts, or until it is reset.
void Animator::SetTrigger(std::string_view name) { SetValue(name, ParameterType::Trigger, 1); }
void Animator::ResetTrigger(std::string_view name) { SetValue(name, ParameterType::Trigger, 0); }

// --- States ---

void Animator::Play(std::string_view state, float normalizedTime) {
    if (!controller || controller->GetStates().empty()) {
        Log::Warning("The animator of {} has no states to play", GetObject().GetName());
        return;
    }
    // An empty name restarts the current state, or the default one if none has been played yet.
    const int index = state.empty() ? (current.state >= 0 ? current.state : controller->GetDefaultState())
                                    : controller->FindState(state);
    if (index < 0) {
        Log::Warning("The animator of {} has no state {}", GetObject().GetName(), state);
        return;
    }
    // Cuts any fade short and jumps. The objects move at the next Advance, and events before the
    // given time are not raised, as counting starts from there.
    current = {index, normalizedTime};
    fading = fadeFromSnapshot = false;
}

void Animator::CrossFade(std::string_view state, float seconds, float normalizedTime) {
    if (!controller || controller->GetStates().empty()) {
        Log::Warning("The animator of {} has no states to play", GetObject().GetName());
        return;
    }
    const int index = controller->FindState(state);
    if (index < 0) {
        Log::Warning("The animator of {} has no state {}", GetObject().GetName(), state);
        return;
    }
    // Before the first Advance no state is current, but a fade needs one to fade out from.
    if (current.state < 0) current = {controller->GetDefaultState(), 0};
    StartFade(index, seconds, normalizedTime);
}

bool Animator::IsInState(std::string_view state) const { return GetCurrentStateName() == state; }

std::string_view Animator::GetCurrentStateName() const {
    if (!controller || controller->GetStates().empty()) return {};
    // Until a state has been entered the default one is reported, since that is where Advance will
    // begin.
    const int index = current.state >= 0 ? current.state : controller->GetDefaultState();
    return controller->GetStates()[static_cast<std::size_t>(index)].name;
}

std::string_view Animator::GetNextStateName() const {
    if (!fading) return {};
    return controller->GetStates()[static_cast<std::size_t>(next.state)].name;
}

float Animator::GetCurrentClipLength() const {
    if (!controller || controller->GetStates().empty()) return 0;
    return StateLength(current.state >= 0 ? current.state : controller->GetDefaultState());
}

void Animator::StartFade(int state, float seconds, float normalizedTime) {
    // With no time to fade over, the switch is immediate. This also keeps the fade's duration
    // above zero, which PoseObjects divides by.
    if (seconds <= 0) {
        current = {state, normalizedTime};
        fading = fadeFromSnapshot = false;
        return;
    }
    if (fading) {
        // A fade that interrupts another starts from the pose reached, which stays still while it fades out.
        fadeFromSnapshot = output.weights.size() == bindings.size();
        // If a fade from A to B is cut by one to C, the mixed pose last written is kept as the
        // source, B becomes the current state and C the next. Without the copy the objects would
        // jump from the mix to a full B.
        snapshot = output;
        current = next;
    }
    next = {state, normalizedTime};
    fading = true;
    fadeElapsed = 0;
    fadeDuration = seconds;
}

bool Animator::Holds(const Transition& transition, float before, float after) const {
    // With neither an exit time nor a condition there is nothing to wait for, and the transition
    // would otherwise fire at every step.
    if (!transition.hasExitTime && transition.conditions.empty()) return false;
    if (transition.hasExitTime) {
        const Motion& motion = controller->GetStates()[static_cast<std::size_t>(current.state)].motion;
        const bool looping = Looping(motion);
        // In a looping motion the exit time has to be passed in this very step, so conditions met
        // between two passes wait for the next one. In a single play it stays reached, so
        // conditions met later still count.
        const bool reached = looping ? Passes(before, after, transition.exitTime, true) : after >= transition.exitTime;
        if (!reached) return false;
    }
    for (const Condition& condition : transition.conditions) {
        const int index = controller->FindParameter(condition.parameter);
        // An unknown parameter fails the whole transition, as all conditions must hold together.
        if (index < 0) return false;
        const float value = values[static_cast<std::size_t>(index)];
        bool holds = false;
        switch (condition.test) {
            case ConditionMode::If: holds = value != 0; break;
            case ConditionMode::IfNot: holds = value == 0; break;
            case ConditionMode::Greater: holds = value > condition.threshold; break;
            case ConditionMode::Less: holds = value < condition.threshold; break;
            case ConditionMode::Equals: holds = value == condition.threshold; break;
            case ConditionMode::NotEqual: holds = value != condition.threshold; break;
        }
        if (!holds) return false;
    }
    return true;
}

void Animator::StartTransition(const Transition& transition) {
    const int to = controller->FindState(transition.to);
    if (to < 0) return;
    for (const Condition& condition : transition.conditions) {
        const int index = controller->FindParameter(condition.parameter);
        // Starting uses up the triggers this transition tests, so one SetTrigger does not fire it
        // again at the next step. Other triggers stay set.
        if (index >= 0 && controller->GetParameters()[static_cast<std::size_t>(index)].type == ParameterType::Trigger)
            values[static_cast<std::size_t>(index)] = 0;
    }
    StartFade(to, transition.duration, transition.offset);
}

void Animator::TryTransitions(float before, float after) {
    // These come before the state's own transitions and may also interrupt a fade. In both lists
    // the order matters: the search ends at the first that holds.
    for (const Transition& transition : controller->GetAnyStateTransitions()) {
        const int to = controller->FindState(transition.to);
        // During a fade the state being faded to counts as the present one; otherwise a condition
        // that stays true would start the same fade again at every step.
        if (to < 0 || (to == (fading ? next.state : current.state) && !transition.canTransitionToSelf)) continue;
        if (Holds(transition, before, after)) {
            StartTransition(transition);
            return;
        }
    }
    // The state's own transitions wait until the fade is over.
    if (fading) return;
    for (const Transition& transition : controller->GetStates()[static_cast<std::size_t>(current.state)].transitions) {
        if (Holds(transition, before, after)) {
            StartTransition(transition);
            return;
        }
    }
}

// --- Motions ---

float Animator::Length(const Motion& motion) const {
    // Seconds that one round takes. For a tree it is the weighted mean of the children's lengths,
    // each divided by its speed: 0.75 of a 1 second clip and 0.25 of a 3 second clip at speed 2
    // give 0.75 + 0.375 = 1.125.
    if (const auto* clip = std::get_if<std::shared_ptr<const AnimationClip>>(&motion)) {
        return *clip ? (*clip)->GetLength() : 1;
    }
    const auto& tree = std::get<std::shared_ptr<const BlendTree>>(motion);
    if (!tree) return 1;
    const std::vector<float> weights = ChildWeights(*tree, GetFloatQuietly(tree->parameter));
    float length = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] <= 0) continue;
        const auto& child = tree->children[i];
        length += weights[i] * Length(child.motion) / (child.speed > 0 ? child.speed : 1);
    }
    // Never 0, because Advance divides by it. An empty motion counts as 1 second.
    return length > 0 ? length : 1;
}

bool Animator::Looping(const Motion& motion) const {
    if (const auto* clip = std::get_if<std::shared_ptr<const AnimationClip>>(&motion)) {
        return *clip && (*clip)->IsLooping();
    }
    const auto& tree = std::get<std::shared_ptr<const BlendTree>>(motion);
    if (!tree || tree->children.empty()) return true;
    const std::vector<float> weights = ChildWeights(*tree, GetFloatQuietly(tree->parameter));
    // The heaviest child decides for the whole tree; of equal weights, the first.
    const auto heaviest = std::ranges::max_element(weights) - weights.begin();
    return Looping(tree->children[static_cast<std::size_t>(heaviest)].motion);
}

float Animator::GetFloatQuietly(std::string_view name) const {
    // Unlike Value, this neither warns nor checks the type: it runs several times in a step, and a
    // missing parameter would fill the log. A missing one reads as 0.
    const int index = controller ? controller->FindParameter(name) : -1;
    return index < 0 ? 0 : values[static_cast<std::size_t>(index)];
}

float Animator::StateSpeed(int state) const {
    const AnimatorState& playing = controller->GetStates()[static_cast<std::size_t>(state)];
    // The parameter multiplies the state's own speed, so a value of 0 holds the state still.
    return playing.speed * (playing.speedParameter.empty() ? 1 : GetFloatQuietly(playing.speedParameter));
}

float Animator::StateLength(int state) const {
    return Length(controller->GetStates()[static_cast<std::size_t>(state)].motion);
}

void Animator::RaiseEvents(const Motion& motion, float before, float after) {
    // Time that stands still or runs back raises nothing.
    if (!(after > before)) return;
    if (const auto* clip = std::get_if<std::shared_ptr<const AnimationClip>>(&motion)) {
        if (!*clip) return;
        const float length = (*clip)->GetLength();
        const bool looping = (*clip)->IsLooping();
        for (const auto& event : (*clip)->GetEvents()) {
            // Event times are in seconds, while before and after count rounds of the clip.
            const float point = event.time / length;
            // Each time of the event that the way from before to after passes, counting the start and not the end.
            if (looping) {
                // Begins at the first pass not earlier than before. For point 0.5, going from 1.4
                // to 2.6, ceil(0.9) = 1 gives 1.5 and then 2.5, so a long step raises the event
                // twice. As the start counts and the end does not, two steps that meet at an event
                // raise it once, and an event at 0 is raised as the clip starts.
                for (float at = point + std::ceil(before - point); at < after; at += 1) onEvent.Raise(event.name);
            } else if (before <= point && point < after) {
                onEvent.Raise(event.name);
            }
        }
        return;
    }
    const auto& tree = std::get<std::shared_ptr<const BlendTree>>(motion);
    if (!tree || tree->children.empty()) return;
    // A blend raises the events of the motion that weighs most in it.
    const std::vector<float> weights = ChildWeights(*tree, GetFloatQuietly(tree->parameter));
    const auto heaviest = std::ranges::max_element(weights) - weights.begin();
    RaiseEvents(tree->children[static_cast<std::size_t>(heaviest)].motion, before, after);
}

// --- Posing ---

void Animator::Pose::Clear(std::size_t size) {
    values.assign(size, Vec3{0});
    // All zeros and not the identity, since weighted rotations are added onto it.
    rotations.assign(size, Quat{0, 0, 0, 0});
    weights.assign(size, 0);
}

void Animator::Bind() {
    bindings.clear();
    trackBindings.clear();
    // One slot for each pair of object and channel, however many clips move it; this is what lets
    // different clips blend on the same bone.
    std::map<std::pair<const Object*, Channel>, int> found;
    std::function<void(const Motion&)> bind = [&](const Motion& motion) {
        if (const auto* tree = std::get_if<std::shared_ptr<const BlendTree>>(&motion)) {
            if (*tree) {
                for (const auto& child : (*tree)->children) bind(child.motion);
            }
            return;
        }
        const auto& clip = std::get<std::shared_ptr<const AnimationClip>>(motion);
        // A clip used by several states is bound once.
        if (!clip || trackBindings.contains(clip.get())) return;
        std::vector<int>& tracks = trackBindings[clip.get()];
        for (const auto& track : clip->GetTracks()) {
            Object* object = track.GetPath().empty() ? &GetObject() : GetObject().FindChild(track.GetPath());
            if (!object) {
                // The list must stay parallel to the clip's tracks, so a track whose object is not
                // found still takes a place, which Sample skips.
                tracks.push_back(-1);
                continue;
            }
            const auto key = std::pair{static_cast<const Object*>(object), track.GetChannel()};
            auto [place, added] = found.emplace(key, static_cast<int>(bindings.size()));
            if (added) {
                // The rest pose is read the first time an object is bound and kept across later
                // binds. Read again after a change of controller, it would be whatever pose the
                // old animation had left.
                auto [rest, first] = restPoses.try_emplace(object);
                if (first) {
                    rest->second = {object->GetLocalPosition(), object->GetLocalRotation(), object->GetLocalScale()};
                }
                Binding binding{*object, track.GetChannel()};
                binding.rest = track.GetChannel() == Channel::Scale ? rest->second.scale : rest->second.position;
                binding.restRotation = rest->second.rotation;
                bindings.push_back(binding);
            }
            tracks.push_back(place->second);
        }
    };
    // All states are bound at once, not just the one playing, so an object moved by one state goes
    // back to rest in a state that does not move it.
    for (const AnimatorState& state : controller->GetStates()) bind(state.motion);
    bound = true;
    output.Clear(bindings.size());
    // A snapshot taken before has the old slots, which no longer match.
    fadeFromSnapshot = false;
}

void Animator::Sample(const Motion& motion, float normalizedTime, float weight) {
    if (weight <= 0) return;
    if (const auto* tree = std::get_if<std::shared_ptr<const BlendTree>>(&motion)) {
        if (!*tree) return;
        const std::vector<float> weights = ChildWeights(**tree, GetFloatQuietly((*tree)->parameter));
        for (std::size_t i = 0; i < weights.size(); ++i) {
            // Weights multiply down nested trees: half of a child that weighs 0.25 is 0.125. The
            // children share one normalized time, so clips of different lengths stay in step with
            // each other.
            Sample((*tree)->children[i].motion, normalizedTime, weight * weights[i]);
        }
        return;
    }
    const auto& clip = std::get<std::shared_ptr<const AnimationClip>>(motion);
    if (!clip) return;
    const auto map = trackBindings.find(clip.get());
    if (map == trackBindings.end()) return;
    // Time itself is never wrapped or clamped in Advance, so it happens here: 2.25 rounds of a
    // looping 2 second clip reads 0.5 seconds, while a clip that does not loop holds its last
    // pose.
    const float time = (clip->IsLooping() ? Repeat(normalizedTime, 1) : Clamp01(normalizedTime)) * clip->GetLength();
    std::size_t i = 0;
    for (const auto& track : clip->GetTracks()) {
        // The count moves on before the skip below, to stay in line with the tracks.
        const int binding = map->second[i++];
        if (binding < 0) continue;
        const auto index = static_cast<std::size_t>(binding);
        const Vec3 value = track.Evaluate(time);
        if (track.GetChannel() == Channel::Rotation) {
            Quat rotation = FromEuler(value);
            // Rotations are summed on one side of the sphere of quaternions, so that a blend takes the short way.
            if (glm::dot(accumulated.rotations[index], rotation) < 0) rotation = -rotation;
            accumulated.rotations[index] += rotation * weight;
        } else {
            accumulated.values[index] += value * weight;
        }
        // Kept for each slot, because a clip without a track for it adds nothing there;
        // PoseObjects fills what is missing.
        accumulated.weights[index] += weight;
    }
}

void Animator::PoseObjects() {
    const std::size_t count = bindings.size();
    accumulated.Clear(count);
    const auto& states = controller->GetStates();
    // Without a fade the current state is sampled at full weight. In a fade, 0.5 seconds into 2
    // gives the next state 0.25 and the old pose or state 0.75.
    const float blend = fading ? Clamp01(fadeElapsed / fadeDuration) : 1;
    if (fading && fadeFromSnapshot) {
        for (std::size_t i = 0; i < count; ++i) {
            accumulated.values[i] = snapshot.values[i] * (1 - blend);
            accumulated.rotations[i] = snapshot.rotations[i] * (1 - blend);
            accumulated.weights[i] = 1 - blend;
        }
    } else if (fading) {
        Sample(states[static_cast<std::size_t>(current.state)].motion, current.time, 1 - blend);
    }
    const Playing& shown = fading ? next : current;
    Sample(states[static_cast<std::size_t>(shown.state)].motion, shown.time, blend);

    for (std::size_t i = 0; i < count; ++i) {
        const Binding& binding = bindings[i];
        // Whatever weight the clips leave uncovered goes to the rest pose. If only the next state
        // moves a position, with value 4, rest 0 and blend 0.25, the result is 1, so the object
        // eases in and does not jump.
        const float missing = std::max(1 - accumulated.weights[i], 0.f);
        Object* object = binding.object.Get();
        if (binding.channel == Channel::Rotation) {
            Quat rest = binding.restRotation;
            // The opposite quaternion is the same rotation; the sign nearer to the sum avoids
            // cancelling it out.
            if (glm::dot(accumulated.rotations[i], rest) < 0) rest = -rest;
            const Quat sum = accumulated.rotations[i] + rest * missing;
            const float length = glm::length(sum);
            // Opposed rotations may cancel to almost nothing, which cannot be normalized, so the
            // rest rotation is used.
            output.rotations[i] = length > 1e-6f ? sum / length : binding.restRotation;
            if (object) object->SetLocalRotation(output.rotations[i]);
        } else {
            const float total = accumulated.weights[i] + missing;
            // The total is at least 1, since the rest fills any gap.
            output.values[i] = (accumulated.values[i] + binding.rest * missing) / total;
            // The object may be gone; its slot is still computed, so the arrays keep their shape.
            if (object) {
                if (binding.channel == Channel::Position) {
                    object->SetLocalPosition(output.values[i]);
                } else {
                    object->SetLocalScale(output.values[i]);
                }
            }
        }
        // The rest pose has filled every gap, so the slot is complete if this pose becomes a
        // snapshot.
        output.weights[i] = 1;
    }
}

void Animator::Advance(float seconds) {
    if (!controller || controller->GetStates().empty()) return;
    if (!bound) Bind();
    if (current.state < 0) current = {controller->GetDefaultState(), 0};
    // A negative speed of the animator stands still; it does not play backwards.
    const float step = std::max(seconds * speed, 0.f);

    const float before = current.time;
    // Seconds become rounds: 0.5 seconds of a 2 second state at speed 1 adds 0.25. While a
    // snapshot fades out, the state behind it is not shown, so its time stays put and it raises no
    // events below.
    if (!(fading && fadeFromSnapshot)) current.time += step * StateSpeed(current.state) / StateLength(current.state);
    const float nextBefore = next.time;
    if (fading) {
        next.time += step * StateSpeed(next.state) / StateLength(next.state);
        fadeElapsed += step;
    }
    const auto& states = controller->GetStates();
    if (!(fading && fadeFromSnapshot))
        RaiseEvents(states[static_cast<std::size_t>(current.state)].motion, before, current.time);
    if (fading) RaiseEvents(states[static_cast<std::size_t>(next.state)].motion, nextBefore, next.time);
    // An event's listener may have changed the controller or the state.
    if (!controller || controller->GetStates().empty()) return;
    if (!bound) Bind();

    if (fading && fadeElapsed >= fadeDuration) {
        // The next state goes on from the time it reached during the fade, and its own transitions
        // are tried in this same step, over the stretch of time it has just covered.
        current = next;
        fading = fadeFromSnapshot = false;
        TryTransitions(nextBefore, current.time);
    } else {
        TryTransitions(before, current.time);
    }
    // Comes after the transitions, so a state entered without a fade shows in this frame. A fade
    // that has just started has blend 0 and still shows the old pose.
    PoseObjects();
}

void Animator::OnEnable() {
    // The module does not look for animators itself: one enabled before any module exists has to
    // be enabled again to move.
    if (Animators::Running()) {
        Animators::Current().Add(*this);
    } else {
        Log::Warning("No animation module runs; the animator of {} stays still", GetObject().GetName());
    }
}

void Animator::OnDisable() {
    if (Animators::Running()) Animators::Current().Remove(*this);
}

// --- The module ---

Animators::Animators(Engine& engine) : engine(engine), previous(current) {
    // Modules nest: the newest takes over, and its destructor hands back to the one that was
    // current before it.
    current = this;
    engine.AddModule(*this);
}

Animators::~Animators() {
    engine.RemoveModule(*this);
    if (current == this) current = previous;
}

Animators& Animators::Current() {
    if (!current) throw std::logic_error("No animation module is running");
    return *current;
}

bool Animators::Running() { return current != nullptr; }

void Animators::Add(Animator& animator) {
    // A second entry would advance the animator twice in a frame.
    if (std::ranges::find(animators, &animator) == animators.end()) animators.push_back(&animator);
}

void Animators::Remove(Animator& animator) {
    for (Animator*& each : animators) {
        if (each == &animator) {
            // Blanked and not erased, because an event's listener may disable an animator while
            // Update walks the list. Erasing would shift the later ones and one would miss its
            // turn.
            each = nullptr;
            removed = true;
        }
    }
}

void Animators::Update() {
    const FrameTime& time = engine.GetTime();
    // Animators enabled by the events of this pass first move at the next one.
    const std::size_t count = animators.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Read by index, since an animator added during the pass may move the vector's storage and
        // leave iterators dangling.
        Animator* animator = animators[i];
        if (!animator) continue;
        RunGuarded(
            [&] { animator->Advance(animator->timeKind == TimeKind::Game ? time.deltaTime : time.unscaledDeltaTime); });
    }
    // The blanks are taken out once the walk is over, when no index is in use.
    if (removed) {
        std::erase(animators, nullptr);
        removed = false;
    }
}

}  // namespace sw
