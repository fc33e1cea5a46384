/*
 * Holds the shared state of a fishing attempt, raises its change events, and picks the map a game
 * starts on. Setters store the value before they raise, so a listener that reads the hub finds the
 * new one. The start-up choice first takes the saved map and then asks about the running
 * competition; that answer may arrive during the call or long after, and the flags mapChosen,
 * levelLoading and choosingAtStartup decide what it may still change. The competition lookups and
 * the scene checks follow at the end.
 */
#include "core/data/FishingDataSO.h"

#include <cmath>

#include "common/Log.h"
#include "core/data/GameDataRules.h"
#include "core/data/GameScenes.h"
#include "core/data/MapSO.h"
#include "core/data/WeightUnitUtility.h"
#include "platform/scene/Engine.h"
#include "platform/storage/LocalSave.h"
#include "platform/tween/SmoothDamp.h"

namespace sw {
namespace {

// A step of smooth following over this frame's seconds (none outside a running game).
Vec3 SmoothDampStep(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime) {
    const float deltaTime = Engine::Running() ? Time().deltaTime : 0.f;
    // Without elapsed time the position stays and velocity is left untouched, so the motion
    // resumes as it was.
    if (deltaTime <= 0) return current;
    return SmoothDamp(current, target, velocity, smoothTime, deltaTime);
}

}  // namespace

// --- The parts of the hub ---

void FishingStateData::SetFishingState(FishingState value) {
    // The old state is kept before the write because listeners are given both.
    const FishingState old = fishingState;
    fishingState = value;
    fishingStateDelegate.Raise(old, value);
}

void FishingStateData::SetCanCastRod(bool value) {
    canCastRod = value;
    canCastDelegate.Raise(value);
}

void FishingGeneralData::SetFishingMethod(FishingMethod value) {
    // Besides sparing listeners, this ends the chain when a listener writes the same method back.
    if (value == fishingMethod) return;
    fishingMethod = value;
    OnFishingMethodChanged.Raise(value);
}

Vec3 FishTowingData::GetSmoothPosition(Vec3 fishPos, Vec3 oldPos, Vec3& velocity, float smoothTime) const {
    // The target comes first in this signature but second in the helper, hence the swap. The
    // caller must keep velocity from frame to frame, as each step reads and updates it.
    return SmoothDampStep(oldPos, fishPos, velocity, smoothTime);
}

RodActionType FishTowingData::GetRodActionType(float fishWeight, float rodMaxKg) {
    // On a 10 kg rod, 2 kg gives 0.2 and is fast, 5 kg is moderate and 8 kg slow. The cuts lie
    // just under the true thirds, so 1 kg on a 3 kg rod, 0.333, is already moderate.
    const float ratio = fishWeight / rodMaxKg;
    if (ratio <= 0.33f) return RodActionType::FAST_ACTION;
    if (ratio <= 0.66f) return RodActionType::MODERATE_ACTION;
    return RodActionType::SLOW_ACTION;  // also a ratio that is not a number
}

std::string FishWeightData::GetFishWeight() const {
    return WeightUnitUtility::GetWeightString(fishWeightKg, WeightUnitUtility::GetCurrentWeightUnit(), 3, true);
}

float FishWeightData::GetGoldExpMultiplierForPickedFishThreshold() const {
    return weightThresholdIDToExpGoldMultiplier.GetOr(pickedFishThresholdId, 0.f);
}

void RodData::SetCatenaryLineAParameter(float value) {
    catenaryLineAParameter = value;
    onCatenaryLineAParameterChanged.Raise(value);
}

void RodData::SetLineSmoothTime(float value) {
    lineSmoothTime = value;
    onLineSmoothTimeChanged.Raise(value);
}

void RodData::SetLineWidth(float value) {
    lineWidth = value;
    onLineWidthChanged.Raise(value);
}

void RodData::SetLineResolution(float value) {
    lineResolution = value;
    onLineResolutionChanged.Raise(value);
}

Vec3 RodData::GetSmoothPosition(Vec3 fishPos, Vec3 oldPos, Vec3& velocity, float smoothTime) const {
    return SmoothDampStep(oldPos, fishPos, velocity, smoothTime);
}

// --- The hub ---

void FishingDataSO::SetMap(MapSO& value) {
    map = DataRef<MapSO>(value);
    // Set before the event is raised, so that from here on a late competition answer leaves the
    // player's map alone.
    mapChosen = true;
    Saves().SetInt(LastActiveMapId, value.mapId);
    OnMapChanged.Raise();
}

FishWinPanelData FishingDataSO::GetFishWinPanelData() const {
    const FishSO* drawn = fish.Get();
    if (!drawn) return {};
    return drawn->winPanelData.GetFishWinPanelDataForId(fishWeightData.pickedFishThresholdId);
}

void FishingDataSO::LoadLastActiveMapOnStartup(WorldMapSO& worldMaps) {
    // Kept for an answer that arrives after this call, which needs the maps to find map 1 and to
    // see whether a level is shown.
    startupMaps = DataRef<WorldMapSO>(worldMaps);
    mapChosen = false;
    levelLoading = false;
    // A saved id that no map has any more starts on the first map.
    MapSO* saved = worldMaps.GetMapSOForId(Saves().GetInt(LastActiveMapId, 1));
    if (!saved) saved = worldMaps.GetMapSOForId(1);
    // The saved map must be in place before the request, since an answer given during the call may
    // replace it. If map 1 is missing too, the reference stays empty.
    map = saved ? DataRef<MapSO>(*saved) : DataRef<MapSO>();

    // True only while the request call runs, which is how OnCurrentCompetition tells an immediate
    // answer from a late one.
    choosingAtStartup = true;
    if (requestCurrentCompetition) {
        // The callbacks capture this and may run after the asset is gone, so each asks the guard
        // before touching it.
        const Guard life = GetGuard();
        requestCurrentCompetition(
            [this, life](const CurrentCompetition& competition) {
                if (life.Alive()) OnCurrentCompetition(competition);
            },
            [this, life] {
                if (life.Alive()) OnCurrentCompetition(std::nullopt);
            });
    } else {
        OnCurrentCompetition(std::nullopt);
    }
    choosingAtStartup = false;
}

void FishingDataSO::OnCurrentCompetition(const std::optional<CurrentCompetition>& competition) {
    // A failed request leaves the stored end date alone, so the next answer is still compared with
    // the last known competition.
    if (!competition) return;
    LocalSave& save = Saves();
    const std::int64_t storedEnd = save.GetLong(COMPETITION_END_DATE_KEY, 0);
    const std::int64_t newEnd = ToTicks(competition->endDateUtc);
    // Stored ahead of the early returns below, so a competition counts as new only once, even when
    // the map ends up staying.
    save.SetLong(COMPETITION_END_DATE_KEY, newEnd);

    const CompetitionsDataSO* competitions = competitionsData.Get();
    if (!competitions || !competitions->FindByServerIdentifier(competition->serverIdentifier)) {
        Log::Error("Server returned unknown competition as current one");
        return;
    }
    // The end date alone tells competitions apart. With nothing stored the old value is 0, so a
    // first answer normally counts as new.
    if (storedEnd == newEnd) return;

    // A new competition begins on the first map.
    MapSO* first = startupMaps ? startupMaps->GetMapSOForId(1) : nullptr;
    if (!first) return;
    if (choosingAtStartup) {
        // Written directly rather than through SetMap: the saved id keeps naming the last active
        // map, mapChosen stays false and no event is raised during start-up.
        map = DataRef<MapSO>(*first);
        return;
    }
    // The answer came after the start-up had gone on: the map moves only while nobody relies on it yet.
    if (mapChosen || IsLevelLoadingOrShown()) {
        Log::Info("A new competition has begun; the map stays, as a level is on its way or the player chose one");
        return;
    }
    map = DataRef<MapSO>(*first);
    OnMapChanged.Raise();
}

bool FishingDataSO::IsLevelLoadingOrShown() const {
    // Covers the time before the scene appears among the loaded ones. Only
    // LoadLastActiveMapOnStartup clears the flag, so after the first level load no late answer
    // moves the map.
    if (levelLoading) return true;
    if (!Engine::Running() || !startupMaps) return false;
    for (const SingleMapData& data : startupMaps->mapsData) {
        const LevelGameSceneSO* level = data.map ? data.map->levelGameSceneSO.Get() : nullptr;
        if (!level) continue;
        for (const Scene* scene : Engine::Current().GetScenes().GetLoaded()) {
            // Scenes are matched by name against the level's key, and the night variant counts as
            // the same level being shown.
            if (scene->GetName() == level->sceneReference.key) return true;
            if (level->nightGameScene && scene->GetName() == level->nightGameScene->sceneReference.key) return true;
        }
    }
    return false;
}

void FishingDataSO::Validate(const DataCheck& check) const {
    const auto& ranges = fishWeightData.weightThresholdPercentage;
    const auto& multipliers = fishWeightData.weightThresholdIDToExpGoldMultiplier;
    check.Require(ranges.Contains(1), "fishWeightData.weightThresholdPercentage",
                  "needs the weight threshold 1, the fallback");
    // This loop and the next check both directions, so the two tables must hold exactly the same
    // ids. A range without a multiplier would otherwise fall back to 0 and wipe out the gold and
    // experience of a catch.
    for (const auto& [id, range] : ranges) {
        check.Require(range.x >= 0 && range.x <= range.y, "fishWeightData.weightThresholdPercentage",
                      fmt::format("the range of threshold {} must run from 0 or more upward", id));
        check.Require(multipliers.Contains(id), "fishWeightData.weightThresholdIDToExpGoldMultiplier",
                      fmt::format("has no multiplier for the weight threshold {}", id));
    }
    for (const auto& [id, multiplier] : multipliers) {
        check.Require(ranges.Contains(id), "fishWeightData.weightThresholdIDToExpGoldMultiplier",
                      fmt::format("names the weight threshold {}, which has no range", id));
        check.Require(multiplier > 0, "fishWeightData.weightThresholdIDToExpGoldMultiplier",
                      fmt::format("the multiplier of threshold {} must be above 0", id));
    }
    check.Require(static_cast<bool>(competitionsData), "competitionsData", "must be given");
    // The distance left is the current distance minus this value: at 10 units a stop of 3 leaves
    // 7, while a stop of -1 would leave 11, more than the real distance.
    check.Require(fishTowingData.stopWhenDistanceToPlayer >= 0, "fishTowingData.stopWhenDistanceToPlayer",
                  "must not be below 0");
}

// --- Competitions and scenes ---

CompetitionBaseSO* CompetitionsDataSO::GetCompetitionById(int competitionId) const {
    for (const DataRef<CompetitionBaseSO>& competition : competitions) {
        // Empty references in the list are skipped, and the first match wins if an id occurs
        // twice.
        if (competition && competition->competitionData.id == competitionId) return competition.Get();
    }
    return nullptr;
}

CompetitionBaseSO* CompetitionsDataSO::GetCompetitionByServicesId(std::string_view serverIdentifier) const {
    for (const DataRef<CompetitionBaseSO>& competition : competitions) {
        if (competition && competition->competitionData.serverIdentifier == serverIdentifier) return competition.Get();
    }
    return nullptr;
}

AssetReference CompetitionsDataSO::GetResultTemplateForActiveCompetition(bool inGame) const {
    // Callers must make sure a competition is active. A score type without a template is milder
    // and gives an empty reference.
    if (!ActiveCompetition) throw std::logic_error("No competition is active");
    const auto& templates = inGame ? templatesForCompetitionScoreTypeInGame : templatesForCompetitionScoreType;
    return templates.GetOr(ActiveCompetition->competitionData.scoreType, AssetReference());
}

void GameSceneSO::Validate(const DataCheck& check) const {
    GameDataRules::RequireKey(check, "sceneReference", sceneReference);
}

void LevelGameSceneSO::Validate(const DataCheck& check) const {
    // The override replaces the base check, so without this call a level's sceneReference would go
    // unchecked.
    GameSceneSO::Validate(check);
    check.Require(!sceneReferenceAddressableKey.empty(), "sceneReferenceAddressableKey", "must be given");
    check.Require(static_cast<bool>(nightGameScene), "nightGameScene", "must be given");
    check.Require(static_cast<bool>(shallowWaterGameSceneSO), "shallowWaterGameSceneSO", "must be given");
    check.Require(static_cast<bool>(deepWaterGameSceneSO), "deepWaterGameSceneSO", "must be given");
}

}  // namespace sw
