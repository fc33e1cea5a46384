/*
 * Keeps the list of running tweens and advances it once per Update, with Settle holding back
 * awaited results until the pass is over. Only tweens without a parent are advanced or counted
 * here; members are reached through ForEachMember. Callbacks can add tweens while a list is being
 * walked, so the loops that may run them go by index up to a fixed count or over a snapshot.
 */
#include "platform/tween/Tweens.h"

#include <stdexcept>

namespace sw {
namespace {

Tweens* current = nullptr;

// An empty property matches whatever the tween drives.
bool Belongs(const detail::TweenCore& core, const void* target, std::string_view property) {
    return (core.target == target || core.owner == target) && (property.empty() || core.property == property);
}

}  // namespace

Tweens::Tweens(Engine& engine) : engine(engine), previous(current) {
    // The module that was current is remembered and comes back when this one is destroyed, so
    // modules can nest.
    current = this;
    running.reserve(256);
    engine.AddModule(*this);
}

Tweens::~Tweens() {
    engine.RemoveModule(*this);
    if (current == this) current = previous;
    // Whoever awaits a tween now is abandoned, as the scheduler abandons its waits.
    for (const auto& core : running) {
        // A core that someone else still holds may outlive the module, so it must not keep a
        // pointer to it.
        core->module = nullptr;
        core->completion.reset();
        core->ForEachMember([](detail::TweenCore& member) { member.completion.reset(); });
    }
}

Tweens& Tweens::Current() {
    if (!current) throw std::logic_error("No tweening module is running");
    return *current;
}

bool Tweens::Running() { return current != nullptr; }

void Tweens::Add(std::shared_ptr<detail::TweenCore> core) {
    core->module = this;
    running.push_back(std::move(core));
}

std::size_t Tweens::Count() const {
    return static_cast<std::size_t>(
        std::ranges::count_if(running, [](const auto& core) { return !core->parent && core->Alive(); }));
}

void Tweens::Update() {
    const FrameTime& time = engine.GetTime();
    updating = true;
    // Tweens made by the callbacks of this pass first move at the next one.
    const std::size_t count = running.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The plain pointer holds through the callbacks: a growing list moves its shared pointers,
        // not the cores, and entries are erased only after the loop.
        detail::TweenCore* core = running[i].get();
        if (core->parent || core->killed) continue;
        if (!core->Alive()) {
            core->Drop();
            continue;
        }
        core->Advance(core->timeKind == TimeKind::Game ? time.deltaTime : time.unscaledDeltaTime);
    }
    // Tweens that have gained a parent leave the list without being killed. Those whose target or
    // owner died during the pass are dropped here, so anyone awaiting them still gets an answer.
    std::erase_if(running, [](const std::shared_ptr<detail::TweenCore>& core) {
        if (core->parent) return true;
        if (core->Alive()) return false;
        if (!core->killed) core->Drop();
        return true;
    });
    updating = false;

    // The flag is down and the results are in a local list before awaiting code resumes, so a
    // tween which that code kills settles at once and does not disturb this loop.
    auto due = std::move(settling);
    settling.clear();
    for (auto& [source, completed] : due) source.SetResult(completed);
}

void Tweens::Settle(TaskSource<bool> completion, bool completed) {
    if (updating) {
        settling.emplace_back(std::move(completion), completed);
    } else {
        completion.SetResult(completed);
    }
}

void Tweens::KillAll(bool complete) {
    const auto snapshot = running;
    for (const auto& core : snapshot) {
        if (!core->parent) core->Kill(complete);
    }
}

int Tweens::Pause(const void* target) {
    // Tweens without a target or owner hold null there, so a null argument would match them all.
    if (!target) return 0;
    int paused = 0;
    for (const auto& core : running) {
        if (!core->parent && core->Alive() && Belongs(*core, target, {})) {
            core->playing = false;
            ++paused;
        }
    }
    return paused;
}

int Tweens::Kill(const void* target, std::string_view property, bool complete) {
    if (!target) return 0;
    int killed = 0;
    std::function<void(detail::TweenCore&)> visit = [&](detail::TweenCore& core) {
        if (!core.Alive()) return;
        // A sequence that matches is killed as a whole and counts once; otherwise its members are
        // searched one by one.
        if (Belongs(core, target, property)) {
            core.Kill(complete);
            ++killed;
            return;
        }
        core.ForEachMember(visit);
    };
    // Completing runs callbacks, which may make tweens.
    const auto snapshot = running;
    for (const auto& core : snapshot) {
        if (!core->parent) visit(*core);
    }
    return killed;
}

bool Tweens::IsTweening(const void* target) const {
    return target && std::ranges::any_of(running, [&](const auto& core) {
               return !core->parent && core->Alive() && Belongs(*core, target, {});
           });
}

void Tweens::Replace(const detail::TweenCore& keep) {
    if (!keep.target) return;
    // By index: the kill callbacks may make tweens.
    const std::size_t count = running.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Copied, not referenced, since a kill callback that adds a tween may reallocate the list.
        const auto core = running[i];
        if (core.get() != &keep && !core->parent && core->Alive() && core->target == keep.target &&
            core->property == keep.property) {
            core->Kill(false);
        }
    }
}

}  // namespace sw
