#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/async/Event.h"
#include "platform/scene/Engine.h"

namespace sw {

// Plays the states of a controller on its object and the object's descendants (a skinned model's bones are child
// objects, so it bends them), choosing states by its parameters and cross-fading between them. The Animators module
// moves every enabled animator once a frame, after the components' updates, so that parameters set there show in the
// same frame; a disabled animator leaves its objects as they are.
//
// Objects that a clip names but that are not found are skipped. Whatever one of the controller's clips moves is set
// every frame: a clip that does not move it leaves it at the pose it had when the animator first played.
class Animator : public Component {
public:
    float speed = 1;
    TimeKind timeKind = TimeKind::Game;
    // The events of the clips that play, by name, when their times are passed.
    Event<const std::string&> onEvent;

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& GetController() const { return controller; }

    // Parameters. Those not in the controller are warned of and ignored (and read as 0).
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    // A trigger stays set until a transition that tests it is taken, or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // States. Play goes to a state at once, at a normalised time (0 its start, 1 its end); an empty name is the
    // current state, played again. CrossFade goes there over some seconds.
    void Play(std::string_view state, float normalizedTime = 0);
    void CrossFade(std::string_view state, float seconds, float normalizedTime = 0);
    bool IsInState(std::string_view state) const;
    std::string_view GetCurrentStateName() const;
    // How far the current state has played: 1 per time through, so 2.5 is half way through its third loop.
    float GetNormalizedTime() const { return current.time; }
    bool IsInTransition() const { return fading; }
    std::string_view GetNextStateName() const;
    // The length in seconds of the current state's motion at speed 1.
    float GetCurrentClipLength() const;

    // Moves on by some seconds and poses the objects; 0 poses them as they are. The module calls this.
    void Advance(float seconds);
    // Finds the animated objects again, after the hierarchy below has changed.
    void Rebind() { bound = false; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Playing {
        int state = -1;
        float time = 0;  // normalised
    };
    struct Binding {
        Ref<Object> object;
        Channel channel = Channel::Position;
        Vec3 rest{0};
        Quat restRotation = kNoRotation;
    };
    struct RestPose {
        Vec3 position{0};
        Quat rotation = kNoRotation;
        Vec3 scale{1};
    };
    struct Pose {
        std::vector<Vec3> values;
        std::vector<Quat> rotations;
        std::vector<float> weights;
        void Clear(std::size_t size);
    };

    void Bind();
    int Parameter(std::string_view name, ParameterType type) const;
    float Value(std::string_view name, ParameterType type) const;
    // A float for the animator's own use: no warning when it is missing.
    float GetFloatQuietly(std::string_view name) const;
    void SetValue(std::string_view name, ParameterType type, float value);
    bool Holds(const Transition& transition, float before, float after) const;
    void StartTransition(const Transition& transition);
    void StartFade(int state, float seconds, float normalizedTime);
    void TryTransitions(float before, float after);
    float Length(const Motion& motion) const;
    float StateSpeed(int state) const;
    float StateLength(int state) const;
    bool Looping(const Motion& motion) const;
    void Sample(const Motion& motion, float normalizedTime, float weight);
    void RaiseEvents(const Motion& motion, float before, float after);
    void PoseObjects();

    std::shared_ptr<const AnimatorController> controller;
    std::vector<float> values;  // one per parameter of the controller
    Playing current, next;
    bool fading = false;
    bool fadeFromSnapshot = false;  // a fade that interrupted another starts from the pose it had reached
    float fadeElapsed = 0, fadeDuration = 0;
    bool bound = false;
    std::vector<Binding> bindings;
    std::unordered_map<const AnimationClip*, std::vector<int>> trackBindings;  // per track, -1 when not found
    std::unordered_map<const Object*, RestPose> restPoses;                     // kept over a rebind
    Pose accumulated, output, snapshot;
};

// The engine's animation: moves every enabled animator once a frame, in the update phase. The game's runtime makes
// one, which adds itself to the engine.
class Animators : public EngineModule {
public:
    explicit Animators(Engine& engine);
    ~Animators() override;
    Animators(const Animators&) = delete;
    Animators& operator=(const Animators&) = delete;

    static Animators& Current();
    static bool Running();

    void Update() override;

private:
    friend class Animator;
    void Add(Animator& animator);
    void Remove(Animator& animator);

    Engine& engine;
    std::vector<Animator*> animators;
    bool removed = false;
    Animators* previous = nullptr;
};

}  // namespace sw
