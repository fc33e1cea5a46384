/*
 * Holds small trials of a health counter, two sliding panels and a map switch. PlayerManager
 * counts damage in statics shared by its instances, and its update turns the game-over flag into
 * one scene load. The two panels let their base class handle the click, then block or free the
 * player's movement or camera to match the open state. EquipmentCanvas also swaps its contents
 * between two sets of gear.
 */
#include "workshop/Prototypes.h"

#include <fmt/format.h>

#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "world/PlayerMovement.h"

namespace sw {

void PlayerManager::OnStart() {
    // Statics outlive a scene load, so a fresh start must reset them; otherwise the reloaded scene
    // would still be over and would load again.
    isGameOver = false;
    playerHP = 100;
}

void PlayerManager::OnUpdate() {
    if (playerHPText) playerHPText->SetText(fmt::format("+{}", playerHP));
    // One load for the game over, not one a frame until it is done.
    if (isGameOver && !reloading) {
        reloading = true;
        Engine::Current().GetScenes().Load(gameOverScene, LoadMode::Single);
    }
}

Routine PlayerManager::TakeDamage(int damageAmount) {
    if (bloodOverlay) bloodOverlay->SetActive(true);
    playerHP -= damageAmount;
    if (playerHP <= 0) isGameOver = true;
    co_await WaitSeconds(1);
    if (bloodOverlay) bloodOverlay->SetActive(false);
}

void EquipmentCanvas::OnEQButtonClick() {
    OnButtonClick();
    if (!playerMovement) return;
    // Read after OnButtonClick, so the choice follows the state which that call leaves behind.
    isWindowOpened ? playerMovement->BlockPlayerMovement() : playerMovement->UnblockPlayerMovement();
}

void EquipmentCanvas::ChangeToFloating() {
    if (spinningSprite) spinningSprite->SetActive(false);
    if (floatingSprite) floatingSprite->SetActive(true);
    OnlyFloating(true);
    SwitchObjectState(spinningObjects, false);
    SwitchObjectState(floatingObjects, true);
}

void EquipmentCanvas::ChangeToSpinning() {
    OnlyFloating(false);
    if (spinningSprite) spinningSprite->SetActive(true);
    if (floatingSprite) floatingSprite->SetActive(false);
    SwitchObjectState(spinningObjects, true);
    SwitchObjectState(floatingObjects, false);
}

void EquipmentCanvas::OnlyFloating(bool state) {
    for (const Ref<Image>& image : imagesToHide) {
        if (image) image->SetEnabled(state);
    }
    if (objToMove.size() < 2 || !objToMove[0] || !objToMove[1]) return;
    auto& first = *objToMove[0]->GetComponent<RectTransform>();
    auto& second = *objToMove[1]->GetComponent<RectTransform>();
    if (state) {
        first.SetAnchoredPosition({-10.4f, 36.4f});
        second.SetAnchoredPosition({146.3f, -130.7f});
    } else {
        first.SetAnchoredPosition({33.4f, 199.42f});
        // The second object takes the place of the third hidden image; without that image it stays
        // where it is.
        if (imagesToHide.size() > 2 && imagesToHide[2])
            second.SetAnchoredPosition(imagesToHide[2]->RequireComponent<RectTransform>().GetAnchoredPosition());
    }
}

void EquipmentCanvas::SwitchObjectState(const std::vector<Ref<Object>>& list, bool state) {
    for (const Ref<Object>& object : list) {
        if (object) object->SetActive(state);
    }
}

void Events::OnEventButtonClick() {
    OnButtonClick();
    if (!playerMovement) return;
    isWindowOpened ? playerMovement->BlockCameraRotation() : playerMovement->UnblockCameraRotation();
}

void Map::MapClick() {
    if (!map) return;
    Camera* camera = map->GetComponentInChildren<Camera>(true);
    Canvas* canvas = map->GetComponentInChildren<Canvas>(true);
    // The camera's enabled flag is the one record of whether the map shows, and the canvas follows
    // it; with no camera, show is true at each click.
    const bool show = !(camera && camera->IsEnabled());
    if (camera) camera->SetEnabled(show);
    if (canvas) canvas->GetObject().SetActive(show);
}

}  // namespace sw
