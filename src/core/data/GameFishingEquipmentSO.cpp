/*
 * Looks up equipment parts in the catalog's eight tables, turns the player's items into owned
 * parts, and checks the catalog against the rest of the data. An item id is parsed into a part
 * type and a key; baits and lures go through one AddToPlayerInventory by count, the durable kinds
 * through the other by durability. Both write the live values onto the catalog's own part, then
 * enter a new one in the player's owned tables and raise the added event. The pages and reward
 * icons read from this catalog and from the player's equipment.
 */
#include "core/data/GameFishingEquipmentSO.h"

#include <set>

#include <fmt/format.h>

#include "common/Log.h"
#include "core/data/EquipmentEconomy.h"
#include "platform/data/DataLibrary.h"

namespace sw {
namespace {

// An unknown key gives null, which the callers pass on or test. The return type follows the table,
// so allBaits yields a BaitSO pointer without a cast.
template <class Table>
auto* PartIn(const Table& table, int key) {
    const auto* found = table.Find(key);
    return found ? found->Get() : nullptr;
}

// Does no sorting: the keys come out in the order the table iterates, and that is the order the
// equipment pages are handed.
template <class Table>
std::vector<int> KeysOf(const Table& table) {
    std::vector<int> keys;
    for (const auto& [key, part] : table) keys.push_back(key);
    return keys;
}

// A durable part joins the player's items with its durability (full for a value below 0) and its economy item.
template <class Part, class Owned>
void AddDurable(Part* part, Owned& owned, FishingEquipmentSO& playerEquipment, float durability,
                const std::string& instanceId) {
    // The catalog may not know the key that the player's item names; such an item is passed over
    // without a log entry.
    if (!part) return;
    GameFishingEquipmentSO::ProcessCurrentDurability(*part, durability);
    part->economyInstanceItemId = instanceId;
    // Durability and instance id are written before this test, so an item that arrives again
    // refreshes both and stops here without a second event. A rod owned at 40 that comes in at 25
    // ends at 25, still as one entry.
    if (owned.Contains(part->itemId)) return;
    // Entered before the event is raised, so a listener that reads the owned table finds the part
    // there. The table is keyed by itemId, which Validate holds equal to the catalog key.
    owned.TryAdd(part->itemId, DataRef<Part>(*part));
    playerEquipment.InvokeOnEquipmentPartAdded(part, part->partType, part->availableFishingMethods);
}

}  // namespace

// --- Look-ups ---

FishingEquipmentPartSO* GameFishingEquipmentSO::GetPart(PartType partType, int key) const {
    switch (partType) {
        case PartType::Rod: return PartIn(allRods, key);
        case PartType::Line: return PartIn(allLines, key);
        case PartType::Reel: return PartIn(allReels, key);
        case PartType::Hook: return PartIn(allHooks, key);
        case PartType::Bait: return PartIn(allBaits, key);
        case PartType::Float: return PartIn(allFloats, key);
        case PartType::Lure: return PartIn(allLures, key);
        case PartType::Boat: return PartIn(allBoats, key);
    }
    return nullptr;
}

FishingEquipmentPartSO* GameFishingEquipmentSO::GetInventoryItem(std::string_view itemId) const {
    const auto parsed = ItemId::Parse(itemId);
    // Two ways to fail: the text does not parse, or it parses with a code that is no known part
    // type. The order matters, as the second test reads the parsed value.
    if (!parsed || !parsed->GetPartType()) return nullptr;
    return GetPart(*parsed->GetPartType(), parsed->key);
}

std::vector<int> GameFishingEquipmentSO::GetAllItemsSortedKeysListByType(PartType partType) const {
    switch (partType) {
        case PartType::Rod: return KeysOf(allRods);
        case PartType::Line: return KeysOf(allLines);
        case PartType::Reel: return KeysOf(allReels);
        case PartType::Hook: return KeysOf(allHooks);
        case PartType::Bait: return KeysOf(allBaits);
        case PartType::Float: return KeysOf(allFloats);
        case PartType::Lure: return KeysOf(allLures);
        case PartType::Boat: return KeysOf(allBoats);
    }
    return {};
}

std::vector<FishingEquipmentPartSO*> GameFishingEquipmentSO::GetAllParts() const {
    std::vector<FishingEquipmentPartSO*> parts;
    // This list sets the order of the result, rods first and boats last. A kind missing from it
    // would be absent from the result even if the switches above handled it.
    for (const PartType type : {PartType::Rod, PartType::Line, PartType::Reel, PartType::Hook, PartType::Bait,
                                PartType::Float, PartType::Lure, PartType::Boat}) {
        for (const int key : GetAllItemsSortedKeysListByType(type)) parts.push_back(GetPart(type, key));
    }
    return parts;
}

// --- The player's items ---

void GameFishingEquipmentSO::AddToPlayerInventory(FishingEquipmentSO& playerEquipment, std::string_view itemId,
                                                  int amount, bool amountIsTotalQuantity) const {
    // A malformed id is one item lost from view, never a stop of the start-up.
    const auto parsed = ItemId::Parse(itemId);
    if (!parsed) {
        Log::Error("Item id not accepted {} amount {}", itemId, amount);
        return;
    }
    // Only the counted kinds act in this overload. An id of a durable kind, or one with an unknown
    // code, has no effect and is not logged, since it did parse.
    if (parsed->partTypeCode == static_cast<int>(PartType::Lure)) {
        AddLure(parsed->key, playerEquipment, amount, amountIsTotalQuantity);
    } else if (parsed->partTypeCode == static_cast<int>(PartType::Bait)) {
        AddBait(parsed->key, playerEquipment, amount, amountIsTotalQuantity);
    }
}

// The const char* form in the header is needed because a literal converts to bool in preference to
// std::string. Without it, a call with a literal instance id and an int durability would land in
// the count overload, and one with a float would be ambiguous.
void GameFishingEquipmentSO::AddToPlayerInventory(FishingEquipmentSO& playerEquipment, std::string_view itemId,
                                                  float currentDurability,
                                                  const std::string& economyInstanceItemId) const {
    const auto parsed = ItemId::Parse(itemId);
    if (!parsed) {
        Log::Error("Item id not accepted {}", itemId);
        return;
    }
    const int key = parsed->key;
    switch (parsed->partTypeCode) {
        case static_cast<int>(PartType::Rod):
            AddRod(key, playerEquipment, currentDurability, economyInstanceItemId);
            break;
        case static_cast<int>(PartType::Line):
            AddLine(key, playerEquipment, currentDurability, economyInstanceItemId);
            break;
        case static_cast<int>(PartType::Reel):
            AddReel(key, playerEquipment, currentDurability, economyInstanceItemId);
            break;
        case static_cast<int>(PartType::Hook):
            AddHook(key, playerEquipment, currentDurability, economyInstanceItemId);
            break;
        case static_cast<int>(PartType::Float):
            AddFloat(key, playerEquipment, currentDurability, economyInstanceItemId);
            break;
        case static_cast<int>(PartType::Boat):
            AddBoat(key, playerEquipment, currentDurability, economyInstanceItemId);
            break;
        // Baits and lures are added by count, so their ids end here with no effect, as do unknown
        // codes.
        default: break;
    }
}

void GameFishingEquipmentSO::AddBait(int key, FishingEquipmentSO& playerEquipment, int amount,
                                     bool amountIsTotalQuantity) const {
    BaitSO* bait = PartIn(allBaits, key);
    if (!bait) return;
    // The count lives on the part itself. With 5 in hand and an amount of 3, a total leaves 3 and
    // an addition leaves 8. Either way no event is raised, as the bait is not new to the player.
    if (playerEquipment.ownedBaits.Contains(key)) {
        bait->quantity = amountIsTotalQuantity ? amount : bait->quantity + amount;
        return;
    }
    // For a bait not yet owned the flag makes no difference: whatever quantity the part held is
    // replaced, not added to.
    bait->quantity = amount;
    playerEquipment.ownedBaits.TryAdd(key, DataRef<BaitSO>(*bait));
    playerEquipment.InvokeOnEquipmentPartAdded(bait, PartType::Bait, bait->availableFishingMethods);
}

void GameFishingEquipmentSO::AddLure(int key, FishingEquipmentSO& playerEquipment, int amount,
                                     bool amountIsTotalQuantity) const {
    FishingLureSO* lure = PartIn(allLures, key);
    if (!lure) return;
    if (playerEquipment.ownedLures.Contains(key)) {
        // Differs from AddBait: an addition to an owned lure raises the added event, while a new
        // total only rewrites the count. Sending the same totals again therefore stays silent, and
        // a gain of lures is announced.
        if (amountIsTotalQuantity) {
            lure->quantity = amount;
        } else {
            lure->quantity += amount;
            playerEquipment.InvokeOnEquipmentPartAdded(lure, PartType::Lure, lure->availableFishingMethods);
        }
        return;
    }
    lure->quantity = amount;
    playerEquipment.ownedLures.TryAdd(key, DataRef<FishingLureSO>(*lure));
    playerEquipment.InvokeOnEquipmentPartAdded(lure, PartType::Lure, lure->availableFishingMethods);
}

void GameFishingEquipmentSO::AddRod(int key, FishingEquipmentSO& playerEquipment, float durability,
                                    const std::string& instanceId) const {
    // This adder and those for lines, reels, hooks and floats differ just in the two tables they
    // pair: the catalog table searched and the owned table filled. Both must be of one kind, since
    // AddDurable takes the part's type from the first and stores a reference of that type in the
    // second.
    AddDurable(PartIn(allRods, key), playerEquipment.ownedRods, playerEquipment, durability, instanceId);
}

void GameFishingEquipmentSO::AddLine(int key, FishingEquipmentSO& playerEquipment, float durability,
                                     const std::string& instanceId) const {
    AddDurable(PartIn(allLines, key), playerEquipment.ownedLines, playerEquipment, durability, instanceId);
}

void GameFishingEquipmentSO::AddReel(int key, FishingEquipmentSO& playerEquipment, float durability,
                                     const std::string& instanceId) const {
    AddDurable(PartIn(allReels, key), playerEquipment.ownedReels, playerEquipment, durability, instanceId);
}

void GameFishingEquipmentSO::AddHook(int key, FishingEquipmentSO& playerEquipment, float durability,
                                     const std::string& instanceId) const {
    AddDurable(PartIn(allHooks, key), playerEquipment.ownedHooks, playerEquipment, durability, instanceId);
}

void GameFishingEquipmentSO::AddFloat(int key, FishingEquipmentSO& playerEquipment, float durability,
                                      const std::string& instanceId) const {
    AddDurable(PartIn(allFloats, key), playerEquipment.ownedFloats, playerEquipment, durability, instanceId);
}

void GameFishingEquipmentSO::AddBoat(int key, FishingEquipmentSO& playerEquipment, float durability,
                                     const std::string& instanceId) const {
    BoatSO* boat = PartIn(allBoats, key);
    if (!boat) return;
    // Tested before AddDurable, so a refused boat gets no new durability or instance id and raises
    // no event. The delete is requested only when there is a current economy, and this method does
    // not await it; without one, the boat is simply not added.
    if (boat->vipOnly && !PlayerStatus::IsVip()) {
        if (EquipmentEconomy* economy = EquipmentEconomy::Current()) Forget(economy->DeleteInventoryItem(instanceId));
        return;
    }
    AddDurable(boat, playerEquipment.ownedBoats, playerEquipment, durability, instanceId);
}

void GameFishingEquipmentSO::ProcessCurrentDurability(FishingEquipmentDurablePartSO& part, float currentDurability) {
    // Only a negative value means full: -1 on a part with a maximum of 50 gives 50, while 0 stays
    // 0 and is not topped up.
    part.currentDurability = currentDurability < 0 ? part.maxDurability : currentDurability;
}

// --- The catalog's rules ---

void GameFishingEquipmentSO::Validate(const DataCheck& check) const {
    // Look-ups go by table key while AddDurable files a part under its itemId, so the two must
    // agree. A rod under key 7 with the item id 8 would be found as 7 and owned as 8.
    const auto checkTable = [&](const char* field, const auto& table) {
        for (const auto& [key, part] : table) {
            check.Require(part->itemId == key, field,
                          fmt::format("{} has the item id {}, not its key {}", part.GetKey(), part->itemId, key));
        }
    };
    checkTable("allRods", allRods);
    checkTable("allLines", allLines);
    checkTable("allReels", allReels);
    checkTable("allHooks", allHooks);
    checkTable("allBaits", allBaits);
    checkTable("allFloats", allFloats);
    checkTable("allLures", allLures);
    checkTable("allBoats", allBoats);

    // Every part there is belongs to the catalog, under one id.
    std::set<std::int32_t> ids;
    for (const FishingEquipmentPartSO* part : Data().GetAll<FishingEquipmentPartSO>()) {
        const char* table = part->partType == PartType::Rod     ? "allRods"
                            : part->partType == PartType::Line  ? "allLines"
                            : part->partType == PartType::Reel  ? "allReels"
                            : part->partType == PartType::Hook  ? "allHooks"
                            : part->partType == PartType::Bait  ? "allBaits"
                            : part->partType == PartType::Float ? "allFloats"
                            : part->partType == PartType::Lure  ? "allLures"
                                                                : "allBoats";
        // Compares pointers, not ids, so it also fails when another part sits under the same id,
        // or when the part's partType leads to a table other than the one that lists it.
        check.Require(GetPart(part->partType, part->itemId) == part, table, "does not list the part " + part->GetKey());
        // One set serves all the kinds: a hook and a reel may not share an id either, though they
        // sit in different tables.
        check.Require(ids.insert(part->itemId).second, table,
                      fmt::format("two parts have the item id {}", part->itemId));
    }

    // What the starter rig and the free starter purchase give must exist.
    const auto require = [&](PartType type, int id, const char* table) {
        check.Require(GetPart(type, id) != nullptr, table, fmt::format("needs the starter part {}", id));
    };
    const PlayerActiveEquipmentSaveData rig = PlayerActiveEquipmentSaveData::Default();
    require(PartType::Rod, rig.coarseFishingRod, "allRods");
    require(PartType::Rod, rig.spinningFishingRod, "allRods");
    require(PartType::Hook, rig.coarseFishingHook, "allHooks");
    require(PartType::Hook, rig.spinningFishingHook, "allHooks");
    require(PartType::Bait, rig.coarseBait, "allBaits");
    require(PartType::Bait, rig.spinningBait, "allBaits");
    require(PartType::Float, rig.coarseFishingFloat, "allFloats");
    require(PartType::Line, rig.fishingLine, "allLines");
    require(PartType::Reel, rig.fishingReel, "allReels");
    require(PartType::Boat, rig.fishingBoat, "allBoats");
    // Comes after the existence checks because it dereferences what GetPart returns for the same
    // ids.
    check.Require(GetPart(PartType::Rod, rig.coarseFishingRod)->IsAvailableForFishingMethod(FishingMethod::Coarse),
                  "allRods", "the starter coarse rod must fish coarse");
    check.Require(GetPart(PartType::Rod, rig.spinningFishingRod)->IsAvailableForFishingMethod(FishingMethod::Spin),
                  "allRods", "the starter spin rod must spin");
    check.Require(!GetPart(PartType::Boat, rig.fishingBoat)->vipOnly, "allBoats",
                  "the starter boat must not be for VIPs only");

    // The starter baits never run out, so that a player can always go on fishing.
    check.Require(allBaits.At(rig.coarseBait)->isInfinite && allBaits.At(rig.spinningBait)->isInfinite, "allBaits",
                  "the starter baits must be infinite");
    // Spin baits stand for lure models, which are kept in groups.
    for (const auto& [key, bait] : allBaits) {
        if (bait->IsAvailableForFishingMethod(FishingMethod::Spin)) {
            // The loaded class decides, not a field, so a bait of another class that allows
            // spinning fails even if it allows coarse fishing too.
            check.Require(dynamic_cast<const BaitGroupSO*>(bait.Get()) != nullptr, "allBaits",
                          fmt::format("the spin bait {} must be a bait group", key));
        }
    }
    // Every rod but the starters has its bonus, which the cast skill bar plays for.
    for (const auto& [key, rod] : allRods) {
        // The starters are let off altogether, so they may have a bonus or none. For the rest the
        // count must be exactly 1: an empty list fails, and so does a pair.
        if (key == rig.coarseFishingRod || key == rig.spinningFishingRod) continue;
        check.Require(rod->equipmentBonuses.bonuses.size() == 1, "allRods",
                      fmt::format("the rod {} must have one bonus", key));
    }
}

// --- Pages ---

void EquipmentPageSO::Initialize() {
    // Takes a snapshot: a part gained later does not show until Initialize runs again. The
    // catalog's keys go along to give the order. Both references are used without a test, so they
    // must be set before this call.
    ownedParts = fishingEquipmentSO->GetOwnedParts(partType, fishingMethod,
                                                   gameFishingEquipmentSO->GetAllItemsSortedKeysListByType(partType));
}

FishingEquipmentPartSO* EquipmentPageSO::GetSelectedItem() const {
    // Asks the player's equipment each time instead of searching ownedParts, so it does not depend
    // on Initialize and follows a change of the active item.
    return fishingEquipmentSO->GetActiveItem(partType, fishingMethod);
}

// Replaces the base list instead of narrowing it: the parts are asked for by bonus kind, with
// neither the fishing method nor the catalog's key order passed in.
void EquipmentPageFilterByBonusSO::Initialize() { ownedParts = fishingEquipmentSO->GetOwnedParts(partType, bonusType); }

FishingEquipmentPartSO* EquipmentPageFilterByBonusSO::GetSelectedItem() const {
    return fishingEquipmentSO->GetActiveItem(partType, bonusType);
}

// --- Reward icons ---

Sprite CustomCloudItemsIconSO::GetSprite(RewardType rewardType, const ItemAndAmountSpec& item, int spriteType) const {
    // The reward type picks the table, not the part type inside the item id; only the key is taken
    // from the id. Here fishingEquipmentSO is the whole catalog, unlike the field of that name on
    // the pages, so a bait the player does not own can have its icon too.
    switch (rewardType) {
        case RewardType::BAIT:
        case RewardType::LURE: {
            const auto parsed = ItemId::Parse(item.id);
            const PartType type = rewardType == RewardType::BAIT ? PartType::Bait : PartType::Lure;
            const FishingEquipmentPartSO* part =
                parsed && fishingEquipmentSO ? fishingEquipmentSO->GetPart(type, parsed->key) : nullptr;
            if (!part) return {};
            return spriteType != 0 ? part->menuEquipmentPartIcon : part->shopPartIcon;
        }
        case RewardType::RANKING_POINTS:
        case RewardType::SKILLS_CARDS: return customItemSpritesDictionary.GetOr(item.id, Sprite{});
    }
    // Reached by a number that matches none of the four types, which an enum with a fixed
    // underlying type can hold.
    return {};
}

ItemPower CustomCloudItemsIconSO::GetItemPower(RewardType rewardType, const ItemAndAmountSpec& item) const {
    if (rewardType != RewardType::BAIT && rewardType != RewardType::LURE) return ItemPower::Low;
    const auto parsed = ItemId::Parse(item.id);
    if (!parsed || !fishingEquipmentSO) return ItemPower::Low;
    const PartType type = rewardType == RewardType::BAIT ? PartType::Bait : PartType::Lure;
    const auto* part =
        dynamic_cast<const FishingEquipmentCountablePartSO*>(fishingEquipmentSO->GetPart(type, parsed->key));
    // GetPart gives null for an unknown key and dynamic_cast passes null through, so one test
    // covers both a missing part and one that is not countable. Low is a real answer as well as
    // the fallback, and a caller cannot tell the two apart.
    return part ? part->GetItemPower() : ItemPower::Low;
}

}  // namespace sw
