#pragma once

#include <functional>

#include "platform/scene/Engine.h"

namespace sw {

// One-shot timers: an action runs once, at the first frame on which the given game seconds have passed. A timer
// belongs to the scene that is active when it is armed, and unloading that scene cancels it.
namespace Timer {

// Returns an id for Cancel.
inline std::uint64_t Arm(double seconds, std::function<void()> action) {
    Engine& engine = Engine::Current();
    return engine.GetScheduler().Call(engine.GetScenes().GetActive().GetGuard(), TimeKind::Game, seconds, 0,
                                      std::move(action));
}

inline void Cancel(std::uint64_t id) { Engine::Current().GetScheduler().Cancel(id); }

}  // namespace Timer
}  // namespace sw
