/*
 * Keeps open panels in order of registration and passes each back event to the last one still
 * alive. Registration adds at the end, and removal works from any position, so panels may close
 * out of order.
 */
#include "core/util/BackManager.h"

#include "platform/input/InputSystem.h"

namespace sw {

bool BackManager::RegisterObject(IBackAction& backObject) {
    if (std::ranges::any_of(backObjects, [&](const Entry& entry) { return entry.action == &backObject; })) {
        return false;
    }
    // An object that is not a Destroyable has no lifetime to watch, so its entry counts as alive
    // until it unregisters.
    const auto* destroyable = dynamic_cast<const Destroyable*>(&backObject);
    backObjects.push_back({&backObject, destroyable ? destroyable->GetGuard() : Guard::Always()});
    return true;
}

bool BackManager::UnregisterObject(IBackAction& backObject) {
    const auto found = std::ranges::find(backObjects, &backObject, &Entry::action);
    if (found == backObjects.end()) return false;
    backObjects.erase(found);
    return true;
}

// Dead entries below a live one stay, and are counted, until they reach the top.
void BackManager::InvokeBackAction() {
    while (!backObjects.empty() && !backObjects.back().life.Alive()) backObjects.pop_back();
    if (backObjects.empty()) return;
    backObjects.back().action->OnBackAction();
}

void BackManager::OnEnable() {
    // The input raises its back event for the phone's back key and for Escape alike.
    if (InputSystem::Running()) ListenWhileEnabled(Input().OnBack, [this] { InvokeBackAction(); });
}

}  // namespace sw
