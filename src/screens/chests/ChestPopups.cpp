/*
 * Drives the chest popups: the wait while a chest opens, the list of what it gave, and the offer
 * to speed up or skip the wait. Each is opened by a static function that makes the template, finds
 * the popup's component in it, hands it its data and answers false when there is no such popup.
 * Filling in goes on in tasks of its own, so a popup can be on screen before its rows or prices
 * are. Closing runs through OnBackAction, which the back key, the buttons and the popups' own
 * steps share.
 */
#include "screens/chests/ChestPopups.h"

#include <cmath>

#include <fmt/format.h>

#include "boot/GameInitializator.h"
#include "common/Log.h"
#include "core/data/ChestsDataSO.h"
#include "core/data/EquipmentParts.h"
#include "core/data/GameFishingEquipmentSO.h"
#include "economy/PlayerBalancesManager.h"
#include "economy/PlayerInventoryManager.h"
#include "platform/ads/AdMediation.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/Object.h"
#include "screens/chests/UI_Chests.h"
#include "screens/shop/ShopWidgets.h"
#include "ui/framework/ShowHide.h"
#include "ui/framework/Widgets.h"

namespace sw {
namespace {

// Makes a popup's template, or none when it cannot be made.
Task<Ref<Object>> MakePopup(const char* key) {
    co_return co_await AssetCatalog::Current().TryInstantiate(AssetReference{key});
}

template <class Popup>
Popup* FindPopup(const Ref<Object>& made) {
    // Null when the template could not be made or holds no such component; the openers treat both
    // alike.
    return made ? made->GetComponentInChildren<Popup>() : nullptr;
}

void Hide(const Ref<UI_DefaultAnimations>& animations) {
    PlayClick();
    if (animations) animations->OnBackAction();
}

// Gives a pointer into the balances' dictionary, which the caller does not own. It is null when
// there is no balances manager, no such id or only an empty entry, so a caller that has tested it
// can read the currency straight away.
const DataRef<CurrencySO>* FindCurrency(const std::string& currencyId) {
    const PlayerBalancesManager* balances = PlayerBalancesManager::instance();
    const DataRef<CurrencySO>* currency = balances ? balances->balancesCurrencyDictionary.Find(currencyId) : nullptr;
    return currency && *currency ? currency : nullptr;
}

// The back key closes the popups that the player may close.
void Register(IBackAction& popup) {
    if (BackManager* back = BackManager::instance()) back->RegisterObject(popup);
}

void Unregister(IBackAction& popup) {
    if (Engine::Current().IsQuitting()) return;
    if (BackManager* back = BackManager::instance()) back->UnregisterObject(popup);
}

}  // namespace

// --- The wait while a chest opens ---

Task<bool> UI_ChestOpeningPopup::OpenChestOpeningPopup(int chestId, Task<OpenChestRewards> openResponse) {
    const Ref<Object> made = co_await MakePopup(kTemplate);
    UI_ChestOpeningPopup* popup = FindPopup<UI_ChestOpeningPopup>(made);
    if (!popup) co_return false;
    popup->handle = made;
    popup->chestId = chestId;
    // The request was made by the caller; the popup only keeps its task to see when it is done.
    popup->openResponse = std::move(openResponse);
    popup->SetChestData();
    // Completes only when the wait is over and the popup is told to close, so a caller can show
    // the rewards after it.
    co_return co_await popup->CloseWatch();
}

void UI_ChestOpeningPopup::SetChestData() {
    if (!chestsDataSO) return;
    const auto type = static_cast<FishType>(chestId);
    if (chestClosedImage) chestClosedImage->SetSprite(chestsDataSO->GetChestSprite(type, ChestState::Opening));
    // Both pictures are set at the start, so that CloseWatch only has to switch from one object to
    // the other.
    if (chestOpenedImage) chestOpenedImage->SetSprite(chestsDataSO->GetChestSprite(type, ChestState::ReadyToOpen));
    if (chestName) chestName->SetText(chestsDataSO->GetChestName(type));
}

void UI_ChestOpeningPopup::OnBackAction() { Hide(defaultAnimations); }

Task<bool> UI_ChestOpeningPopup::CloseWatch() {
    // The shortest time comes first, then the answer is looked for every tenth of a second. With a
    // delay of 2 seconds, an answer after half a second still closes the popup at 2, and one after
    // 5 closes it within about a tenth of its coming. The answer itself is not read here.
    co_await WaitSeconds(minCloseDelay);
    while (!openResponse.Done()) co_await WaitRealSeconds(0.1);
    // The lid comes off as the popup goes.
    if (chestClosedImage) chestClosedImage->GetObject().SetActive(false);
    if (chestOpenedImage) chestOpenedImage->GetObject().SetActive(true);
    OnBackAction();
    co_return true;
}

// --- Reward rows ---

void UI_RewardPanel::Initialize(int rewardQuantity, Sprite rewardSprite) {
    if (rewardQuantityText) rewardQuantityText->SetText(fmt::to_string(rewardQuantity));
    if (rewardImage) rewardImage->SetSprite(std::move(rewardSprite));
    // Comes after the text and picture are set, because the width is measured from them.
    StartRoutine(FitWidth());
}

Routine UI_RewardPanel::FitWidth() {
    // The new text has to go through a layout pass before the sizes below mean anything.
    co_await EndOfFrame();
    if (!textPanelRect) co_return;
    const auto setWidth = [](RectTransform& rect, float width) {
        rect.SetSizeDelta({width, rect.GetSizeDelta().y});
        // A layout group above sizes its children by their preferred width, so that is set along
        // with the rectangle's own.
        if (auto* layout = rect.GetObject().GetComponent<LayoutElement>()) layout->preferredSize.x = width;
    };
    float width = 0;
    int children = 0;
    for (const auto& child : textPanelRect->GetObject().GetChildren()) {
        // A hidden child adds neither width nor spacing.
        if (!child->ActiveSelf()) continue;
        // A text is as wide as it asks to be: the width the row gave it may have wrapped it.
        if (const auto* text = child->GetComponent<Text>()) {
            width += text->GetPreferredSize().x;
        } else if (const auto* rect = child->GetComponent<RectTransform>()) {
            width += rect->GetSize().x;
        }
        ++children;
    }
    const auto* row = textPanelRect->GetObject().GetComponent<LinearLayout>();
    // Spacing lies only between children: widths of 40 and 60 with a spacing of 8 make 108. A
    // margin of 10 then gives the text panel 118, and a parent margin of 20 gives the whole row
    // 138.
    if (row && children > 1) width += row->spacing * static_cast<float>(children - 1);
    width += textPanelWidthMargin;
    setWidth(*textPanelRect, width);
    auto& own = RequireComponent<RectTransform>();
    setWidth(own, width + parentWidthMargin);
    if (Object* parent = GetObject().GetParent()) {
        // The parent has placed its rows by the old width, so it is laid out again.
        if (auto* parentRect = parent->GetComponent<RectTransform>())
            LayoutRebuilderInvoker::InvokeLayoutRebuild(*parentRect);
    }
}

void UI_RewardPanelPowerable::Initialize(int rewardQuantity, Sprite rewardSprite, ItemPower itemPower) {
    UI_RewardPanel::Initialize(rewardQuantity, std::move(rewardSprite));
    if (powerPanel) powerPanel->Initialize(itemPower);
}

// --- What a chest gave ---

Task<bool> UI_ChestRewardPopup::OpenChestRewardPopup(int chestId, OpenChestRewards chestRewards) {
    const Ref<Object> made = co_await MakePopup(kTemplate);
    UI_ChestRewardPopup* popup = FindPopup<UI_ChestRewardPopup>(made);
    if (!popup) co_return false;
    popup->handle = made;
    popup->chestId = chestId;
    popup->SetChestData();
    // The rows come one after another while the popup is already open; unlike the waiting popup,
    // this one does not hold its caller until it closes.
    Forget(popup->ProcessRewards(std::move(chestRewards)));
    co_return true;
}

void UI_ChestRewardPopup::SetChestData() {
    if (!chestsDataSO) return;
    const auto type = static_cast<FishType>(chestId);
    if (chestImage) chestImage->SetSprite(chestsDataSO->GetChestSprite(type, ChestState::ReadyToOpen));
    if (chestName) chestName->SetText(chestsDataSO->GetChestName(type));
}

void UI_ChestRewardPopup::OnBackAction() { Hide(defaultAnimations); }

Task<AssetHandle> UI_ChestRewardPopup::LoadRow(AssetReference key) {
    return AssetCatalog::Current().Load(std::move(key));
}

Task<> UI_ChestRewardPopup::ProcessRewards(OpenChestRewards rewards) {
    // Both loads are asked for before either is awaited.
    const Task<AssetHandle> plain = LoadRow(rewardPanelAsset);
    const Task<AssetHandle> powerable = LoadRow(rewardPowerablePanelAsset);
    AssetHandle plainRow = co_await plain;
    AssetHandle powerableRow = co_await powerable;
    // The popup may have been destroyed during the loads. Its OnDestroy has then already run with
    // empty handles, so the two loads must be released here or they would stay in memory.
    if (IsDestroyed()) {
        AssetCatalog::Current().Release(plainRow);
        AssetCatalog::Current().Release(powerableRow);
        co_return;
    }
    // From here on the popup owns both loads, and OnDestroy releases them.
    rewardHandle = plainRow;
    rewardPowerableHandle = powerableRow;
    // Ids and quantities come as two lists matched by position. Taking the shorter length keeps
    // both indexes in range: three ids with two quantities give at most two rows.
    const std::size_t currencies = std::min(rewards.currencyId.size(), rewards.currencyQuantity.size());
    for (std::size_t i = 0; i < currencies; ++i) {
        const int quantity = rewards.currencyQuantity[i];
        // An amount of 0 gets no row, and neither does a currency that the game does not know.
        if (quantity == 0) continue;
        const DataRef<CurrencySO>* currency = FindCurrency(rewards.currencyId[i]);
        if (!currency) continue;
        const Ref<Object> row = co_await AssetCatalog::Current().Instantiate(rewardHandle, &rewardsPanel->GetObject());
        if (auto* panel = row ? row->GetComponent<UI_RewardPanel>() : nullptr)
            panel->Initialize(quantity, (*currency)->icon);
    }
    const std::size_t items = std::min(rewards.inventoryCloudItemId.size(), rewards.inventoryCloudItemQuantity.size());
    for (std::size_t i = 0; i < items; ++i) {
        const auto* part = gameFishingEquipmentSO
                               ? gameFishingEquipmentSO->GetInventoryItem<FishingEquipmentCountablePartSO>(
                                     rewards.inventoryCloudItemId[i])
                               : nullptr;
        if (!part) {
            // The backend grants catalog items only; one this build does not know has nothing to show.
            Log::Warning("The chest reward {} is not a bait or lure of the catalog", rewards.inventoryCloudItemId[i]);
            continue;
        }
        const Ref<Object> row =
            co_await AssetCatalog::Current().Instantiate(rewardPowerableHandle, &rewardsPanel->GetObject());
        if (auto* panel = row ? row->GetComponent<UI_RewardPanelPowerable>() : nullptr)
            panel->Initialize(rewards.inventoryCloudItemQuantity[i], part->menuEquipmentPartIcon, part->itemPower);
        // Not awaited, so that the next rows need not wait for the counts.
        Forget(UpdateEquipmentState(part));
    }
}

Task<> UI_ChestRewardPopup::UpdateEquipmentState(const FishingEquipmentPartSO* item) {
    // Each kind's counts are read again once, after its first row.
    if (!luresUpdated && item->partType == PartType::Lure) {
        // Set before the wait: the next lure's row may come while the counts are still being read
        // and must not start a second reading. Three lures and a bait thus read the lures once and
        // the baits once.
        luresUpdated = true;
        co_await PlayerInventoryManager::instance()->InitializeLures();
    } else if (!baitsUpdated && item->partType == PartType::Bait) {
        baitsUpdated = true;
        co_await PlayerInventoryManager::instance()->InitializeBaits();
    }
}

void UI_ChestRewardPopup::OnCreate() { Register(*this); }

void UI_ChestRewardPopup::OnDestroy() {
    Unregister(*this);
    if (!AssetCatalog::Exists()) return;
    // A handle is still empty when the popup goes before its loads have ended; ProcessRewards
    // releases them in that case.
    if (rewardHandle.IsValid()) AssetCatalog::Current().Release(rewardHandle);
    if (rewardPowerableHandle.IsValid()) AssetCatalog::Current().Release(rewardPowerableHandle);
}

// --- Speed up or skip ---

Task<bool> UI_ChestSkipOpening::OpenChestSkipOpening(Ref<UI_SingleChest> uI_SingleChest, Ref<UI_Chests> uI_Chests) {
    const Ref<Object> made = co_await MakePopup(kTemplate);
    UI_ChestSkipOpening* popup = FindPopup<UI_ChestSkipOpening>(made);
    if (!popup) co_return false;
    popup->handle = made;
    // The chest and its page must be set before the prices are asked for and the two action
    // buttons are wired, since all of these use them. That is why those buttons are wired here,
    // while the close button, which needs neither, is wired in OnCreate.
    popup->singleChest = std::move(uI_SingleChest);
    popup->uI_Chests = std::move(uI_Chests);
    Forget(popup->SetSkipData());
    if (popup->speedUpAdRewardButton)
        popup->Listen(popup->speedUpAdRewardButton->onClick, [popup] { popup->OnSpeedUpButton(); });
    if (popup->skipForCurrencyButton)
        popup->Listen(popup->skipForCurrencyButton->onClick, [popup] { Forget(popup->OnSkipForCurrencyButton()); });
    co_return true;
}

void UI_ChestSkipOpening::OnCreate() {
    Register(*this);
    if (closeButton) Listen(closeButton->onClick, [this] { OnBackAction(); });
    // Loaded ahead, so that the popup about missing money can come at once when a payment is
    // refused.
    Forget(LoadForLater(*this, notEnoughMoneyAsset, notEnoughMoneyHandle));
}

void UI_ChestSkipOpening::OnDestroy() {
    // An ad that ends after the popup has gone speeds up nothing.
    DetachFromAds();
    Unregister(*this);
    if (notEnoughMoneyHandle.IsValid() && AssetCatalog::Exists()) AssetCatalog::Current().Release(notEnoughMoneyHandle);
}

Task<> UI_ChestSkipOpening::SetSkipData() {
    // The texts keep what the template holds until this answer is in.
    const ChestSkipOptionsData data = co_await uI_Chests->GetSkipData(singleChest);
    SetSpeedUp(data.chestSpeedupVal);
    SetSkip(data.skipCurrency, data.skipCurrencyAmount);
}

// Picks the largest fitting unit: 45,900 ms give "45 s", with the fraction cut off, 90,000 give
// "1.5 min" and 7,200,000 give "2 h". Exactly 60 seconds already count as a minute, and 60 minutes
// as an hour.
std::string UI_ChestSkipOpening::SpeedUpText(std::int64_t speedUpMilliseconds) {
    const double seconds = static_cast<double>(speedUpMilliseconds) / 1000;
    // At most one decimal, and none when it is zero.
    const auto oneDecimal = [](double value) {
        // Rounded before it is formatted, so that a half goes up: 75 seconds are 1.25 minutes and
        // show as 1.3, where formatting alone would give 1.2.
        std::string text = fmt::format("{:.1f}", std::round(value * 10) / 10);
        if (text.ends_with(".0")) text.resize(text.size() - 2);
        return text;
    };
    if (seconds < 60) return fmt::format("{} s", static_cast<std::int64_t>(seconds));
    if (seconds / 60 < 60) return oneDecimal(seconds / 60) + " min";
    return oneDecimal(seconds / 3600) + " h";
}

void UI_ChestSkipOpening::SetSpeedUp(std::int64_t speedUpMilliseconds) {
    if (speedUpValue) speedUpValue->SetText(SpeedUpText(speedUpMilliseconds));
}

void UI_ChestSkipOpening::SetSkip(const std::string& currencyId, int currencyAmount) {
    const DataRef<CurrencySO>* currency = FindCurrency(currencyId);
    // An unknown currency leaves the template's icon and price as they are.
    if (!currency) return;
    if (skipPriceCurrencyIcon) skipPriceCurrencyIcon->SetSprite((*currency)->icon);
    if (skipPriceCurrencyValue) skipPriceCurrencyValue->SetText(fmt::format("<b>{}</b>x", currencyAmount));
}

void UI_ChestSkipOpening::OnSpeedUpButton() {
    if (!AdMediation::Running() || !Ads().rewarded.IsReady(AdsSettings::GetRewardedAdId())) {
        Log::Error("Failed chest speedup ad init");
        return;
    }
    // Drops what an earlier press has subscribed, so that one watched ad cannot speed up the chest
    // twice.
    DetachFromAds();
    // Both subscriptions stand before the ad is shown, and the guard ties them to this popup,
    // whose pointer they hold.
    rewardReceived = Ads().rewarded.OnReceivedReward.Subscribe(
        GetGuard(),
        [this](const std::string& adUnitId, const AdReward&, const AdInfo&) { OnRewardedAdWatched(adUnitId); });
    // An ad closed without its reward leaves nothing behind to claim the next one.
    adHidden =
        Ads().rewarded.OnHidden.Subscribe(GetGuard(), [this](const std::string&, const AdInfo&) { DetachFromAds(); });
    Ads().rewarded.Show(AdsSettings::GetRewardedAdId());
}

void UI_ChestSkipOpening::OnRewardedAdWatched(const std::string&) {
    // Done first, so that a repeated reward event finds no listener.
    DetachFromAds();
    Forget(uI_Chests->ChestsSpeedUpOpen(singleChest));
    LockActions();
    OnBackAction();
}

Task<> UI_ChestSkipOpening::OnSkipForCurrencyButton() {
    // Locked before the wait, so that a second press can't start another payment. Nothing unlocks
    // the buttons again, because the popup closes whether the payment went through or not.
    LockActions();
    const bool paid = co_await uI_Chests->TryChestScalesOpenStatus(singleChest);
    if (!paid) ShowNotEnoughMoneyPopup();
    OnBackAction();
}

void UI_ChestSkipOpening::ShowNotEnoughMoneyPopup() {
    // Made on a load of its own: an instance of this popup's load would go with this popup, which closes now.
    if (notEnoughMoneyHandle.IsValid()) Forget(AssetCatalog::Current().Instantiate(notEnoughMoneyAsset));
}

void UI_ChestSkipOpening::OnBackAction() { Hide(defaultAnimations); }

// The two subscriptions belong to one showing of an ad, so they are dropped together.
void UI_ChestSkipOpening::DetachFromAds() {
    rewardReceived.Reset();
    adHidden.Reset();
}

// Blocks the two paid ways only; the close button stays usable.
void UI_ChestSkipOpening::LockActions() {
    if (speedUpAdRewardButton) speedUpAdRewardButton->SetInteractable(false);
    if (skipForCurrencyButton) skipForCurrencyButton->SetInteractable(false);
}

}  // namespace sw
