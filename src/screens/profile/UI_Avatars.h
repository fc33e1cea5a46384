#pragma once

#include <vector>

#include "common/AssetKey.h"
#include "core/data/PlayerAvatarSO.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/async/Task.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"

namespace sw {

class PlayerSO;
class UI_Avatars;

// One avatar of the avatars page: its picture in the player's frame, the mark of the one in use, and why a locked one
// is locked: the VIP lock, or the level that unlocks it.
class UI_AvatarPickButton : public Component {
public:
    static constexpr const char* kLevelUnlockLabelTag = "LevelUnlockLabel";

    Ref<Image> avatarSprite;
    Ref<Button> pickButton;
    Ref<Image> pickedImage;
    Ref<Text> unlockLevelUiText;
    Ref<Object> vipLockIndicator;
    Ref<Image> avatarFrameImage;
    const PlayerSO* player = nullptr;
    const PlayerAvatarSO* playerAvatarSO = nullptr;
    Ref<UI_Avatars> uiAvatars;

    const AvatarData& GetAvatarData() const { return avatarData; }
    void Initialize(AvatarData data, UI_Avatars& page);
    Task<> SetFrame();
    void OnButtonClick();

private:
    // The child of the button that carries the level label, when it has one.
    Object* LevelUnlockLabel() const;
    AvatarData avatarData;
    bool bound = false;
};

// The avatars page: every avatar of the catalog in two alternating rows, a preview of the one highlighted, and a
// confirm button that tells the server and then keeps the choice in the player record.
class UI_Avatars : public Component {
public:
    Ref<Image> activeAvatarImage;
    Ref<Image> avatarFrameImage;
    Ref<RectTransform> avatarsRow1, avatarsRow2;
    AssetReference avatarPickTemplate;
    const PlayerSO* player = nullptr;
    PlayerAvatarSO* playerAvatarSO = nullptr;
    std::vector<Ref<UI_AvatarPickButton>> avatarPickButtons;
    AssetHandle avatarHandle;
    Ref<UI_AvatarPickButton> highlightedAvatar;

    Task<> Initialize();
    Task<> SetFrame();
    Task<> Reinitialize();
    void HighlightAvatarImage(UI_AvatarPickButton& button);
    void OnActivateAvatarButton();

protected:
    void OnEnable() override { Forget(Reinitialize()); }
    void OnStart() override;
    void OnDestroy() override;
};

// Shows the player's avatar on its image, in the frame of the player's level, and follows every change of it.
class UI_AvatarSprite : public Component {
public:
    const PlayerSO* player = nullptr;
    Ref<Image> frameImage;
    PlayerAvatarSO* playerAvatarSO = nullptr;

    Task<> UpdateAvatar();
    Task<> SetFrame();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Ref<Image> image;
};

// The frame of a level on an image: hidden below the first frame's level.
void ShowAvatarFrame(Image& frameImage, const PlayerAvatarSO& avatars, int level);

}  // namespace sw
