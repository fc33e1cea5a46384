#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/tween/Tween.h"

namespace sw {

// The engine's tweening: it runs every tween once a frame, in the update phase (after the components' updates), and
// holds what tweens share. Game-time tweens stop at a time scale of 0; real-time ones go on. The game's runtime makes
// one, which adds itself to the engine; tweens are then made through Tween and Sequence.
class Tweens : public EngineModule {
public:
    explicit Tweens(Engine& engine);
    ~Tweens() override;
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    // The module of the running game; Running() tells whether there is one.
    static Tweens& Current();
    static bool Running();

    // The ease of every new tween that is not given one.
    Ease GetDefaultEase() const { return defaultEase; }
    void SetDefaultEase(Ease ease) { defaultEase = ease; }
    // Makes room for that many tweens at once, so that a burst of new ones does not allocate.
    void Reserve(std::size_t tweens) { running.reserve(tweens); }

    // The tweens and sequences that run, not counting the members of sequences.
    std::size_t Count() const;
    void KillAll(bool complete = false);
    // Kills the tweens whose target or owner is this one (and, when a property is named, that drive it).
    int Kill(const void* target, std::string_view property, bool complete);
    // Pauses the tweens whose target or owner is this one; gives how many.
    int Pause(const void* target);
    bool IsTweening(const void* target) const;

    void Update() override;

private:
    friend class Tween;
    friend class Sequence;
    friend class detail::TweenCore;

    void Add(std::shared_ptr<detail::TweenCore> core);
    // Kills the others of a tween's target and property.
    void Replace(const detail::TweenCore& keep);
    // Settles an awaited end, after the update when one runs, so that awaiting code never runs inside it.
    void Settle(TaskSource<bool> completion, bool completed);

    Engine& engine;
    Ease defaultEase = Ease::OutQuad;
    std::vector<std::shared_ptr<detail::TweenCore>> running;
    std::vector<std::pair<TaskSource<bool>, bool>> settling;
    bool updating = false;
    Tweens* previous = nullptr;
};

}  // namespace sw
