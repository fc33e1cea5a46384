/*
 * Shows player avatars framed by level, and runs the page where the player picks one. The page
 * loads a button template, makes the buttons in two rows and passes its data to each of them; a
 * press on a button comes back to the page, which holds it as the highlighted choice. Confirming
 * sends that choice to the server, then writes it to the cloud record, and a successful write
 * refreshes the existing buttons in place. The coroutines keep their component alive across waits
 * and test IsDestroyed before touching widgets.
 */
#include "screens/profile/UI_Avatars.h"

#include <fmt/format.h>

#include "core/data/PlayerSO.h"
#include "core/persistence/PlayerCloudRecords.h"
#include "platform/audio/AudioSystem.h"
#include "screens/hud/HudNavigation.h"
#include "services/GameServerApi.h"

namespace sw {

// An empty sprite means the level has no frame. The enabled state is set on both outcomes, so an
// image hidden earlier comes back when a later call finds a frame.
void ShowAvatarFrame(Image& frameImage, const PlayerAvatarSO& avatars, int level) {
    const Sprite frame = avatars.GetFrameSprite(level);
    frameImage.SetEnabled(static_cast<bool>(frame));
    if (frame) frameImage.SetSprite(frame);
}

// --- One avatar ---

Object* UI_AvatarPickButton::LevelUnlockLabel() const {
    if (!pickButton) return nullptr;
    for (const auto& child : pickButton->GetObject().GetChildren()) {
        if (child->CompareTag(kLevelUnlockLabelTag)) return child.get();
    }
    return nullptr;
}

void UI_AvatarPickButton::Initialize(AvatarData data, UI_Avatars& page) {
    // The data is stored first because everything below reads the stored copy, and the page later
    // reads it through GetAvatarData.
    avatarData = std::move(data);
    uiAvatars = page;
    if (avatarSprite) avatarSprite->SetSprite(avatarData.sprite);
    if (pickButton) pickButton->SetInteractable(avatarData.isUnlocked);
    Object* levelLabel = LevelUnlockLabel();
    if (avatarData.isUnlocked) {
        if (vipLockIndicator) vipLockIndicator->SetActive(false);
        if (levelLabel) levelLabel->SetActive(false);
    } else if (avatarData.unlockWithVip) {
        if (vipLockIndicator) vipLockIndicator->SetActive(true);
    } else {
        if (levelLabel) levelLabel->SetActive(true);
        if (unlockLevelUiText) unlockLevelUiText->SetText(fmt::format("<b>{}</b> lvl", avatarData.unlockLevel));
    }
    Forget(SetFrame());
    if (pickedImage) pickedImage->SetEnabled(avatarData.isPicked);
    // Reinitialize runs this method again on the same button, so the flag keeps the click listener
    // from being added twice, which would highlight twice on one press.
    if (!bound && pickButton) {
        bound = true;
        Listen(pickButton->onClick, [this] { OnButtonClick(); });
    }
}

Task<> UI_AvatarPickButton::SetFrame() {
    const auto keep = KeepAlive();
    const int level = co_await player->GetPlayerLevel();
    if (!IsDestroyed() && avatarFrameImage && playerAvatarSO)
        ShowAvatarFrame(*avatarFrameImage, *playerAvatarSO, level);
}

void UI_AvatarPickButton::OnButtonClick() {
    if (uiAvatars) uiAvatars->HighlightAvatarImage(*this);
}

// --- The page ---

void UI_Avatars::OnStart() {
    Forget(Initialize());
    Forget(SetFrame());
}

void UI_Avatars::OnDestroy() {
    // A handle is released here when the load finished before the page closed. The catalog is
    // checked first because it may already be gone at shutdown.
    if (avatarHandle.IsValid() && AssetCatalog::Exists()) AssetCatalog::Current().Release(avatarHandle);
}

Task<> UI_Avatars::Initialize() {
    const auto keep = KeepAlive();
    Task<std::vector<AvatarData>> avatars = playerAvatarSO->GetAvatarDataForPlayer(player);
    avatarHandle = co_await AssetCatalog::Current().Load(avatarPickTemplate);
    // A page closed while its template loaded releases it here, as its destruction found nothing to release.
    if (IsDestroyed()) {
        if (AssetCatalog::Exists()) AssetCatalog::Current().Release(avatarHandle);
        co_return;
    }
    const std::vector<AvatarData> list = co_await avatars;
    if (IsDestroyed()) co_return;
    // All the buttons are made together, and taken in catalogue order.
    std::vector<Task<Ref<Object>>> making;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Even positions go to the first row and odd ones to the second: of five avatars, 0, 2 and
        // 4 land in row one, 1 and 3 in row two.
        RectTransform& row = i % 2 == 0 ? *avatarsRow1 : *avatarsRow2;
        making.push_back(AssetCatalog::Current().Instantiate(avatarHandle, &row.GetObject()));
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Ref<Object> made = co_await making[i];
        if (IsDestroyed()) co_return;
        auto* button = made ? made->GetComponent<UI_AvatarPickButton>() : nullptr;
        if (!button) continue;
        button->Initialize(list[i], *this);
        avatarPickButtons.emplace_back(*button);
        // The avatar in use starts as the highlighted one, so the preview and the confirm button
        // have a choice before any press.
        if (list[i].isPicked) HighlightAvatarImage(*button);
    }
}

Task<> UI_Avatars::Reinitialize() {
    const auto keep = KeepAlive();
    const std::vector<AvatarData> list = co_await playerAvatarSO->GetAvatarDataForPlayer(player);
    if (IsDestroyed()) co_return;
    // Buttons and entries are matched by position, so the list has to keep the order it had when
    // the page was built. While no buttons exist yet, as when the page is first enabled, the loop
    // does nothing.
    for (std::size_t i = 0; i < avatarPickButtons.size() && i < list.size(); ++i) {
        if (avatarPickButtons[i]) avatarPickButtons[i]->Initialize(list[i], *this);
    }
}

Task<> UI_Avatars::SetFrame() {
    const auto keep = KeepAlive();
    const int level = co_await player->GetPlayerLevel();
    if (!IsDestroyed() && avatarFrameImage) ShowAvatarFrame(*avatarFrameImage, *playerAvatarSO, level);
}

// This changes just the preview and the pending choice. The mark of the avatar in use moves later,
// when Reinitialize runs after a confirmed change.
void UI_Avatars::HighlightAvatarImage(UI_AvatarPickButton& button) {
    PlayClick();
    highlightedAvatar = button;
    if (activeAvatarImage) activeAvatarImage->SetSprite(button.GetAvatarData().sprite);
}

void UI_Avatars::OnActivateAvatarButton() {
    PlayClick();
    // Nothing is highlighted only while the page builds, and then there is nothing to confirm.
    if (!highlightedAvatar) return;
    // The id is copied now, because another avatar may be highlighted before the server answers.
    const int id = highlightedAvatar->GetAvatarData().id;
    UsersApiService::ChangeUserAvatar(
        id,
        [this, id](const std::optional<UserViewModel>&) {
            const Ref<UI_Avatars> page = *this;
            Task<bool> changed = PlayerCloudRecords::Of(*player).playerCloudSaveData.TryChangeActiveAvatar(id);
            // The task and the page are passed as parameters, not captured: a coroutine keeps its
            // parameters in its own frame, while captures would die with this temporary lambda at
            // its first wait. The page is tested after the wait, as it may have closed by then.
            Forget([](Task<bool> changed, Ref<UI_Avatars> page) -> Task<> {
                if (co_await changed && page) co_await page->Reinitialize();
            }(std::move(changed), page));
        },
        nullptr, GetGuard());
}

// --- The player's avatar anywhere ---

void UI_AvatarSprite::OnCreate() {
    image = GetComponent<Image>();
    Forget(SetFrame());
}

void UI_AvatarSprite::OnEnable() {
    // The picture is refreshed at once as well as on the event, which catches a change made while
    // the component was disabled and not listening.
    Forget(UpdateAvatar());
    ListenWhileEnabled(PlayerCloudRecords::Of(*player).playerCloudSaveData.OnAvatarChanged,
                       [this] { Forget(UpdateAvatar()); });
}

Task<> UI_AvatarSprite::UpdateAvatar() {
    const auto keep = KeepAlive();
    const Avatars avatars = co_await player->GetPlayerRecords()->RequestAvatarsData();
    if (IsDestroyed()) co_return;
    const AvatarData entry = co_await playerAvatarSO->GetAvatarDataForId(avatars.pickedId, false, player);
    if (!IsDestroyed() && image) image->SetSprite(entry.sprite);
}

Task<> UI_AvatarSprite::SetFrame() {
    const auto keep = KeepAlive();
    const int level = co_await player->GetPlayerLevel();
    if (!IsDestroyed() && frameImage && playerAvatarSO) ShowAvatarFrame(*frameImage, *playerAvatarSO, level);
}

}  // namespace sw
