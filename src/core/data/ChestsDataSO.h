#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/AssetKey.h"
#include "core/data/FishingTypes.h"
#include "platform/data/DataAsset.h"
#include "protocol/CloudCodeRecords.h"

namespace sw {

// The name and pictures of the chest of one rarity.
struct ChestData {
    FishType chestFishType = FishType::Common;
    LocalizedText chestName;
    Sprite chestClosedSprite;
    Sprite chestClosedGlowSprite;
    Sprite chestOpenSprite;

    // Glowing while it opens, is ready, or holds all the fish it needs; closed otherwise.
    Sprite GetChestSprite(ChestState chestState, int fishesCount, int fishesRequiredCount) const;
    // Closed, glowing while opening, open when ready; none for another value.
    Sprite GetChestSprite(ChestState chestState) const;
};
BOOST_DESCRIBE_STRUCT(ChestData, (),
                      (chestFishType, chestName, chestClosedSprite, chestClosedGlowSprite, chestOpenSprite))

// The chests' names and pictures, one entry per rarity. Each look-up takes the first entry of the rarity, or none.
class ChestsDataSO : public DataAsset {
public:
    std::vector<ChestData> chestData;

    Sprite GetChestSprite(FishType fishType, const ChestStateData& state) const;
    Sprite GetChestSprite(FishType fishType, ChestState chestState) const;
    // In the current language and in upper case; empty for a rarity without a chest.
    std::string GetChestName(FishType fishType) const;
    const ChestData* Find(FishType fishType) const;

protected:
    void Validate(const DataCheck& check) const override;
};
BOOST_DESCRIBE_STRUCT(ChestsDataSO, (DataAsset), (chestData))

}  // namespace sw
