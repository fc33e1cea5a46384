/*
 * Shows licence terms taken from the remote configuration and runs the purchase behind them.
 * ShowLicense joins a popup that is already up or makes one, with a static counter that holds back
 * other requests while a popup is being made. OnStart hands the terms and their known flags to the
 * two views, which choose their texts and icons from them. A purchase waits for the licence
 * manager, judges the outcome by the expiry time that comes back, and ends in a logged error, the
 * money popup or the callbacks gathered from callers.
 */
#include "screens/licence/UI_License.h"

#include "core/data/EquipmentEconomy.h"
#include "core/data/GameFishingEquipmentSO.h"
#include "economy/PlayerBalancesManager.h"
#include "economy/licences/LicensesManager.h"
#include "platform/async/Scheduler.h"
#include "platform/audio/AudioSystem.h"
#include "platform/cloud/CloudServices.h"
#include "platform/ui/Kit.h"
#include "services/AnalyticsController.h"
#include "services/RemoteConfigManager.h"
#include "ui/framework/ShowHide.h"
#include "ui/framework/Widgets.h"

namespace sw {

int UI_LicenseView::Minutes(std::int32_t seconds) {
    // Adding 59 before the division rounds up: 60 seconds give 1, 61 give 2 and 0 stays 0. The sum
    // is made in 64 bits because a duration near the 32-bit limit would overflow.
    return static_cast<int>((static_cast<std::int64_t>(seconds) + 59) / 60);
}

// The known flags are not parameters: they must be set on the view before this call, since the
// time and price setters read them.
void UI_LicenseView::Initialize(LicenseData standardTerms, LicenseData vipTerms, bool isVip) {
    standard = std::move(standardTerms);
    vip = std::move(vipTerms);
    SetTimeValues(isVip);
    SetPriceValues(isVip);
    SetVipData(isVip);
}

std::string UI_LicenseView::MinutesText(const LicenseData& terms, bool known) {
    return known ? fmt::to_string(Minutes(terms.durationTimeSec)) : "-";
}

void UI_LicenseView::SetTimeValues(bool isVip) {
    if (isVip) {
        timeValueText->SetText(fmt::format("<gradient={}>{}</gradient>", timeGradient, MinutesText(vip, vipKnown)));
    } else {
        timeValueText->SetText(MinutesText(standard, standardKnown));
        if (vipAdditionalValueText) {
            // The VIP line shows the gain over the standard time, not the full VIP time: 5400
            // against 3600 seconds leaves 1800, shown as 30. A shorter VIP time counts as no gain,
            // and the difference needs both terms to be known.
            const LicenseData extra{.durationTimeSec = std::max(vip.durationTimeSec - standard.durationTimeSec, 0)};
            vipAdditionalValueText->SetText(MinutesText(extra, standardKnown && vipKnown));
        }
    }
}

void UI_LicenseView::SetPriceValues(bool isVip) {
    const auto price = [this](const LicenseData& terms, bool known, Image* icon, Text* text, Object* free) {
        known ? SetLicensePriceData(terms, icon, text, free) : SetUnknownPriceData(icon, text, free);
    };
    if (isVip) {
        // A VIP player has one price to see, so the VIP terms go into the standard slots and the
        // VIP slots are left untouched.
        price(vip, vipKnown, standardPriceCurrencyIcon.Get(), standardPriceText.Get(), standardPriceFreeText.Get());
        return;
    }
    price(standard, standardKnown, standardPriceCurrencyIcon.Get(), standardPriceText.Get(),
          standardPriceFreeText.Get());
    price(vip, vipKnown, vipPriceCurrencyIcon.Get(), vipPriceText.Get(), vipPriceFreeText.Get());
}

void UI_LicenseView::SetLicensePriceData(const LicenseData& license, Image* currencyIcon, Text* priceText,
                                         Object* freeText) {
    const PlayerBalancesManager* balances = PlayerBalancesManager::instance();
    // The currency is looked up only when balances exist and the terms name one; otherwise the
    // pointer stays null and the free branch below takes over.
    const DataRef<CurrencySO>* currency = balances && !license.currencyPrice.empty()
                                              ? balances->balancesCurrencyDictionary.Find(license.currencyPrice)
                                              : nullptr;
    if (!priceText || !currencyIcon || !currency || !*currency || license.currencyAmount <= 0) {
        SetFreeLicenseData(currencyIcon, priceText, freeText);
        return;
    }
    priceText->SetText(fmt::to_string(license.currencyAmount));
    currencyIcon->SetSprite((*currency)->icon);
    priceText->GetObject().SetActive(true);
    currencyIcon->GetObject().SetActive(true);
    // The free label is switched off explicitly because an earlier call may have turned it on.
    if (freeText) freeText->SetActive(false);
}

void UI_LicenseView::SetFreeLicenseData(Image* currencyIcon, Text* priceText, Object* freeText) {
    // Amount and icon are hidden as a pair, so if either is absent the other is left as it is.
    if (priceText && currencyIcon) {
        priceText->GetObject().SetActive(false);
        currencyIcon->GetObject().SetActive(false);
    }
    if (freeText) freeText->SetActive(true);
}

void UI_LicenseView::SetUnknownPriceData(Image* currencyIcon, Text* priceText, Object* freeText) {
    // Neither a price nor free: the offer's button says only what it does.
    if (currencyIcon) currencyIcon->GetObject().SetActive(false);
    if (priceText) priceText->GetObject().SetActive(false);
    if (freeText) freeText->SetActive(false);
}

void UI_LicenseView::SetVipData(bool isVip) {
    for (const Ref<Object>& object : vipOffObjects) {
        if (object) object->SetActive(!isVip);
    }
    for (const Ref<Object>& object : vipOnObjects) {
        if (object) object->SetActive(isVip);
    }
}

UI_License* UI_License::FindOpen() {
    for (UI_License* popup : Engine::Current().FindObjectsOfType<UI_License>()) {
        // A popup that is being destroyed or is no longer shown does not count, so a request
        // arriving then gets a new one.
        if (!popup->IsDestroyed() && popup->defaultAnimations && popup->defaultAnimations->IsShown) return popup;
    }
    return nullptr;
}

void UI_License::Apply(std::function<void()> onBought, bool showCloseButton, bool closeAfterBuying,
                       bool shownOnExpired) {
    // Callbacks add up, so everyone who asked is told of the purchase. The close button, the
    // closing rule and the text follow the latest request instead.
    if (onBought) onLicenseBought.push_back(std::move(onBought));
    closeOnBought = closeAfterBuying;
    if (closeButton) closeButton->SetActive(showCloseButton);
    licenseInfoText->SetText(ui::Translate(shownOnExpired ? licenseExpiredLocalizedString : buyLicenseLocalizedString));
}

Task<bool> UI_License::ShowLicense(std::function<void()> onLicenseBought, bool showCloseButton, bool closeOnBought,
                                   bool shownOnExpired) {
    // A second popup would stack over the first: a popup without a close button could then never all be closed.
    if (opening > 0) co_await WaitUntil([] { return opening == 0; });
    // Looked up after the wait, so a request that was held back finds the popup made in the
    // meantime and joins it.
    if (UI_License* open = FindOpen()) {
        open->askedAgain = true;
        open->Apply(std::move(onLicenseBought), showCloseButton, closeOnBought, shownOnExpired);
        co_return true;
    }
    Ref<Object> made;
    // Raised before the await and lowered on the normal path and after the caught error alike; a
    // count left above 0 would keep later requests waiting.
    ++opening;
    try {
        made = co_await AssetCatalog::Current().TryInstantiate(TemplateKey);
    } catch (const EmptyRefError&) {
        // Dropped before it was made, as when the game starts again: no popup, and the count goes down still.
    }
    --opening;
    UI_License* found = made ? made->GetComponent<UI_License>() : nullptr;
    // False tells the caller that no popup came up; its callback was not stored and will not run.
    if (!found) co_return false;
    UI_License& popup = *found;
    popup.handle = made;
    popup.Apply(std::move(onLicenseBought), showCloseButton, closeOnBought, shownOnExpired);
    co_return true;
}

void UI_License::OnCreate() {
    defaultAnimations = Ref<UI_DefaultAnimations>(GetComponent<UI_DefaultAnimations>());
    // Loaded ahead, so the money popup can be made at once when a purchase is refused.
    Forget(LoadNotEnoughMoney());
}

Task<> UI_License::LoadNotEnoughMoney() { return LoadForLater(*this, notEnoughMoneyAsset, notEnoughMoneyHandle); }

void UI_License::OnStart() {
    const RemoteConfigManager* config = RemoteConfigManager::instance.Get();
    // Terms are known when the last fetch read them and the configuration holds them.
    const auto known = [config](const char* key) {
        // All three must hold: settings that contain the entry, cloud services that exist, and a
        // fetched configuration with the key. Without a configuration manager all terms count as
        // unknown.
        return config && config->settings.licenses.contains(key) && CloudServices::Exists() &&
               Cloud().remoteConfig.HasKey(key);
    };
    if (config) {
        standardLicense = config->GetLicenseData(RemoteConfigManager::LICENSE_STANDARD);
        standardVipLicense = config->GetLicenseData(RemoteConfigManager::LICENSE_STANDARD_VIP);
        premiumLicense = config->GetLicenseData(RemoteConfigManager::LICENSE_PREMIUM);
        premiumVipLicense = config->GetLicenseData(RemoteConfigManager::LICENSE_PREMIUM_VIP);
    }
    const bool vip = PlayerStatus::IsVip();
    // The flags go in before Initialize, which draws at once; set later, they would leave prices
    // on screen for terms that were never fetched.
    standardLicenseView->standardKnown = known(RemoteConfigManager::LICENSE_STANDARD);
    standardLicenseView->vipKnown = known(RemoteConfigManager::LICENSE_STANDARD_VIP);
    premiumLicenseView->standardKnown = known(RemoteConfigManager::LICENSE_PREMIUM);
    premiumLicenseView->vipKnown = known(RemoteConfigManager::LICENSE_PREMIUM_VIP);
    standardLicenseView->Initialize(standardLicense, standardVipLicense, vip);
    premiumLicenseView->Initialize(premiumLicense, premiumVipLicense, vip);
}

void UI_License::OnDestroy() {
    // The catalog may already be gone at shutdown, so it is checked before the handle is released.
    if (notEnoughMoneyHandle.IsValid() && AssetCatalog::Exists()) AssetCatalog::Current().Release(notEnoughMoneyHandle);
}

Task<> UI_License::BuyLicense(Ref<UI_LicenseView> licenseView) {
    PlayClick();
    co_await BuyLicenseInternal(std::move(licenseView));
}

Task<> UI_License::BuyLicenseInternal(Ref<UI_LicenseView> licenseView) {
    // The code after the await still uses members, so the popup has to outlast the purchase even
    // if it is closed meanwhile.
    const auto keep = KeepAlive();
    const LicenseType type = licenseView->licenseType;
    // Read once before the await, so the analytics event reports the same VIP status the purchase
    // was made with.
    const bool vip = PlayerStatus::IsVip();
    // Cleared right before the request, so that only a ShowLicense call made while it runs can set
    // it.
    askedAgain = false;
    const LicenseUniversalStateData state = co_await LicensesManager::instance->AddLicenseUniversal(type, vip);
    // No time left on the returned licence means the purchase did not go through. A connection
    // error leaves the popup open for another try; other refusals are treated as a lack of money.
    if (LicenseTimes::GetSecondsToLicenseEnd(state.expireTime) <= 0) {
        if (state.connectionError) {
            Log::Error("Error connecting to server");
            co_return;
        }
        ShowNotEnoughMoneyPopup();
        // The refusal's licence change asked for this popup again, as a new one would have stayed.
        if (defaultAnimations && !askedAgain) defaultAnimations->OnBackAction();
        co_return;
    }
    AnalyticsController::OnLicenseBought(type == LicenseType::PREMIUM ? "PREMIUM" : "STANDARD", vip);
    Forget(PlayerBalancesManager::instance()->RefreshBalances());
    for (const auto& callback : onLicenseBought) callback();
    // Runs after the callbacks, and only if the latest request asked for closing; otherwise the
    // popup stays up for further purchases.
    if (closeOnBought && defaultAnimations) defaultAnimations->OnBackAction();
}

void UI_License::ShowNotEnoughMoneyPopup() {
    // Made on a load of its own: an instance of this popup's load would go with this popup, which closes now.
    if (notEnoughMoneyHandle.IsValid()) Forget(AssetCatalog::Current().Instantiate(notEnoughMoneyAsset));
}

void UI_LicensePanel::Initialize(LicenseType licenseType) {
    switch (licenseType) {
        case LicenseType::PREMIUM:
            licenseTypeText->SetText(
                fmt::format("<gradient={}>{}</gradient>", premiumColorGradient, ui::Translate(premiumLicenseString)));
            // Both branches set the colour as well as the text, so a badge can switch kinds
            // without keeping the colour of the previous one. Other kinds leave it unchanged.
            licenseTypeText->color = kWhite;
            break;
        case LicenseType::STANDARD:
            licenseTypeText->SetText(ui::Translate(standardLicenseString));
            licenseTypeText->color = standardLicenseColor;
            break;
        default: break;
    }
}

}  // namespace sw
