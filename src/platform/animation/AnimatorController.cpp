/*
 * Keeps an animator's parameters and states in lists, in the order they are added, with a map
 * beside each list that turns a name into its index there. The typed Add methods all end in
 * Declare, which holds every default as a float. A state must be added before a transition can
 * leave it or it can be made the default. A transition's target is stored as a name and not looked
 * up here, so it may be a state that is added later.
 */
#include "platform/animation/AnimatorController.h"

#include <stdexcept>

namespace sw {

// The size before the push is the index the new parameter gets, and the map copies the name before
// it is moved into the list. A duplicate throws before either is touched.
AnimatorController& AnimatorController::Declare(std::string name, ParameterType type, float value) {
    if (parameterIndex.contains(name)) throw std::invalid_argument("An animator has two parameters named " + name);
    parameterIndex.emplace(name, static_cast<int>(parameters.size()));
    parameters.push_back({std::move(name), type, value});
    return *this;
}

AnimatorController& AnimatorController::AddFloat(std::string name, float value) {
    return Declare(std::move(name), ParameterType::Float, value);
}

AnimatorController& AnimatorController::AddInt(std::string name, int value) {
    return Declare(std::move(name), ParameterType::Int, static_cast<float>(value));
}

AnimatorController& AnimatorController::AddBool(std::string name, bool value) {
    return Declare(std::move(name), ParameterType::Bool, value ? 1.f : 0.f);
}

AnimatorController& AnimatorController::AddTrigger(std::string name) {
    return Declare(std::move(name), ParameterType::Trigger, 0);
}

int AnimatorController::FindParameter(std::string_view name) const {
    const auto found = parameterIndex.find(name);
    return found == parameterIndex.end() ? -1 : found->second;
}

AnimatorState& AnimatorController::AddState(std::string name, Motion motion) {
    if (stateIndex.contains(name)) throw std::invalid_argument("An animator has two states named " + name);
    stateIndex.emplace(name, static_cast<int>(states.size()));
    // The deque keeps this reference good when further states are added behind it.
    return states.emplace_back(AnimatorState{std::move(name), std::move(motion)});
}

void AnimatorController::SetDefaultState(std::string_view name) {
    const int index = FindState(name);
    if (index < 0) throw std::invalid_argument("An animator has no state named " + std::string(name));
    defaultState = index;
}

Transition& AnimatorController::AddTransition(std::string_view from, std::string to, float seconds) {
    const int index = FindState(from);
    if (index < 0) throw std::invalid_argument("An animator has no state named " + std::string(from));
    Transition& added = states[static_cast<std::size_t>(index)].transitions.emplace_back();
    added.to = std::move(to);
    added.duration = seconds;
    return added;
}

Transition& AnimatorController::AddAnyStateTransition(std::string to, float seconds) {
    Transition& added = anyState.emplace_back();
    added.to = std::move(to);
    added.duration = seconds;
    return added;
}

int AnimatorController::FindState(std::string_view name) const {
    const auto found = stateIndex.find(name);
    return found == stateIndex.end() ? -1 : found->second;
}

}  // namespace sw
