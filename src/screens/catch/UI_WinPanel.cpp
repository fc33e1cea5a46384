/*
 * Runs the catch panel from its first frame to its close. OnStart starts two tasks side by side:
 * InitializeData computes and grants the rewards and fills the texts, while OpenChestArea reads
 * the fish's chest and sets the look of the chest button. They leave their findings in fields, and
 * the button handlers decide by these: a gained level, the licence, the chest's state and the
 * answer to the last added fish. The two buttons share one flag, so only the first press counts,
 * and both paths end in Close, which frees the fishing state and may show an ad.
 */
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
        // A manager set beforehand comes first, then one found in the scene; only when neither is
        // there does the panel carry its own. The chest calls further down use the pointer without
        // a test, so it must be settled here.
        chestOpenManager = Engine::Current().FindObjectOfType<ChestOpenManager>();
        if (!chestOpenManager) chestOpenManager = GetObject().AddComponent<ChestOpenManager>();
    }
    if (continueButton) Listen(continueButton->onClick, [this] { OnContinueButton(); });
    if (chestButton) Listen(chestButton->onClick, [this] { OnCollectFishButton(); });
}

void UI_WinPanel::OnStart() {
    // A panel with no landed fish has nothing to show or grant: it goes, and the angler fishes on.
    if (!fishingData || !fishingData->fish) {
        Log::Error("The catch panel opened with no landed fish: it closes");
        // Close normally brings the state back to Idle, but this way out doesn't reach it, so the
        // state is set here.
        if (fishingData) fishingData->fishingStateData.SetFishingState(FishingState::Idle);
        Engine::Current().Destroy(GetObject());
        return;
    }
    // Neither task waits for the other, so a slow chest answer does not hold up the rewards.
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
    // The load may end after the panel has gone, so the callback takes the data's pointer and not
    // the panel.
    FishingDataSO* data = fishingData;
    // The fish belongs to the scene; it goes a little after the panel's state is left.
    Assets()
        .Instantiate(model, hand)
        .Then(
            Guard::Always(),
            [data](const Ref<Object>& fish) {
                if (!fish) return;
                Engine::Current().Instantiate([&] { fish->AddComponent<DestroyOnTowReset>().fishingData = data; });
                // The entry animations listen for this and show the panel; without it they wait
                // for their fallback delay.
                UI_WinPanelStartAnimationsGroupManager::OnFishInHands.Raise();
            },
            [](const std::exception& error) { Log::Exception(error); });
}

// Works in a fixed order: the old record and level are read, the rewards computed, the catch
// announced, the rewards granted, and only then the level is read again and the texts are filled.
Task<> UI_WinPanel::InitializeData() {
    // The rewards of one catch are computed and granted once, however often this is called.
    if (initialized) co_return;
    const FishSO* fish = fishingData ? fishingData->fish.Get() : nullptr;
    if (!fish) {
        Log::Error("The catch panel has no landed fish to reward");
        co_return;
    }
    // Set before the first wait, so that a second call made during the waits returns at once. A
    // call that found no fish leaves it unset, and a later one can still do the work.
    initialized = true;
    FishingDataSO& data = *fishingData;
    const PlayerSO& player = *playerData;
    // Read before the catch is announced below, so that a count of 0 and the highest weight speak
    // of the catches before this one.
    const PersonalRecordData personal = GetFishPersonalData(*fish);
    const bool isNewKind = personal.Count == 0;

    // The bonus weight has to be in the data first: the score that is sent and the multiplier of
    // gold and experience are both taken from that data.
    player.UpdateFishWeight(data);
    SendUpdateOnCurrentScore();
    const float multiplier = data.fishWeightData.GetGoldExpMultiplierForPickedFishThreshold();
    Task<int> newKindTask = isNewKind ? player.GetExperienceForNewKindFish(fish, multiplier, &data) : FromResult(0);
    Task<int> expTask = player.GetExperienceForFish(fish, multiplier, &data);
    Task<int> goldTask = player.GetGoldForFish(fish, multiplier, &data);
    Task<int> pointsTask = player.GetRankingPointsForFish(fish);
    // The level must be known before the experience is granted; it is compared with the level read
    // after the grants.
    Task<int> levelTask = player.GetPlayerLevel();
    const int newKind = co_await newKindTask;
    experience = co_await expTask;
    gold = co_await goldTask;
    rankingPoints = co_await pointsTask;
    const int levelBefore = co_await levelTask;

    MockFishCaughtEventRaiser::RaiseFishCaughtEvent(data, rankingPoints);

    newKindExp = isNewKind ? newKind : 0;
    // The grant is one sum, but the panel shows its two parts apart: 40 for the fish and 100 for a
    // new species grant 140, shown as 40 and +100.
    const int total = experience + newKindExp;
    std::vector<Task<>> grants;
    // The player and the amount are passed as arguments and not captured: the lambda is a
    // temporary that is gone after this statement, while a coroutine keeps its arguments in its
    // own frame.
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
    // Stays empty when no level was gained; both button handlers take that as leave for a gameplay
    // ad.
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
    // A weight equal to the old best is no new record.
    const bool isNewRecord = data.fishWeightData.fishWeightKg > personal.HighestWeight;
    SetupFishNewSpeciesRecordPanel(isNewKind, isNewRecord, newKindExp);
    ShowBonusSources();
}

void UI_WinPanel::SetupFishNewSpeciesRecordPanel(bool isNewKind, bool isNewRecord, int newKindExp) {
    if (fishNewSpeciesRecordPanelBg) fishNewSpeciesRecordPanelBg->SetActive(isNewKind || isNewRecord);
    // The parts inside keep their old state here, which doesn't show because the row around them
    // is hidden.
    if (!isNewKind && !isNewRecord) return;
    if (newRecordInfoLayout) newRecordInfoLayout->SetActive(isNewRecord);
    if (newKindInfoLayout) newKindInfoLayout->SetActive(isNewKind);
    if (newKindExpLayout) newKindExpLayout->SetActive(isNewKind);
    if (fishNewKindExp) fishNewKindExp->SetText(fmt::format("+{}", newKindExp));
}

void UI_WinPanel::SendUpdateOnCurrentScore() {
    const DataRef<CompetitionsDataSO>& competitions = fishingData->competitionsData;
    if (competitions && competitions->ActiveCompetition)
        Forget(competitions->ActiveCompetition->SendCompetitionDataToServer(*fishingData));
}

void UI_WinPanel::UpdateFishName() {
    if (!fishName) return;
    std::string name = ui::Translate(fishingData->fish->fishName);
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // bytes of letters beyond ASCII can be where char is signed.
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    fishName->SetText(name);
}

void UI_WinPanel::ShowBonusSources() {
    const FishingEquipmentSO* equipment = playerData->fishingEquipmentSO.Get();
    if (!equipment) return;
    const FishingDataSO& data = *fishingData;
    if (weightBonuses) weightBonuses->Initialize(equipment->GetBonusValueSources(BonusType::Weight, data), false);
    if (goldBonuses) goldBonuses->Initialize(equipment->GetBonusValueSources(BonusType::Gold, data), false);
    // Only the experience row can show the VIP badge; the weight and gold rows are told false.
    if (expBonuses)
        expBonuses->Initialize(equipment->GetBonusValueSources(BonusType::Exp, data), PlayerStatus::IsVip());
}

void UI_WinPanel::SetChestText(const LocalizedText& key, Color color) {
    if (!chestText) return;
    chestText->SetText(ui::Translate(key));
    chestText->color = color;
}

void UI_WinPanel::SetChestBg(Color color) {
    if (chestBg) chestBg->color = color;
}

// Used for a chest that was full from the start and for one that the automatic save has just
// filled. In the second case the button was disabled before, so it has to be enabled again here.
void UI_WinPanel::ShowOpenChestLook() {
    SetChestText(openChestLocalizedString, noAutoChestTextColor);
    SetChestBg(noAutoChestBg);
    if (chestAdRewardGO) chestAdRewardGO->SetActive(false);
    if (chestButton) chestButton->SetInteractable(true);
}

Task<ChestStateData> UI_WinPanel::GetChestStatus(UI_WinPanelChest& winPanelChest) {
    // Held as a reference that is tested after the wait, since the badge may be gone by then. The
    // caller gets the answer in either case.
    const Ref<UI_WinPanelChest> badge = winPanelChest;
    const ChestStateData status = co_await chestOpenManager->GetChestStatus(winPanelChest.GetChestId());
    if (badge) badge->ProcessChestStateData(status);
    co_return status;
}

Task<FishUpdateData> UI_WinPanel::AddFishToChest(UI_WinPanelChest& winPanelChest) {
    const Ref<UI_WinPanelChest> badge = winPanelChest;
    const FishUpdateData reply = co_await chestOpenManager->AddFishToChest(winPanelChest.GetChestId());
    if (badge) badge->ProcessFishUpdateData(reply.chestFishes);
    co_return reply;
}

Task<> UI_WinPanel::OpenChestArea() {
    // The rarity's number is also the chest's id, so it must be set on the badge before the first
    // chest call.
    uI_WinPanelChest->chestFishType = fishingData->fish->type;
    chestStateData = co_await GetChestStatus(*uI_WinPanelChest);
    co_await UpdateOnLicense(chestStateData);
}

Task<> UI_WinPanel::UpdateOnLicense(ChestStateData chestData) {
    if (LicensesManager::instance) licenseData = LicensesManager::instance->license;
    // Tested before the licence: a full chest takes no further fish, even with automatic saving,
    // and only offers to be opened.
    if (chestData.chestState == static_cast<int>(ChestState::ReadyToOpen)) co_return ShowOpenChestLook();
    if (licenseData.autoChest) {
        if (chestAdRewardGO) chestAdRewardGO->SetActive(false);
        SetChestText(autoChestLocalizedString, autoChestTextColor);
        SetChestBg(autoChestBg);
        if (chestButton) chestButton->SetInteractable(false);
        fishUpdateData = co_await AddFishToChest(*uI_WinPanelChest);
        if (fishUpdateData.canOpen) ShowOpenChestLook();
    } else {
        // The mark stays only when the coming save brings an ad.
        if (chestAdRewardGO && !ShouldShowAdOnSaveToChest(Saves().GetInt(SAVED_TO_CHEST_COUNTER_KEY), showAdInterval))
            chestAdRewardGO->SetActive(false);
        SetChestText(noAutoChestLocalizedString, noAutoChestTextColor);
        SetChestBg(noAutoChestBg);
    }
}

void UI_WinPanel::OnContinueButton() {
    if (actionButtonPressed) return;
    actionButtonPressed = true;
    if (newLevel) MockLevelGainedEventRaiser::SetLevel(*newLevel);
    // A gained level has its own announcement, so no gameplay ad is allowed on top of it.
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
    // Subscribed before the ad is shown, so that its closing can't be missed. The callback holds
    // only the chest's id, not the panel.
    pendingSaveAfterAd =
        Ads().interstitial.OnHidden.Subscribe([chestId](const std::string& adUnitId, const AdInfo& adInfo) {
            OnInterstitialAdHidden(chestId, adUnitId, adInfo);
        });
    Ads().interstitial.Show(AdsSettings::GetInterstitialAdId());
}

void UI_WinPanel::OnInterstitialAdHidden(int chestId, const std::string&, const AdInfo&) {
    // Dropped first: if it stayed, the closing of a later interstitial would add this fish again.
    // The id is this function's own copy and outlives the subscription.
    pendingSaveAfterAd = {};
    // Calls the backend directly, because the panel and a chest manager of its own may be gone.
    Forget([](int id) -> Task<> { co_await ChestCloudManager::CallAddFishEndpoint(id); }(chestId));
}

Task<> UI_WinPanel::CollectFish() {
    // The fish goes to its chest before anything touches the panel, so that it is saved even if the panel has gone.
    const int chestId = static_cast<int>(fishingData->fish->type);
    bool canShowGameplayAd = true;
    const bool alreadyFull =
        fishUpdateData.canOpen || chestStateData.chestState == static_cast<int>(ChestState::ReadyToOpen);
    if (!licenseData.autoChest && !alreadyFull) {
        // The count is stored before the save is tried. With an interval of 2, a stored 0 becomes
        // 1 and the fish is saved at once; the next press makes it 2, and the ad comes first.
        const int counter = Saves().GetInt(SAVED_TO_CHEST_COUNTER_KEY) + 1;
        Saves().SetInt(SAVED_TO_CHEST_COUNTER_KEY, counter);
        if (counter % showAdInterval != 0) {
            fishUpdateData = co_await chestOpenManager->AddFishToChest(chestId);
        } else {
            // This save is the one meant to bring an ad, so the close adds no second one, even
            // when no ad was ready and the fish is saved directly.
            canShowGameplayAd = false;
            if (AdsSettings::InterstitialReady()) {
                SaveAfterAd(chestId);
            } else {
                fishUpdateData = co_await chestOpenManager->AddFishToChest(chestId);
            }
        }
    }
    // Waits until the player has closed the popup; the level's announcement and the panel's
    // closing come after it.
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
    // With an interval of 10, ten closes raise the count from 0 to 10 and the eleventh may show
    // the ad. If an ad is not allowed or not ready then, the count stays at 10 and the next close
    // tries again.
    if (counter < gameplayAdInterval) return Saves().SetInt(FISH_CAUGHT_ADS_KEY, counter + 1);
    if (!canShowAd || !AdsSettings::InterstitialReady()) return;
    Ads().interstitial.Show(AdsSettings::GetInterstitialAdId());
    Saves().SetInt(FISH_CAUGHT_ADS_KEY, 0);
}

void UI_WinPanel::Close(float delay, bool canShowAd) {
    fishingData->fishingStateData.SetFishingState(FishingState::Idle);
    if (uI_WinPanelStartAnimationsGroupManager) uI_WinPanelStartAnimationsGroupManager->TurnOff(false);
    // The object lives on for the delay, so the ad step below still works on a living panel.
    Engine::Current().Destroy(GetObject(), delay);
    UpdateKeyAndShowGameplayAds(canShowAd);
}

}  // namespace sw
