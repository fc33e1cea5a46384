#pragma once

#include <string>
#include <vector>

#include "common/AssetKey.h"
#include "core/data/FishSO.h"
#include "core/data/FishingTypes.h"
#include "platform/async/Event.h"
#include "platform/async/Task.h"
#include "platform/data/DataAsset.h"
#include "platform/math/Math.h"

namespace sw {

class CompetitionBaseSO;
class FishingDataSO;
class GameSceneSO;
class LevelGameSceneSO;
class PlayerSO;

// A place on a map that the minimap travels to. The point nearest the rod tip decides the depth of the water fished.
struct FastTravelPointData {
    Vec2 minimapAnchorsPosition{0};  // normalised, on the minimap picture
    Vec3 inGamePosition{0};
    Vec3 inGameRotation{0};  // Euler degrees
    LocalizedText pointName;
    WaterDepth waterDepth = WaterDepth::Shallow;
};
BOOST_DESCRIBE_STRUCT(FastTravelPointData, (),
                      (minimapAnchorsPosition, inGamePosition, inGameRotation, pointName, waterDepth))

// The main menu's background of a map by time of day.
struct TimeOfDayDependentData {
    Sprite dayMenuBgSprite;
    Sprite nightMenuBgSprite;

    Sprite GetMenuBgSprite(TimeOfDay timeOfDay) const {
        return timeOfDay == TimeOfDay::Day ? dayMenuBgSprite : nightMenuBgSprite;
    }
};
BOOST_DESCRIBE_STRUCT(TimeOfDayDependentData, (), (dayMenuBgSprite, nightMenuBgSprite))

// A fishing map: its texts and pictures, its scenes, fast-travel points and species, the pool bonuses of its catch
// draw, and the level that unlocks it. It also draws the fish and the weight of each cast.
class MapSO : public DataAsset {
public:
    std::int32_t mapId = 0;  // 1 is the starting map
    // One event for all maps: a map's time of day was written.
    static inline Event<MapSO&> OnTimeOfDayChanged;
    LocalizedText mapName;
    LocalizedText mapCountry;
    LocalizedText mapDescription;
    std::int32_t heightAboveMeanSeaLevel = 0;
    std::int32_t occupiedArea = 0;
    DataRef<LevelGameSceneSO> levelGameSceneSO;
    DataRef<FishingDataSO> fishingDataSO;
    DataRef<PlayerSO> player;
    TimeOfDay timeOfDay = TimeOfDay::Day;  // live from its starting value: written through SetTimeOfDay
    TimeOfDayDependentData timeOfDayDependentData;
    Sprite minimapSprite;
    Sprite mapSprite;
    Sprite legendaryFishSprite;
    std::vector<FastTravelPointData> fastTravelPointsData;
    std::vector<DataRef<FishSO>> mapFishes;
    // Pool bonuses of the draw for a species that prefers what the cast has.
    std::int32_t poolForCorrectFishingMethod = 0;
    std::int32_t poolForCorrectWaterDepth = 0;
    std::int32_t poolForCorrectTimeOfDay = 0;
    std::int32_t minimumPlayerLevel = 1;
    float cameraFarClipPlane = 1000;

    std::vector<FishSO*> castFishPool;  // live: the candidates of the current draw

    // The time of day: every write raises OnTimeOfDayChanged.
    TimeOfDay GetTimeOfDay() const { return timeOfDay; }
    void SetTimeOfDay(TimeOfDay value);
    // The scene to load for this map now: the night scene at night, else the day scene.
    const GameSceneSO* GetSceneReferenceForCurrentTimeOfDay() const;

    // Fast-travel points: the nearest by straight distance, the lower index on a tie; 0 when there is none.
    int GetClosestPointId(Vec3 position) const;
    const FastTravelPointData& GetClosestFastTravelPoint(Vec3 position) const;

    // The catch draw of a cast. The fish is drawn first, then its weight; each lands in the hub.
    Task<FishSO*> DrawRandomFish();
    Task<float> DrawRandomWeightForFish();
    // Fills the candidates and their pools; gives the total pool.
    Task<int> CalculatePool();
    // The candidate whose share of the pool holds the number, or null.
    FishSO* GetRandomFish(int drawnNumber);
    void AddPoolForFishingSetup(FishSO& fish, FishingMethod fishingMethod, WaterDepth waterDepth, TimeOfDay timeOfDay);
    // Lets the active bait of the current method add its bonus to the species it targets.
    void AddPoolForBait();

    // Local keys of the targeted casts.
    static constexpr const char* CAST_COUNT_KEY = "CAST_COUNT";
    static constexpr const char* TARGET_FISH_COUNT_KEY = "TARGET_FISH_COUNT";
    // Targeted casts are counted in runs of this many casts.
    static constexpr int kTargetedRunLength = 6;

protected:
    void Validate(const DataCheck& check) const override;
};
BOOST_DESCRIBE_STRUCT(MapSO, (DataAsset),
                      (mapId, mapName, mapCountry, mapDescription, heightAboveMeanSeaLevel, occupiedArea,
                       levelGameSceneSO, fishingDataSO, player, timeOfDay, timeOfDayDependentData, minimapSprite,
                       mapSprite, legendaryFishSprite, fastTravelPointsData, mapFishes, poolForCorrectFishingMethod,
                       poolForCorrectWaterDepth, poolForCorrectTimeOfDay, minimumPlayerLevel, cameraFarClipPlane))

// A map's place on the world map and its unlock rule.
struct SingleMapData {
    Vec2 worldMapAnchorsPosition{0};
    WorldMapPointArrowPosition worldMapArrowPosition = WorldMapPointArrowPosition::Down;
    DataRef<MapSO> map;
    bool isUnlockedForced = false;  // the world map shows it unlocked whatever the level
    DataRef<CompetitionBaseSO> activeCompetition;

    bool isCurrentCompetitionMap = false;  // live: set by the world map, never cleared

    MapState GetMapState(const MapSO* activeMap, int playerLevel) const;
    // By level or as the competition's map; the forced unlock does not count here.
    bool IsUnlocked(int playerLevel) const;
    int GetUnlockLevel() const;
    void MarkMapAsCompetitionMap() { isCurrentCompetitionMap = true; }
};
BOOST_DESCRIBE_STRUCT(SingleMapData, (),
                      (worldMapAnchorsPosition, worldMapArrowPosition, map, isUnlockedForced, activeCompetition))

// The maps in the order of the world map.
class WorldMapSO : public DataAsset {
public:
    std::vector<SingleMapData> mapsData;

    // The first map of that id, or null.
    MapSO* GetMapSOForId(int id) const;
    // A copy of the first record of that map, or an empty record.
    SingleMapData GetMapDataForMapId(int mapId) const;

protected:
    void Validate(const DataCheck& check) const override;
};
BOOST_DESCRIBE_STRUCT(WorldMapSO, (DataAsset), (mapsData))

}  // namespace sw
