/*
 * Checks the shared fishing data and the objects it leans on: maps, competitions, chests and
 * avatars. The fixture builds a small world in memory, with two maps and one known competition,
 * and stands in for the game server by a request whose callbacks a test calls at once or keeps for
 * later. The map tests run from a saved map id, through the start-up load, to the server's answer,
 * which may still move the player to map 1. They share the local save, so the order of writes and
 * deletions within a test matters.
 */
#include <gtest/gtest.h>

#include "GameDataFixture.h"
#include "core/data/ChestsDataSO.h"
#include "core/data/FishingDataSO.h"
#include "core/data/GameScenes.h"
#include "core/data/MapSO.h"
#include "core/data/PlayerAvatarSO.h"
#include "core/data/PlayerSO.h"
#include "economy/competitions/Competitions.h"
#include "support/ExpectedErrors.h"

namespace sw {
namespace {

// Map 1 is the lake and map 2 the river, and only the lake has a level scene. The request set in
// the constructor answers nothing by itself: it keeps both callbacks, so a test decides at which
// moment the reply arrives.
struct Hub : GameDataFixture {
    FishingDataSO hub;
    MapSO lake, river;
    WorldMapSO world;
    CompetitionsDataSO competitions;
    CompetitionSumBasedSO derby;
    LevelGameSceneSO lakeLevel;
    int mapChanges = 0;
    // Declared after the hub and the counter, so it is destroyed before both of them.
    Subscription counted = hub.OnMapChanged.Subscribe([this] { ++mapChanges; });
    // The game server's answer, given when the test says.
    std::function<void(const CurrentCompetition&)> answer;
    std::function<void()> fail;

    Hub() {
        lake.mapId = 1;
        river.mapId = 2;
        // The same name is registered as a scene when a test shows the level.
        lakeLevel.sceneReference = "levels/forest-lake/day";
        lake.levelGameSceneSO = DataRef<LevelGameSceneSO>(lakeLevel);
        world.mapsData = {{.map = DataRef<MapSO>(lake)}, {.map = DataRef<MapSO>(river)}};
        derby.competitionData.serverIdentifier = "derby-7";
        competitions.competitions = {DataRef<CompetitionBaseSO>(derby)};
        hub.competitionsData = DataRef<CompetitionsDataSO>(competitions);
        hub.requestCurrentCompetition = [this](auto onAnswer, auto onError) {
            answer = std::move(onAnswer);
            fail = std::move(onError);
        };
    }
    // The day only serves to make end dates differ. Derby(2) ends 738002 days after tick zero, and
    // another day gives another end date under the same identifier.
    static CurrentCompetition Derby(int day) { return {"derby-7", FromTicks(0) + std::chrono::days(738000 + day)}; }
};

TEST_F(Hub, RaisesEveryWriteOfTheStateAndOnlyChangesOfTheMethod) {
    std::vector<std::pair<FishingState, FishingState>> states;
    const Subscription s = hub.fishingStateData.fishingStateDelegate.Subscribe(
        [&](FishingState old, FishingState now) { states.emplace_back(old, now); });
    // Setting Casting twice gives two events, Idle to Casting and then Casting to Casting, so a
    // listener can't take an event as proof of a change.
    hub.fishingStateData.SetFishingState(FishingState::Casting);
    hub.fishingStateData.SetFishingState(FishingState::Casting);
    EXPECT_EQ(states,
              (std::vector<std::pair<FishingState, FishingState>>{{FishingState::Idle, FishingState::Casting},
                                                                  {FishingState::Casting, FishingState::Casting}}));
    int methods = 0;
    const Subscription m = hub.fishingGeneralData.OnFishingMethodChanged.Subscribe([&](FishingMethod) { ++methods; });
    // Two calls but one event: setting the method that is already in place stays silent, unlike
    // the state above.
    hub.fishingGeneralData.SetFishingMethod(FishingMethod::Coarse);
    hub.fishingGeneralData.SetFishingMethod(FishingMethod::Spin);
    EXPECT_EQ(methods, 1);

    hub.SetMap(river);
    hub.SetMap(river);
    EXPECT_EQ(mapChanges, 2) << "the same map saves and raises again";
    EXPECT_EQ(save.GetInt(FishingDataSO::LastActiveMapId), 2);

    FishSO pike;
    // Both entries carry threshold id 3, so the lookup has to settle on the first. Id 4 matches
    // neither, which yields a default entry and a multiplier of 0.
    pike.winPanelData.fishWinPanelData = {{3, 1.5f, FishingState::WinPanel}, {3, 2, FishingState::WinPanelHoldInHands}};
    hub.fish = DataRef<FishSO>(pike);
    hub.fishWeightData.pickedFishThresholdId = 3;
    EXPECT_EQ(hub.GetFishWinPanelData(), (FishWinPanelData{3, 1.5f, FishingState::WinPanel})) << "the first of two";
    hub.fishWeightData.pickedFishThresholdId = 4;
    EXPECT_EQ(hub.GetFishWinPanelData(), FishWinPanelData{});
    EXPECT_EQ(hub.fishWeightData.GetGoldExpMultiplierForPickedFishThreshold(), 0.f);
}

// Here the request answers inside the load call, before anyone can have seen the map. A
// competition counts as new by its end date, compared with the one in the save.
TEST_F(Hub, StartsANewCompetitionOnTheFirstMap) {
    save.SetInt(FishingDataSO::LastActiveMapId, 2);
    // With the answer in the request itself: the first start of this competition moves to map 1, quietly.
    hub.requestCurrentCompetition = [](auto onAnswer, auto) { onAnswer(Derby(2)); };
    hub.LoadLastActiveMapOnStartup(world);
    EXPECT_EQ(hub.GetMap(), &lake);
    EXPECT_EQ(save.GetInt(FishingDataSO::LastActiveMapId), 2) << "nothing saved";
    EXPECT_EQ(save.GetLong(FishingDataSO::COMPETITION_END_DATE_KEY), ToTicks(Derby(2).endDateUtc));
    // The next start within the same competition keeps the saved map.
    hub.LoadLastActiveMapOnStartup(world);
    // The end date of Derby(2) is now in the save, so the same answer no longer moves the map and
    // the saved id 2 decides.
    EXPECT_EQ(hub.GetMap(), &river);

    // A failed request, or a competition the data does not know, leaves the saved map.
    hub.requestCurrentCompetition = [](auto, auto onError) { onError(); };
    // Without the stored end date the next start would count as the first of its competition
    // again, so a move to map 1 is possible and the failed request is what prevents it.
    save.Delete(FishingDataSO::COMPETITION_END_DATE_KEY);
    hub.LoadLastActiveMapOnStartup(world);
    EXPECT_EQ(hub.GetMap(), &river);
    EXPECT_FALSE(save.Has(FishingDataSO::COMPETITION_END_DATE_KEY));
    hub.requestCurrentCompetition = [](auto onAnswer, auto) { onAnswer({"cup-9", FromTicks(5)}); };
    // The expectation has to stand before the load, since the request answers within that call.
    ExpectError("Server returned unknown competition as current one");
    hub.LoadLastActiveMapOnStartup(world);
    EXPECT_EQ(hub.GetMap(), &river);
    EXPECT_EQ(save.GetLong(FishingDataSO::COMPETITION_END_DATE_KEY), 5) << "the new end date stays saved";
    // Covers all the loads so far: a start-up load sets the map without raising the event, even
    // when the competition moves it.
    EXPECT_EQ(mapChanges, 0);

    // No map has id 9. With no request connected either, the fallback comes from the load alone.
    save.SetInt(FishingDataSO::LastActiveMapId, 9);
    hub.requestCurrentCompetition = nullptr;
    hub.LoadLastActiveMapOnStartup(world);
    EXPECT_EQ(hub.GetMap(), &lake) << "a saved map that is gone falls back to map 1";
}

// The fixture's request keeps its callbacks, so each answer comes after the load has returned.
// Each round uses a fresh end date, so only the state of the game can hold the map in place.
TEST_F(Hub, LetsALateAnswerMoveTheMapOnlyWhileNothingReliesOnIt) {
    save.SetInt(FishingDataSO::LastActiveMapId, 2);
    hub.LoadLastActiveMapOnStartup(world);
    answer(Derby(3));
    EXPECT_EQ(hub.GetMap(), &lake) << "still in the menu: the map moves";
    EXPECT_EQ(mapChanges, 1) << "and the menu hears of it";

    save.Delete(FishingDataSO::COMPETITION_END_DATE_KEY);
    hub.LoadLastActiveMapOnStartup(world);
    // This also saves id 2, so the loads in the rounds below start on the river again.
    hub.SetMap(river);  // the player chose
    answer(Derby(4));
    EXPECT_EQ(hub.GetMap(), &river);

    save.Delete(FishingDataSO::COMPETITION_END_DATE_KEY);
    hub.LoadLastActiveMapOnStartup(world);
    hub.NoteLevelLoading();
    answer(Derby(5));
    EXPECT_EQ(hub.GetMap(), &river) << "a level is on its way";

    save.Delete(FishingDataSO::COMPETITION_END_DATE_KEY);
    hub.LoadLastActiveMapOnStartup(world);
    SceneManager::Register("levels/forest-lake/day", [](Scene&) {});
    engine.GetScenes().Load("levels/forest-lake/day", LoadMode::Single);
    // The load is asked for, not finished, on the line above; the frames let the level come up
    // before the answer arrives.
    Frames(3);
    answer(Derby(6));
    EXPECT_EQ(hub.GetMap(), &river) << "a level is shown";
}

TEST_F(Hub, MapsTellTheirStateScenesAndTimeOfDay) {
    // A reference into the world's list, so the marks set through it are seen when the world is
    // asked again below.
    SingleMapData& riverData = world.mapsData[1];
    river.minimumPlayerLevel = 4;
    // The active map is reported as ACTIVE even at level 1, below its minimum of 4. For the others
    // the minimum is inclusive: level 3 is locked, level 4 is unlocked.
    EXPECT_EQ(riverData.GetMapState(&river, 1), MapState::ACTIVE);
    EXPECT_EQ(riverData.GetMapState(&lake, 3), MapState::LOCKED);
    EXPECT_EQ(riverData.GetMapState(&lake, 4), MapState::UNLOCKED);
    riverData.isUnlockedForced = true;
    EXPECT_EQ(riverData.GetMapState(&lake, 1), MapState::UNLOCKED);
    EXPECT_FALSE(riverData.IsUnlocked(1)) << "a forced unlock does not count here";
    riverData.MarkMapAsCompetitionMap();
    EXPECT_TRUE(world.mapsData[1].IsUnlocked(1));
    // An unknown id gives null from one lookup and an entry without a map from the other.
    EXPECT_EQ(world.GetMapSOForId(3), nullptr);
    EXPECT_FALSE(world.GetMapDataForMapId(3).map);

    GameSceneSO night;
    lakeLevel.nightGameScene = DataRef<GameSceneSO>(night);
    EXPECT_EQ(lake.GetSceneReferenceForCurrentTimeOfDay(), &lakeLevel);
    lake.SetTimeOfDay(TimeOfDay::Night);  // nobody listens: only stored
    std::vector<MapSO*> heard;
    // The event is shared by all maps, so the listener is told which one was set. It is raised
    // even though Night was already stored.
    const Subscription s = MapSO::OnTimeOfDayChanged.Subscribe([&](MapSO& map) { heard.push_back(&map); });
    lake.SetTimeOfDay(TimeOfDay::Night);
    EXPECT_EQ(heard, std::vector<MapSO*>{&lake});
    EXPECT_EQ(lake.GetSceneReferenceForCurrentTimeOfDay(), &night);

    FishWeightRangesSO ranges;
    ranges.maxWeight = {1, 3, 6};
    EXPECT_EQ(ranges.GetRangeIdForWeight(3), 1) << "a bound belongs to its class";
    EXPECT_EQ(ranges.GetRangeIdForWeight(3.01f), 2);
    // A weight above the last bound gets the index one past it: three bounds give ranges 0 to 3.
    EXPECT_EQ(ranges.GetRangeIdForWeight(7), 3);
}

TEST_F(Hub, ChestsShowTheirStateAndAvatarsTheirFrames) {
    ChestsDataSO chests;
    chests.chestData = {{FishType::Rare, "Chests/RARE", "closed", "glow", "open"}};
    // The chest glows when the second number reaches the third, 5 of 5 but not 4 of 5, and also
    // with a first number of 2 although the second is 0.
    EXPECT_EQ(chests.GetChestSprite(FishType::Rare, ChestStateData{0, 5, 5, 0}), Sprite("glow")) << "full";
    EXPECT_EQ(chests.GetChestSprite(FishType::Rare, ChestStateData{0, 4, 5, 0}), Sprite("closed"));
    EXPECT_EQ(chests.GetChestSprite(FishType::Rare, ChestStateData{2, 0, 5, 0}), Sprite("glow"));
    EXPECT_EQ(chests.GetChestSprite(FishType::Rare, ChestState::ReadyToOpen), Sprite("open"));
    EXPECT_EQ(chests.GetChestSprite(FishType::Epic, ChestState::Idle), Sprite());

    PlayerAvatarSO avatars;
    avatars.bronzeFrameSprite = "bronze";
    avatars.silverFrameSprite = "silver";
    avatars.goldFrameSprite = "gold";
    // The levels sit on both sides of each step: no frame up to 4, bronze from 5 to 10, silver
    // from 11 to 16, gold from 17.
    for (const auto [level, frame] : {std::pair{4, ""},
                                      {5, "bronze"},
                                      {10, "bronze"},
                                      {11, "silver"},
                                      {16, "silver"},
                                      {17, "gold"},
                                      {40, "gold"}}) {
        EXPECT_EQ(avatars.GetFrameSprite(level), Sprite(frame)) << level;
    }
}

TEST_F(Hub, AvatarsFollowTheRecordAndTheVipStatus) {
    auto records = std::make_shared<FakeRecords>();
    PlayerSO player;
    player.SetPlayerRecords(records);
    PlayerAvatarSO avatars;
    for (const int id : {0, 1, 6}) avatars.avatarData.push_back({.id = id, .sprite = Sprite("a" + std::to_string(id))});
    // Index 2 holds the avatar with id 6; index and id differ from here on.
    avatars.avatarData[2].unlockWithVip = true;
    records->avatars = Avatars(6, {6, 1});

    PlayerStatus::ConnectVipStatus([] { return false; });
    const Task<std::vector<AvatarData>> merged = avatars.GetAvatarDataForPlayer(&player);
    // The fake records answer at once, so the merge must be finished without running a frame.
    ASSERT_TRUE(merged.Done());
    EXPECT_EQ(records->changedAvatars, std::vector<int>{1}) << "the VIP pick moves to the first unlocked avatar";
    EXPECT_FALSE(avatars.avatarData[2].isUnlocked) << "whatever the record says";
    EXPECT_FALSE(avatars.avatarData[2].isPicked);
    EXPECT_TRUE(avatars.avatarData[1].isPicked);

    PlayerStatus::ConnectVipStatus([] { return true; });
    // Nothing is unlocked in the record, yet avatar 6 may stay picked because the VIP status now
    // holds.
    records->avatars = Avatars(6, {});
    Task<AvatarData> six = avatars.GetAvatarDataForId(6, false, &player);
    EXPECT_TRUE(six.Result().isPicked);
    // The record changes behind the merged data. Only a call that passes true reads it again.
    records->avatars = Avatars(0, {0});
    EXPECT_TRUE(avatars.GetAvatarDataForId(6, false, &player).Result().isPicked) << "merged once";
    EXPECT_FALSE(avatars.GetAvatarDataForId(6, true, &player).Result().isPicked) << "unless asked to";
    EXPECT_EQ(avatars.GetAvatarDataForId(42, false, &player).Result(), AvatarData{});
    EXPECT_EQ(avatars.GetAvatarSpriteForId(42), Sprite("a0"));
    // The connection is static and would outlast this test, so it is taken off at the end.
    PlayerStatus::ConnectVipStatus(nullptr);
}

}  // namespace
}  // namespace sw
