/*
 * Simulates players on the shipped data to check its balance: how fast they gain levels, what
 * repairs cost, and whether each species can be landed. The fixture loads the data library and
 * gives the player in-memory records, whose experience the tests write directly. An attempt draws
 * a fish and then its weight from the current map, and compares weight classes with the rod's.
 * Both tests steer the draws through the shared hub, so the map and method must be set before
 * drawing. Seeded random numbers make the runs repeatable.
 */
#include <set>

#include <gtest/gtest.h>

#include "GameDataFixture.h"
#include "common/Paths.h"
#include "core/data/FishingDataSO.h"
#include "core/data/FishingEquipmentSO.h"
#include "core/data/GameData.h"
#include "core/data/MapSO.h"
#include "core/data/PlayerSO.h"
#include "economy/shop/VirtualShopPages.h"

namespace sw {
namespace {

// New players fishing the shipped catalog with the starter rig, on the best map their level opens. A cast, bite, tow
// and catch panel take about this long, and an attentive player lands four fish in five of those the rod can hold.
constexpr double kSecondsPerAttempt = 45;
// Applied only to fish that the rod can hold; the ones that are too heavy are lost before this
// chance is drawn.
constexpr double kLandedShare = 0.8;

// The library is a member because the tests keep references into it. The records are shared with
// the player object, so raising the experience here changes what the player's methods answer.
struct Pace : GameDataFixture {
    DataLibrary library{AssetsDirectory() / "data"};
    std::shared_ptr<FakeRecords> records = std::make_shared<FakeRecords>();
    Pace() {
        GameData::Load(library);
        library.Get<PlayerSO>("player").SetPlayerRecords(records);
    }
    template <class T>
    T Run(Task<T> task) {
        // An EXPECT, since the fatal ASSERT macros only work in functions that return void. With
        // the fake records a task should be done as soon as it is returned.
        EXPECT_TRUE(task.Done());
        return task.Result();
    }
};

TEST_F(Pace, NewPlayersReachLevelTwoInFiveCatchesAndLevelNineInTwoToThreeHours) {
    const PlayerSO& player = library.Get<PlayerSO>("player");
    const WorldMapSO& world = library.Get<WorldMapSO>("world-map");
    const FishWeightRangesSO& classes = library.Get<FishWeightRangesSO>("fish-weight-ranges");
    FishingDataSO& hub = library.Get<FishingDataSO>("fishing-data");
    FishingEquipmentSO& rig = library.Get<FishingEquipmentSO>("equipment/player");

    const int players = 8;
    // Sums over all simulated players. The catches become averages after the loop, while the heavy
    // fish and the gold are only used as ratios.
    double catchesToLevel2 = 0, catchesToLevel9 = 0, attemptsToLevel9 = 0, tooHeavy = 0, draws = 0;
    double goldEarned = 0, goldForRepairs = 0;
    for (int each = 0; each < players; ++each) {
        // Each player has a seed of its own, 100 to 107, so the eight differ from one another but
        // not from run to run.
        Random::Shared().Seed(100 + each);
        save.DeleteAll();
        records->experience = 0;
        std::set<const FishSO*> caught;
        int catches = 0, attempts = 0;
        while (player.LevelForExperience(records->experience) < 9) {
            const int level = player.LevelForExperience(records->experience);
            MapSO* map = nullptr;
            // The last unlocked entry wins, so the list's order decides which map counts as the
            // best. One must be open from the first level, as the map is dereferenced below.
            for (const SingleMapData& data : world.mapsData) {
                if (data.IsUnlocked(level)) map = data.map.Get();
            }
            hub.map = DataRef<MapSO>(*map);
            // Coarse and spin by turns, as a player tries both.
            const FishingMethod method = attempts % 2 ? FishingMethod::Spin : FishingMethod::Coarse;
            hub.fishingGeneralData.fishingMethod = method;
            FishSO* fish = Run(map->DrawRandomFish());
            ASSERT_NE(fish, nullptr);
            // No fish is passed in, so this has to follow the draw of the fish it belongs to.
            const float weight = Run(map->DrawRandomWeightForFish());
            // Counted before the ways to lose the fish, because a lost fish costs as much time as
            // a landed one.
            ++attempts;
            ++draws;
            // The rig wears, and is repaired once it warns.
            rig.ConsumePlayerEquipment(fish->equipmentConsumeValue, method);
            for (FishingEquipmentPartSO* part : rig.GetActivePartsForFishingMethod(method)) {
                auto* durable = dynamic_cast<FishingEquipmentDurablePartSO*>(part);
                // Parts without durability fail the cast and need no repair.
                if (!durable || !durable->IsNearBeingConsumed()) continue;
                // The price is asked before the durability is restored, while the part is still
                // worn.
                goldForRepairs += durable->GetFixPrice();
                durable->currentDurability = durable->maxDurability;
            }
            // A fish two weight classes above the rod's breaks free.
            const int rodClass =
                classes.GetRangeIdForWeight(static_cast<float>(rig.GetFishingRod(method)->maxFishWeight));
            // With a rod of class 2, a fish of class 3 can still be landed and one of class 4 is
            // lost.
            if (classes.GetRangeIdForWeight(weight) - rodClass >= 2) {
                ++tooHeavy;
                continue;
            }
            // A value above 0.8 is a miss, about one in five.
            if (Random::Shared().Value() > kLandedShare) continue;
            const float multiplier = hub.fishWeightData.GetGoldExpMultiplierForPickedFishThreshold();
            int experience = Run(player.GetExperienceForFish(fish, multiplier, &hub));
            // The insertion succeeds only for a species this player has not caught yet, so its
            // bonus is paid once.
            if (caught.insert(fish).second)
                experience += Run(player.GetExperienceForNewKindFish(fish, multiplier, &hub));
            records->experience += experience;
            goldEarned += Run(player.GetGoldForFish(fish, multiplier, &hub));
            ++catches;
            // The level was read before this catch, so the condition holds once per player, on the
            // catch that crosses into level 2. That catch is already in the count.
            if (level < 2 && player.LevelForExperience(records->experience) >= 2) catchesToLevel2 += catches;
        }
        catchesToLevel9 += catches;
        attemptsToLevel9 += attempts;
    }
    catchesToLevel2 /= players;
    catchesToLevel9 /= players;
    // 160 attempts per player make 160 * 45 / 3600 = 2 hours and 240 make 3, so the limits below
    // allow 160 to 240 attempts on average.
    const double hoursToLevel9 = attemptsToLevel9 / players * kSecondsPerAttempt / 3600;
    std::printf(
        "Measured over %d players: level 2 after %.1f catches, level 9 after %.0f catches (%.2f h); %.1f %% of "
        "the fish drawn too heavy for the rod; repairs took %.0f %% of the gold\n",
        players, catchesToLevel2, catchesToLevel9, hoursToLevel9, 100 * tooHeavy / draws,
        100 * goldForRepairs / goldEarned);
    // This bounds the average of the eight players; a single one may need more.
    EXPECT_LE(catchesToLevel2, 5);
    EXPECT_GE(hoursToLevel9, 2);
    EXPECT_LE(hoursToLevel9, 3);
    EXPECT_LT(tooHeavy / draws, 0.05) << "losses are the player's, rarely the rod's";
    EXPECT_LT(goldForRepairs, goldEarned / 2) << "fishing pays for the repairs";
}

// The strongest part of that type on a shop page that any player may buy, for the method.
template <class Part>
Part* StrongestOnSale(DataLibrary& library, const std::string& page, FishingMethod method) {
    // Stays null when the page offers nothing suitable, which the caller has to check.
    Part* strongest = nullptr;
    for (const VirtualPurchaseData& offer : library.Get<VirtualShopPageSO>("shop/pages/" + page).offersData) {
        auto* part = dynamic_cast<Part*>(offer.partSO.Get());
        if (!part || part->vipOnly || !part->IsAvailableForFishingMethod(method)) continue;
        // Strength is judged by the required level. On a tie the earlier offer stays.
        if (!strongest || part->requiredLevel > strongest->requiredLevel) strongest = part;
    }
    return strongest;
}

// Each species is drawn, somewhere it lives and in the water, hour and method it likes, by a top-level player with
// the strongest rod and hook on sale, at a weight that rod holds.
TEST_F(Pace, EverySpeciesIsLandedSomewhereWithTackleOnSale) {
    const PlayerSO& player = library.Get<PlayerSO>("player");
    const FishWeightRangesSO& classes = library.Get<FishWeightRangesSO>("fish-weight-ranges");
    FishingDataSO& hub = library.Get<FishingDataSO>("fishing-data");
    FishingEquipmentSO& rig = library.Get<FishingEquipmentSO>("equipment/player");
    // The last threshold in the table is the experience that reaches the top level.
    records->experience = player.experienceForLevel.back();
    for (const FishingMethod method : {FishingMethod::Coarse, FishingMethod::Spin}) {
        const bool spin = method == FishingMethod::Spin;
        auto* rod = StrongestOnSale<FishingRodSO>(library, spin ? "rods-spin" : "rods-coarse", method);
        auto* hook = StrongestOnSale<FishingHookSO>(library, spin ? "hooks-spin" : "hooks-coarse", method);
        ASSERT_TRUE(rod && hook);
        rig.SetFishingRod(rod, method);
        rig.SetFishingHook(hook, method);
    }

    Random::Shared().Seed(7);
    std::set<std::string> missing;
    for (const auto& [id, species] : library.Get<FishListSO>("fish-list").fishSODictionary) {
        const FishSO& wanted = *species;
        bool landed = false, lives = false;
        for (const SingleMapData& data : library.Get<WorldMapSO>("world-map").mapsData) {
            MapSO& map = *data.map;
            // Maps are skipped once the fish is landed, and where it isn't listed among the map's
            // fish.
            if (landed || std::ranges::none_of(map.mapFishes, [&](const auto& fish) { return fish.Get() == &wanted; }))
                continue;
            lives = true;
            hub.map = DataRef<MapSO>(map);
            map.SetTimeOfDay(wanted.preferredPartOfDay);
            hub.fishingGeneralData.fishingMethod = wanted.prefferedFishingMethod;
            for (const FastTravelPointData& point : map.fastTravelPointsData) {
                // If several points have the preferred depth, the last one in the list sets the
                // position.
                if (point.waterDepth == wanted.preferredWaterDepth) hub.rodData.SetRodEndPosition(point.inGamePosition);
            }
            const auto rodClass = classes.GetRangeIdForWeight(
                static_cast<float>(rig.GetFishingRod(wanted.prefferedFishingMethod)->maxFishWeight));
            // Each map gets at most 2000 casts. Casts that draw another species are spent too, so
            // a very rare fish can use them all up.
            for (int cast = 0; cast < 2000 && !landed; ++cast) {
                if (Run(map.DrawRandomFish()) != &wanted) continue;
                // The same limit as in the pace test: one class above the rod's is still landed.
                landed = classes.GetRangeIdForWeight(Run(map.DrawRandomWeightForFish())) - rodClass < 2;
            }
        }
        EXPECT_TRUE(lives) << wanted.GetKey() << " lives on no map";
        // Collected rather than failed on the spot, so one message names all the species that were
        // never landed.
        if (!landed) missing.insert(wanted.GetKey());
    }
    EXPECT_EQ(library.Get<FishListSO>("fish-list").fishSODictionary.size(), 40u);
    EXPECT_TRUE(missing.empty()) << fmt::format("never landed: {}", fmt::join(missing, ", "));
}

}  // namespace
}  // namespace sw
