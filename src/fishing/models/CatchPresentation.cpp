#include "fishing/models/CatchPresentation.h"

#include <algorithm>

#include "core/data/FishingDataSO.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Object.h"

namespace sw {

std::pair<Vec3, Quat> CatchPresentation::HeldPose(const Camera& camera) const {
    const Object& view = camera.GetObject();
    const float halfTan = std::tan(glm::radians(camera.fieldOfView) / 2);
    const float aspect = camera.GetAspect();
    const Object* root = GetObject().GetParent();
    const float size = length * (root ? root->GetLossyScale().y : 1.f);
    // Far enough that the fish fills its share of the view, across the height when it hangs, the width in the hands.
    const float span = onLine ? 2 * halfTan : 2 * halfTan * aspect;
    const float distance = std::max(nearest, size / (viewShare * span));
    const Vec3 centre{across * halfTan * aspect * distance, -below * halfTan * distance, distance};
    // Upright, facing the way the camera looks, which shows the model's side.
    Vec3 ahead = view.Forward();
    ahead.y = 0;
    const Quat facing = glm::length(ahead) > 1e-4f ? LookRotation(glm::normalize(ahead)) : view.GetRotation();
    Vec3 place = view.GetPosition() + view.GetRotation() * centre;
    // A hanging model hangs from its origin, the jaw: half its length above its middle.
    if (onLine) place.y += size / 2;
    return {place, facing};
}

void CatchPresentation::OnLateUpdate() {
    const Camera* camera = Camera::Main();
    const Object* root = GetObject().GetParent();
    if (!camera || !root) return;
    const auto [held, facing] = HeldPose(*camera);
    // Up while its catch is shown, and back down to the root's place once it is put away.
    const FishingState shownIn = onLine ? FishingState::WinPanel : FishingState::WinPanelHoldInHands;
    const bool shown = !fishingDataSO || fishingDataSO->fishingStateData.GetFishingState() == shownIn;
    const float step = Time().deltaTime / std::max(riseSeconds, 1e-3f);
    rise = std::clamp(rise + (shown ? step : -step), 0.f, 1.f);
    const float weight = rise * rise * (3 - 2 * rise);
    GetObject().SetPosition(glm::mix(root->GetPosition(), held, weight));
    GetObject().SetRotation(glm::slerp(root->GetRotation(), facing, weight));
    if (onLine && jaw && fishingDataSO && shown) fishingDataSO->rodData.SetLineEndPosition(jaw->GetPosition());
}

}  // namespace sw
