#include "screens/catch/UI_WinPanel.h"

#include <cctype>

#include "boot/GameInitializator.h"
#include "common/Log.h"
#include "core/data/CompetitionsDataSO.h"
#include "core/data/EquipmentEconomy.h"
#include "core/data/FishSO.h"
#include "core/data/FishingDataSO.h"
#include "core/data/FishingEquipmentSO.h"
#include "core/data/PlayerSO.h"
#include "core/persistence/PlayerCloudRecords.h"
#include "economy/PlayerBalancesManager.h"
#include "economy/chests/ChestCloudManager.h"
#include "economy/chests/ChestOpenManager.h"
#include "economy/levels/ProgressionEvents.h"
#include "economy/licences/LicensesManager.h"
#include "fight/TowingScene.h"
#include "fishing/MockFishCaughtEventRaiser.h"
#include "platform/ads/AdMediation.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/scene/Engine.h"
#include "platform/storage/LocalSave.h"
#include "platform/strings/StringTables.h"
#include "platform/ui/Kit.h"
#include "screens/catch/WinFishMovement.h"
#include "ui/framework/AnimationGroups.h"

namespace sw {

void UI_WinPanel::OnCreate() {
    if (!chestOpenManager) {
        chestOpenManager = Engine::Current().FindObjectOfType<ChestOpenManager>();
        if (!chestOpenManager) chestOpenManager = GetObject().AddComponent<ChestOpenManager>();
    }
    if (continueButton) Listen(continueButton->onClick, [this] { OnContinueButton(); });
    if (chestButton) Listen(chestButton->onClick, [this] { OnCollectFishButton(); });
}

void UI_WinPanel::OnStart() {
    Forget(InitializeData());
    Forget(OpenChestArea());
    if (fishingData->fishingStateData.GetFishingState() == FishingState::WinPanelHoldInHands) {
        Invoke(inHandsDelay, [this] { ShowFishInHands(); });
    }
}

void UI_WinPanel::ShowFishInHands() {
    Object* hand = Engine::Current().FindWithTag("RodHand");
    const AssetReference& model = fishingData->fish->winPanelInHandsAsset;
    if (!hand || !AssetCatalog::IsRegistered(model)) {
        Log::Warning("No fish to put in the angler's hands: {}", hand ? model.key + " is not there" : "no rod hand");
        return;
    }
    FishingDataSO* data = fishingData;
    // The fish belongs to the scene; it goes a little after the panel's state is left.
    Assets()
        .Instantiate(model, hand)
        .Then(
            Guard::Always(),
            [data](const Ref<Object>& fish) {
                if (!fish) return;
                Engine::Current().Instantiate([&] { fish->AddComponent<DestroyOnTowReset>().fishingData = data; });
                UI_WinPanelStartAnimationsGroupManager::OnFishInHands.Raise();
            },
            [](const std::exception& error) { Log::Exception(error); });
}

Task<> UI_WinPanel::InitializeData() {
    // The rewards of one catch are computed and granted once, however often this is called.
    if (initialized) co_return;
    initialized = true;
    FishingDataSO& data = *fishingData;
    const PlayerSO& player = *playerData;
    const FishSO* fish = data.fish.Get();
    const PersonalRecordData personal = GetFishPersonalData(*fish);
    const bool isNewKind = personal.Count == 0;

    player.UpdateFishWeight(data);
    if (data.competitionsData && data.competitionsData->ActiveCompetition) {
        Forget(data.competitionsData->ActiveCompetition->SendCompetitionDataToServer(data));
    }
    const float multiplier = data.fishWeightData.GetGoldExpMultiplierForPickedFishThreshold();
    Task<int> newKindTask = isNewKind ? player.GetExperienceForNewKindFish(fish, multiplier, &data) : FromResult(0);
    Task<int> expTask = player.GetExperienceForFish(fish, multiplier, &data);
    Task<int> goldTask = player.GetGoldForFish(fish, multiplier, &data);
    Task<int> pointsTask = player.GetRankingPointsForFish(fish);
    Task<int> levelTask = player.GetPlayerLevel();
    const int newKind = co_await newKindTask;
    experience = co_await expTask;
    gold = co_await goldTask;
    rankingPoints = co_await pointsTask;
    const int levelBefore = co_await levelTask;

    MockFishCaughtEventRaiser::RaiseFishCaughtEvent(data, rankingPoints);

    newKindExp = isNewKind ? newKind : 0;
    const int total = experience + newKindExp;
    std::vector<Task<>> grants;
    grants.push_back([](const PlayerSO& owner, int amount) -> Task<> {
        co_await PlayerCloudRecords::Of(owner).playerCloudSaveData.TryGainExperience(amount);
    }(player, total));
    // The economy refuses an amount of 0, which would fail the experience's grant beside it: a catch that earns no
    // gold gets none.
    if (gold > 0)
        grants.push_back(PlayerBalancesManager::instance()->AddCurrency(PlayerBalancesManager::kCurrency, gold));
    co_await WhenAll(std::move(grants));
    rewardsGranted = true;

    const int levelAfter = co_await player.GetPlayerLevel();
    if (levelAfter > levelBefore) newLevel = levelAfter;
    MockExpGainedEventRaiser::SetExp(MockExpGainedEventRaiser::GetExp() + total);

    // The panel's texts; the grants above are done even if the panel has gone by now.
    UpdateFishName();
    if (StringTables::Running()) Listen(StringTables::Current().OnTextsChanged, [this] { UpdateFishName(); });
    if (fishKindBg) {
        fishKindBg->SetSprite(fishKindBgSpriteData.GetSpriteForFishType(fish->type));
        fishKindBg->color = kWhite;
    }
    if (fishKind)
        fishKind->SetText(ui::Translate(
            LocalizedText("Catch/RARITY_" + std::string(boost::describe::enum_to_string(fish->type, "Common")))));
    fishKindTextGradient.LoadTextGradient(fish->type);
    fishWeight->SetText(data.fishWeightData.GetFishWeight());
    fishExp->SetText(fmt::to_string(experience));
    fishGold->SetText(fmt::to_string(gold));
    fishRankingPoints->SetText(fmt::to_string(rankingPoints));
    const bool isNewRecord = data.fishWeightData.fishWeightKg > personal.HighestWeight;
    if (fishNewSpeciesRecordPanel) fishNewSpeciesRecordPanel->SetActive(isNewKind || isNewRecord);
    if (newRecordInfo) newRecordInfo->SetActive(isNewRecord);
    if (newKindInfo) newKindInfo->SetActive(isNewKind);
    if (fishNewKindExp) fishNewKindExp->SetText(fmt::format("+{}", newKindExp));
    ShowBonusSources();
}

void UI_WinPanel::UpdateFishName() {
    if (!fishName) return;
    std::string name = ui::Translate(fishingData->fish->fishName);
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    fishName->SetText(name);
}

void UI_WinPanel::ShowBonusSources() {
    const FishingEquipmentSO* equipment = playerData->fishingEquipmentSO.Get();
    if (!equipment) return;
    const FishingDataSO& data = *fishingData;
    if (weightBonuses) weightBonuses->Initialize(equipment->GetBonusValueSources(BonusType::Weight, data), false);
    if (goldBonuses) goldBonuses->Initialize(equipment->GetBonusValueSources(BonusType::Gold, data), false);
    if (expBonuses)
        expBonuses->Initialize(equipment->GetBonusValueSources(BonusType::Exp, data), PlayerStatus::IsVip());
}

void UI_WinPanel::SetChestText(const LocalizedText& key, Color color) {
    if (!chestText) return;
    chestText->SetText(ui::Translate(key));
    chestText->color = color;
}

void UI_WinPanel::ShowOpenChestLook() {
    SetChestText(openChestText, noAutoChestTextColor);
    if (chestAdRewardGO) chestAdRewardGO->SetActive(false);
    if (chestButton) chestButton->SetInteractable(true);
}

Task<> UI_WinPanel::OpenChestArea() {
    const FishType type = fishingData->fish->type;
    const int chestId = static_cast<int>(type);
    if (uI_WinPanelChest) uI_WinPanelChest->chestFishType = type;
    chestStateData = co_await chestOpenManager->GetChestStatus(chestId);
    if (uI_WinPanelChest) uI_WinPanelChest->ProcessChestStateData(chestStateData);
    if (LicensesManager::instance) licenseData = LicensesManager::instance->license;
    if (chestStateData.chestState == static_cast<int>(ChestState::ReadyToOpen)) co_return ShowOpenChestLook();
    if (licenseData.autoChest) {
        if (chestAdRewardGO) chestAdRewardGO->SetActive(false);
        SetChestText(autoChestText, autoChestTextColor);
        if (chestButton) chestButton->SetInteractable(false);
        fishUpdateData = co_await chestOpenManager->AddFishToChest(chestId);
        if (uI_WinPanelChest) uI_WinPanelChest->ProcessFishUpdateData(fishUpdateData.chestFishes);
        if (fishUpdateData.canOpen) ShowOpenChestLook();
    } else {
        // The mark stays only when the coming save brings an ad.
        if (chestAdRewardGO && !ShouldShowAdOnSaveToChest(Saves().GetInt(SAVED_TO_CHEST_COUNTER_KEY), showAdInterval))
            chestAdRewardGO->SetActive(false);
        SetChestText(noAutoChestText, noAutoChestTextColor);
    }
}

void UI_WinPanel::OnContinueButton() {
    if (actionButtonPressed) return;
    actionButtonPressed = true;
    if (newLevel) MockLevelGainedEventRaiser::SetLevel(*newLevel);
    Close(closeDelay, !newLevel);
}

void UI_WinPanel::OnCollectFishButton() {
    if (actionButtonPressed) return;
    actionButtonPressed = true;
    Forget(CollectFish());
}

namespace {
// The save that waits for an interstitial to close. It is the game's, not the panel's: the panel may be gone by then.
Subscription pendingSaveAfterAd;
}  // namespace

void UI_WinPanel::SaveAfterAd(int chestId) {
    pendingSaveAfterAd = Ads().interstitial.OnHidden.Subscribe([chestId](const std::string&, const AdInfo&) {
        pendingSaveAfterAd = {};
        Forget([](int id) -> Task<> { co_await ChestCloudManager::CallAddFishEndpoint(id); }(chestId));
    });
    Ads().interstitial.Show(AdsSettings::GetInterstitialAdId());
}

Task<> UI_WinPanel::CollectFish() {
    // The fish goes to its chest before anything touches the panel, so that it is saved even if the panel has gone.
    const int chestId = static_cast<int>(fishingData->fish->type);
    bool canShowGameplayAd = true;
    const bool alreadyFull =
        fishUpdateData.canOpen || chestStateData.chestState == static_cast<int>(ChestState::ReadyToOpen);
    if (!licenseData.autoChest && !alreadyFull) {
        const int counter = Saves().GetInt(SAVED_TO_CHEST_COUNTER_KEY) + 1;
        Saves().SetInt(SAVED_TO_CHEST_COUNTER_KEY, counter);
        if (counter % showAdInterval != 0) {
            fishUpdateData = co_await chestOpenManager->AddFishToChest(chestId);
        } else {
            canShowGameplayAd = false;
            if (AdsSettings::InterstitialReady()) {
                SaveAfterAd(chestId);
            } else {
                fishUpdateData = co_await chestOpenManager->AddFishToChest(chestId);
            }
        }
    }
    if (fishUpdateData.canOpen || alreadyFull)
        co_await UI_ChestReceived::OpenChestReceivedPopup(chestId, *chestOpenManager);
    if (newLevel) {
        MockLevelGainedEventRaiser::SetLevel(*newLevel);
        canShowGameplayAd = false;
    }
    Close(chestCloseDelay, canShowGameplayAd);
}

void UI_WinPanel::UpdateKeyAndShowGameplayAds(bool canShowAd) {
    // A paid licence plays without gameplay ads, so its closes are not counted toward one.
    if (licenseData.licenseType != static_cast<int>(LicenseType::STANDARD)) return;
    const int counter = Saves().GetInt(FISH_CAUGHT_ADS_KEY);
    if (counter < gameplayAdInterval) return Saves().SetInt(FISH_CAUGHT_ADS_KEY, counter + 1);
    if (!canShowAd || !AdsSettings::InterstitialReady()) return;
    Ads().interstitial.Show(AdsSettings::GetInterstitialAdId());
    Saves().SetInt(FISH_CAUGHT_ADS_KEY, 0);
}

void UI_WinPanel::Close(float delay, bool canShowAd) {
    fishingData->fishingStateData.SetFishingState(FishingState::Idle);
    if (startAnimations) startAnimations->TurnOff(false);
    Engine::Current().Destroy(GetObject(), delay);
    UpdateKeyAndShowGameplayAds(canShowAd);
}

}  // namespace sw
