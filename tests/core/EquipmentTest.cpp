/*
 * Follows a player's equipment from the catalog into the inventory, through wear, saving and
 * repair. GameFishingEquipmentSO turns item ids into parts and adds them to a FishingEquipmentSO,
 * which holds the active rig, wears it down cast by cast and reports changes through events.
 * Durability and counts go out to the fake economy, while the active rig and the wear counter are
 * kept in the local save. Parts must be owned before SetPlayerActiveInventoryItems can put them in
 * a slot, so most tests start with OwnEverything. The catalog's parts are the fixture's own
 * objects, which lets the tests compare addresses and read quantities directly.
 */
#include <gtest/gtest.h>

#include "GameDataFixture.h"
#include "core/data/FishingDataSO.h"
#include "core/data/GameFishingEquipmentSO.h"
#include "support/ExpectedErrors.h"

namespace sw {
namespace {

// A small catalog: two rods, a line, a bait, a lure and two boats, one of them for VIPs.
struct Equipment : GameDataFixture {
    FakeEconomy economy;
    GameFishingEquipmentSO catalog;
    FishingEquipmentSO player;
    FishingRodSO coarseRod, spinRod;
    FishingLineSO line;
    BaitSingleSO worms;
    FishingLureSO lure;
    BoatSO rowingBoat, yacht;
    EquipmentBonusSO goldKind;
    std::vector<std::string> added;

    Equipment() {
        Setup(coarseRod, 10000000, PartType::Rod, {FishingMethod::Coarse});
        Setup(spinRod, 10010004, PartType::Rod, {FishingMethod::Spin});
        Setup(line, 10120000, PartType::Line, {FishingMethod::Coarse, FishingMethod::Spin});
        Setup(worms, 10400001, PartType::Bait, {FishingMethod::Coarse});
        Setup(lure, 10620000, PartType::Lure, {FishingMethod::Coarse, FishingMethod::Spin});
        Setup(rowingBoat, 10920000, PartType::Boat, {FishingMethod::Coarse, FishingMethod::Spin});
        Setup(yacht, 10920007, PartType::Boat, {FishingMethod::Coarse, FishingMethod::Spin});
        yacht.vipOnly = true;
        goldKind.bonusType = BonusType::Gold;
        lure.equipmentBonuses.bonuses = {{0.1f, DataRef<EquipmentBonusSO>(goldKind)}};
        // The spin rod goes in first although its id is larger, so a list in table order can be
        // told from one sorted by id.
        catalog.allRods.TryAdd(10010004, DataRef<FishingRodSO>(spinRod));
        catalog.allRods.TryAdd(10000000, DataRef<FishingRodSO>(coarseRod));
        catalog.allLines.TryAdd(10120000, DataRef<FishingLineSO>(line));
        catalog.allBaits.TryAdd(10400001, DataRef<BaitSO>(worms));
        catalog.allLures.TryAdd(10620000, DataRef<FishingLureSO>(lure));
        catalog.allBoats.TryAdd(10920000, DataRef<BoatSO>(rowingBoat));
        catalog.allBoats.TryAdd(10920007, DataRef<BoatSO>(yacht));
        // Records the id of a part whenever the player's inventory raises the added event, so the
        // tests can tell which additions raise it and which stay silent.
        keep = player.OnEquipmentPartAdded.Subscribe(
            [this](FishingEquipmentPartSO* part, PartType, const std::vector<FishingMethod>&) {
                added.push_back(std::to_string(part->itemId));
            });
        // The VIP status is not held by the fixture, so it is reset here in case an earlier test
        // left one connected.
        PlayerStatus::ConnectVipStatus(nullptr);
    }
    template <class Part>
    static void Setup(Part& part, int id, PartType type, std::vector<FishingMethod> methods) {
        part.itemId = id;
        part.partType = type;
        part.availableFishingMethods = std::move(methods);
        // Parts that are counted by quantity do not take this branch; for them it is discarded at
        // compile time.
        if constexpr (std::is_base_of_v<FishingEquipmentDurablePartSO, Part>) {
            part.maxDurability = part.currentDurability = 100;
        }
    }
    // Gives the player the whole catalog except the yacht, which is refused without VIP status.
    // The float calls pass a durability and an instance id, and -1 means full; the integer calls
    // pass an amount, and false adds it to what is there.
    void OwnEverything() {
        catalog.AddToPlayerInventory(player, "10000000", -1.f, "rod-c");
        catalog.AddToPlayerInventory(player, "10010004", -1.f, "rod-s");
        catalog.AddToPlayerInventory(player, "10120000", -1.f, "line");
        catalog.AddToPlayerInventory(player, "10920000", -1.f, "boat");
        catalog.AddToPlayerInventory(player, "10400001", 5, false);
        catalog.AddToPlayerInventory(player, "10620000", 3, false);
    }
    // Declared last and therefore destroyed first, before the player and the list that its handler
    // uses.
    Subscription keep;
};

TEST_F(Equipment, JoinsThePlayersItemsFromTheCatalog) {
    catalog.AddToPlayerInventory(player, "10400001", 3, false);
    catalog.AddToPlayerInventory(player, "10400001", 5, false);
    EXPECT_EQ(worms.quantity, 8);
    // With true the number is the new total and not an addition: 8 becomes 5.
    catalog.AddToPlayerInventory(player, "10400001", 5, true);
    EXPECT_EQ(worms.quantity, 5);
    EXPECT_EQ(added, std::vector<std::string>{"10400001"}) << "a bait already owned raises nothing";

    catalog.AddToPlayerInventory(player, "10620000", 3, false);
    catalog.AddToPlayerInventory(player, "10620000", 5, false);
    catalog.AddToPlayerInventory(player, "10620000", 5, true);
    EXPECT_EQ(lure.quantity, 5);
    EXPECT_EQ(added, (std::vector<std::string>{"10400001", "10620000", "10620000"})) << "more lures raise; a total "
                                                                                        "does not";

    catalog.AddToPlayerInventory(player, "10000000", -1.f, "first");
    EXPECT_EQ(coarseRod.currentDurability, 100.f) << "below 0 is full";
    // A second copy of an owned rod replaces the state of the first, taking over both its
    // durability and its instance id.
    catalog.AddToPlayerInventory(player, "10000000", 0.f, "second");
    EXPECT_EQ(coarseRod.currentDurability, 0.f) << "0 stays used up";
    EXPECT_EQ(coarseRod.economyInstanceItemId, "second");
    // One bait, two lures and one rod have been raised so far.
    EXPECT_EQ(added.size(), 4u) << "re-adding an owned rod raises nothing";
    EXPECT_TRUE(player.IsOwned("10000000"));
    EXPECT_FALSE(player.IsOwned("10010004"));

    // Malformed ids are logged and skipped, and the rest goes on.
    ExpectError("Item id not accepted");
    // The list covers empty and short ids, a letter O in place of a zero, a number too large for a
    // 32-bit int, and a minus sign. IsOwned has to cope with them as well.
    for (const char* id : {"", "1", "10", "1O400001", "99999999999", "-1040000"}) {
        catalog.AddToPlayerInventory(player, id, 1, false);
        catalog.AddToPlayerInventory(player, id, -1.f, "x");
        EXPECT_FALSE(player.IsOwned(id));
    }
    // The third digit is the part type: 7 here, against 0 for the rods, 1 for the line, 4 for the
    // bait, 6 for the lure and 9 for the boats.
    catalog.AddToPlayerInventory(player, "10710000", -1.f, "x");  // part type 7 names nothing
    catalog.AddToPlayerInventory(player, "10120000", -1.f, "line");
    EXPECT_TRUE(player.IsOwned("10120000"));

    catalog.AddToPlayerInventory(player, "10920007", -1.f, "yacht-item");
    // The refused boat is also deleted from the economy, by its instance id and not by its item
    // id.
    EXPECT_EQ(economy.deleted, std::vector<std::string>{"yacht-item"}) << "a VIP boat of a player without VIP";
    EXPECT_FALSE(player.IsOwned("10920007"));
    PlayerStatus::ConnectVipStatus([] { return true; });
    catalog.AddToPlayerInventory(player, "10920007", -1.f, "yacht-item");
    EXPECT_TRUE(player.IsOwned("10920007"));
    PlayerStatus::ConnectVipStatus(nullptr);

    EXPECT_EQ(catalog.GetAllItemsSortedKeysListByType(PartType::Rod), (std::vector<int>{10010004, 10000000}))
        << "in the table's order";
    // The spin rod is in the key list but was never added to this player, so it drops out.
    EXPECT_EQ(player.GetOwnedParts(PartType::Rod, FishingMethod::Coarse, {10010004, 10000000}),
              std::vector<FishingEquipmentPartSO*>{&coarseRod});
}

TEST_F(Equipment, WearsEveryThirdCastFromTheFourth) {
    OwnEverything();
    player.SetPlayerActiveInventoryItems();
    player.SetFishingLureSlot1(&lure);
    player.SetFishingBait(&worms, FishingMethod::Coarse);
    int baitUses = 0;
    const Subscription used = player.OnFiniteBaitUsed.Subscribe([&] { ++baitUses; });
    std::vector<float> lineAfterCast;
    // Wear is gathered over three casts and taken at once: casts 4 and 7 each remove 15, three
    // times 5, and one bait and one lure.
    for (int cast = 1; cast <= 7; ++cast) {
        player.ConsumePlayerEquipment(5, FishingMethod::Coarse);
        lineAfterCast.push_back(line.currentDurability);
    }
    EXPECT_EQ(lineAfterCast, (std::vector<float>{100, 100, 100, 85, 85, 85, 70}));
    EXPECT_EQ(coarseRod.currentDurability, 70.f);
    EXPECT_EQ(spinRod.currentDurability, 100.f) << "the other method's rig does not wear";
    EXPECT_EQ(worms.quantity, 3);
    EXPECT_EQ(lure.quantity, 1);
    EXPECT_EQ(baitUses, 2);
    EXPECT_TRUE(lure.IsNearBeingConsumed());

    // The economy hears every durability, and the cloud save every count.
    ASSERT_GE(economy.durabilityWrites.size(), 2u);
    // The first write is already the first wear, 100 - 15, so adding parts to the inventory sent
    // no durability.
    EXPECT_EQ(economy.durabilityWrites.front().instanceId, "line");
    EXPECT_EQ(economy.durabilityWrites.front().durability, 85.f);
    // Within one wear the lure's count is sent before the bait's, so the last two entries belong
    // to cast 7.
    EXPECT_EQ(economy.amounts.back(), std::make_tuple(PartType::Bait, 10400001, 3));
    EXPECT_EQ(economy.amounts[economy.amounts.size() - 2], std::make_tuple(PartType::Lure, 10620000, 1));

    // Casts 8 to 10 follow, and cast 10 is the one that wears: 10 - 15 must stop at 0. It also
    // takes the last lure and leaves two worms.
    line.currentDurability = 10;
    player.ConsumePlayerEquipment(5, FishingMethod::Coarse);
    player.ConsumePlayerEquipment(5, FishingMethod::Coarse);
    player.ConsumePlayerEquipment(5, FishingMethod::Coarse);
    EXPECT_EQ(line.currentDurability, 0.f) << "wear beyond what is left leaves exactly 0";
    EXPECT_EQ(lure.quantity, 0);
    EXPECT_TRUE(player.IsAnyEquipmentUsed(FishingMethod::Coarse));
    // With the line restored, the used-up lure is the one remaining empty part, which isolates its
    // effect on the check.
    line.currentDurability = 100;
    EXPECT_FALSE(player.IsAnyEquipmentUsed(FishingMethod::Coarse)) << "a used-up lure does not stop a cast";
    EXPECT_FALSE(player.IsAnyEquipmentAlmostUsed(FishingMethod::Coarse));
    worms.quantity = 1;
    EXPECT_TRUE(player.IsAnyEquipmentAlmostUsed(FishingMethod::Coarse)) << "the bait is down to one";

    ExpectError("shouldn't be used when");
    // These are casts 11 to 13, and the last of them wears a rig that already holds a used-up line
    // and lure.
    line.currentDurability = 0;
    player.ConsumePlayerEquipment(5, FishingMethod::Coarse);
    player.ConsumePlayerEquipment(5, FishingMethod::Coarse);
    player.ConsumePlayerEquipment(5, FishingMethod::Coarse);
    EXPECT_EQ(lure.quantity, 0) << "a used-up lure changes nothing";
    // The counter is kept in the save. It reads 1 right after the 13th cast, which was a wearing
    // one.
    EXPECT_EQ(save.GetInt(FishingEquipmentSO::consumePlayerEquipmentKey), 1);

    // An indestructible boat counts as neither consumed nor nearly so, even at a durability of 0.
    rowingBoat.isIndestructible = true;
    rowingBoat.currentDurability = 0;
    EXPECT_FALSE(rowingBoat.IsCompletelyConsumed());
    EXPECT_FALSE(rowingBoat.IsNearBeingConsumed());
}

TEST_F(Equipment, KeepsTheActiveRigInTheLocalSave) {
    OwnEverything();
    player.SetPlayerActiveInventoryItems();
    EXPECT_EQ(player.GetFishingRod(FishingMethod::Coarse), &coarseRod) << "no save: the starter rig";
    EXPECT_EQ(player.GetFishingBoat(), &rowingBoat);

    int changes = 0;
    // The subscription starts after the starter rig is in place, so that choice is not counted.
    const Subscription counted = player.OnEquipmentChanged.Subscribe(
        [&](FishingEquipmentPartSO*, PartType, const std::vector<FishingMethod>&) { ++changes; });
    player.SetFishingLureSlot3(&lure);
    player.SetFishingRod(&coarseRod, FishingMethod::Coarse);
    player.SetFishingRod(&coarseRod, FishingMethod::Coarse);
    player.SetFishingFloat(nullptr, FishingMethod::Spin);
    EXPECT_EQ(changes, 3) << "the same rod again raises again; a spin float is no slot";
    player.SetFishingBait(&worms, FishingMethod::Coarse);
    EXPECT_EQ(player.GetActiveItem(PartType::Lure, BonusType::Gold), &lure) << "found in slot 3";
    EXPECT_EQ(player.GetActiveItem<FishingRodSO>(PartType::Rod, FishingMethod::Spin), &spinRod);
    // The rod slot holds a rod, so asking for it as a line throws and does not return null.
    EXPECT_THROW(player.GetActiveItem<FishingLineSO>(PartType::Rod, FishingMethod::Spin), std::logic_error);

    // Fields left alone here keep their defaults, since the whole record is compared. The spin
    // rod, the line and the boat were never set by this test; they come from the starter rig and
    // are saved with the rest.
    PlayerActiveEquipmentSaveData expected;
    expected.coarseFishingRod = 10000000;
    expected.coarseBait = 10400001;
    expected.spinningFishingRod = 10010004;
    expected.fishingLine = 10120000;
    expected.fishingBoat = 10920000;
    expected.fishingLureSlot3 = 10620000;
    EXPECT_EQ(save.GetRecord<PlayerActiveEquipmentSaveData>(player.activeEquipmentKey), expected);

    // Another start: the owned parts come back, then the saved rig.
    FishingEquipmentSO again;
    again.coarseEquipment.fishingHookSO = player.coarseEquipment.fishingHookSO;
    catalog.AddToPlayerInventory(again, "10000000", -1.f, "rod-c");
    catalog.AddToPlayerInventory(again, "10400001", 5, false);
    catalog.AddToPlayerInventory(again, "10620000", 3, false);
    catalog.AddToPlayerInventory(again, "10920007", -1.f, "yacht");  // refused: not a VIP
    // Reads the record saved by the first player, as both use the same save. Only saved parts that
    // this player owns find their way into a slot.
    again.SetPlayerActiveInventoryItems();
    EXPECT_EQ(again.GetFishingRod(FishingMethod::Coarse), &coarseRod);
    EXPECT_EQ(again.GetFishingBait(FishingMethod::Coarse), &worms);
    EXPECT_EQ(again.GetFishingLureSlot3(), &lure);
    EXPECT_EQ(again.GetFishingRod(FishingMethod::Spin), nullptr) << "not owned: the slot keeps what it had";
    EXPECT_EQ(again.GetFishingBoat(), nullptr);

    // A saved boat that is not owned gives way to the first owned one.
    catalog.AddToPlayerInventory(again, "10920000", -1.f, "boat");
    // VIP status is needed only while the yacht is added. Owning two boats then makes the choice
    // of the first one visible.
    PlayerStatus::ConnectVipStatus([] { return true; });
    catalog.AddToPlayerInventory(again, "10920007", -1.f, "yacht");
    PlayerStatus::ConnectVipStatus(nullptr);
    // No boat in the catalog has this id, so the saved choice cannot be honoured.
    expected.fishingBoat = 12345678;
    save.SetRecord(player.activeEquipmentKey, expected);
    again.SetPlayerActiveInventoryItems();
    EXPECT_EQ(again.GetFishingBoat(), &rowingBoat);
}

TEST_F(Equipment, RepairsOncePaidAndReportsARefusal) {
    OwnEverything();
    line.currentDurability = 40;
    // From 40 of 100 the line has lost two whole quarters, so the price is half of 20, the 10
    // debited below.
    line.totalFixPrice = 20;
    int repaired = 0;
    const Subscription counted = player.OnEquipmentRepaired.Subscribe([&] { ++repaired; });

    // The debit comes before the repair. A refusal is an ordinary false result, not a failed task,
    // and leaves the durability alone.
    economy.refuseDebit = "not enough gold";
    Task<bool> refused = player.FixEquipmentPart(&line);
    ASSERT_TRUE(refused.Done());
    EXPECT_FALSE(refused.Result());
    EXPECT_EQ(line.currentDurability, 40.f);
    EXPECT_EQ(economy.debits.back(), std::make_pair(std::string("CURRENCY"), 10));

    // Paid, then the refresh of the balances fails: the part is repaired all the same.
    economy.refuseDebit.clear();
    // Once the debit has gone through, a failing refresh must not cost the player the repair that
    // was paid for.
    economy.failRefresh = true;
    Task<bool> paid = player.FixEquipmentPart(&line);
    ASSERT_TRUE(paid.Done());
    EXPECT_TRUE(paid.Result());
    EXPECT_EQ(line.currentDurability, 100.f);
    EXPECT_EQ(repaired, 1);
    EXPECT_EQ(economy.durabilityWrites.back().durability, 100.f);
}

TEST_F(Equipment, SendsAnItemsDurabilityInOrderAndRetriesARepairs) {
    OwnEverything();
    // The fake now holds its answers until a test completes them through heldWrites, which makes
    // the order of writes visible.
    economy.answerAtOnce = false;
    line.Consume(10);
    line.Consume(10);
    ASSERT_EQ(economy.durabilityWrites.size(), 1u) << "the second waits for the first";
    // Completing the first write releases the second, which carries the 80 left after both wears.
    // Overlapping writes could arrive out of order and leave an older value in place.
    economy.heldWrites[0].SetResult();
    ASSERT_EQ(economy.durabilityWrites.size(), 2u);
    EXPECT_EQ(economy.durabilityWrites[1].durability, 80.f);
    economy.heldWrites[1].SetResult();

    // A wear's failed write is logged; a repair's is tried again until it goes through.
    economy.answerAtOnce = true;
    economy.failDurabilityWrites = 1;
    ExpectError("was not saved");
    line.Consume(10);
    EXPECT_EQ(economy.durabilityWrites.size(), 3u);
    // Two failures and then a success make writes four, five and six. The repair task finishes
    // without waiting for them.
    economy.failDurabilityWrites = 2;
    Task<bool> repair = player.FixEquipmentPart(&line);
    ASSERT_TRUE(repair.Done());
    // Retries wait for time to pass, so eight frames of one second each are run to get beyond both
    // waits.
    for (int second = 0; second < 8; ++second) Frames(1, 1.0);
    ASSERT_EQ(economy.durabilityWrites.size(), 6u);
    EXPECT_EQ(economy.durabilityWrites.back().durability, 100.f);
    // The queue is keyed by the economy instance id given in OwnEverything, and it must be empty
    // at the end.
    EXPECT_TRUE(DurabilityUpdates::Pending("line").Done());
}

TEST_F(Equipment, CountsThePartsFirstBonusOfEachKind) {
    EquipmentBonusSO experienceKind;
    experienceKind.bonusType = BonusType::Exp;
    EquipmentBonuses bonuses;
    EXPECT_EQ(bonuses.GetBonusData(), nullptr);
    // The second gold bonus is larger than the first, so a lookup that took the last or the best
    // one would show up as 0.3.
    bonuses.bonuses = {{0.2f, DataRef<EquipmentBonusSO>(experienceKind)},
                       {0.1f, DataRef<EquipmentBonusSO>(goldKind)},
                       {0.3f, DataRef<EquipmentBonusSO>(goldKind)}};
    EXPECT_EQ(bonuses.GetBonusData(), &bonuses.bonuses[0]);  // warned of: only the first applies
    EXPECT_EQ(bonuses.GetBonusData(BonusType::Gold), &bonuses.bonuses[1]);
    // A kind that is absent gives a null pointer here but a plain 0 from GetValueForBonus, so sums
    // need no check.
    EXPECT_EQ(bonuses.GetBonusData(BonusType::Weight), nullptr);
    EXPECT_FLOAT_EQ(bonuses.GetValueForBonus(BonusType::Gold), 0.1f);
    EXPECT_EQ(bonuses.GetValueForBonus(BonusType::Weight), 0.f);
}

}  // namespace
}  // namespace sw
