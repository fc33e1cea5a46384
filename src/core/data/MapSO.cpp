/*
 * Decides which fish bites and how much it weighs, picks a map's scene for the time of day, and
 * tells which maps are open to a player. A catch runs in two steps: DrawRandomFish has
 * CalculatePool weight the species, picks one and stores it in the fishing hub;
 * DrawRandomWeightForFish reads it from there, so it must come second. Pool values live on the
 * FishSO assets, and two saved counters carry the bait's quota from cast to cast. The Validate
 * methods hold the data to limits that the draws and look-ups depend on.
 */
#include "core/data/MapSO.h"

#include <set>

#include <fmt/format.h>

#include "core/data/CompetitionsDataSO.h"
#include "core/data/FishingDataSO.h"
#include "core/data/FishingEquipmentSO.h"
#include "core/data/GameDataRules.h"
#include "core/data/GameScenes.h"
#include "core/data/PlayerSO.h"
#include "platform/data/DataLibrary.h"
#include "platform/math/Random.h"
#include "platform/storage/LocalSave.h"

namespace sw {

// --- Time of day, scenes and fast travel ---

void MapSO::SetTimeOfDay(TimeOfDay value) {
    timeOfDay = value;
    // Raised after the value is stored, so listeners that read timeOfDay see the new one. It is
    // raised on every call, even when the value stays the same.
    OnTimeOfDayChanged.Raise(*this);
}

const GameSceneSO* MapSO::GetSceneReferenceForCurrentTimeOfDay() const {
    const LevelGameSceneSO* level = levelGameSceneSO.Get();
    if (!level) return nullptr;
    if (timeOfDay == TimeOfDay::Night) return level->nightGameScene.Get();
    return level;
}

int MapSO::GetClosestPointId(Vec3 position) const {
    int closest = 0;
    float best = 0;
    for (std::size_t i = 0; i < fastTravelPointsData.size(); ++i) {
        const float distance = glm::distance(fastTravelPointsData[i].inGamePosition, position);
        // The result is an index into the list. The first point sets the mark, and the strict
        // comparison keeps the earlier of two equals: distances 8, 3, 3 give 1. An empty list also
        // gives 0, so a caller must test for that before indexing.
        if (i == 0 || distance < best) {
            best = distance;
            closest = static_cast<int>(i);
        }
    }
    return closest;
}

const FastTravelPointData& MapSO::GetClosestFastTravelPoint(Vec3 position) const {
    // Static, because the method returns a reference and a plain local would be gone by then.
    static const FastTravelPointData none;
    if (fastTravelPointsData.empty()) return none;
    return fastTravelPointsData[GetClosestPointId(position)];
}

// --- The catch draw ---

Task<int> MapSO::CalculatePool() {
    FishingDataSO* hub = fishingDataSO.Get();
    const PlayerSO* profile = player.Get();
    if (!hub || !profile) throw std::logic_error("The map " + GetKey() + " draws without its hub or player");
    int total = 0;
    PlayerRecords* records = profile->GetPlayerRecords();
    if (!records) throw std::logic_error("The map " + GetKey() + " draws before the player's records are connected");
    const PracticalSkills practicalSkills = co_await records->RequestPracticalSkills();

    LocalSave& save = Saves();
    // Read only after the await: from here to the two SetInt calls the method does not suspend, so
    // no other draw on the same thread can slip in between reading and writing the counters.
    const int casts = save.GetInt(CAST_COUNT_KEY, 0);
    int targeted = save.GetInt(TARGET_FISH_COUNT_KEY, 0);

    // Within each run of casts a bait guarantees as many targeted casts as its power. A rig without a bait has
    // no power, and so makes none.
    const FishingMethod method = hub->fishingGeneralData.GetFishingMethod();
    const FishingEquipmentSO* equipment = profile->fishingEquipmentSO.Get();
    const BaitSO* bait = equipment ? equipment->GetFishingBait(method) : nullptr;
    const ItemPower power = bait ? bait->GetItemPower() : ItemPower::None;
    const int quota = power == ItemPower::None ? 0 : static_cast<int>(power) + 1;
    // Targeted casts still owed over casts left in the run. If a run were 10 long, a cast count of
    // 27 with a quota of 2 and 1 done would leave 10 - 7 = 3 casts and a chance of 1/3. When as
    // many are owed as are left the chance is 1, which makes good the guarantee; a spent quota
    // brings it to 0 or lower. The divisor never falls below 1, as the remainder stays under the
    // run length.
    const float chance =
        static_cast<float>(quota - targeted) / static_cast<float>(kTargetedRunLength - casts % kTargetedRunLength);

    bool fullComputation = true;
    // A targeted cast draws only among fish marked baitApplied and takes their fishPool and
    // allConditionsMet as they stand, without working them out again.
    if (Random::Shared().Value() <= chance) {
        castFishPool.clear();
        total = 0;
        for (const DataRef<FishSO>& fish : mapFishes) {
            if (!fish->baitApplied) continue;
            castFishPool.push_back(fish.Get());
            total += fish->fishPool;
        }
        // If some of these fish match method, depth and time at once, the others are dropped and
        // taken off the total, which must stay the sum of the pool. Pools of 10, 20 and 5 with
        // only the second matching go from 35 to 20. With no full match, all of them stay.
        if (std::ranges::any_of(castFishPool, &FishSO::allConditionsMet)) {
            std::erase_if(castFishPool, [&](FishSO* fish) {
                if (fish->allConditionsMet) return false;
                total -= fish->fishPool;
                return true;
            });
        }
        ++targeted;
        // A total of 0 leaves nothing to draw, so the cast falls back to the full computation. It
        // has been counted as targeted all the same.
        fullComputation = total == 0;
    }

    if (fullComputation) {
        // Serves for the water depth alone; the species and the time of day are still those of
        // this map.
        const MapSO* current = hub->GetMap() ? hub->GetMap() : this;
        const WaterDepth depth = current->GetClosestFastTravelPoint(hub->rodData.GetRodEndPosition()).waterDepth;
        for (const DataRef<FishSO>& fish : mapFishes) {
            // Starts again from basePool, because the pool is kept on the fish and bonuses would
            // otherwise pile up from cast to cast.
            fish->fishPool = fish->basePool;
            AddPoolForFishingSetup(*fish, method, depth, timeOfDay);
            fish->fishPool += profile->playerSkills.GetSkillsPoolForFish(practicalSkills, *fish);
        }
        // Must follow the loop above, whose reset would wipe anything the bait had added, and come
        // before the sum below.
        AddPoolForBait();
        total = 0;
        castFishPool.clear();
        for (const DataRef<FishSO>& fish : mapFishes) {
            total += fish->fishPool;
            castFishPool.push_back(fish.Get());
        }
    }

    save.SetInt(CAST_COUNT_KEY, casts + 1);
    // The targeted count returns to 0 with the last cast of a run: if a run were 10 long, a cast
    // count going from 9 to 10 would open the next run with its full quota.
    save.SetInt(TARGET_FISH_COUNT_KEY, (casts + 1) % kTargetedRunLength == 0 ? 0 : targeted);
    co_return total;
}

FishSO* MapSO::GetRandomFish(int drawnNumber) {
    int sum = 0;
    for (FishSO* fish : castFishPool) {
        // Walks a running sum: with pools of 10, 20 and 5, the numbers 0 to 9 give the first fish,
        // 10 to 29 the second and 30 to 34 the third. A fish with a pool of 0 takes up no number
        // and is not drawn. The number must lie below the total from CalculatePool, which also
        // filled castFishPool.
        sum += fish->fishPool;
        if (drawnNumber < sum) return fish;
    }
    Log::Error("Drawn number outside of pool");
    return nullptr;
}

void MapSO::AddPoolForFishingSetup(FishSO& fish, FishingMethod fishingMethod, WaterDepth waterDepth,
                                   TimeOfDay timeOfDay) {
    const bool method = fish.prefferedFishingMethod == fishingMethod;
    const bool depth = fish.preferredWaterDepth == waterDepth;
    const bool time = fish.preferredPartOfDay == timeOfDay;
    // The bonuses add up one by one, while allConditionsMet needs all three. With 5, 3 and 2 for
    // method, depth and time, a fish that matches method and time gains 7 and stays unmarked.
    // Targeted casts in CalculatePool read that mark.
    if (method) fish.fishPool += poolForCorrectFishingMethod;
    if (depth) fish.fishPool += poolForCorrectWaterDepth;
    if (time) fish.fishPool += poolForCorrectTimeOfDay;
    fish.allConditionsMet = method && depth && time;
}

void MapSO::AddPoolForBait() {
    const FishingDataSO* hub = fishingDataSO.Get();
    const FishingEquipmentSO* equipment = player ? player->fishingEquipmentSO.Get() : nullptr;
    if (!hub || !equipment) return;
    if (BaitSO* bait = equipment->GetFishingBait(hub->fishingGeneralData.GetFishingMethod())) bait->AddToFishingPool();
}

Task<FishSO*> MapSO::DrawRandomFish() {
    const int total = co_await CalculatePool();
    const int drawn = total > 0 ? Random::Shared().Range(0, total) : 0;
    FishSO* fish = GetRandomFish(drawn);
    // Emptied when nothing was drawn, so that the last cast's fish cannot pass for this one's. The
    // hub needs no test here, as CalculatePool throws without it.
    fishingDataSO->fish = fish ? DataRef<FishSO>(*fish) : DataRef<FishSO>();
    co_return fish;
}

Task<float> MapSO::DrawRandomWeightForFish() {
    FishingDataSO* hub = fishingDataSO.Get();
    const PlayerSO* profile = player.Get();
    if (!hub || !profile) throw std::logic_error("The map " + GetKey() + " draws without its hub or player");
    const FishSO* fish = hub->fish.Get();
    if (!fish) throw std::logic_error("The weight is drawn for a fish, and none was drawn");
    const float share = co_await profile->GetWeightPercentageForFish(fish);

    // A rig without a hook takes the fallback threshold.
    const FishingEquipmentSO* equipment = profile->fishingEquipmentSO.Get();
    const FishingHookSO* hook =
        equipment ? equipment->GetFishingHook(hub->fishingGeneralData.GetFishingMethod()) : nullptr;
    const int threshold = hook ? hook->GetRandomWeightThreshold() : 1;
    // A threshold missing from the table gives the range 0 to 0, which leaves the species' minimum
    // as the weight.
    const Vec2 range = hub->fishWeightData.weightThresholdPercentage.GetOr(threshold, Vec2{0});
    const float factor = Random::Shared().Range(range.x, range.y);
    // For a species of 2 to 10 kg, a share of 0.5 and a factor of 0.8 give 4 kg; a factor of 0.3
    // would give 1.5, which is raised to 2.
    const float weight = std::max(fish->weightRange.x, factor * (share * fish->weightRange.y));
    hub->fishWeightData.fishWeightKg = weight;
    hub->fishWeightData.pickedFishThresholdId = threshold;
    co_return weight;
}

void MapSO::Validate(const DataCheck& check) const {
    check.Require(mapId > 0, "mapId", "must be above 0: 0 means no map");
    GameDataRules::RequireKey(check, "mapName", mapName);
    GameDataRules::RequireKey(check, "mapDescription", mapDescription);
    check.Require(static_cast<bool>(levelGameSceneSO), "levelGameSceneSO", "must be given");
    check.Require(static_cast<bool>(fishingDataSO), "fishingDataSO", "must be given");
    check.Require(static_cast<bool>(player), "player", "must be given");
    check.Require(minimumPlayerLevel >= 1, "minimumPlayerLevel", "must be 1 or more");
    check.Require(cameraFarClipPlane > 0, "cameraFarClipPlane", "must be above 0");
    // A negative bonus could make the running sum in GetRandomFish step back, and its number
    // ranges would no longer fit the pools.
    check.Require(poolForCorrectFishingMethod >= 0 && poolForCorrectWaterDepth >= 0 && poolForCorrectTimeOfDay >= 0,
                  "poolForCorrectFishingMethod", "pool bonuses must not be below 0");

    check.Require(fastTravelPointsData.size() >= 4, "fastTravelPointsData", "needs at least 4 fast-travel points");
    std::set<WaterDepth> depths;
    for (std::size_t i = 0; i < fastTravelPointsData.size(); ++i) {
        depths.insert(fastTravelPointsData[i].waterDepth);
        GameDataRules::RequireKey(check, fmt::format("fastTravelPointsData[{}].pointName", i),
                                  fastTravelPointsData[i].pointName);
    }
    check.Require(depths.size() == 2, "fastTravelPointsData", "needs points at both water depths");

    check.Require(mapFishes.size() >= 10 && mapFishes.size() <= 14, "mapFishes",
                  fmt::format("needs 10 to 14 species, not {}", mapFishes.size()));
    std::set<std::string> keys;
    std::set<FishType> rarities;
    for (std::size_t i = 0; i < mapFishes.size(); ++i) {
        // A species listed twice would enter the pool twice and have two shares of the draw.
        check.Require(keys.insert(mapFishes[i].GetKey()).second, fmt::format("mapFishes[{}]", i), "lists it twice");
        rarities.insert(mapFishes[i]->type);
    }
    check.Require(rarities.size() == 4, "mapFishes", "needs a species of each of the four rarities");
}

// --- The world map ---

MapState SingleMapData::GetMapState(const MapSO* activeMap, int playerLevel) const {
    // The active map comes first, whatever the player's level. isUnlockedForced counts here but
    // not in IsUnlocked: with unlock level 5, a player at level 3, the flag set and no
    // competition, the state is UNLOCKED while IsUnlocked gives false.
    if (map.Get() == activeMap) return MapState::ACTIVE;
    if (playerLevel >= GetUnlockLevel() || isCurrentCompetitionMap || isUnlockedForced) return MapState::UNLOCKED;
    return MapState::LOCKED;
}

bool SingleMapData::IsUnlocked(int playerLevel) const {
    return playerLevel >= GetUnlockLevel() || isCurrentCompetitionMap;
}

int SingleMapData::GetUnlockLevel() const { return map ? map->minimumPlayerLevel : 0; }

MapSO* WorldMapSO::GetMapSOForId(int id) const {
    for (const SingleMapData& data : mapsData) {
        if (data.map && data.map->mapId == id) return data.map.Get();
    }
    return nullptr;
}

// Returned by value, so a change to the result does not reach mapsData. An unknown id gives a
// blank entry, not an error.
SingleMapData WorldMapSO::GetMapDataForMapId(int mapId) const {
    for (const SingleMapData& data : mapsData) {
        if (data.map && data.map->mapId == mapId) return data;
    }
    return {};
}

void WorldMapSO::Validate(const DataCheck& check) const {
    std::set<int> ids;
    for (std::size_t i = 0; i < mapsData.size(); ++i) {
        const std::string field = fmt::format("mapsData[{}].map", i);
        check.Require(static_cast<bool>(mapsData[i].map), field, "must be given");
        check.Require(ids.insert(mapsData[i].map->mapId).second, field,
                      fmt::format("another map has the id {}", mapsData[i].map->mapId));
    }
    const MapSO* first = GetMapSOForId(1);
    check.Require(first != nullptr, "mapsData", "needs the map with id 1, the first map and the fallback");
    check.Require(first->minimumPlayerLevel == 1, "mapsData", "the map with id 1 must be open from level 1");
    for (const MapSO* map : Data().GetAll<MapSO>()) {
        // Compares pointers, so it catches a map that was left out and also one whose id belongs
        // to another map in the list.
        check.Require(GetMapSOForId(map->mapId) == map, "mapsData", "does not hold the map " + map->GetKey());
    }
}

}  // namespace sw
