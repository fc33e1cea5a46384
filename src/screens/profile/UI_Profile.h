#pragma once

#include "common/AssetKey.h"
#include "core/util/BackManager.h"
#include "platform/async/Task.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"
#include "protocol/CloudCodeRecords.h"

namespace sw {

class PlayerSO;
class UI_ClaimAgainTimer;
class CanvasGroup;

// The profile page: the player's name with its rename popup, the level between its neighbours, the experience with
// the bar of progress through the level, and the season's ranking points and place.
class UI_Profile : public Component {
public:
    static constexpr const char* kRenameError = "UI/ERROR_RENAME_WRONG_NAME";

    Ref<Text> playerNameText;
    Ref<Text> rankingPointsText;
    Ref<Text> currentRankText;
    Ref<Text> upperCurrentLevelText, upperPreviousLevelText, upperNextLevelText;
    Ref<Text> currentPlayerLevelText, nextPlayerLevelText;
    Ref<Text> currentExperiencePointsText;
    Ref<Text> currentLevelExperiencePointsText, nextLevelExperiencePointsText;
    Ref<TextInput> nameChangeNewUsernameText;
    Ref<Slider> expProgressSlider;
    Ref<Text> nameChangeErrorText;
    Ref<Object> renamePopupMainObject;
    const PlayerSO* player = nullptr;

    Task<> Initialize();
    // The rename popup's confirm: the server decides which names it takes.
    void NameChangeButtonEventHandler();

protected:
    void OnStart() override { Forget(Initialize()); }
};

// Lets the back key close the rename popup while it is open, before the tab bar behind it.
class UI_RenamePopup : public Component, public IBackAction {
public:
    void OnBackAction() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// The VIP page: the player's status, the VIP level between its neighbours, the points and those the next level
// needs, and the free points that can be claimed on a timer.
class UI_UserVIP : public Component {
public:
    static constexpr float kDimmedAlpha = 0.4f;

    const PlayerSO* player = nullptr;
    Ref<Text> vipActivityText;
    LocalizedText vipActiveString;
    LocalizedText vipInactiveString;
    Ref<Text> prevVipLevelText, curVipLevelText, nextVipLevelText;
    Ref<Text> curVipPointsText;
    Ref<Text> nextLevelVipPointsText;
    Ref<Button> claimPointsButton;
    Ref<RectTransform> claimMaskPanel;
    Ref<UI_ClaimAgainTimer> claimTimerPanel;
    Ref<RectTransform> claimMaxLevelPanel;
    Ref<Text> claimPointsValueText;
    Ref<CanvasGroup> nextLevelCanvasGroup, claimPointsCanvasGroup;

    void SetActivityText(bool isVip);
    Task<> SetVipPointsRelatedData();
    // Shows the claim area for a state, asked of the cloud unless one is passed.
    Task<> SetClaimPointsPanel(bool passPointsData, FreeVipPointsStateData freePointsData);
    Task<> ClaimVipPoints();

protected:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace sw
