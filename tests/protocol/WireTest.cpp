/*
 * Checks the JSON text that the game's records are written to and read from, using literal texts
 * on one side of each comparison. Records of the game server are read without regard to letter
 * case, plain records by exact name, and both throw WireError when a value does not fit its
 * member.
 */
#include <gtest/gtest.h>

#include "protocol/CloudCodeRecords.h"
#include "protocol/GameServerModels.h"
#include "protocol/Wire.h"

namespace sw {
namespace {

// Compares the whole text, so the order of members counts, and defaults such as an empty nickname
// must be written too.
TEST(Wire, GameServerRecordsWriteEveryMemberAsDeclared) {
    UserViewModel user;
    user.Id = 7;
    user.UnityId = "abc";
    user.HeaviestFish = 2.75f;
    EXPECT_EQ(WriteJson(user),
              R"({"Id":7,"UnityId":"abc","Nickname":"","RankingPoints":0,"FishCount":0,"HeaviestFish":2.75,"Rank":0,)"
              R"("AvatarId":0,"Level":0,"CompetitionStartPlayerLevel":0})");
}

TEST(Wire, FloatsKeepTheirShortestText) {
    UserCompetitionRankingModel row;
    row.CurrentCompetitionScore = 0.1f;
    // The comma belongs to the search: widened to double, 0.1f would print as 0.10000000149 and
    // still begin with 0.1.
    EXPECT_NE(WriteJson(row).find(R"("CurrentCompetitionScore":0.1,)"), std::string::npos) << WriteJson(row);
}

TEST(Wire, GameServerRecordsReadIgnoringLetterCase) {
    const auto model = ReadGameServerJson<UserCreateModel>(R"({"unityid":"p1","NICKNAME":"Bob","Extra":1})");
    EXPECT_EQ(model.UnityId, "p1");
    EXPECT_EQ(model.Nickname, "Bob");
}

TEST(Wire, OptionalNullStaysApartFromZeroAndMissingKeepsDefault) {
    const auto reward = ReadGameServerJson<UnclaimedRewardViewModel>(R"({"RewardUnityId":"X","RankFinished":null})");
    EXPECT_FALSE(reward.RankFinished.has_value());
    const auto ranked = ReadGameServerJson<UnclaimedRewardViewModel>(R"({"RewardUnityId":"X","RankFinished":0})");
    // Holds just for an optional with a value in it; an empty one never equals 0.
    EXPECT_EQ(ranked.RankFinished, 0);
    const auto fish = ReadGameServerJson<SeasonFishDataViewModel>(R"({"FishId":3})");
    EXPECT_EQ(fish.FishId, 3);
    EXPECT_FALSE(fish.WeightRecord.has_value());
    EXPECT_NE(WriteJson(fish).find(R"("WeightRecord":null)"), std::string::npos);
}

TEST(Wire, DatesAndEnumerationsRoundTrip) {
    QuestsFullInfoModel info;
    info.QuestsEndDateUtc = FromUnixMilliseconds(1'772'409'600'000);
    info.Quests.push_back({1, QuestType::Weekly, QuestIdentifier::WeeklyPurchase, 3});
    const std::string text = WriteJson(info);
    // Enumerations travel as numbers, here 2 for Weekly and 13 for WeeklyPurchase.
    EXPECT_NE(text.find(R"("Type":2,"Identifier":13)"), std::string::npos) << text;
    const auto back = ReadGameServerJson<QuestsFullInfoModel>(text);
    EXPECT_EQ(back.QuestsEndDateUtc, info.QuestsEndDateUtc);
    EXPECT_EQ(back.Quests.at(0).Identifier, QuestIdentifier::WeeklyPurchase);
}

TEST(Wire, PlainRecordsMatchNamesExactly) {
    const auto state =
        ReadPlainJson<ChestStateData>(R"({"chestState":1,"ChestFishes":4,"chestOpenTime":1700000000000})");
    EXPECT_EQ(state.chestState, 1);
    // "ChestFishes" differs in its first letter, so its 4 is passed over without an error and the
    // default stays.
    EXPECT_EQ(state.chestFishes, 0);
    EXPECT_EQ(state.chestOpenTime, 1'700'000'000'000);
}

TEST(Wire, WrongTypesAndBrokenTextAreRefusedWithTheMember) {
    try {
        ReadGameServerJson<UserUpdateOnFishModel>(R"({"FishId":"seven"})");
        FAIL();
    } catch (const WireError& error) {
        EXPECT_NE(std::string(error.what()).find("FishId"), std::string::npos);
    }
    // A number, but above 2147483647, the most a signed 32-bit integer holds: it must be refused,
    // not wrapped.
    EXPECT_THROW(ReadGameServerJson<UserUpdateOnFishModel>(R"({"FishId":3000000000})"), WireError);
    EXPECT_THROW(ReadGameServerJson<UserUpdateOnFishModel>("{"), WireError);
    EXPECT_THROW(ReadGameServerJson<std::vector<std::string>>(R"([1])"), WireError);
    EXPECT_THROW(ReadPlainJson<LicenseUniversalStateData>(R"({"isActive":1})"), WireError);
}

}  // namespace
}  // namespace sw
