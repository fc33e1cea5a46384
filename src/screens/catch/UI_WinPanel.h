#pragma once

#include <optional>

#include "fishing/records/CatchRecords.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"
#include "protocol/CloudCodeRecords.h"
#include "screens/catch/CatchPanelParts.h"

namespace sw {

class ChestOpenManager;
class FishingDataSO;
class FishSO;
class PlayerSO;
class UI_WinPanelStartAnimationsGroupManager;
struct AdInfo;

// The catch panel after a landed fish. At its first frame it raises the weight by the equipment's bonus, sends the
// competition score, computes the catch's experience, gold and ranking points once, announces the fish once, grants
// the rewards and notes a level gained; then it shows the fish's name, weight and rewards with a new-species and a
// new-record badge. Beside that it reads the fish's chest and, with an automatic-chest licence, adds the fish at once;
// else its chest button saves the fish there. Either button closes it: the fishing state goes back to Idle and the
// panel goes a little later.
class UI_WinPanel : public Component {
public:
    // Display.
    Ref<Text> fishName;
    Ref<Text> fishWeight;
    Ref<Text> fishExp;
    Ref<Text> fishGold;
    Ref<Text> fishRankingPoints;
    Ref<Object> fishNewSpeciesRecordPanelBg;  // the badge row
    Ref<Object> newKindExpLayout;
    Ref<Object> newKindInfoLayout;
    Ref<Object> newRecordInfoLayout;
    Ref<Text> fishNewKindExp;
    Ref<Text> chestText;
    Ref<Image> chestBg;
    Ref<Button> chestButton;
    Ref<Button> continueButton;
    Ref<UI_WinPanelStartAnimationsGroupManager> uI_WinPanelStartAnimationsGroupManager;
    Ref<Image> fishKindBg;
    FishKindBgSpriteData fishKindBgSpriteData;
    Ref<Text> fishKind;  // the rarity's name, in its gradient
    FishKindTextGradient fishKindTextGradient;
    Ref<UI_WinPanelItemBonuses> weightBonuses;
    Ref<UI_WinPanelItemBonuses> goldBonuses;
    Ref<UI_WinPanelItemBonuses> expBonuses;
    Ref<UI_WinPanelChest> uI_WinPanelChest;
    Ref<Object> chestAdRewardGO;  // the mark that the next save brings an ad
    Color noAutoChestTextColor = kWhite;
    Color autoChestTextColor = kWhite;
    Color noAutoChestBg = kWhite;  // the chest button's backdrop: a save to come, or the fish already added
    Color autoChestBg = kWhite;
    float inHandsDelay = 0.5f;  // seconds before the fish is put in the angler's hands
    // Data and services.
    FishingDataSO* fishingData = nullptr;
    PlayerSO* playerData = nullptr;
    Ref<ChestOpenManager> chestOpenManager;  // one of the scene's, or the panel's own
    // Texts of the chest button.
    LocalizedText noAutoChestLocalizedString = "Catch/SAVE_TO_CHEST";
    LocalizedText autoChestLocalizedString = "Catch/ADDED_TO_CHEST";
    LocalizedText openChestLocalizedString = "Catch/OPEN_CHEST";
    float closeDelay = 2;       // seconds from the continue button to the panel's end
    float chestCloseDelay = 5;  // from the chest button

    static constexpr const char* SAVED_TO_CHEST_COUNTER_KEY = "SavedToChestCounter";
    static constexpr const char* FISH_CAUGHT_ADS_KEY = "FishCaughtAdsKey";
    int showAdInterval = 2;       // an interstitial before every n-th save to the chest
    int gameplayAdInterval = 10;  // closes counted before a gameplay interstitial is due

    // The species' record before this catch, from the catch records; an empty one for a species never landed.
    static PersonalRecordData GetFishPersonalData(const FishSO& fish) {
        return PersonalRecordsController::GetFishPersonalData(fish);
    }
    static bool ShouldShowAdOnSaveToChest(int savedCount, int interval) { return (savedCount + 1) % interval == 0; }
    void UpdateFishName();
    // The new-species and new-record badges: the row shows only for one of them.
    void SetupFishNewSpeciesRecordPanel(bool isNewKind, bool isNewRecord, int newKindExp);
    void UpdateKeyAndShowGameplayAds(bool canShowAd);

    Task<> InitializeData();
    void SendUpdateOnCurrentScore();
    // The chest calls, which show their answer on the chest's badge.
    Task<ChestStateData> GetChestStatus(UI_WinPanelChest& winPanelChest);
    Task<FishUpdateData> AddFishToChest(UI_WinPanelChest& winPanelChest);
    Task<> UpdateOnLicense(ChestStateData chestData);
    void OnContinueButton();
    void OnCollectFishButton();

    // What the set-up found: the rewards shown, and whether it has granted them.
    int GetExperience() const { return experience; }
    int GetNewKindExperience() const { return newKindExp; }
    int GetGold() const { return gold; }
    int GetRankingPoints() const { return rankingPoints; }
    bool RewardsGranted() const { return rewardsGranted; }
    std::optional<int> GetNewLevel() const { return newLevel; }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Task<> OpenChestArea();
    Task<> CollectFish();
    void ShowOpenChestLook();
    void Close(float delay, bool canShowAd);
    void SetChestText(const LocalizedText& key, Color color);
    void SetChestBg(Color color);
    void ShowBonusSources();
    void SaveAfterAd(int chestId);
    // The save to the chest that waited for the ad; it may come after the panel has gone.
    static void OnInterstitialAdHidden(int chestId, const std::string& adUnitId, const AdInfo& adInfo);
    void ShowFishInHands();

    ChestStateData chestStateData;
    LicenseUniversalStateData licenseData;
    FishUpdateData fishUpdateData;
    bool actionButtonPressed = false;
    bool initialized = false;
    bool rewardsGranted = false;
    std::optional<int> newLevel;
    int experience = 0;
    int newKindExp = 0;
    int gold = 0;
    int rankingPoints = 0;
};

}  // namespace sw
