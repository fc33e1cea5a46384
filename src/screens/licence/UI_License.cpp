#include "screens/licence/UI_License.h"

#include "core/data/EquipmentEconomy.h"
#include "core/data/GameFishingEquipmentSO.h"
#include "economy/PlayerBalancesManager.h"
#include "economy/licences/LicensesManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/ui/Kit.h"
#include "services/AnalyticsController.h"
#include "services/RemoteConfigManager.h"
#include "ui/framework/ShowHide.h"

namespace sw {

int UI_LicenseView::Minutes(std::int32_t seconds) {
    return static_cast<int>((static_cast<std::int64_t>(seconds) + 59) / 60);
}

void UI_LicenseView::Initialize(LicenseData standardTerms, LicenseData vipTerms, bool isVip) {
    standard = std::move(standardTerms);
    vip = std::move(vipTerms);
    SetTimeValues(isVip);
    SetPriceValues(isVip);
    SetVipData(isVip);
}

void UI_LicenseView::SetTimeValues(bool isVip) {
    if (isVip) {
        timeValueText->SetText(fmt::format("<gradient={}>{}</gradient>", timeGradient, Minutes(vip.durationTimeSec)));
    } else {
        timeValueText->SetText(fmt::to_string(Minutes(standard.durationTimeSec)));
        if (vipAdditionalValueText) {
            vipAdditionalValueText->SetText(
                fmt::to_string(Minutes(std::max(vip.durationTimeSec - standard.durationTimeSec, 0))));
        }
    }
}

void UI_LicenseView::SetPriceValues(bool isVip) {
    if (isVip) {
        SetLicensePriceData(vip, standardPriceCurrencyIcon.Get(), standardPriceText.Get(), standardPriceFreeText.Get());
        return;
    }
    SetLicensePriceData(standard, standardPriceCurrencyIcon.Get(), standardPriceText.Get(),
                        standardPriceFreeText.Get());
    SetLicensePriceData(vip, vipPriceCurrencyIcon.Get(), vipPriceText.Get(), vipPriceFreeText.Get());
}

void UI_LicenseView::SetLicensePriceData(const LicenseData& license, Image* currencyIcon, Text* priceText,
                                         Object* freeText) {
    const PlayerBalancesManager* balances = PlayerBalancesManager::instance();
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
    if (freeText) freeText->SetActive(false);
}

void UI_LicenseView::SetFreeLicenseData(Image* currencyIcon, Text* priceText, Object* freeText) {
    if (priceText && currencyIcon) {
        priceText->GetObject().SetActive(false);
        currencyIcon->GetObject().SetActive(false);
    }
    if (freeText) freeText->SetActive(true);
}

void UI_LicenseView::SetVipData(bool isVip) {
    for (const Ref<Object>& object : vipOffObjects) {
        if (object) object->SetActive(!isVip);
    }
    for (const Ref<Object>& object : vipOnObjects) {
        if (object) object->SetActive(isVip);
    }
}

Task<bool> UI_License::ShowLicense(std::function<void()> onLicenseBought, bool showCloseButton, bool closeOnBought,
                                   bool shownOnExpired) {
    Ref<Object> made;
    try {
        made = co_await AssetCatalog::Current().Instantiate(TemplateKey);
    } catch (const AssetError& error) {
        Log::Exception(error);
        co_return false;
    }
    UI_License* found = made ? made->GetComponent<UI_License>() : nullptr;
    if (!found) co_return false;
    UI_License& popup = *found;
    popup.handle = made;
    if (onLicenseBought) popup.onLicenseBought.push_back(std::move(onLicenseBought));
    popup.closeOnBought = closeOnBought;
    if (popup.closeButton) popup.closeButton->SetActive(showCloseButton);
    popup.licenseInfoText->SetText(
        ui::Translate(shownOnExpired ? popup.licenseExpiredLocalizedString : popup.buyLicenseLocalizedString));
    co_return true;
}

void UI_License::OnCreate() {
    defaultAnimations = Ref<UI_DefaultAnimations>(GetComponent<UI_DefaultAnimations>());
    Forget(LoadNotEnoughMoney());
}

Task<> UI_License::LoadNotEnoughMoney() {
    const auto keep = KeepAlive();
    if (!AssetCatalog::IsRegistered(notEnoughMoneyAsset)) co_return;
    AssetHandle loaded = co_await AssetCatalog::Current().Load(notEnoughMoneyAsset);
    if (IsDestroyed()) {
        AssetCatalog::Current().Release(loaded);
        co_return;
    }
    notEnoughMoneyHandle = loaded;
}

void UI_License::OnStart() {
    const RemoteConfigManager* config = RemoteConfigManager::instance.Get();
    if (config) {
        standardLicense = config->GetLicenseData(RemoteConfigManager::LICENSE_STANDARD);
        standardVipLicense = config->GetLicenseData(RemoteConfigManager::LICENSE_STANDARD_VIP);
        premiumLicense = config->GetLicenseData(RemoteConfigManager::LICENSE_PREMIUM);
        premiumVipLicense = config->GetLicenseData(RemoteConfigManager::LICENSE_PREMIUM_VIP);
    }
    const bool vip = PlayerStatus::IsVip();
    standardLicenseView->Initialize(standardLicense, standardVipLicense, vip);
    premiumLicenseView->Initialize(premiumLicense, premiumVipLicense, vip);
}

void UI_License::OnDestroy() {
    if (notEnoughMoneyHandle.IsValid() && AssetCatalog::Exists()) AssetCatalog::Current().Release(notEnoughMoneyHandle);
}

Task<> UI_License::BuyLicense(Ref<UI_LicenseView> licenseView) {
    if (AudioSystem::Running()) Audio().PlayClick();
    co_await BuyLicenseInternal(std::move(licenseView));
}

Task<> UI_License::BuyLicenseInternal(Ref<UI_LicenseView> licenseView) {
    const auto keep = KeepAlive();
    const LicenseType type = licenseView->licenseType;
    const bool vip = PlayerStatus::IsVip();
    const LicenseUniversalStateData state = co_await LicensesManager::instance->AddLicenseUniversal(type, vip);
    if (LicenseTimes::GetSecondsToLicenseEnd(state.expireTime) <= 0) {
        if (state.connectionError) {
            Log::Error("Error connecting to server");
            co_return;
        }
        ShowNotEnoughMoneyPopup();
        if (defaultAnimations) defaultAnimations->OnBackAction();
        co_return;
    }
    AnalyticsController::OnLicenseBought(type == LicenseType::PREMIUM ? "PREMIUM" : "STANDARD", vip);
    Forget(PlayerBalancesManager::instance()->RefreshBalances());
    for (const auto& callback : onLicenseBought) callback();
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
