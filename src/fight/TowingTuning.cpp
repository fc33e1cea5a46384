/*
 * Looks up and checks the tuning values of a tow, by the fish's rarity and by the player's level,
 * and registers both data kinds with the library. The lookups differ when nothing matches: a
 * missing rarity gives null, so validation demands an entry for it, while a missing level falls
 * back to a neutral multiplier.
 */
#include "fight/TowingTuning.h"

#include <fmt/format.h>

#include "core/data/FishSO.h"
#include "core/data/PlayerSO.h"
#include "fight/fasttap/FastTapTuning.h"

namespace sw {

const TowingFishDependentDataSO* TowingFishDependentDataSetSO::GetFishDependentDataSOForFish(
    const FishSO& fishSO) const {
    for (const TowingFishDependentDataSO& entry : fishDependentData) {
        // The first match wins if a rarity is listed twice. The returned pointer refers to the
        // set's own entry and is good just as long as the list is unchanged.
        if (entry.fishType == fishSO.type) return &entry;
    }
    return nullptr;
}

void TowingFishDependentDataSetSO::Validate(const DataCheck& check) const {
    // A tow cannot be set up for a rarity without an entry, so every rarity needs one.
    for (const FishType type : {FishType::Common, FishType::Rare, FishType::Epic, FishType::Legendary}) {
        const bool found =
            std::any_of(fishDependentData.begin(), fishDependentData.end(),
                        [type](const TowingFishDependentDataSO& entry) { return entry.fishType == type; });
        check.Require(found, "fishDependentData",
                      fmt::format("has no entry for the rarity {}", static_cast<int>(type)));
    }
    for (std::size_t i = 0; i < fishDependentData.size(); ++i) {
        const Vec2 range = fishDependentData[i].acceptableFishRange;
        // The HUD's band is drawn from the centre outwards: it must hold the centre and have width.
        check.Require(range.x >= 0 && range.x < 0.5f && range.y > 0.5f && range.y <= 1,
                      fmt::format("fishDependentData[{}].acceptableFishRange", i),
                      "must lie in [0, 1] around the centre 0.5");
        check.Require(fishDependentData[i].timePenaltyForOutsideAcceptableRange >= 0,
                      fmt::format("fishDependentData[{}].timePenaltyForOutsideAcceptableRange", i),
                      "must not be below 0");
    }
}

Task<float> TowingPlayerDependentDataSetSO::GetSpeedMultiplier() const {
    const int level = co_await player->GetPlayerLevel();
    // Only an exact level matches, with no blending between entries: given levels 1 and 5, level 3
    // gets 1.
    const float* multiplier = towingPlayerDependentData.playerLevelTowingSpeedDictionary.Find(level);
    co_return multiplier ? *multiplier : 1.f;
}

void TowingPlayerDependentDataSetSO::Validate(const DataCheck& check) const {
    check.Require(static_cast<bool>(player), "player", "must name the player");
    // Gaps between levels are allowed here, since GetSpeedMultiplier covers them.
    for (const auto& [level, multiplier] : towingPlayerDependentData.playerLevelTowingSpeedDictionary) {
        check.Require(multiplier > 0, "towingPlayerDependentData",
                      fmt::format("the multiplier of level {} must be above 0", level));
    }
}

namespace FightData {
void RegisterKinds(DataLibrary& library) {
    library.RegisterKind<TowingFishDependentDataSetSO>("fight/towing-fish");
    library.RegisterKind<TowingPlayerDependentDataSetSO>("fight/towing-player");
    // The fast tap's kinds are registered along with these, so one call covers the whole fight.
    FastTapData::RegisterKinds(library);
}
}  // namespace FightData

}  // namespace sw
