#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <boost/describe/enum.hpp>

#include "platform/animation/AnimationClip.h"

namespace sw {

enum class ParameterType { Float, Int, Bool, Trigger };
BOOST_DESCRIBE_ENUM(ParameterType, Float, Int, Bool, Trigger)

// How a condition reads its parameter: set (a bool or trigger that is true, a number that is not 0) or not, or a
// number against the threshold.
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
BOOST_DESCRIBE_ENUM(ConditionMode, If, IfNot, Greater, Less, Equals, NotEqual)

struct Condition {
    std::string parameter;
    ConditionMode test = ConditionMode::If;
    float threshold = 0;
};

struct BlendTree;
// What a state plays: one clip, or a blend of motions.
using Motion = std::variant<std::shared_ptr<const AnimationClip>, std::shared_ptr<const BlendTree>>;

// Motions blended by a float parameter: between the two whose thresholds lie either side of its value, in proportion
// to how near it is to each (only the first or last below or above them all). All play at one normalised time, so
// that a walk and a run keep step. A child may be a tree itself, blended by another parameter.
struct BlendTree {
    struct Child {
        Motion motion;
        float threshold = 0;
        float speed = 1;
    };
    std::string parameter;
    std::vector<Child> children;

    BlendTree& Add(Motion motion, float threshold, float speed = 1) {
        children.push_back({std::move(motion), threshold, speed});
        return *this;
    }
};

// A way from one state to another: taken when all its conditions hold (and, with an exit time, once the state has
// played that far), over a cross-fade of some seconds. A transition needs a condition or an exit time.
struct Transition {
    std::string to;
    std::vector<Condition> conditions;
    float duration = 0.25f;    // seconds of cross-fade
    bool hasExitTime = false;  // waits for the state's normalised time to pass exitTime (in every loop)
    float exitTime = 1;
    float offset = 0;                  // normalised time at which the next state starts
    bool canTransitionToSelf = false;  // from any state: also when the next state is the current one

    Transition& When(std::string parameter, ConditionMode test = ConditionMode::If, float threshold = 0) {
        conditions.push_back({std::move(parameter), test, threshold});
        return *this;
    }
    Transition& AfterExitTime(float normalisedTime = 1) {
        hasExitTime = true;
        exitTime = normalisedTime;
        return *this;
    }
    Transition& Over(float seconds) {
        duration = seconds;
        return *this;
    }
};

struct AnimatorState {
    std::string name;
    Motion motion;
    float speed = 1;
    std::string speedParameter;          // a float that multiplies the speed, when named
    std::deque<Transition> transitions;  // a deque, so that a transition handed out stays where it is
};

// The states of an animated thing, the ways between them and the parameters that choose those ways: the data part of
// an animator, shared by every animator that uses it. Built in code, and left unchanged once animators use it.
//
//     auto fish = std::make_shared<AnimatorController>();
//     fish->AddTrigger("tap");
//     fish->AddState("Hang", hang);
//     fish->AddState("Flap", flap);
//     fish->AddTransition("Hang", "Flap", 0.1f).When("tap");
//     fish->AddTransition("Flap", "Hang", 0.2f).AfterExitTime();
class AnimatorController {
public:
    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Float;
        float value = 0;  // the default; bools and triggers are 0 or 1
    };

    // Parameters with their defaults.
    AnimatorController& AddFloat(std::string name, float value = 0);
    AnimatorController& AddInt(std::string name, int value = 0);
    AnimatorController& AddBool(std::string name, bool value = false);
    AnimatorController& AddTrigger(std::string name);
    const std::vector<Parameter>& GetParameters() const { return parameters; }
    // The index of a parameter, or -1.
    int FindParameter(std::string_view name) const;

    // States; the first added is where an animator starts, unless another is named.
    AnimatorState& AddState(std::string name, Motion motion);
    void SetDefaultState(std::string_view name);
    Transition& AddTransition(std::string_view from, std::string to, float seconds = 0.25f);
    // A transition from whichever state is playing; these are tried before the state's own.
    Transition& AddAnyStateTransition(std::string to, float seconds = 0.25f);

    const std::deque<AnimatorState>& GetStates() const { return states; }
    const std::deque<Transition>& GetAnyStateTransitions() const { return anyState; }
    int FindState(std::string_view name) const;
    int GetDefaultState() const { return defaultState; }

private:
    AnimatorController& Declare(std::string name, ParameterType type, float value);

    std::vector<Parameter> parameters;
    std::map<std::string, int, std::less<>> parameterIndex;
    std::deque<AnimatorState> states;
    std::map<std::string, int, std::less<>> stateIndex;
    std::deque<Transition> anyState;
    int defaultState = 0;
};

}  // namespace sw
