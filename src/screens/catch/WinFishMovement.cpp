/*
 * Presents the landed fish, by a tween to its pose or along a path, and turns the panel's entry
 * animations on when the fish is there or the fallback time is over.
 */
#include "screens/catch/WinFishMovement.h"

#include "core/data/FishingDataSO.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tween.h"

namespace sw {

void WinFishMovement::OnCreate() {
    // At scale 0.8, d is 0.2, which makes two steps: y goes from -0.35 to -0.29 and z from 0.6 to
    // 0.52.
    const float d = 1 - fishingDataSO->GetFishWinPanelData().fishScale;
    const Vec3 target{endPosition.x + pointOneStep.x * d * 10, endPosition.y + pointOneStep.y * d * 10,
                      endPosition.z + d * pointOneStep.z * 10};
    Tween::LocalMove(GetObject(), target, 1.5f).SetEase(Ease::OutBack).OnComplete([] { OnFishShow.Raise(); });
}

void WinPanelFishMovement::OnUpdate() {
    if (!bezierPath || !running) return;
    distanceTravelled += speed * Time().deltaTime;
    Object& fish = GetObject();
    fish.SetPosition(bezierPath->GetPointAtDistance(distanceTravelled, endOfPathInstruction));
    fish.SetRotation(bezierPath->GetRotationAtDistance(distanceTravelled, endOfPathInstruction));
    if (distanceTravelled < bezierPath->Length()) return;
    // Cleared before the event, so the end is told once.
    running = false;
    OnFishShow.Raise();
}

void UI_WinPanelStartAnimationsGroupManager::OnEnable() {
    ListenWhileEnabled(WinFishMovement::OnFishShow, [this] { TurnOn(false); });
    ListenWhileEnabled(OnFishInHands, [this] { TurnOn(false); });
    Invoke("Fallback", fallbackDelay, [this] { TurnOn(false); });
}

}  // namespace sw
