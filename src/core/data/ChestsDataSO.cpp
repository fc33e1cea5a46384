/*
 * Picks the picture and the name of a fish chest from a table keyed by rarity. The look-ups go
 * through Find and leave the choice of picture to the entry found, so a rarity without an entry
 * ends in an empty result, not an error. Validate holds the table to one complete entry per
 * rarity.
 */
#include "core/data/ChestsDataSO.h"

#include <set>

#include "core/data/GameDataRules.h"
#include "platform/strings/StringTables.h"

namespace sw {

// An idle chest glows once its count reaches the requirement: 5 of 5 fish glows, 4 of 5 stays
// closed. A state that matches none of the named ones gives the closed picture.
Sprite ChestData::GetChestSprite(ChestState chestState, int fishesCount, int fishesRequiredCount) const {
    const bool glowing = chestState == ChestState::Opening || chestState == ChestState::ReadyToOpen ||
                         (chestState == ChestState::Idle && fishesCount >= fishesRequiredCount);
    return glowing ? chestClosedGlowSprite : chestClosedSprite;
}

Sprite ChestData::GetChestSprite(ChestState chestState) const {
    switch (chestState) {
        case ChestState::Idle: return chestClosedSprite;
        case ChestState::Opening: return chestClosedGlowSprite;
        case ChestState::ReadyToOpen: return chestOpenSprite;
    }
    // Reached only by a value outside the three states, which a cast from a stored number can
    // produce.
    return {};
}

// The pointer leads into chestData, so it holds only until that vector changes.
const ChestData* ChestsDataSO::Find(FishType fishType) const {
    for (const ChestData& chest : chestData) {
        if (chest.chestFishType == fishType) return &chest;
    }
    return nullptr;
}

Sprite ChestsDataSO::GetChestSprite(FishType fishType, const ChestStateData& state) const {
    const ChestData* chest = Find(fishType);
    if (!chest) return {};
    return chest->GetChestSprite(static_cast<ChestState>(state.chestState), state.chestFishes,
                                 state.chestRequiredFishes);
}

Sprite ChestsDataSO::GetChestSprite(FishType fishType, ChestState chestState) const {
    const ChestData* chest = Find(fishType);
    return chest ? chest->GetChestSprite(chestState) : Sprite{};
}

std::string ChestsDataSO::GetChestName(FishType fishType) const {
    const ChestData* chest = Find(fishType);
    if (!chest) return {};
    std::string name = Strings().Get(chest->chestName);
    // Works byte by byte. The cast to unsigned char is needed because toupper is undefined for
    // negative char values.
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

void ChestsDataSO::Validate(const DataCheck& check) const {
    std::set<FishType> rarities;
    for (std::size_t i = 0; i < chestData.size(); ++i) {
        const std::string field = "chestData[" + std::to_string(i) + "]";
        // insert reports false for a rarity already seen, so the second entry is the one named.
        check.Require(rarities.insert(chestData[i].chestFishType).second, field + ".chestFishType",
                      "another chest collects this rarity");
        GameDataRules::RequireKey(check, field + ".chestName", chestData[i].chestName);
        GameDataRules::RequireKey(check, field + ".chestClosedSprite", chestData[i].chestClosedSprite);
        GameDataRules::RequireKey(check, field + ".chestClosedGlowSprite", chestData[i].chestClosedGlowSprite);
        GameDataRules::RequireKey(check, field + ".chestOpenSprite", chestData[i].chestOpenSprite);
    }
    // The set counts distinct rarities: four entries with one repeated give 3 and fail here too.
    check.Require(rarities.size() == 4, "chestData", "needs one chest for each of the four rarities");
}

}  // namespace sw
