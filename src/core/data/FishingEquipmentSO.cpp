/*
 * Turns the slots of the active rig and the tables of owned parts into flat part lists, and
 * answers questions about wear, bonuses and ownership from those lists. A setter writes its slot
 * first and raises OnEquipmentChanged second, and the handler subscribed in the constructor then
 * reads the slots back and stores the whole rig in the local save. Loading goes the other way,
 * from saved ids through the owned tables to the slots, so those tables have to be filled before
 * it runs. Casting and repair change the parts themselves, not the slots, and report through
 * OnEquipmentStateChanged.
 */
#include "core/data/FishingEquipmentSO.h"

#include "common/Log.h"
#include "core/data/EquipmentEconomy.h"
#include "core/data/FishingDataSO.h"
#include "platform/audio/AudioSystem.h"
#include "platform/storage/LocalSave.h"

namespace sw {
namespace {

// Sent with changes to the slots that both rigs share: line, reel, boat and lures.
const std::vector<FishingMethod> kBothMethods{FishingMethod::Coarse, FishingMethod::Spin};

// DataRef is built from a reference, so a null part has to become an empty DataRef here; this is
// what lets a setter clear a slot by passing null.
template <class T>
DataRef<T> RefTo(T* part) {
    return part ? DataRef<T>(*part) : DataRef<T>();
}

// Gives null both for a key that the table lacks and for an entry whose reference is empty, so
// callers need a single test.
template <class Table>
auto* OwnedPart(const Table& table, int key) {
    const auto* found = table.Find(key);
    return found ? found->Get() : nullptr;
}

// Appends in table order and drops empty references, which is why code that walks these lists can
// dereference each part without a test.
template <class Table>
void AppendParts(const Table& table, std::vector<FishingEquipmentPartSO*>& parts) {
    for (const auto& [key, part] : table) {
        if (part) parts.push_back(part.Get());
    }
}

// An empty slot becomes 0, the same value that a fresh save record holds.
int IdOf(const FishingEquipmentPartSO* part) { return part ? part->itemId : 0; }

}  // namespace

// --- Rigs ---

std::vector<FishingEquipmentPartSO*> CoarseEquipment::GetEquipmentPartsSO() const {
    std::vector<FishingEquipmentPartSO*> parts;
    // The list type is spelled out because the slots hold pointers to different classes; a bare
    // braced list has no common type to deduce, while this one converts each pointer to the base
    // class.
    for (FishingEquipmentPartSO* part : std::initializer_list<FishingEquipmentPartSO*>{
             fishingRodSO.Get(), fishingHookSO.Get(), baitSO.Get(), fishingFloatSO.Get()}) {
        if (part) parts.push_back(part);
    }
    return parts;
}

std::vector<FishingEquipmentPartSO*> SpinEquipment::GetEquipmentPartsSO() const {
    std::vector<FishingEquipmentPartSO*> parts;
    for (FishingEquipmentPartSO* part :
         std::initializer_list<FishingEquipmentPartSO*>{fishingRodSO.Get(), fishingHookSO.Get(), baitSO.Get()}) {
        if (part) parts.push_back(part);
    }
    return parts;
}

// The three lure slots are not set and stay 0, so the starter rig has no lures. Characters 1 and 2
// of each id, counted from 0, have to match the slot's PartType: 10300000 has 03, a Hook, and
// 10920000 has 09, a Boat.
PlayerActiveEquipmentSaveData PlayerActiveEquipmentSaveData::Default() {
    PlayerActiveEquipmentSaveData rig;
    rig.coarseFishingRod = 10000000;
    rig.coarseFishingHook = 10300000;
    rig.coarseBait = 10400000;
    rig.coarseFishingFloat = 10500000;
    rig.spinningFishingRod = 10010004;
    rig.spinningFishingHook = 10310010;
    rig.spinningBait = 10410043;
    rig.fishingLine = 10120000;
    rig.fishingReel = 10220000;
    rig.fishingBoat = 10920000;
    return rig;
}

// --- The player's equipment ---

FishingEquipmentSO::FishingEquipmentSO() {
    // Both handlers ignore the event's arguments and work from the object's own state. They
    // capture this, so the object has to stay at the same address for as long as they are
    // subscribed.
    saveActiveInventory = OnEquipmentChanged.Subscribe(
        [this](FishingEquipmentPartSO*, PartType, const std::vector<FishingMethod>&) { SaveActiveInventory(); });
    changeSound = OnEquipmentChanged.Subscribe(
        [this](FishingEquipmentPartSO*, PartType, const std::vector<FishingMethod>&) { ChangeSound(); });
}

// Call this only after the slot is written: the save handler reads the slots, not the part passed
// here, and would otherwise store the previous rig.
void FishingEquipmentSO::RaiseChanged(FishingEquipmentPartSO* part, PartType partType,
                                      std::vector<FishingMethod> methods) {
    OnEquipmentChanged.Raise(part, partType, std::move(methods));
}

void FishingEquipmentSO::SaveActiveInventory() const { SavePlayerActiveInventoryItems(); }

void FishingEquipmentSO::ChangeSound() const {
    // Without an assigned sound, or while the audio system is not running, the change is silent;
    // Running is asked before Audio is touched.
    if (equipmentChangedSoundEvent && AudioSystem::Running()) Audio().Play(equipmentChangedSoundEvent);
}

void FishingEquipmentSO::SetFishingLine(FishingLineSO* line) {
    fishingLineSO = RefTo(line);
    RaiseChanged(line, PartType::Line, kBothMethods);
}

void FishingEquipmentSO::SetFishingReel(FishingReelSO* reel) {
    fishingReelSO = RefTo(reel);
    RaiseChanged(reel, PartType::Reel, kBothMethods);
}

void FishingEquipmentSO::SetFishingBoat(BoatSO* boat) {
    fishingBoatSO = RefTo(boat);
    RaiseChanged(boat, PartType::Boat, kBothMethods);
}

void FishingEquipmentSO::SetFishingLureSlot1(FishingLureSO* lure) {
    fishingLureSlot1SO = RefTo(lure);
    RaiseChanged(lure, PartType::Lure, kBothMethods);
}

void FishingEquipmentSO::SetFishingLureSlot2(FishingLureSO* lure) {
    fishingLureSlot2SO = RefTo(lure);
    RaiseChanged(lure, PartType::Lure, kBothMethods);
}

void FishingEquipmentSO::SetFishingLureSlot3(FishingLureSO* lure) {
    fishingLureSlot3SO = RefTo(lure);
    RaiseChanged(lure, PartType::Lure, kBothMethods);
}

FishingRodSO* FishingEquipmentSO::GetFishingRod(FishingMethod method) const {
    switch (method) {
        case FishingMethod::Coarse: return coarseEquipment.fishingRodSO.Get();
        case FishingMethod::Spin: return spinEquipment.fishingRodSO.Get();
    }
    // Reached only by a number outside the two enumerators, which an enumeration with a fixed
    // underlying type can hold.
    return nullptr;
}

// Only the rig of the given method changes, and the event names that method alone, so listeners
// can leave the other rig as it is.
void FishingEquipmentSO::SetFishingRod(FishingRodSO* rod, FishingMethod method) {
    if (method == FishingMethod::Coarse) coarseEquipment.fishingRodSO = RefTo(rod);
    if (method == FishingMethod::Spin) spinEquipment.fishingRodSO = RefTo(rod);
    RaiseChanged(rod, PartType::Rod, {method});
}

FishingHookSO* FishingEquipmentSO::GetFishingHook(FishingMethod method) const {
    switch (method) {
        case FishingMethod::Coarse: return coarseEquipment.fishingHookSO.Get();
        case FishingMethod::Spin: return spinEquipment.fishingHookSO.Get();
    }
    return nullptr;
}

void FishingEquipmentSO::SetFishingHook(FishingHookSO* hook, FishingMethod method) {
    if (method == FishingMethod::Coarse) coarseEquipment.fishingHookSO = RefTo(hook);
    if (method == FishingMethod::Spin) spinEquipment.fishingHookSO = RefTo(hook);
    RaiseChanged(hook, PartType::Hook, {method});
}

BaitSO* FishingEquipmentSO::GetFishingBait(FishingMethod method) const {
    switch (method) {
        case FishingMethod::Coarse: return coarseEquipment.baitSO.Get();
        case FishingMethod::Spin: return spinEquipment.baitSO.Get();
    }
    return nullptr;
}

void FishingEquipmentSO::SetFishingBait(BaitSO* bait, FishingMethod method) {
    if (method == FishingMethod::Coarse) coarseEquipment.baitSO = RefTo(bait);
    if (method == FishingMethod::Spin) spinEquipment.baitSO = RefTo(bait);
    RaiseChanged(bait, PartType::Bait, {method});
}

FishingFloatSO* FishingEquipmentSO::GetFishingFloat(FishingMethod method) const {
    return method == FishingMethod::Coarse ? coarseEquipment.fishingFloatSO.Get() : nullptr;
}

void FishingEquipmentSO::SetFishingFloat(FishingFloatSO* floatSO, FishingMethod method) {
    // Leaves before the event is raised, so a call for spin neither saves the rig nor plays the
    // sound.
    if (method != FishingMethod::Coarse) return;
    coarseEquipment.fishingFloatSO = RefTo(floatSO);
    RaiseChanged(floatSO, PartType::Float, {FishingMethod::Coarse});
}

// --- Queries ---

std::vector<FishingEquipmentPartSO*> FishingEquipmentSO::GetActivePartsForFishingMethod(FishingMethod method) const {
    // The shared parts come first and the rig's parts are appended. The result holds plain
    // pointers copied from the slots, so setting a slot later does not alter a list already taken.
    std::vector<FishingEquipmentPartSO*> parts;
    for (FishingEquipmentPartSO* part : std::initializer_list<FishingEquipmentPartSO*>{
             fishingLineSO.Get(), fishingReelSO.Get(), fishingBoatSO.Get(), fishingLureSlot1SO.Get(),
             fishingLureSlot2SO.Get(), fishingLureSlot3SO.Get()}) {
        if (part) parts.push_back(part);
    }
    std::vector<FishingEquipmentPartSO*> rig;
    if (method == FishingMethod::Coarse) rig = coarseEquipment.GetEquipmentPartsSO();
    if (method == FishingMethod::Spin) rig = spinEquipment.GetEquipmentPartsSO();
    parts.insert(parts.end(), rig.begin(), rig.end());
    return parts;
}

// Lures are in the list but are left out of the test, so a consumed lure does not count. Empty
// slots are not in the list either, so a missing rod or bait does not make this true.
bool FishingEquipmentSO::IsAnyEquipmentUsed(FishingMethod method) const {
    return std::ranges::any_of(GetActivePartsForFishingMethod(method), [](const FishingEquipmentPartSO* part) {
        return part->partType != PartType::Lure && part->IsCompletelyConsumed();
    });
}

bool FishingEquipmentSO::IsAnyEquipmentAlmostUsed(FishingMethod method) const {
    return std::ranges::any_of(GetActivePartsForFishingMethod(method), [](const FishingEquipmentPartSO* part) {
        return part->partType != PartType::Lure && part->IsNearBeingConsumed();
    });
}

float FishingEquipmentSO::GetTotalBonusValue(BonusType bonusType, const FishingDataSO& fishingData) const {
    float total = 0;
    // The rod counts only after a passed skill check, while lures count regardless. With a rod
    // bonus of 5 and lures of 3 and 2, a passed check gives 10 and a failed one gives 5.
    if (fishingData.fishingGeneralData.skillCheckPassed) {
        if (const FishingRodSO* rod = GetFishingRod(fishingData.fishingGeneralData.GetFishingMethod())) {
            total += rod->equipmentBonuses.GetValueForBonus(bonusType);
        }
    }
    for (const FishingLureSO* lure : {GetFishingLureSlot1(), GetFishingLureSlot2(), GetFishingLureSlot3()}) {
        if (lure) total += lure->equipmentBonuses.GetValueForBonus(bonusType);
    }
    return total;
}

std::vector<PartType> FishingEquipmentSO::GetBonusValueSources(BonusType bonusType,
                                                               const FishingDataSO& fishingData) const {
    // Follows the same conditions as GetTotalBonusValue, so a change to one rule belongs in both.
    // Two lures with a bonus above 0 give two Lure entries, one for each slot.
    std::vector<PartType> sources;
    if (fishingData.fishingGeneralData.skillCheckPassed) {
        const FishingRodSO* rod = GetFishingRod(fishingData.fishingGeneralData.GetFishingMethod());
        if (rod && rod->equipmentBonuses.GetValueForBonus(bonusType) > 0) sources.push_back(PartType::Rod);
    }
    for (const FishingLureSO* lure : {GetFishingLureSlot1(), GetFishingLureSlot2(), GetFishingLureSlot3()}) {
        if (lure && lure->equipmentBonuses.GetValueForBonus(bonusType) > 0) sources.push_back(PartType::Lure);
    }
    return sources;
}

FishingEquipmentPartSO* FishingEquipmentSO::GetActiveItem(PartType partType, FishingMethod method) const {
    switch (partType) {
        case PartType::Rod: return GetFishingRod(method);
        case PartType::Hook: return GetFishingHook(method);
        case PartType::Bait: return GetFishingBait(method);
        case PartType::Float: return GetFishingFloat(method);
        case PartType::Line: return GetFishingLine();
        case PartType::Reel: return GetFishingReel();
        case PartType::Boat: return GetFishingBoat();
        // Lures end here because three slots share that type and no single one answers for it; the
        // overload that takes a BonusType picks among them.
        default: return nullptr;
    }
}

FishingLureSO* FishingEquipmentSO::GetActiveItem(PartType partType, BonusType bonusType) const {
    if (partType != PartType::Lure) return nullptr;
    // Slot order decides between several matching lures: if slots 2 and 3 both have the bonus,
    // slot 2 is returned.
    for (FishingLureSO* lure : {GetFishingLureSlot1(), GetFishingLureSlot2(), GetFishingLureSlot3()}) {
        if (lure && lure->equipmentBonuses.HasBonusType(bonusType)) return lure;
    }
    return nullptr;
}

std::vector<FishingEquipmentPartSO*> FishingEquipmentSO::OwnedOfType(PartType partType) const {
    // There is no default case, so a new PartType needs its own case here; a value without one
    // gives an empty list.
    std::vector<FishingEquipmentPartSO*> parts;
    switch (partType) {
        case PartType::Rod: AppendParts(ownedRods, parts); break;
        case PartType::Line: AppendParts(ownedLines, parts); break;
        case PartType::Reel: AppendParts(ownedReels, parts); break;
        case PartType::Hook: AppendParts(ownedHooks, parts); break;
        case PartType::Bait: AppendParts(ownedBaits, parts); break;
        case PartType::Float: AppendParts(ownedFloats, parts); break;
        case PartType::Lure: AppendParts(ownedLures, parts); break;
        case PartType::Boat: AppendParts(ownedBoats, parts); break;
    }
    return parts;
}

std::vector<FishingEquipmentPartSO*> FishingEquipmentSO::GetOwnedParts(PartType partType, FishingMethod method,
                                                                       const std::vector<int>& keys) const {
    // For the other part types the method argument has no effect, and a part is returned whatever
    // method is asked for.
    const bool byMethod = partType == PartType::Rod || partType == PartType::Hook || partType == PartType::Bait;
    std::vector<FishingEquipmentPartSO*> parts;
    // Keys that are not owned are skipped, so the result can be shorter than the list of keys and
    // its positions need not match. A key given twice returns its part twice.
    for (const int key : keys) {
        FishingEquipmentPartSO* part = nullptr;
        switch (partType) {
            case PartType::Rod: part = OwnedPart(ownedRods, key); break;
            case PartType::Line: part = OwnedPart(ownedLines, key); break;
            case PartType::Reel: part = OwnedPart(ownedReels, key); break;
            case PartType::Hook: part = OwnedPart(ownedHooks, key); break;
            case PartType::Bait: part = OwnedPart(ownedBaits, key); break;
            case PartType::Float: part = OwnedPart(ownedFloats, key); break;
            case PartType::Lure: part = OwnedPart(ownedLures, key); break;
            case PartType::Boat: part = OwnedPart(ownedBoats, key); break;
            default: return {};
        }
        if (part && (!byMethod || part->IsAvailableForFishingMethod(method))) parts.push_back(part);
    }
    return parts;
}

std::vector<FishingEquipmentPartSO*> FishingEquipmentSO::GetOwnedParts(PartType partType, BonusType bonusType) const {
    // Bonus lookup covers lures alone; other types, rods included, give an empty list.
    if (partType != PartType::Lure) return {};
    std::vector<FishingEquipmentPartSO*> parts;
    for (const auto& [key, lure] : ownedLures) {
        if (lure && lure->equipmentBonuses.HasBonusType(bonusType)) parts.push_back(lure.Get());
    }
    return parts;
}

std::vector<FishingEquipmentPartSO*> FishingEquipmentSO::FilterForFishingMethod(
    const std::vector<FishingEquipmentPartSO*>& parts, FishingMethod method) {
    std::vector<FishingEquipmentPartSO*> filtered;
    // The entries must not be null, since each one is dereferenced. Lists from OwnedOfType meet
    // this, because AppendParts leaves out empty references.
    for (FishingEquipmentPartSO* part : parts) {
        if (part->IsAvailableForFishingMethod(method)) filtered.push_back(part);
    }
    return filtered;
}

std::vector<FishingEquipmentPartSO*> FishingEquipmentSO::GetAvailableItems(PartType partType,
                                                                           FishingMethod method) const {
    // Applies the method test to each part type, unlike GetOwnedParts, which applies it only to
    // rods, hooks and baits.
    return FilterForFishingMethod(OwnedOfType(partType), method);
}

bool FishingEquipmentSO::IsOwned(std::string_view itemId) const {
    const auto parsed = ItemId::Parse(itemId);
    // Text that does not parse, or whose id names no part type, counts as not owned.
    if (!parsed || !parsed->GetPartType()) return false;
    const std::vector<FishingEquipmentPartSO*> owned = OwnedOfType(*parsed->GetPartType());
    // Compares the parts' own itemId with the parsed key instead of looking the key up in the
    // table.
    return std::ranges::any_of(owned, [&](const FishingEquipmentPartSO* part) { return part->itemId == parsed->key; });
}

// Only announces the part; it does not put it in an owned table, so the caller has to do that.
void FishingEquipmentSO::InvokeOnEquipmentPartAdded(FishingEquipmentPartSO* part, PartType partType,
                                                    std::vector<FishingMethod> methods) {
    OnEquipmentPartAdded.Raise(part, partType, std::move(methods));
}

// --- Wear, repair and the saved rig ---

void FishingEquipmentSO::ConsumePlayerEquipment(int equipmentConsumeValue, FishingMethod method) {
    LocalSave& save = Saves();
    // With no count stored, the first three calls store 1, 2 and 3, and the fourth applies the
    // wear and stores 1. From then on the wear falls on every third call: 2, 3, wear.
    const int casts = save.GetInt(consumePlayerEquipmentKey, 0);
    if (casts < consumePlayerEquipmentInterval) {
        save.SetInt(consumePlayerEquipmentKey, casts + 1);
        return;
    }
    // Restarts at 1, not 0, because the call that applies the wear is itself counted toward the
    // next round.
    save.SetInt(consumePlayerEquipmentKey, 1);
    for (FishingEquipmentPartSO* part : GetActivePartsForFishingMethod(method)) {
        // The cast gives null for parts that are not baits. The event is raised before Consume, so
        // its listeners still see the bait as it was before this wear.
        if (auto* bait = dynamic_cast<BaitSO*>(part); bait && !bait->IsInfinite()) OnFiniteBaitUsed.Raise();
        // One application stands for three casts: a value of 4 takes 12 at once. The factor is
        // written out here, so a new consumePlayerEquipmentInterval needs a matching factor to
        // keep the wear per cast the same.
        part->Consume(static_cast<float>(3 * equipmentConsumeValue));
        OnEquipmentStateChanged.Raise(part, part->partType, part->availableFishingMethods);
    }
}

// Payment comes first and the part changes only after it succeeds. The part is used again after
// each co_await, so it and this object have to live until the task ends.
Task<bool> FishingEquipmentSO::FixEquipmentPart(FishingEquipmentDurablePartSO* part) {
    EquipmentEconomy* economy = EquipmentEconomy::Current();
    if (!economy) {
        Log::Warning("Couldn't fix equipment {}: the economy is not connected", part->GetKey());
        co_return false;
    }
    try {
        co_await economy->DecrementBalance(kRepairCurrency, part->GetFixPrice());
    } catch (const EconomyError& error) {
        Log::Warning("Couldn't fix equipment {}", error.GetReason());
        co_return false;
    }
    // Paid: the part is repaired whatever happens to the refresh of the balances.
    try {
        co_await economy->RefreshBalances();
    } catch (const std::exception& error) {
        Log::Warning("The balances were not refreshed after the repair of {}: {}", part->GetKey(), error.what());
    }
    // The durability is restored before the update is sent and the events are raised, so both
    // carry the repaired value.
    part->currentDurability = part->maxDurability;
    DurabilityUpdates::Send(part->economyInstanceItemId, part->currentDurability, true);
    OnEquipmentStateChanged.Raise(part, part->partType, part->availableFishingMethods);
    OnEquipmentRepaired.Raise();
    co_return true;
}

// Writes the slots directly instead of calling the setters: each setter raises a change, and the
// save it triggers would overwrite the stored rig while only part of it was loaded. No sound is
// played either.
void FishingEquipmentSO::SetPlayerActiveInventoryItems() {
    // The starter rig applies only when no record exists. A record that holds zeros is used as it
    // stands.
    const PlayerActiveEquipmentSaveData saved =
        Saves().Has(activeEquipmentKey) ? Saves().GetRecord<PlayerActiveEquipmentSaveData>(activeEquipmentKey)
                                        : PlayerActiveEquipmentSaveData::Default();
    // A saved id that is not among the owned parts leaves the slot's present part in place, so a
    // rig slot is not emptied by a part that is gone.
    const auto keep = [](auto& slot, auto* owned) {
        if (owned) slot = RefTo(owned);
    };
    keep(coarseEquipment.fishingRodSO, OwnedPart(ownedRods, saved.coarseFishingRod));
    keep(spinEquipment.fishingRodSO, OwnedPart(ownedRods, saved.spinningFishingRod));
    keep(coarseEquipment.baitSO, OwnedPart(ownedBaits, saved.coarseBait));
    keep(spinEquipment.baitSO, OwnedPart(ownedBaits, saved.spinningBait));
    keep(coarseEquipment.fishingHookSO, OwnedPart(ownedHooks, saved.coarseFishingHook));
    keep(spinEquipment.fishingHookSO, OwnedPart(ownedHooks, saved.spinningFishingHook));
    keep(coarseEquipment.fishingFloatSO, OwnedPart(ownedFloats, saved.coarseFishingFloat));
    keep(fishingLineSO, OwnedPart(ownedLines, saved.fishingLine));
    keep(fishingReelSO, OwnedPart(ownedReels, saved.fishingReel));

    BoatSO* boat = OwnedPart(ownedBoats, saved.fishingBoat);
    // The boat falls back to the first owned one, not to the slot's present value; with no boats
    // owned the slot is emptied.
    if (!boat && !ownedBoats.empty()) boat = ownedBoats.begin()->second.Get();
    fishingBoatSO = RefTo(boat);

    // Lures have no fallback. A slot whose saved lure is not owned is cleared, since an empty lure
    // slot is a normal state.
    fishingLureSlot1SO = RefTo(OwnedPart(ownedLures, saved.fishingLureSlot1));
    fishingLureSlot2SO = RefTo(OwnedPart(ownedLures, saved.fishingLureSlot2));
    fishingLureSlot3SO = RefTo(OwnedPart(ownedLures, saved.fishingLureSlot3));
}

void FishingEquipmentSO::SavePlayerActiveInventoryItems() const {
    // Starts from a fresh record and fills all thirteen ids, so each save replaces the whole rig.
    // The ids stored are itemId values, and loading looks them up as table keys, so the owned
    // tables have to be keyed by itemId for a rig to come back.
    PlayerActiveEquipmentSaveData rig;
    rig.coarseFishingRod = IdOf(coarseEquipment.fishingRodSO.Get());
    rig.coarseFishingHook = IdOf(coarseEquipment.fishingHookSO.Get());
    rig.coarseBait = IdOf(coarseEquipment.baitSO.Get());
    rig.coarseFishingFloat = IdOf(coarseEquipment.fishingFloatSO.Get());
    rig.spinningFishingRod = IdOf(spinEquipment.fishingRodSO.Get());
    rig.spinningFishingHook = IdOf(spinEquipment.fishingHookSO.Get());
    rig.spinningBait = IdOf(spinEquipment.baitSO.Get());
    rig.fishingLine = IdOf(fishingLineSO.Get());
    rig.fishingReel = IdOf(fishingReelSO.Get());
    rig.fishingBoat = IdOf(fishingBoatSO.Get());
    rig.fishingLureSlot1 = IdOf(fishingLureSlot1SO.Get());
    rig.fishingLureSlot2 = IdOf(fishingLureSlot2SO.Get());
    rig.fishingLureSlot3 = IdOf(fishingLureSlot3SO.Get());
    Saves().SetRecord(activeEquipmentKey, rig);
}

}  // namespace sw
