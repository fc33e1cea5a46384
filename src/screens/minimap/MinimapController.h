#pragma once

#include <vector>

#include "common/AssetKey.h"
#include "core/data/MapSO.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/Widgets.h"

namespace sw {

class FishingDataSO;
class MinimapController;
struct NavigationTabGroupSO;

// The picture of a water depth on a minimap point.
struct WaterDepthSprite {
    WaterDepth waterDepth = WaterDepth::Shallow;
    Sprite sprite;
};

// The label and picture of a time of day.
struct TimeOfDayIndicatorData {
    TimeOfDay timeOfDay = TimeOfDay::Day;
    Sprite timeOfDaySprite;
    LocalizedText timeOfDayLocalizedString;
};

// The day or night label of the minimap: it follows the current map's time of day.
class TimeOfDayIndicator : public Component {
public:
    Ref<Text> timeOfDayText;
    Ref<Image> iconImage;
    FishingDataSO* fishingDataSO = nullptr;
    TimeOfDayIndicatorData dayData{TimeOfDay::Day, {}, {}};
    TimeOfDayIndicatorData nightData{TimeOfDay::Night, {}, {}};

    void UpdateIndicator();

protected:
    void OnStart() override { UpdateIndicator(); }
};

// One fast-travel point on the minimap: its number, name and water depth. Tapping it travels there.
class FastTravelPoint : public Component {
public:
    Ref<Text> pointId;
    Ref<Text> pointName;
    Ref<Image> waterDepthImage;
    Ref<IOnOffMultipleHandler> onOffHandler;  // the highlight
    std::vector<WaterDepthSprite> waterDepthSprites;
    FastTravelPointData fastTravelPointData;  // this marker's copy
    Ref<MinimapController> minimapController;
    int entryIndex = -1;  // the point's place in the map's list

    // Places the marker on the picture and shows the point; the number is the entry's index plus one.
    void InitializeFastTravelPoint(const FastTravelPointData& data, int number, MinimapController& controller);
    bool IsActive() const { return isActive; }
    void IsActive(bool active);
    void OnFastTravelActivated();
    // The picture of the first entry of that depth; none when there is none.
    Sprite GetWaterDepthSprite(WaterDepth depth) const;

private:
    bool isActive = false;
};

// The minimap popup of a level: the map's picture with its fast-travel points, the nearest one highlighted unless the
// player is on a boat. It also switches day and night and opens the fish pages.
class MinimapController : public Component {
public:
    AssetReference fastTravelAsset;  // the point template
    Ref<RectTransform> fastTravelAssetsParent;
    Ref<Image> minimapImage;
    Ref<TimeOfDayIndicator> timeOfDayIndicator;
    FishingDataSO* fishingDataSO = nullptr;
    Ref<Button> fishSpeciesButton;
    const NavigationTabGroupSO* fishInfoTabGroupData = nullptr;
    MapSO* mapSO = nullptr;
    std::vector<Ref<Object>> fastTravelHandles;  // one instance per point, in order
    std::vector<Ref<FastTravelPoint>> fastTravelPoints;
    Ref<Object> player;
    Ref<Object> minimapHandle;  // the popup's own instance
    bool playerOnBoat = false;

    // Opens the minimap of a map; true when the popup was made. It completes once the popup is open.
    static Task<bool> OpenMinimap(AssetReference minimapAsset, MapSO& map);

    void OnFastTravel(const FastTravelPointData& point);
    void ChangeTimeOfDay();
    Task<> OnFishSpeciesButton();
    void SetPointsActivity();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Task<> CreatePoints();
    Subscription fishButtonClick;
};

}  // namespace sw
