/*
 * Checks the player's cloud record end to end against a signed-in test backend: default values,
 * the first login date, skill cards, avatars, and the profile that reads through the record. The
 * tests change the record through its own operations and then compare it with what the cloud
 * really holds, read past the record by a direct load. Request counts show when an operation
 * stayed on the device. Order matters in the skill test, because a save leaves the record unread
 * and the next skill operation is refused until something reads it again.
 */
#include <unordered_set>

#include <gtest/gtest.h>

#include "../../services/ServicesFixture.h"
#include "core/data/PlayerSO.h"
#include "core/persistence/PlayerCloudRecords.h"

namespace sw {
namespace {

struct PlayerRecordsTest : ServicesFixture {
    PlayerRecordsTest() { SignIn(); }

    int Loads() const { return proxy->Count("POST", "/cloud/save/load"); }
    int SavesSent() const { return proxy->Count("POST", "/cloud/save/save"); }
    // Loads the stored text straight from the cloud service, so an expectation sees what was saved
    // and not what the record object holds in memory. It needs an entry to exist already: `at`
    // throws when nothing was ever saved under the key.
    PlayerSaveData InCloud() {
        const auto entries = Await(device.cloud->save.LoadAsync({record.cloudKey}));
        return FromJson<PlayerSaveData>(entries.at(record.cloudKey), JsonMode::Plain);
    }

    PlayerCloudSaveData record{PlayerCloudRecords::kPlayerRecordKey};
};

TEST_F(PlayerRecordsTest, ANewPlayerStartsFromTheDefaultRecord) {
    EXPECT_EQ(Await(record.RequestExperience()), 0);
    EXPECT_EQ(Await(record.RequestAvatarsData()), Avatars(0, {0, 2, 4, 8, 9}));
    EXPECT_EQ(Await(record.RequestTechnicalSkills()), TechnicalSkills{});
    EXPECT_EQ(Await(record.RequestSkillsCards(SkillsType::BOTH)), SkillsCards{});
    // Nothing was saved explicitly before this, so finding the default avatars in the cloud shows
    // that the first read also pushed the default record.
    EXPECT_EQ(InCloud().avatar.unlockedIds, (std::vector<std::int32_t>{0, 2, 4, 8, 9}));

    // The first login is now, kept in the record and on the device; later asks stay on the device.
    Advance(std::chrono::hours(2));
    // The comparison below is exact, so the simulated clock must read the same here as when the
    // record takes its date.
    const DateTime now = UtcNow();
    EXPECT_EQ(Await(record.RequestFirstLoginDate()), now);
    EXPECT_EQ(InCloud().firstLoginDate, ToTicks(now));
    EXPECT_EQ(Saves().GetLong(PlayerCloudSaveData::FIRST_LOGIN_DATE_KEY), ToTicks(now));
    // Both counters are taken after the date is settled. An hour later the same date must come
    // back with neither counter moved, which shows that the answer came from the device.
    const int loads = Loads(), saves = SavesSent();
    Advance(std::chrono::hours(1));
    EXPECT_EQ(Await(record.RequestFirstLoginDate()), now);
    EXPECT_EQ(Loads(), loads);
    EXPECT_EQ(SavesSent(), saves);

    // Another device of the same player takes the record's date.
    Saves().Delete(PlayerCloudSaveData::FIRST_LOGIN_DATE_KEY);
    // A fresh object has read nothing yet, and with the device's date deleted it has to ask the
    // cloud. It must return the old date, not the current time, which is an hour later by now, and
    // write it back to the device.
    PlayerCloudSaveData elsewhere{PlayerCloudRecords::kPlayerRecordKey};
    EXPECT_EQ(Await(elsewhere.RequestFirstLoginDate()), now);
    EXPECT_EQ(Saves().GetLong(PlayerCloudSaveData::FIRST_LOGIN_DATE_KEY), ToTicks(now));
}

TEST_F(PlayerRecordsTest, SkillsSpendTheirCardsOnlyAfterARead) {
    EXPECT_TRUE(Await(record.TryGainUnlockSkillCards(2)));
    // The amounts add up per kind, and BOTH counts for each: technical gets 2 + 1 = 3 level-up
    // cards and practical gets 1. In SkillsCards the unlock cards come first and the level-up
    // cards second, hence {2, 3} and {2, 1}.
    EXPECT_TRUE(Await(record.TryGainLevelupSkillCardsForTypes({{SkillsType::TECHNICAL, 2}, {SkillsType::BOTH, 1}})));
    EXPECT_EQ(InCloud().technicalSkillsCards, (SkillsCards{2, 3}));
    EXPECT_EQ(InCloud().practicalSkillsCards, (SkillsCards{2, 1}));

    // A save leaves the record unread: a skill operation needs a read first.
    EXPECT_FALSE(Await(record.TryTechnicalSkillUpgrade(FishType::Rare, TechnicalUpgradeType::GOLD)));
    Await(record.RequestTechnicalSkills());
    EXPECT_TRUE(Await(record.TryTechnicalSkillUpgrade(FishType::Rare, TechnicalUpgradeType::GOLD)));
    // The successful upgrade just above was a save, so the record is unread again and the same
    // call is now refused, although 2 technical level-up cards remain.
    EXPECT_FALSE(Await(record.TryTechnicalSkillUpgrade(FishType::Rare, TechnicalUpgradeType::GOLD)));

    // One operation with its expected result and both card balances afterwards. The steps run in
    // order on one record, so each balance continues from the row before. The operation is a
    // function so that it starts only when the loop calls it, after the read it depends on.
    struct Step {
        const char* name;
        std::function<Task<bool>()> operation;
        bool result;
        SkillsCards technicalAfter, practicalAfter;
    };
    const Step steps[] = {
        {"upgrade a locked skill",
         [&] { return record.TryTechnicalSkillUpgrade(FishType::Rare, TechnicalUpgradeType::GOLD); },
         true,
         {2, 1},
         {2, 1}},
        {"unlock",
         [&] { return record.TryTechnicalSkillUnlock(FishType::Rare, TechnicalUpgradeType::GOLD); },
         true,
         {1, 1},
         {2, 1}},
        {"unlock again: free",
         [&] { return record.TryTechnicalSkillUnlock(FishType::Rare, TechnicalUpgradeType::GOLD); },
         true,
         {1, 1},
         {2, 1}},
        {"no such rarity",
         [&] { return record.TryTechnicalSkillUnlock(static_cast<FishType>(7), TechnicalUpgradeType::GOLD); },
         false,
         {1, 1},
         {2, 1}},
        {"practical unlock",
         [&] { return record.TryPracticalSkillUnlock(PracticalUpgradeType::NIGHT); },
         true,
         {1, 1},
         {1, 1}},
        {"practical unlock again: not free",
         [&] { return record.TryPracticalSkillUnlock(PracticalUpgradeType::NIGHT); },
         true,
         {1, 1},
         {0, 1}},
        {"no such practical skill",
         [&] { return record.TryPracticalSkillUpgrade(static_cast<PracticalUpgradeType>(9)); },
         false,
         {1, 1},
         {0, 1}},
        {"no card left",
         [&] { return record.TryPracticalSkillUnlock(PracticalUpgradeType::DAY); },
         false,
         {1, 1},
         {0, 1}},
        {"practical upgrade",
         [&] { return record.TryPracticalSkillUpgrade(PracticalUpgradeType::NIGHT); },
         true,
         {1, 1},
         {0, 0}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // This read makes the record usable again after the previous step's save. Without it, a
        // false result could come from the unread record and not from the case being tested.
        Await(record.RequestSkillsCards(SkillsType::TECHNICAL));
        const int saves = SavesSent();
        EXPECT_EQ(Await(step.operation()), step.result);
        // A refused operation must send nothing. A successful one sends exactly one save, even the
        // repeated technical unlock that costs no card.
        EXPECT_EQ(SavesSent(), saves + (step.result ? 1 : 0));
        EXPECT_EQ(Await(record.RequestSkillsCards(SkillsType::TECHNICAL)), step.technicalAfter);
        EXPECT_EQ(Await(record.RequestSkillsCards(SkillsType::PRACTICAL)), step.practicalAfter);
    }
    const FishSkills rare = Await(record.RequestFishSkillsForType(FishType::Rare));
    EXPECT_TRUE(rare.goldSkillUnlocked);
    // Two upgrades succeeded, one before the table and one in its first row. Both happened while
    // the skill was still locked, so levels do not depend on the unlock.
    EXPECT_EQ(rare.gold, 2);
    EXPECT_EQ(Await(record.RequestPracticalSkills()).night, 1);

    // Resets give every card back: one unlock card per unlocked skill and one level-up card per level.
    Await(record.TryGainLevelupSkillCards(1));
    Await(record.RequestTechnicalSkills());
    EXPECT_TRUE(Await(record.TryTechnicalSkillUnlock(FishType::Epic, TechnicalUpgradeType::EXPERIENCE)));
    Await(record.RequestTechnicalSkills());
    EXPECT_TRUE(Await(record.TryTechnicalSkillUpgrade(FishType::Epic, TechnicalUpgradeType::EXPERIENCE)));
    // The resets follow saves directly, with no read between, and still take effect, unlike the
    // skill operations.
    Await(record.ResetTechnicalSkills());
    Await(record.ResetPracticalSkills());
    EXPECT_EQ(InCloud().technicalSkills, TechnicalSkills{});
    EXPECT_EQ(InCloud().practicalSkills, PracticalSkills{});
    // Before the reset technical holds {0, 1}. Two unlocked skills return 2 unlock cards, and gold
    // level 2 plus experience level 1 return 3 level-up cards, which gives {2, 4}.
    EXPECT_EQ(InCloud().technicalSkillsCards, (SkillsCards{2, 4}));
    // Practical holds {0, 1} before its reset. Night was paid for twice but counts as one unlocked
    // skill, so 1 unlock card returns, and its single level brings the level-up cards to 2.
    EXPECT_EQ(InCloud().practicalSkillsCards, (SkillsCards{1, 2}));
}

TEST_F(PlayerRecordsTest, AvatarsAndTheProfile) {
    // A change on a device that never read the record keeps what the cloud holds.
    PlayerSaveData stored = PlayerCloudSaveData::DefaultRecord();
    stored.experience = 300;
    Await(device.cloud->save.ForceSaveAsync({{record.cloudKey, ToJson(stored, JsonMode::Plain)}}));
    EXPECT_TRUE(Await(record.TryUnlockAvatar(3)));
    EXPECT_EQ(InCloud().experience, 300);
    EXPECT_EQ(InCloud().avatar.unlockedIds, (std::vector<std::int32_t>{0, 2, 4, 8, 9, 3}));
    const int saves = SavesSent();
    // Unlocking an avatar that is already owned reports success but sends no save and adds no
    // duplicate id.
    EXPECT_TRUE(Await(record.TryUnlockAvatar(3)));
    EXPECT_EQ(SavesSent(), saves);

    int changed = 0;
    const Subscription subscription = record.OnAvatarChanged.Subscribe([&] {
        ++changed;
        // Loading from inside the handler proves the order: the event is raised only once the
        // cloud already holds the new avatar.
        EXPECT_EQ(InCloud().avatar.pickedId, 3);
    });
    EXPECT_TRUE(Await(record.TryChangeActiveAvatar(3)));
    EXPECT_EQ(changed, 1);

    // The profile reads its level and VIP level through the records it is given.
    auto records = std::make_shared<PlayerCloudRecords>();
    PlayerSO player;
    player.experienceForLevel = {0, 60, 270, 540};
    player.vipPointsForLevel = {10, 50};
    player.SetPlayerRecords(records);
    EXPECT_EQ(&PlayerCloudRecords::Of(player), records.get());
    // The stored 300 experience passes the thresholds 0, 60 and 270 but not 540, so the level is
    // 3. Below, 12 VIP points pass 10 but not 50, giving VIP level 1.
    EXPECT_EQ(Await(player.GetPlayerLevel()), 3);
    EXPECT_TRUE(Await(records->playerVipCloudSaveData.TryGainPoints(12)));
    EXPECT_EQ(Await(player.GetVipLevel()), 1);
    EXPECT_EQ(Await(records->RequestAvatarsData()).pickedId, 3);
}

// Skill records serve as keys of hashed sets: equal records are one key, and the last member counts too.
TEST(SkillRecords, HashAsTheyCompare) {
    // Inserts each value twice and counts the keys. A result of 1 would mean that comparison
    // ignores the changed member, and more than 2 that equal records were kept as separate keys.
    const auto distinct = [](auto zero, auto changed) {
        const std::unordered_set<decltype(zero)> keys{zero, zero, changed, changed};
        return keys.size();
    };
    FishSkills fish;
    fish.rankingPoints = 1;
    PracticalSkills practical;
    practical.spinning = 1;
    TechnicalSkills technical;
    technical.legendaryFishSkills = fish;
    EXPECT_EQ(distinct(FishSkills{}, fish), 2u);
    EXPECT_EQ(distinct(PracticalSkills{}, practical), 2u);
    EXPECT_EQ(distinct(TechnicalSkills{}, technical), 2u);
}

}  // namespace
}  // namespace sw
