/*
 * Opens a map's minimap popup, fills it with travel points and turns taps on them into travel.
 * OpenMinimap instantiates the popup and gives it the map, then leaves CreatePoints running on its
 * own, so it does not wait for the points. The highlight is worked out afresh from the player's
 * position and the boat flag on enabling, after each new point and after a travel. Popup and
 * points come from the asset catalogue and are released to it on destruction.
 */
#include "screens/minimap/MinimapController.h"

#include "core/data/FishingDataSO.h"
#include "fishing/input/PlayerInput.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Kit.h"
#include "screens/menu/NavigationBar.h"
#include "ui/framework/ShowHide.h"

namespace sw {
// --- TimeOfDayIndicator ---

void TimeOfDayIndicator::UpdateIndicator() {
    const MapSO* map = fishingDataSO ? fishingDataSO->GetMap() : nullptr;
    // With no map the day data is shown; a map at any time other than Day gets the night data.
    const TimeOfDayIndicatorData& shown = !map || map->GetTimeOfDay() == TimeOfDay::Day ? dayData : nightData;
    if (timeOfDayText) timeOfDayText->SetText(ui::Translate(shown.timeOfDayLocalizedString));
    if (iconImage) iconImage->SetSprite(shown.timeOfDaySprite);
}

// --- FastTravelPoint ---

void FastTravelPoint::InitializeFastTravelPoint(const FastTravelPointData& data, int number,
                                                MinimapController& controller) {
    auto& rect = RequireComponent<RectTransform>();
    rect.SetAnchors(data.minimapAnchorsPosition);
    // The anchors alone decide the place; a zero offset keeps the template's own position from
    // shifting the marker.
    rect.SetAnchoredPosition(Vec2{0});
    fastTravelPointData = data;
    minimapController = controller;
    // Number 1 becomes entry 0, the numbering that SetPointsActivity compares with the closest
    // point's id.
    entryIndex = number - 1;
    GetObject().SetName("Point" + std::to_string(number));
    if (pointId) pointId->SetText(std::to_string(number));
    if (pointName) pointName->SetText(ui::Translate(data.pointName));
    if (waterDepthImage) waterDepthImage->SetSprite(GetWaterDepthSprite(data.waterDepth));
}

void FastTravelPoint::IsActive(bool active) {
    isActive = active;
    if (!onOffHandler) return;
    active ? onOffHandler->TurnOn(true) : onOffHandler->TurnOff(true);
}

void FastTravelPoint::OnFastTravelActivated() {
    // Passes on the marker's own data; before InitializeFastTravelPoint has set the controller, a
    // tap does nothing.
    if (minimapController) minimapController->OnFastTravel(fastTravelPointData);
}

Sprite FastTravelPoint::GetWaterDepthSprite(WaterDepth depth) const {
    for (const WaterDepthSprite& entry : waterDepthSprites) {
        if (entry.waterDepth == depth) return entry.sprite;
    }
    return {};
}

// --- MinimapController ---

Task<bool> MinimapController::OpenMinimap(AssetReference minimapAsset, MapSO& map) {
    Ref<Object> made;
    try {
        made = co_await Assets().Instantiate(minimapAsset);
    } catch (const std::exception& failure) {
        Log::Error("The minimap could not be opened: {}", failure.what());
        // A failed load reaches the caller as false, not as an exception.
        co_return false;
    }
    MinimapController* controller = made ? made->GetComponent<MinimapController>() : nullptr;
    if (!controller) co_return false;
    // Must be set before CreatePoints, which ends at once without a map. Only the pointer is kept,
    // so the map has to outlive the popup.
    controller->mapSO = &map;
    controller->minimapHandle = made;
    Forget(controller->CreatePoints());
    if (controller->minimapImage) controller->minimapImage->SetSprite(map.minimapSprite);
    if (controller->fishSpeciesButton) {
        // The handler tests this reference at each click, so a click after the controller is gone
        // starts nothing.
        const Ref<MinimapController> self = *controller;
        controller->fishButtonClick = controller->fishSpeciesButton->onClick.Subscribe(controller->GetGuard(), [self] {
            if (self) Forget(self->OnFishSpeciesButton());
        });
    }
    co_return true;
}

void MinimapController::OnCreate() {
    Engine& engine = Engine::Current();
    if (Object* found = engine.FindWithTag("Player")) player = *found;
}

void MinimapController::OnEnable() {
    // A snapshot taken at each enabling, not followed live; OnFastTravel clears it itself.
    playerOnBoat = fishingDataSO && fishingDataSO->fishingStateData.playerOnBoat;
    SetPointsActivity();
}

void MinimapController::OnDestroy() {
    // Without the catalogue there is nothing to release through, so the handles are left alone.
    if (!AssetCatalog::Exists()) return;
    for (Ref<Object>& handle : fastTravelHandles) {
        if (handle) Assets().ReleaseInstance(*handle);
    }
    if (minimapHandle) Assets().ReleaseInstance(*minimapHandle);
}

Task<> MinimapController::CreatePoints() {
    const auto alive = KeepAlive();
    if (!mapSO) co_return;
    Object* parent = fastTravelAssetsParent ? &fastTravelAssetsParent->GetObject() : &GetObject();
    // All instances are requested before the first wait, and task i stays tied to entry i.
    std::vector<Task<Ref<Object>>> making;
    for (std::size_t i = 0; i < mapSO->fastTravelPointsData.size(); ++i) {
        making.push_back(Assets().Instantiate(fastTravelAsset, parent));
    }
    // Sized up front so that handle i belongs to entry i; a failed one stays empty and the loop
    // goes on.
    fastTravelHandles.assign(making.size(), nullptr);
    for (std::size_t i = 0; i < making.size(); ++i) {
        try {
            fastTravelHandles[i] = co_await making[i];
        } catch (const std::exception& failure) {
            Log::Error("The minimap point {} could not be made: {}", i + 1, failure.what());
        }
        if (IsDestroyed()) co_return;
    }
    // A point that could not be made is left out; the others keep the numbers of their entries.
    for (std::size_t i = 0; i < fastTravelHandles.size(); ++i) {
        FastTravelPoint* point = fastTravelHandles[i] ? fastTravelHandles[i]->GetComponent<FastTravelPoint>() : nullptr;
        if (!point) continue;
        point->InitializeFastTravelPoint(mapSO->fastTravelPointsData[i], static_cast<int>(i) + 1, *this);
        fastTravelPoints.push_back(*point);
        SetPointsActivity();
    }
}

void MinimapController::SetPointsActivity() {
    if (!mapSO || mapSO->fastTravelPointsData.empty()) return;
    // Without a player the first entry counts as the closest.
    const int closest = player ? mapSO->GetClosestPointId(player->GetPosition()) : 0;
    for (Ref<FastTravelPoint>& point : fastTravelPoints) {
        // By the point's own entry, so that a point left out does not shift the highlight.
        if (point) point->IsActive(point->entryIndex == closest && !playerOnBoat);
    }
}

void MinimapController::OnFastTravel(const FastTravelPointData& point) {
    PlayClick();
    // Raised before the highlight is recomputed, so a handler that moves the player at once is
    // already reflected in the closest point.
    FastTravelPlayerInput::OnFastTravel.Raise(point.inGamePosition, FromEuler(point.inGameRotation));
    playerOnBoat = false;
    SetPointsActivity();
    if (auto* animations = GetObject().GetComponent<UI_DefaultAnimations>()) animations->OnBackAction();
}

void MinimapController::ChangeTimeOfDay() {
    PlayClick();
    // The map changes first because the indicator reads the time back. It reads it from
    // fishingDataSO's map, so the label follows only when that is the same map.
    if (mapSO) mapSO->SetTimeOfDay(mapSO->GetTimeOfDay() == TimeOfDay::Day ? TimeOfDay::Night : TimeOfDay::Day);
    if (timeOfDayIndicator) timeOfDayIndicator->UpdateIndicator();
}

Task<> MinimapController::OnFishSpeciesButton() {
    const auto alive = KeepAlive();
    PlayClick();
    if (!fishSpeciesButton || !fishSpeciesButton->IsInteractable()) co_return;
    // While the pages open, a further call stops at the check above.
    fishSpeciesButton->SetInteractable(false);
    try {
        if (fishInfoTabGroupData) {
            co_await NavigationBar::ShowMenuNavigationBar(fishInfoTabGroupData->navigationTabs,
                                                          fishInfoTabGroupData->playerPanelState, 0, false);
        }
    } catch (...) {
        // The button comes back even when the pages could not open.
        if (!IsDestroyed() && fishSpeciesButton) fishSpeciesButton->SetInteractable(true);
        // Passed on so that whoever awaits the task still learns of the failure.
        throw;
    }
    if (!IsDestroyed() && fishSpeciesButton) fishSpeciesButton->SetInteractable(true);
}

}  // namespace sw
