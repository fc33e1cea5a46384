#pragma once

#include <string>
#include <vector>

#include "core/data/EquipmentParts.h"
#include "core/util/SerializedDictionary.h"
#include "platform/async/Event.h"
#include "platform/async/Task.h"
#include "platform/data/DataAsset.h"

namespace sw {

class FishingDataSO;

// Tables of parts by item key, one type per kind of part: what the player owns, and the whole catalog.
class InventoryFishingRodDictionary : public InspectorSerializedDictionary<std::int32_t, DataRef<FishingRodSO>> {};
class InventoryFishingLineDictionary : public InspectorSerializedDictionary<std::int32_t, DataRef<FishingLineSO>> {};
class InventoryFishingReelDictionary : public InspectorSerializedDictionary<std::int32_t, DataRef<FishingReelSO>> {};
class InventoryFishingHookDictionary : public InspectorSerializedDictionary<std::int32_t, DataRef<FishingHookSO>> {};
class InventoryBaitDictionary : public InspectorSerializedDictionary<std::int32_t, DataRef<BaitSO>> {};
class InventoryFishingFloatDictionary : public InspectorSerializedDictionary<std::int32_t, DataRef<FishingFloatSO>> {};
class InventoryFishingLureDictionary : public InspectorSerializedDictionary<std::int32_t, DataRef<FishingLureSO>> {};
class InventoryFishingBoatDictionary : public InspectorSerializedDictionary<std::int32_t, DataRef<BoatSO>> {};

// The coarse rig: rod, hook, bait and float.
struct CoarseEquipment {
    DataRef<FishingRodSO> fishingRodSO;
    DataRef<FishingHookSO> fishingHookSO;
    DataRef<BaitSO> baitSO;
    DataRef<FishingFloatSO> fishingFloatSO;

    // The parts held, in this order; empty slots are skipped.
    std::vector<FishingEquipmentPartSO*> GetEquipmentPartsSO() const;
};
BOOST_DESCRIBE_STRUCT(CoarseEquipment, (), (fishingRodSO, fishingHookSO, baitSO, fishingFloatSO))

// The spin rig: rod, hook and bait.
struct SpinEquipment {
    DataRef<FishingRodSO> fishingRodSO;
    DataRef<FishingHookSO> fishingHookSO;
    DataRef<BaitSO> baitSO;

    std::vector<FishingEquipmentPartSO*> GetEquipmentPartsSO() const;
};
BOOST_DESCRIBE_STRUCT(SpinEquipment, (), (fishingRodSO, fishingHookSO, baitSO))

// The active rig as the local save keeps it: each slot's item id, 0 for an empty one.
struct PlayerActiveEquipmentSaveData {
    std::int32_t coarseFishingRod = 0;
    std::int32_t coarseFishingHook = 0;
    std::int32_t coarseBait = 0;
    std::int32_t coarseFishingFloat = 0;
    std::int32_t spinningFishingRod = 0;
    std::int32_t spinningFishingHook = 0;
    std::int32_t spinningBait = 0;
    std::int32_t fishingLine = 0;
    std::int32_t fishingReel = 0;
    std::int32_t fishingBoat = 0;
    std::int32_t fishingLureSlot1 = 0;
    std::int32_t fishingLureSlot2 = 0;
    std::int32_t fishingLureSlot3 = 0;

    // The starter rig, for a player who has saved none.
    static PlayerActiveEquipmentSaveData Default();
    bool operator==(const PlayerActiveEquipmentSaveData&) const = default;
};
BOOST_DESCRIBE_STRUCT(PlayerActiveEquipmentSaveData, (),
                      (coarseFishingRod, coarseFishingHook, coarseBait, coarseFishingFloat, spinningFishingRod,
                       spinningFishingHook, spinningBait, fishingLine, fishingReel, fishingBoat, fishingLureSlot1,
                       fishingLureSlot2, fishingLureSlot3))

// The part that changed, its type, and the methods the change concerns.
using EquipmentDelegate = Event<FishingEquipmentPartSO*, PartType, std::vector<FishingMethod>>;

// The player's equipment: what the player owns of each kind of part, and the active rig, which is a coarse set (rod,
// hook, bait, float), a spin set (rod, hook, bait), and a line, a reel, a boat and three lure slots for both methods.
// It wears the rig as the player casts, repairs parts against gold, answers the bonus questions of the rewards, and
// keeps the rig in the local save.
class FishingEquipmentSO : public DataAsset {
public:
    // The active rig; its starting values are the fallback of slots whose saved part is not owned.
    DataRef<FishingLineSO> fishingLineSO;
    DataRef<FishingReelSO> fishingReelSO;
    DataRef<BoatSO> fishingBoatSO;
    DataRef<FishingLureSO> fishingLureSlot1SO;
    DataRef<FishingLureSO> fishingLureSlot2SO;
    DataRef<FishingLureSO> fishingLureSlot3SO;
    CoarseEquipment coarseEquipment;
    SpinEquipment spinEquipment;
    SoundEvent equipmentChangedSoundEvent;

    // Live: what the player owns, in the order of adding.
    InventoryFishingRodDictionary ownedRods;
    InventoryFishingLineDictionary ownedLines;
    InventoryFishingReelDictionary ownedReels;
    InventoryFishingHookDictionary ownedHooks;
    InventoryBaitDictionary ownedBaits;
    InventoryFishingFloatDictionary ownedFloats;
    InventoryFishingLureDictionary ownedLures;
    InventoryFishingBoatDictionary ownedBoats;

    EquipmentDelegate OnEquipmentChanged;       // an active slot was set
    EquipmentDelegate OnEquipmentPartAdded;     // a part joined the owned tables
    EquipmentDelegate OnEquipmentStateChanged;  // a part's durability or count changed
    Event<> OnEquipmentRepaired;
    Event<> OnFiniteBaitUsed;  // a finite bait was used by wear

    std::string activeEquipmentKey = "PlayerActiveEquipmentSave";

    // Wear comes every this many casts; the local key counts the casts toward it.
    static constexpr int consumePlayerEquipmentInterval = 3;
    static constexpr const char* consumePlayerEquipmentKey = "CONSUME_EQ_COUNT";
    // The currency that repairs are paid in.
    static constexpr const char* kRepairCurrency = "CURRENCY";

    FishingEquipmentSO();

    // Slots. Every set raises OnEquipmentChanged, also with the part already there; the rig's slots are per method.
    FishingLineSO* GetFishingLine() const { return fishingLineSO.Get(); }
    void SetFishingLine(FishingLineSO* line);
    FishingReelSO* GetFishingReel() const { return fishingReelSO.Get(); }
    void SetFishingReel(FishingReelSO* reel);
    BoatSO* GetFishingBoat() const { return fishingBoatSO.Get(); }
    void SetFishingBoat(BoatSO* boat);
    FishingLureSO* GetFishingLureSlot1() const { return fishingLureSlot1SO.Get(); }
    FishingLureSO* GetFishingLureSlot2() const { return fishingLureSlot2SO.Get(); }
    FishingLureSO* GetFishingLureSlot3() const { return fishingLureSlot3SO.Get(); }
    void SetFishingLureSlot1(FishingLureSO* lure);
    void SetFishingLureSlot2(FishingLureSO* lure);
    void SetFishingLureSlot3(FishingLureSO* lure);
    FishingRodSO* GetFishingRod(FishingMethod method) const;
    void SetFishingRod(FishingRodSO* rod, FishingMethod method);
    FishingHookSO* GetFishingHook(FishingMethod method) const;
    void SetFishingHook(FishingHookSO* hook, FishingMethod method);
    BaitSO* GetFishingBait(FishingMethod method) const;
    void SetFishingBait(BaitSO* bait, FishingMethod method);
    // Only the coarse rig has a float: for spin the getter gives none and the setter does nothing.
    FishingFloatSO* GetFishingFloat(FishingMethod method) const;
    void SetFishingFloat(FishingFloatSO* floatSO, FishingMethod method);

    // The active parts of a method: line, reel, boat, lure slots, then the rig's; empty slots are skipped.
    std::vector<FishingEquipmentPartSO*> GetActivePartsForFishingMethod(FishingMethod method) const;
    // Whether an active part other than a lure is used up, which stops a cast; or nearly, which warns.
    bool IsAnyEquipmentUsed(FishingMethod method) const;
    bool IsAnyEquipmentAlmostUsed(FishingMethod method) const;

    // Bonuses of a catch: the rod's when the cast skill bar was passed, plus each lure slot's.
    float GetTotalBonusValue(BonusType bonusType, const FishingDataSO& fishingData) const;
    // Where the bonus came from: Rod, then one Lure per slot, for each bonus above 0.
    std::vector<PartType> GetBonusValueSources(BonusType bonusType, const FishingDataSO& fishingData) const;

    // The active part of a slot: rod, hook, bait and float of the method's rig, or line, reel and boat; none for
    // lures. Asking for a class that the slot's part is not of throws std::logic_error.
    FishingEquipmentPartSO* GetActiveItem(PartType partType, FishingMethod method) const;
    template <class T>
    T* GetActiveItem(PartType partType, FishingMethod method) const;
    // The first lure slot whose lure has a bonus of that kind; none for other part types.
    FishingLureSO* GetActiveItem(PartType partType, BonusType bonusType) const;

    // Owned parts. By the keys given, in their order (rods, hooks and baits of that method only); or lures with a
    // bonus of that kind, in owned order.
    std::vector<FishingEquipmentPartSO*> GetOwnedParts(PartType partType, FishingMethod method,
                                                       const std::vector<int>& keys) const;
    std::vector<FishingEquipmentPartSO*> GetOwnedParts(PartType partType, BonusType bonusType) const;
    static std::vector<FishingEquipmentPartSO*> FilterForFishingMethod(
        const std::vector<FishingEquipmentPartSO*>& parts, FishingMethod method);
    std::vector<FishingEquipmentPartSO*> GetAvailableItems(PartType partType, FishingMethod method) const;
    bool IsOwned(std::string_view itemId) const;
    void InvokeOnEquipmentPartAdded(FishingEquipmentPartSO* part, PartType partType,
                                    std::vector<FishingMethod> methods);

    // Wear per cast: every third cast wears each active part of the method by three times the fish's value.
    void ConsumePlayerEquipment(int equipmentConsumeValue, FishingMethod method);
    // Repairs a part against gold; false when the economy refused the payment.
    Task<bool> FixEquipmentPart(FishingEquipmentDurablePartSO* part);
    // The saved rig, from the owned parts; called once the owned tables are filled.
    void SetPlayerActiveInventoryItems();
    void SavePlayerActiveInventoryItems() const;

private:
    void RaiseChanged(FishingEquipmentPartSO* part, PartType partType, std::vector<FishingMethod> methods);
    // The two handlers of every change: the rig is saved, and the change is heard.
    void SaveActiveInventory() const;
    void ChangeSound() const;
    std::vector<FishingEquipmentPartSO*> OwnedOfType(PartType partType) const;

    Subscription saveActiveInventory;
    Subscription changeSound;
};
BOOST_DESCRIBE_STRUCT(FishingEquipmentSO, (DataAsset),
                      (fishingLineSO, fishingReelSO, fishingBoatSO, fishingLureSlot1SO, fishingLureSlot2SO,
                       fishingLureSlot3SO, coarseEquipment, spinEquipment, equipmentChangedSoundEvent,
                       activeEquipmentKey))

template <class T>
T* FishingEquipmentSO::GetActiveItem(PartType partType, FishingMethod method) const {
    FishingEquipmentPartSO* part = GetActiveItem(partType, method);
    if (!part) return nullptr;
    T* typed = dynamic_cast<T*>(part);
    if (!typed) throw std::logic_error("The active part " + part->GetKey() + " is not of the class asked for");
    return typed;
}

}  // namespace sw
