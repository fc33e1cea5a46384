#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/AssetKey.h"
#include "common/OrderedMap.h"
#include "core/data/FishingTypes.h"
#include "platform/async/Task.h"
#include "platform/data/DataAsset.h"
#include "platform/math/Math.h"

namespace sw {

class FishSO;
class MapSO;

// A render material, registered under its key by the content.
using RenderMaterial = AssetKey<struct MaterialKind>;

// An item id: an 8-digit number carried as text. Its characters 1 and 2 give the part type; the whole id, read as a
// number, is the part's key in every catalog and ownership table: 10310010 is a hook of key 10310010.
struct ItemId {
    int partTypeCode = 0;  // may name no part type
    std::int32_t key = 0;

    // Nothing for a text that is not all digits, is shorter than three or does not fit a 32-bit number.
    static std::optional<ItemId> Parse(std::string_view itemId);
    // The part type, unless the code names none.
    std::optional<PartType> GetPartType() const;
};

// The picture of a kind of bonus.
class EquipmentBonusSO : public DataAsset {
public:
    BonusType bonusType = BonusType::Gold;
    Sprite bonusIcon;
};
BOOST_DESCRIBE_STRUCT(EquipmentBonusSO, (DataAsset), (bonusType, bonusIcon))

// One bonus of a part: its kind and its size as a fraction, 0.15 for 15 %.
struct BonusData {
    float bonusValue = 0;
    DataRef<EquipmentBonusSO> equipmentBonusSO;

    BonusType GetBonusType() const { return equipmentBonusSO ? equipmentBonusSO->bonusType : BonusType::Gold; }
};
BOOST_DESCRIBE_STRUCT(BonusData, (), (bonusValue, equipmentBonusSO))

// A part's bonuses. Of each kind only the first counts.
struct EquipmentBonuses {
    std::vector<BonusData> bonuses;

    bool HasBonus() const { return !bonuses.empty(); }
    // The first bonus, or null; a part with more than one is warned of, as only the first applies.
    const BonusData* GetBonusData() const;
    // The first bonus of that kind, or null.
    const BonusData* GetBonusData(BonusType bonusType) const;
    float GetValueForBonus(BonusType bonusType) const;
    bool HasBonusType(BonusType bonusType) const;
};
BOOST_DESCRIBE_STRUCT(EquipmentBonuses, (), (bonuses))

// What wears or is used up as the player casts.
class IConsumable {
public:
    virtual ~IConsumable() = default;
    virtual void Consume(float consumeValue) = 0;
    virtual bool IsNearBeingConsumed() const = 0;
    virtual bool IsCompletelyConsumed() const = 0;
};
class IDurable {
public:
    virtual ~IDurable() = default;
    virtual float GetCurrentDurabilityPercentage() const = 0;
};
class ICountable {
public:
    virtual ~ICountable() = default;
    virtual bool IsInfinite() const = 0;
    virtual int GetItemQuantity() const = 0;
};
class IPowerable {
public:
    virtual ~IPowerable() = default;
    virtual ItemPower GetItemPower() const = 0;
};
class IChangeableMaterial {
public:
    virtual ~IChangeableMaterial() = default;
    virtual RenderMaterial GetMaterial() const = 0;
};

// A piece of fishing equipment. Its asset is at once the catalog's entry and the player's copy: the live values (how
// worn it is, how many are left, the player's item in the economy) sit on it.
class FishingEquipmentPartSO : public DataAsset, public IConsumable {
public:
    std::int32_t itemId = 0;  // the item id as a number
    PartType partType = PartType::Rod;
    LocalizedText partName;
    LocalizedText partDescription;
    Sprite partIcon;
    Sprite shopPartIcon;
    Sprite menuEquipmentPartIcon;
    std::vector<FishingMethod> availableFishingMethods;
    EquipmentBonuses equipmentBonuses;
    std::int32_t requiredLevel = 1;  // the player level from which the shop offers it
    bool vipOnly = false;

    // Baits and lures are bought by the piece.
    bool CanBuyMoreThanOne() const { return partType == PartType::Bait || partType == PartType::Lure; }
    bool IsAvailableForFishingMethod(FishingMethod method) const;
    // The part type that this class of part has.
    virtual PartType GetClassPartType() const = 0;

protected:
    void Validate(const DataCheck& check) const override;
};
BOOST_DESCRIBE_STRUCT(FishingEquipmentPartSO, (DataAsset),
                      (itemId, partType, partName, partDescription, partIcon, shopPartIcon, menuEquipmentPartIcon,
                       availableFishingMethods, equipmentBonuses, requiredLevel, vipOnly))

// A part that wears and is repaired: rods, lines, reels, hooks, floats, boats. Its durability lives in the economy
// service, which every wear and repair updates.
class FishingEquipmentDurablePartSO : public FishingEquipmentPartSO, public IDurable {
public:
    float maxDurability = 100;
    float currentDurability = 100;  // live
    std::int32_t totalFixPrice = 10;
    bool isIndestructible = false;
    std::string economyInstanceItemId;  // live: the player's item in the economy service

    // Wear: an indestructible part is never near being nor completely consumed.
    float GetCurrentDurabilityPercentage() const override { return currentDurability / maxDurability; }
    bool IsNearBeingConsumed() const override;
    bool IsCompletelyConsumed() const override;
    void Consume(float consumeValue) override;
    // Gold for a full repair, charged by whole quarters of durability lost.
    int GetFixPrice() const;

protected:
    void Validate(const DataCheck& check) const override;
};
BOOST_DESCRIBE_STRUCT(FishingEquipmentDurablePartSO, (FishingEquipmentPartSO),
                      (maxDurability, totalFixPrice, isIndestructible))

class FishingRodSO : public FishingEquipmentDurablePartSO, public IChangeableMaterial {
public:
    std::int32_t maxFishWeight = 0;  // kilograms
    RenderMaterial material;

    RenderMaterial GetMaterial() const override { return material; }
    PartType GetClassPartType() const override { return PartType::Rod; }

protected:
    void Validate(const DataCheck& check) const override;
};
BOOST_DESCRIBE_STRUCT(FishingRodSO, (FishingEquipmentDurablePartSO), (maxFishWeight, material))

class FishingLineSO : public FishingEquipmentDurablePartSO {
public:
    std::int32_t movingTimeAdd = 0;  // extra seconds of towing

    PartType GetClassPartType() const override { return PartType::Line; }
};
BOOST_DESCRIBE_STRUCT(FishingLineSO, (FishingEquipmentDurablePartSO), (movingTimeAdd))

class FishingReelSO : public FishingEquipmentDurablePartSO, public IChangeableMaterial {
public:
    std::int32_t fastTapBonusDmg = 0;  // extra damage in the fast-tap interlude
    RenderMaterial material;

    RenderMaterial GetMaterial() const override { return material; }
    PartType GetClassPartType() const override { return PartType::Reel; }
};
BOOST_DESCRIBE_STRUCT(FishingReelSO, (FishingEquipmentDurablePartSO), (fastTapBonusDmg, material))

// A hook picks the weight threshold of the fish: threshold id to probability, in order.
class FishingHookSO : public FishingEquipmentDurablePartSO {
public:
    OrderedMap<std::int32_t, float> weightThresholdPercentage;
    std::int32_t shopViewBonusPercentage = 0;

    // The first threshold whose running sum of probabilities reaches a uniform draw; 1 past the end.
    int GetRandomWeightThreshold() const;
    // Whether the probabilities add up to exactly 1.
    bool ValidateThresholds() const;
    PartType GetClassPartType() const override { return PartType::Hook; }

protected:
    void Validate(const DataCheck& check) const override;
};
BOOST_DESCRIBE_STRUCT(FishingHookSO, (FishingEquipmentDurablePartSO),
                      (weightThresholdPercentage, shopViewBonusPercentage))

class FishingFloatSO : public FishingEquipmentDurablePartSO {
public:
    AssetReference floatTemplate;
    float waitTimeReductionSec = 0;  // shortens the wait for a bite

    PartType GetClassPartType() const override { return PartType::Float; }
};
BOOST_DESCRIBE_STRUCT(FishingFloatSO, (FishingEquipmentDurablePartSO), (floatTemplate, waitTimeReductionSec))

// A boat and how it drives.
class BoatSO : public FishingEquipmentDurablePartSO {
public:
    float maxSpeed = 5;               // world units per second
    std::int32_t shopSpeedScale = 1;  // the speed rating the screens show
    float power = 5;
    float steerPower = 500;
    Vec3 cameraFishing{0};   // the fishing seat, on the boat
    Vec3 cameraSwimming{0};  // the driving seat
    float cameraHeight = 3;
    SoundEvent boatSound;

    PartType GetClassPartType() const override { return PartType::Boat; }

protected:
    void Validate(const DataCheck& check) const override;
};
BOOST_DESCRIBE_STRUCT(BoatSO, (FishingEquipmentDurablePartSO),
                      (maxSpeed, shopSpeedScale, power, steerPower, cameraFishing, cameraSwimming, cameraHeight,
                       boatSound))

// A part that is counted and gives up one unit each time the rig wears: baits and lures. Counts live in the cloud
// save, which every use updates.
class FishingEquipmentCountablePartSO : public FishingEquipmentPartSO, public ICountable, public IPowerable {
public:
    bool isInfinite = false;
    std::int32_t quantity = 0;  // live
    ItemPower itemPower = ItemPower::Low;

    bool IsNearBeingConsumed() const override { return quantity <= 1 && !isInfinite; }
    bool IsCompletelyConsumed() const override { return quantity <= 0 && !isInfinite; }
    bool IsInfinite() const override { return isInfinite; }
    int GetItemQuantity() const override { return quantity; }
    ItemPower GetItemPower() const override { return itemPower; }

protected:
    // Uses one unit, then saves the new count; whatever the consume value.
    Task<> UseOne();
};
BOOST_DESCRIBE_STRUCT(FishingEquipmentCountablePartSO, (FishingEquipmentPartSO), (isInfinite, itemPower))

// A bait draws the species it targets: it adds its bonus to their pools in the catch draw.
class BaitSO : public FishingEquipmentCountablePartSO {
public:
    std::vector<DataRef<MapSO>> usedOnMaps;
    std::int32_t poolBonus = 0;

    void Consume(float consumeValue) override;
    PartType GetClassPartType() const override { return PartType::Bait; }
    // Adds the bonus to each targeted species' pool and marks it as targeted.
    virtual void AddToFishingPool() = 0;
    // The species it targets, in order.
    virtual std::vector<FishSO*> GetTargetedFish() const = 0;

protected:
    void Validate(const DataCheck& check) const override;
};
BOOST_DESCRIBE_STRUCT(BaitSO, (FishingEquipmentCountablePartSO), (usedOnMaps, poolBonus))

class BaitSingleSO : public BaitSO {
public:
    DataRef<FishSO> fish;

    void AddToFishingPool() override;
    std::vector<FishSO*> GetTargetedFish() const override;
};
BOOST_DESCRIBE_STRUCT(BaitSingleSO, (BaitSO), (fish))

class BaitGroupSO : public BaitSO {
public:
    std::vector<DataRef<FishSO>> fishes;

    void AddToFishingPool() override;
    std::vector<FishSO*> GetTargetedFish() const override;
};
BOOST_DESCRIBE_STRUCT(BaitGroupSO, (BaitSO), (fishes))

class FishingLureSO : public FishingEquipmentCountablePartSO {
public:
    void Consume(float consumeValue) override;
    PartType GetClassPartType() const override { return PartType::Lure; }

protected:
    void Validate(const DataCheck& check) const override;
};
BOOST_DESCRIBE_STRUCT(FishingLureSO, (FishingEquipmentCountablePartSO), ())

}  // namespace sw
