#pragma once

#include <functional>
#include <vector>

#include "common/AssetKey.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "platform/ui/Graphic.h"
#include "protocol/CloudCodeRecords.h"

namespace sw {

class UI_DefaultAnimations;

// One licence offer: how long it runs and what it costs, for this player and, for one without VIP status, what VIP
// status would add.
class UI_LicenseView : public Component {
public:
    LicenseType licenseType = LicenseType::STANDARD;
    LicenseData standard;
    LicenseData vip;
    // Terms that could not be fetched show no time and no price: the backend may charge for them.
    bool standardKnown = true;
    bool vipKnown = true;
    Ref<Text> timeValueText;
    Ref<Text> vipAdditionalValueText;
    Ref<Text> standardPriceText;
    Ref<Object> standardPriceFreeText;
    Ref<Image> standardPriceCurrencyIcon;
    Ref<Text> vipPriceText;
    Ref<Object> vipPriceFreeText;
    Ref<Image> vipPriceCurrencyIcon;
    std::vector<Ref<Object>> vipOffObjects;
    std::vector<Ref<Object>> vipOnObjects;
    std::string timeGradient = "#FFF6D8,#F2C232";  // top and bottom of the time a VIP player gets

    void Initialize(LicenseData standardTerms, LicenseData vipTerms, bool isVip);
    void SetTimeValues(bool isVip);
    void SetPriceValues(bool isVip);
    void SetVipData(bool isVip);
    // A price in a known currency above 0 shows the amount and the currency; anything else reads as free.
    void SetLicensePriceData(const LicenseData& license, Image* currencyIcon, Text* priceText, Object* freeText);
    void SetFreeLicenseData(Image* currencyIcon, Text* priceText, Object* freeText);
    // Seconds as whole minutes, rounded up.
    static int Minutes(std::int32_t seconds);

private:
    void SetUnknownPriceData(Image* currencyIcon, Text* priceText, Object* freeText);
    static std::string MinutesText(const LicenseData& terms, bool known);
};

// The popup that sells the fishing licence, standard and premium. From the menu it has a close button and stays open
// after a purchase; in a level, when the licence ran out, it has none and closes once bought. One shows at a time: a
// request to show it while it is open joins the open one.
class UI_License : public Component {
public:
    static constexpr const char* TemplateKey = "UI_LicenseCanvas";

    Ref<Object> closeButton;
    LocalizedText buyLicenseLocalizedString = "Licence/BUY_LICENSE";
    LocalizedText licenseExpiredLocalizedString = "Licence/LICENSE_EXPIRED";
    Ref<Text> licenseInfoText;
    Ref<UI_LicenseView> standardLicenseView;
    Ref<UI_LicenseView> premiumLicenseView;
    LicenseData standardLicense, standardVipLicense, premiumLicense, premiumVipLicense;
    Ref<Object> handle;  // the popup's own instance
    std::vector<std::function<void()>> onLicenseBought;
    Ref<UI_DefaultAnimations> defaultAnimations;
    bool closeOnBought = false;
    AssetReference notEnoughMoneyAsset = "screens/not-enough-money";
    AssetHandle notEnoughMoneyHandle;

    static Task<bool> ShowLicense(std::function<void()> onLicenseBought, bool showCloseButton, bool closeOnBought,
                                  bool shownOnExpired);
    Task<> BuyLicense(Ref<UI_LicenseView> licenseView);
    Task<> BuyLicenseInternal(Ref<UI_LicenseView> licenseView);
    void ShowNotEnoughMoneyPopup();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Task<> LoadNotEnoughMoney();
    // The popup on screen and not closing, if any.
    static UI_License* FindOpen();
    void Apply(std::function<void()> onLicenseBought, bool showCloseButton, bool closeOnBought, bool shownOnExpired);

    static inline int opening = 0;  // shows waiting for their popup to be made
    bool askedAgain = false;        // asked to show again while a purchase ran
};

// The badge of the active licence's kind: white with the premium gradient, or plain in the standard colour.
class UI_LicensePanel : public Component {
public:
    LocalizedText standardLicenseString = "Licence/STANDARD";
    LocalizedText premiumLicenseString = "Licence/PREMIUM";
    Color standardLicenseColor = Rgb(0xA9C9CC);
    std::string premiumColorGradient = "#FFE7A0,#F2A93B";  // top and bottom
    Ref<Text> licenseTypeText;

    void Initialize(LicenseType licenseType);
};

}  // namespace sw
