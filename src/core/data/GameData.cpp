/*
 * Ties each C++ asset type to its place under the data folder, then loads the library and prepares
 * the parts for play. Load is the way in: it registers the kinds, has the library read the files,
 * and last writes a starting durability onto the durable parts. The order is fixed, since the
 * parts exist only once the library has read them. All state lives in the library passed in;
 * nothing is kept here.
 */
#include "core/data/GameData.h"

#include "boot/ScenesManager.h"
#include "core/data/ChestsDataSO.h"
#include "core/data/CompetitionsDataSO.h"
#include "core/data/FishSO.h"
#include "core/data/FishingDataSO.h"
#include "core/data/GameFishingEquipmentSO.h"
#include "core/data/GameScenes.h"
#include "core/data/MapSO.h"
#include "core/data/PlayerAvatarSO.h"
#include "core/data/PlayerSO.h"
#include "core/util/TextLinksController.h"
#include "economy/EconomySetup.h"
#include "fight/TowingTuning.h"
#include "services/ServerSettings.h"

namespace sw::GameData {

// The economy and the fight add their kinds through RegisterKinds functions of their own, called
// from this one, so Load needs a single call to have them all.
void RegisterKinds(DataLibrary& library) {
    library.RegisterKind<FishingDataSO>("fishing-data");
    library.RegisterKind<FishSO>("fish");
    library.RegisterKind<FishListSO>("fish-list");
    library.RegisterKind<FishWeightRangesSO>("fish-weight-ranges");
    library.RegisterKind<MapSO>("maps");
    library.RegisterKind<WorldMapSO>("world-map");
    library.RegisterKind<GameSceneSO>("scenes");
    // A derived type has a line of its own beside its base: LevelGameSceneSO is a GameSceneSO, yet
    // it is registered under scenes/levels.
    library.RegisterKind<LevelGameSceneSO>("scenes/levels");
    library.RegisterKind<UnderwaterGameSceneSO>("scenes/underwater");
    library.RegisterKind<TransitionDataSO>("transitions");
    library.RegisterKind<SingleTransitionDataSO>("transitions/fades");
    library.RegisterKind<CompetitionsDataSO>("competitions-data");

    library.RegisterKind<FishingRodSO>("equipment/rods");
    library.RegisterKind<FishingLineSO>("equipment/lines");
    library.RegisterKind<FishingReelSO>("equipment/reels");
    library.RegisterKind<FishingHookSO>("equipment/hooks");
    library.RegisterKind<FishingFloatSO>("equipment/floats");
    library.RegisterKind<BoatSO>("equipment/boats");
    library.RegisterKind<BaitSingleSO>("equipment/baits/single");
    library.RegisterKind<BaitGroupSO>("equipment/baits/groups");
    library.RegisterKind<FishingLureSO>("equipment/lures");
    library.RegisterKind<EquipmentBonusSO>("equipment/bonuses");
    library.RegisterKind<GameFishingEquipmentSO>("equipment/catalog");
    library.RegisterKind<FishingEquipmentSO>("equipment/player");
    library.RegisterKind<EquipmentPageSO>("equipment/pages");
    library.RegisterKind<EquipmentPageFilterByBonusSO>("equipment/pages/lures");
    library.RegisterKind<CurrencySO>("currencies");
    library.RegisterKind<CustomCloudItemsIconSO>("reward-icons");

    library.RegisterKind<PlayerSO>("player");
    library.RegisterKind<PlayerAvatarSO>("avatars");
    library.RegisterKind<ChestsDataSO>("chests");
    library.RegisterKind<WebLinksSO>("settings/web-links");
    EconomySetup::RegisterKinds(library);
    FightData::RegisterKinds(library);
    library.RegisterKind<GameServerSettingsAsset>("settings/ServerSettings");
}

void Load(DataLibrary& library) {
    RegisterKinds(library);
    library.Load();
    // A part starts whole until the player's items say otherwise.
    for (FishingEquipmentDurablePartSO* part : library.GetAll<FishingEquipmentDurablePartSO>()) {
        // Must follow the load, which brings in the parts: one with a maximum of 80 starts at 80.
        // GameFishingEquipmentSO overwrites this value when the player's own items come in.
        part->currentDurability = part->maxDurability;
    }
}

}  // namespace sw::GameData
