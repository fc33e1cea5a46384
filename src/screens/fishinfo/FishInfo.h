#pragma once

#include <string>
#include <vector>

#include "common/AssetKey.h"
#include "core/data/FishingTypes.h"
#include "core/data/WeightUnitUtility.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"
#include "screens/catch/CatchPanelParts.h"

namespace sw {

class FishingDataSO;
class FishSO;

// The icon and name of one value of a catch condition.
struct ConditionData {
    Sprite icon;
    LocalizedText name;
};

// The icons and names of every value of one condition: time of day, water depth or fishing method.
template <class T>
struct FishConditionData {
    struct ConditionSingleData {
        T condition{};
        ConditionData conditionData;
    };
    std::vector<ConditionSingleData> singlesData;

    // The first entry's for that value; an empty one when none has it.
    ConditionData GetConditionData(T condition) const {
        for (const auto& single : singlesData) {
            if (single.condition == condition) return single.conditionData;
        }
        return {};
    }
};

// A condition tile of the page: covered until the species is caught.
class UI_FishCatchCondition : public Component {
public:
    Ref<Object> coveredPanel;
    Ref<Object> unCoveredPanel;
    Ref<Text> conditionText;
    Ref<Image> conditionIcon;

    void Initialize(bool isUncovered, const std::string& text, const Sprite& icon);
};

// The names of the rarities.
struct FishKindLocalizedString {
    FishType fishType = FishType::Common;
    LocalizedText localizedString;
};
struct FishKindLocalizedStringData {
    std::vector<FishKindLocalizedString> fishKindLocalizedStringData;

    // The first entry's name for the rarity; none when no entry has it.
    const LocalizedText* GetLocalizedStringForFishType(FishType fishType) const;
};

// The name of a rarity, in a text of its own object.
class FishKindLocalizedStringText : public Component {
public:
    FishKindLocalizedStringData fishKindLocalizedStringData;
    bool capitalizeLetters = false;
    Ref<Text> text;

    virtual void LoadString(FishType fishType);

protected:
    void OnCreate() override;
};

// The rarity's name of the fish just drawn or caught.
class FishKindLocalizedStringFishingDataBasedText : public FishKindLocalizedStringText {
public:
    const FishingDataSO* fishingDataSO = nullptr;

protected:
    void OnStart() override;
};

// One species: name, description, rarity, icon, weight range and preferred conditions, covered until it is caught.
class UI_FishInfoPage : public Component {
public:
    const FishSO* fishSO = nullptr;
    Ref<Text> fishNameText, fishDescriptionText, fishWeightRangeText;
    Ref<UI_FishCatchCondition> timeOfDayCondition, waterDepthCondition, fishingMethodCondition;
    FishConditionData<TimeOfDay> timeOfDayConditionData;
    FishConditionData<WaterDepth> waterDepthConditionData;
    FishConditionData<FishingMethod> fishingMethodConditionData;
    FishKindBgSpriteData fishKindBgSpriteData;
    Ref<Image> fishKindBg;
    Ref<FishKindLocalizedStringText> fishKindLocalizedStringText;
    Ref<Object> fishWeightUncovered, fishWeightCovered, fishUncaught;
    Ref<Image> fishIcon, fishIconBg;
    Color fishIconColor = kWhite, fishIconCoveredColor = Rgb(0x0A3640), fishIconBgColor = kWhite,
          fishIconBgCoveredColor = Rgb(0x0A3640);
    bool showConditionsAndWeightEvenIfNotCaught = false;
    AssetReference fishConditionsInfoAsset;

    void Initialize(const FishSO& fish, WeightUnitUtility::WeightUnit weightUnit);
    // Whether the personal records hold the species.
    static bool IsCaught(const FishSO& fish);
    static std::string WeightRange(const FishSO& fish, WeightUnitUtility::WeightUnit weightUnit);
    void ShowConditionsInfo();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Task<> LoadConditionsInfo();
    AssetHandle fishConditionsHandle;
};

// Pages through a list of species with previous and next buttons and a row of dots.
class UI_FishListHandler : public Component {
public:
    std::vector<const FishSO*> fish;
    Ref<Button> prevButton, nextButton;
    Ref<RectTransform> pointersParent;
    std::function<Object&(Object* parent)> activePointer, inactivePointer;
    Ref<UI_FishInfoPage> fishInfoPageController;
    int activeIndex = 0;
    std::vector<Ref<Object>> pointers;
    WeightUnitUtility::WeightUnit weightUnit = WeightUnitUtility::WeightUnit::kg;

    // An empty list shows an empty page.
    void Initialize(std::vector<const FishSO*> list, int index);
    void OnPrevFish();
    void OnNextFish();
    void RearrangePointers(int oldIndex, int newIndex);

protected:
    void OnCreate() override;
};

// The fish of the current map, on its information page.
class UI_MapFishInfo : public Component {
public:
    const FishingDataSO* fishingDataSO = nullptr;
    Ref<UI_FishListHandler> fishListHandler;

protected:
    void OnStart() override;
};

}  // namespace sw
