#pragma once

#include <optional>
#include <string>

#include "core/data/CompetitionsDataSO.h"
#include "core/data/FishSO.h"
#include "core/data/FishingTypes.h"
#include "core/util/SerializedDictionary.h"
#include "platform/async/Event.h"
#include "platform/data/DataAsset.h"
#include "platform/math/Math.h"

namespace sw {

class MapSO;
class WorldMapSO;

// The state of a fishing attempt that every stage reads and writes: can the player cast, is the player on a boat,
// and where the attempt is. Writes of the state and of the cast flag are raised every time, also when unchanged.
class FishingStateData {
public:
    bool canCastRod = false;    // the player faces water that can be cast into
    bool playerOnBoat = false;  // written by the boat
    FishingState fishingState = FishingState::Idle;

    Event<FishingState, FishingState> fishingStateDelegate;  // (old state, new state)
    Event<bool> castFailedEquipmentNeedFix;  // raised with true by the cast button when worn equipment stops a cast
    Event<bool> fishingCompleted;            // raised by the fishing-state controller: whether a fish was landed
    Event<bool> canCastDelegate;

    FishingState GetFishingState() const { return fishingState; }
    void SetFishingState(FishingState value);
    bool GetCanCastRod() const { return canCastRod; }
    void SetCanCastRod(bool value);
    // Back to the values of a fresh start, telling nobody: for a game that starts again, in which no attempt ended.
    void Reset() {
        canCastRod = false;
        playerOnBoat = false;
        fishingState = FishingState::Idle;
    }
};

// The fishing method, and whether the last cast skill bar ended in its bonus zone (which lets the rod's bonus count).
class FishingGeneralData {
public:
    FishingMethod fishingMethod = FishingMethod::Coarse;
    bool skillCheckPassed = false;

    Event<FishingMethod> OnFishingMethodChanged;  // only on a change

    FishingMethod GetFishingMethod() const { return fishingMethod; }
    void SetFishingMethod(FishingMethod value);
};

// The distances of a tow, in world units.
class FishTowingData {
public:
    Vec3 fishWorldPosition{0};
    float maxFishDistance = 0;  // at the start of the tow: a hooked fish is always this far off
    float stopWhenDistanceToPlayer = 3;
    float showHangingWhenDistanceToPlayer = 1;
    float showInHandsWhenDistanceToPlayer = 0;
    float currentFishDistance = 0;

    // A critically damped step from oldPos toward fishPos, over the frame's time.
    Vec3 GetSmoothPosition(Vec3 fishPos, Vec3 oldPos, Vec3& velocity, float smoothTime) const;
    float GetMaxTowDistanceLeft() const { return maxFishDistance - stopWhenDistanceToPlayer; }
    float GetTowDistanceLeft() const { return currentFishDistance - stopWhenDistanceToPlayer; }
    void Restart() { currentFishDistance = maxFishDistance; }
    // From the fish's weight against the rod's maximum: a third or less is fast, two thirds or less moderate.
    static RodActionType GetRodActionType(float fishWeight, float rodMaxKg);
};
BOOST_DESCRIBE_STRUCT(FishTowingData, (),
                      (maxFishDistance, stopWhenDistanceToPlayer, showHangingWhenDistanceToPlayer,
                       showInHandsWhenDistanceToPlayer))

class IntFloatInspectorSerializedDictionary : public InspectorSerializedDictionary<std::int32_t, float> {};
class IntVector2InspectorSerializedDictionary : public InspectorSerializedDictionary<std::int32_t, Vec2> {};

// The weight drawn for the cast and the weight-threshold tables it was drawn by.
class FishWeightData {
public:
    float fishWeightKg = 0;
    std::int32_t pickedFishThresholdId = 0;
    // Editor data: threshold id to the range of factors of the species' largest weight, and to the multiplier of the
    // experience and gold of a catch.
    IntVector2InspectorSerializedDictionary weightThresholdPercentage;
    IntFloatInspectorSerializedDictionary weightThresholdIDToExpGoldMultiplier;

    const IntVector2InspectorSerializedDictionary& WeightThresholdPercentage() const {
        return weightThresholdPercentage;
    }
    const IntFloatInspectorSerializedDictionary& WeightThresholdIDToExpGoldMultiplier() const {
        return weightThresholdIDToExpGoldMultiplier;
    }
    // The weight in the player's unit, with 3 decimals and the unit's symbol.
    std::string GetFishWeight() const;
    // The multiplier of the picked threshold; 0 for an id without one.
    float GetGoldExpMultiplierForPickedFishThreshold() const;
};
BOOST_DESCRIBE_STRUCT(FishWeightData, (), (weightThresholdPercentage, weightThresholdIDToExpGoldMultiplier))

// Where the rod tip and the line end are, and how the line is drawn. Each parameter's write is raised, also when
// unchanged.
class RodData {
public:
    float catenaryLineAParameter = 1;
    Vec3 lineEndPosition{0};
    Vec3 rodEndPosition{0};
    float lineSmoothTime = 0.1f;  // seconds
    float lineWidth = 0.01f;
    float lineResolution = 20;  // points

    Event<float> onCatenaryLineAParameterChanged;
    Event<float> onLineSmoothTimeChanged;
    Event<float> onLineWidthChanged;
    Event<float> onLineResolutionChanged;

    float GetCatenaryLineAParameter() const { return catenaryLineAParameter; }
    void SetCatenaryLineAParameter(float value);
    float GetLineSmoothTime() const { return lineSmoothTime; }
    void SetLineSmoothTime(float value);
    float GetLineWidth() const { return lineWidth; }
    void SetLineWidth(float value);
    float GetLineResolution() const { return lineResolution; }
    void SetLineResolution(float value);
    Vec3 GetLineEndPosition() const { return lineEndPosition; }
    void SetLineEndPosition(Vec3 value) { lineEndPosition = value; }
    Vec3 GetRodEndPosition() const { return rodEndPosition; }
    void SetRodEndPosition(Vec3 value) { rodEndPosition = value; }

    Vec3 GetSmoothPosition(Vec3 fishPos, Vec3 oldPos, Vec3& velocity, float smoothTime) const;
};
BOOST_DESCRIBE_STRUCT(RodData, (), (catenaryLineAParameter, lineSmoothTime, lineWidth, lineResolution))

// The one asset through which the stages of a fishing attempt meet: the current map, the fish drawn for the cast
// with its weight, the state and method of the attempt, the tow's distances and the rod's geometry. There is no
// central controller: each stage writes the next state here and the listeners follow.
class FishingDataSO : public DataAsset {
public:
    Event<> OnMapChanged;  // after every write of the map, also of the same one
    DataRef<MapSO> map;
    DataRef<CompetitionsDataSO> competitionsData;
    DataRef<FishSO> fish;  // live: drawn for the current cast; empty until the first draw
    FishingGeneralData fishingGeneralData;
    FishingStateData fishingStateData;
    FishTowingData fishTowingData;
    FishWeightData fishWeightData;
    RodData rodData;

    // The local key of the current map's id.
    static constexpr const char* LastActiveMapId = "LastActiveMap";
    static constexpr const char* COMPETITION_END_DATE_KEY = "CompetitionEndDateOnLastGameStart";

    // The game server's answer about the running competition. Set by the services at start-up; without it the
    // start-up choice goes on as if the request had failed.
    CurrentCompetitionRequest requestCurrentCompetition;

    // The current map. A write saves the map's id under "LastActiveMap", then raises OnMapChanged.
    MapSO* GetMap() const { return map.Get(); }
    void SetMap(MapSO& value);
    // The catch-panel record of the drawn fish for the picked weight threshold.
    FishWinPanelData GetFishWinPanelData() const;

    // Chooses the map at start-up, without saving or raising: the last active map (map 1 when none is saved or the
    // saved one is gone), or map 1 when a new competition has begun since the last start. An answer of the game
    // server that comes late swaps the map only while no level is loading and the player has chosen none; then it
    // raises OnMapChanged.
    void LoadLastActiveMapOnStartup(WorldMapSO& worldMaps);
    // The scene flow says so when it starts loading a level, so that a late answer leaves the level's map alone.
    void NoteLevelLoading() { levelLoading = true; }

protected:
    void Validate(const DataCheck& check) const override;

private:
    void OnCurrentCompetition(const std::optional<CurrentCompetition>& competition);
    bool IsLevelLoadingOrShown() const;

    DataRef<WorldMapSO> startupMaps;
    bool choosingAtStartup = false;
    bool mapChosen = false;  // by the player, since start-up
    bool levelLoading = false;
};
BOOST_DESCRIBE_STRUCT(FishingDataSO, (DataAsset), (map, competitionsData, fishTowingData, fishWeightData, rodData))

}  // namespace sw
