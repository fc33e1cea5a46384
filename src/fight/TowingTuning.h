#pragma once

#include <vector>

#include "core/data/FishingDataSO.h"
#include "core/data/FishingTypes.h"
#include "core/util/SerializedDictionary.h"
#include "platform/async/Task.h"
#include "platform/data/DataAsset.h"
#include "platform/data/DataLibrary.h"
#include "platform/math/Math.h"

namespace sw {

class FishSO;
class PlayerSO;

// How a tow goes for one rarity of fish: the lateral band the player must hold it in, and the seconds that leaving
// the band costs.
struct TowingFishDependentDataSO {
    FishType fishType = FishType::Common;
    Vec2 acceptableFishRange{0.2f, 0.8f};  // x the least position, y the most
    float timePenaltyForOutsideAcceptableRange = 2;
};
BOOST_DESCRIBE_STRUCT(TowingFishDependentDataSO, (),
                      (fishType, acceptableFishRange, timePenaltyForOutsideAcceptableRange))

// The tow's tuning by fish: an entry per rarity, and the fish's side speed (position units per physics step) by the
// weight threshold of the catch.
class TowingFishDependentDataSetSO : public DataAsset {
public:
    std::vector<TowingFishDependentDataSO> fishDependentData;
    IntFloatInspectorSerializedDictionary weightRangeTowingFishSpeed;

    // The first entry of the fish's rarity, or null.
    const TowingFishDependentDataSO* GetFishDependentDataSOForFish(const FishSO& fishSO) const;

protected:
    void Validate(const DataCheck& check) const override;
};
BOOST_DESCRIBE_STRUCT(TowingFishDependentDataSetSO, (DataAsset), (fishDependentData, weightRangeTowingFishSpeed))

struct TowingPlayerDependentData {
    SerializableDictionary<std::int32_t, float> playerLevelTowingSpeedDictionary;  // player level to multiplier
};
BOOST_DESCRIBE_STRUCT(TowingPlayerDependentData, (), (playerLevelTowingSpeedDictionary))

// The tow's tuning by the player's level: how much faster the player's moves and the fish's outer swing get.
class TowingPlayerDependentDataSetSO : public DataAsset {
public:
    DataRef<PlayerSO> player;
    TowingPlayerDependentData towingPlayerDependentData;

    // The multiplier of the player's current level; 1 for a level without one.
    Task<float> GetSpeedMultiplier() const;

protected:
    void Validate(const DataCheck& check) const override;
};
BOOST_DESCRIBE_STRUCT(TowingPlayerDependentDataSetSO, (DataAsset), (player, towingPlayerDependentData))

namespace FightData {
// The fight's data kinds, under assets/data/fight.
void RegisterKinds(DataLibrary& library);
}  // namespace FightData

}  // namespace sw
