/*
 * Feeds the competition and season screens with hand-made rankings, scores, tiers and rewards, and
 * reads back the texts, medals and row counts they produce. The first two tests call the
 * formatting functions directly and need no running game. The others open a page, give it a row
 * template, pass a model to one of its fill methods and look at the spawned rows. The competitions
 * catalogue is shared between screens, and its ActiveCompetition decides whether a score is shown
 * as points or as a weight, so tests set it before filling rows.
 */
#include <gtest/gtest.h>

#include "../../economy/EconomyFixture.h"
#include "core/data/CompetitionsDataSO.h"
#include "platform/cloud/CloudServices.h"
#include "platform/storage/LocalSave.h"
#include "platform/ui/Kit.h"
#include "screens/competitions/CompetitionScreens.h"
#include "screens/competitions/RankingList.h"
#include "screens/competitions/SeasonScreens.h"
#include "screens/competitions/TournamentRewardsPopup.h"

namespace sw {
namespace {

TEST(RankingList, TimeLeftIsWholeDaysHoursAndMinutesAndNeverBelowZero) {
    // A fixed moment, so the result does not depend on the clock.
    const DateTime now = FromUnixMilliseconds(1'772'445'600'000);
    using namespace std::chrono;
    // The 59 seconds are dropped, not rounded up to an eighth minute; a zero hour between days and
    // minutes is still written; and a deadline three hours past shows zeros, not a negative time.
    // The suffix changes the minutes' label alone.
    const std::tuple<TimeSpan, const char*, const char*> cases[] = {
        {days(2) + hours(5) + minutes(7) + seconds(59), "min", "2d 5h 7min"},
        {days(10) + minutes(59), "m", "10d 0h 59m"},
        {-hours(3), "min", "0d 0h 0min"},
    };
    for (const auto& [left, suffix, shown] : cases)
        EXPECT_EQ(RankingList::FormatTimeLeft(now, now + left, suffix), shown);
}

TEST(RankingList, RewardPlacesAndTrophies) {
    // Equal bounds give a single number and different ones a range. The largest 32-bit int as
    // upper bound means an open end, so 11 up to it reads "11+".
    EXPECT_EQ(UI_CompetitionRewardEntry::PlacesText({"", 1, 1}), "1");
    EXPECT_EQ(UI_CompetitionRewardEntry::PlacesText({"", 2, 3}), "2 - 3");
    EXPECT_EQ(UI_CompetitionRewardEntry::PlacesText({"", 11, 2147483647}), "11+");
    UI_TournamentRewardsPopup popup;
    popup.goldTrophySprite = "gold";
    popup.silverTrophySprite = "silver";
    popup.bronzeTrophySprite = "bronze";
    // The places sit on both sides of each limit: gold ends at 100, silver at 500, bronze at 999.
    // Place 1000 is past the last trophy and place 0 stands for no place, so both give an empty
    // sprite key.
    const std::pair<int, const char*> places[] = {{1, "gold"},     {100, "gold"},   {101, "silver"}, {500, "silver"},
                                                  {501, "bronze"}, {999, "bronze"}, {1000, ""},      {0, ""}};
    for (const auto& [place, trophy] : places) EXPECT_EQ(popup.TrophyFor(place).key, trophy) << place;
}

// The shipped texts and data, a signed-in player, and screens made of plain rows.
struct CompetitionPages : EconomyFixture {
    // Run from the constructor, so a test body can use the loaded data and the player's id from
    // its first line.
    CompetitionPages() { StartGame(); }

    // Puts the text on a child object of its own, named so that it can be told apart in the tree.
    static Text& Label(Object& parent, const char* name) {
        Object& made = Engine::Current().CreateObject(name, &parent);
        made.AddComponent<RectTransform>();
        return made.AddComponent<Text>();
    }
    // Serves both the competition and the season entries, as they share these field names. It can
    // be assigned directly as a page's rankingRowTemplate.
    template <class Entry>
    static Object& Row(Object* parent) {
        Object& row = Engine::Current().CreateObject("Row", parent);
        // The height of 100 enters the expected height of the content panel.
        row.AddComponent<RectTransform>().SetSizeDelta({0, 100});
        auto& entry = row.AddComponent<Entry>();
        entry.placeText = Label(row, "Place");
        entry.nicknameText = Label(row, "Nickname");
        entry.levelText = Label(row, "Level");
        entry.scoreText = Label(row, "Score");
        Object& actions = Engine::Current().CreateObject("Actions", &row);
        entry.activitiesParent = actions.AddComponent<RectTransform>();
        // A template for the invitation alone, so in these rows spawnedActions can hold nothing
        // but invitations.
        entry.actionButtonTemplates[FriendsAction::INVITE_TO_FRIENDS] = [](Object* at) -> Object& {
            Object& button = Engine::Current().CreateObject("Invite", at);
            button.AddComponent<RectTransform>();
            button.AddComponent<Button>();
            return button;
        };
        return row;
    }
    template <class Page>
    Page& Open() {
        // The page is put together inside Instantiate so that its panel, layout and empty state
        // are linked before it starts working.
        return engine.Instantiate([&]() -> Page& {
            Object& page = engine.CreateObject("Page");
            page.AddComponent<RectTransform>();
            Object& content = engine.CreateObject("Content", &page);
            auto& made = page.AddComponent<Page>();
            made.contentPanel = content.AddComponent<RectTransform>();
            auto& column = content.AddComponent<LinearLayout>();
            column.spacing = 10;
            made.contentLayoutGroup = column;
            made.emptyState = engine.CreateObject("Empty", &page);
            return made;
        });
    }
    // The pointer to member picks the column, so one function reads places as well as scores, in
    // row order.
    static std::vector<std::string> Texts(const auto& rows, Ref<Text> UI_CompetitionPlayerEntry::* text) {
        std::vector<std::string> shown;
        for (const auto& row : rows) shown.push_back(((*row).*text)->GetText());
        return shown;
    }
    static Object& RewardRow(Object* at) {
        Object& row = ui::Group("Row").Size(0, 120).Add(ui::Icon("Medal", "", {10, 10}), ui::Group("Cells")).Build(at);
        auto& entry = row.AddComponent<UI_CompetitionRewardEntry>();
        // The children are found by the names given to the groups above; a name changed in one
        // place has to be changed in the other.
        entry.achievementImage = row.FindChild("Medal")->GetComponent<Image>();
        entry.placesText = Label(row, "Places");
        entry.singleRewardsParent = row.FindChild("Cells")->GetComponent<RectTransform>();
        // A reward row spawns its own cells, so it carries a second template, with just an amount
        // and an icon.
        entry.singleRewardTemplate = [](Object* cell) -> Object& {
            Object& made = ui::Group("Cell").Build(cell);
            auto& single = made.AddComponent<UI_CompetitionSingleRewardEntry>();
            single.amountText = Label(made, "Amount");
            single.rewardIcon = ui::Icon("Icon", "", {1, 1}).Build(&made).GetComponent<Image>();
            return made;
        };
        return row;
    }
    // Returns the shared object, not a copy: an ActiveCompetition set through it is what the
    // screens see.
    CompetitionsDataSO& Competitions() { return data->Get<CompetitionsDataSO>("competitions-data"); }
};

TEST_F(CompetitionPages, ARankingShowsTheServersOrderNumberedAndDashesForNoScore) {
    auto& ranking = Open<UI_CompetitionsQualification>();
    ranking.competitionsDataSO = &Competitions();
    Competitions().ActiveCompetition = Competitions().GetCompetitionById(1);  // points
    ranking.rankingRowTemplate = Row<UI_CompetitionPlayerEntry>;
    // The player's own id marks the second entry as their row, which is how the row without an
    // invitation comes about.
    const std::string self = Cloud().GetPlayerId();
    // The second number of each entry (5, 1, 9) does not set the place here: places are counted
    // from the position in the list, giving 1 and 2. The third player has a score of 0 and gets
    // dashes for both place and score.
    ranking.SpawnPlayers({{0, 5, "a", "Ann", 50, 0, 3}, {0, 1, self, "Me", 12.5f, 0, 2}, {0, 9, "c", "Cid", 0, 0, 1}});
    EXPECT_EQ(Texts(ranking.playerEntryPanels, &UI_CompetitionPlayerEntry::placeText),
              (std::vector<std::string>{"1", "2", "-"}));
    EXPECT_EQ(Texts(ranking.playerEntryPanels, &UI_CompetitionPlayerEntry::scoreText),
              (std::vector<std::string>{"50", "12.5", "-"}));
    // One's own row offers nothing; the others, an invitation.
    EXPECT_EQ(ranking.playerEntryPanels[0]->spawnedActions.size(), 1u);
    EXPECT_TRUE(ranking.playerEntryPanels[1]->spawnedActions.empty());
    EXPECT_FALSE(ranking.emptyState->ActiveSelf());
    // Three rows of 100 and two gaps of 10 make 320.
    EXPECT_FLOAT_EQ(ranking.contentPanel->GetSizeDelta().y, 3 * 100 + 2 * 10);

    // An empty own-row answer leaves the fixed row as it was.
    auto& empty = Open<UI_CompetitionsQualification>();
    // No template is set on this page; with an empty list no row is spawned, so none is needed.
    empty.SpawnPlayers({});
    EXPECT_TRUE(empty.emptyState->ActiveSelf());
    // A row already filled with "Ann" serves as the fixed row, so an overwrite by the empty answer
    // would be visible.
    empty.myPlayerEntry = ranking.playerEntryPanels[0];
    empty.SetPlayerData({});
    EXPECT_EQ(ranking.playerEntryPanels[0]->nicknameText->GetText(), "Ann");
}

TEST_F(CompetitionPages, TheSeasonRankingShowsPointsAndKeepsItsOwnRowOnAnEmptyAnswer) {
    auto& ranking = Open<UI_SeasonQualification>();
    ranking.rankingRowTemplate = Row<UI_SeasonPlayerEntry>;
    UserViewModel ranked, unranked;
    ranked.UnityId = "ann";
    ranked.Nickname = "Ann";
    ranked.RankingPoints = 40;
    // The rank of 7 is not what the row shows: as the first in the list it reads "1". The other
    // player has a rank but no points, and gets a dash.
    ranked.Rank = 7;
    unranked.UnityId = "bo";
    unranked.Nickname = "<b>Bo</b>";
    unranked.Rank = 3;
    ranking.SpawnPlayers({ranked, unranked});
    ASSERT_EQ(ranking.playerEntryPanels.size(), 2u);
    EXPECT_EQ(ranking.playerEntryPanels[0]->placeText->GetText(), "1");
    EXPECT_EQ(ranking.playerEntryPanels[0]->scoreText->GetText(), "40");
    EXPECT_EQ(ranking.playerEntryPanels[1]->placeText->GetText(), "-");
    EXPECT_EQ(ranking.playerEntryPanels[1]->scoreText->GetText(), "-");
    // Read as markup, the name would give a bold run with the text "Bo". One plain run with the
    // tags still in it shows that it was taken literally.
    const auto& runs = ranking.playerEntryPanels[1]->nicknameText->GetRuns();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "<b>Bo</b>") << "a name is never markup";
    EXPECT_FALSE(runs[0].bold);
    ranking.myPlayerEntry = ranking.playerEntryPanels[0];
    ranking.SetPlayerData({});
    EXPECT_EQ(ranking.playerEntryPanels[0]->nicknameText->GetText(), "Ann");
}

TEST_F(CompetitionPages, WeightScoresFollowThePlayersUnit) {
    // Fixes the flag that marks the score as a weight, leaving score, unit and symbol to vary.
    const auto weight = [](float score, WeightUnitUtility::WeightUnit unit, bool symbol) {
        return CompetitionScreens::ScoreText(score, true, unit, symbol);
    };
    using enum WeightUnitUtility::WeightUnit;
    EXPECT_EQ(weight(12.5f, kg, true), "12.50kg");
    // 12.5 kg times 2.2046 is 27.56 pounds, with two decimals as for kilograms.
    EXPECT_EQ(weight(12.5f, lbs, true), "27.56lbs");
    EXPECT_EQ(weight(12.5f, kg, false), "12.50");
    // With the weight flag off, unit and symbol are ignored, even though kg and true are passed.
    EXPECT_EQ(CompetitionScreens::ScoreText(50, false, kg, true), "50");

    // The level's widget: a dash for no score, the place for any other, negative ones included.
    auto& widget = engine.Instantiate([&]() -> UI_CompetitionInGame& {
        Object& made = engine.CreateObject("Widget");
        auto& game = made.AddComponent<UI_CompetitionInGame>();
        game.positionText = Label(made, "Position");
        game.scoreText = Label(made, "Score");
        return game;
    });
    Competitions().ActiveCompetition = Competitions().GetCompetitionById(8);  // the heaviest fish
    // A score of 0 gives the dash before the competitions data is set on the widget.
    widget.FillScoreData({{0, 4, "me", "Me", 0, 0, 1}});
    EXPECT_EQ(widget.positionText->GetText(), "-");
    // Needed from here on, since showing a real score depends on the kind of the active
    // competition.
    widget.competitionsDataSO = &Competitions();
    widget.FillScoreData({{0, 4, "me", "Me", 12.5f, 0, 1}});
    EXPECT_EQ(widget.positionText->GetText(), "4");
    EXPECT_EQ(widget.scoreText->GetText(), "12.50");
    widget.FillScoreData({{0, 7, "me", "Me", -3, 0, 1}});
    EXPECT_EQ(widget.positionText->GetText(), "7");
    // An empty answer keeps the last place shown.
    widget.FillScoreData({});
    EXPECT_EQ(widget.positionText->GetText(), "7");
}

TEST_F(CompetitionPages, TheExactWeightRulesReadTheTargetOfThePlayersTierInTheirUnit) {
    const CompetitionData& exact = Competitions().GetCompetitionById(6)->competitionData;
    CompetitionViewModel model;
    // The tiers cover levels 1 to 10, 11 to 20 and 21 to 30, so a player who joined at level 15 is
    // in the second, whose target is 3 kg.
    model.Tiers = {{1, 10, {}}, {11, 20, {}}, {21, 30, {}}};
    model.CurrentUserLevelOnJoin = 15;
    EXPECT_EQ(CompetitionScreens::TierNumber(model), 2);
    EXPECT_EQ(CompetitionScreens::RulesText(exact, model), "Catch a listed fish as close to 3 kg as you can.");
    // False selects pounds. The rules text is built anew on each call, so it follows the setting
    // at once.
    Saves().SetBool(WeightUnitUtility::WEIGHT_UNIT_KEY, false);
    // 3 kg is 6.6138675 pounds.
    EXPECT_EQ(CompetitionScreens::RulesText(exact, model), "Catch a listed fish as close to 6.61 lbs as you can.");
    // No tier reaches the level: the rules take the first, and the rewards page stays empty.
    model.CurrentUserLevelOnJoin = 40;
    EXPECT_EQ(CompetitionScreens::TierNumber(model), 1);
    // The first tier's target is 1.5 kg, which is 3.31 pounds.
    EXPECT_EQ(CompetitionScreens::RulesText(exact, model), "Catch a listed fish as close to 3.31 lbs as you can.");
    auto& rewards = Open<UI_CompetitionsRewards>();
    rewards.scrollViewRect = rewards.contentPanel;
    rewards.competitionRewardEntry = RewardRow;
    // Every tier gets a reward, so an empty page below can come only from the level matching no
    // tier.
    for (auto& tier : model.Tiers) tier.Rewards = {{"COMPETITION_T1_R1", 1, 1}};
    rewards.FillData(model);
    EXPECT_TRUE(rewards.rewardEntries.empty());
    EXPECT_TRUE(rewards.emptyState->ActiveSelf());
    // Level 30 is the last one of the third tier, which shows that the upper bound belongs to the
    // tier. The same page is filled again and has to take its empty state down.
    model.CurrentUserLevelOnJoin = 30;
    rewards.FillData(model);
    EXPECT_EQ(rewards.rewardEntries.size(), 1u);
    EXPECT_FALSE(rewards.emptyState->ActiveSelf());
}

TEST_F(CompetitionPages, RewardRowsGoByPlaceWithMedalsForTheFirstAndACellPerShownReward) {
    auto& rewards = Open<UI_SeasonRewards>();
    rewards.scrollViewRect = rewards.contentPanel;
    // Two sprites for three rows: the third row gets no medal, and its image object is switched
    // off.
    rewards.achievementSprites = {"gold", "silver"};
    rewards.competitionRewardEntry = RewardRow;
    SeasonViewModel season;
    // Given out of order on purpose; the rows must come out sorted by first place: 1, 2 and 11.
    season.Rewards = {{"SEASON_R4", 11, 2147483647}, {"SEASON_R1", 1, 1}, {"SEASON_R2", 2, 10}};
    rewards.FillSeasonInfoData(season);
    ASSERT_EQ(rewards.rewardEntries.size(), 3u);
    std::vector<std::string> places, medals;
    for (const auto& row : rewards.rewardEntries) {
        places.push_back(row->placesText->GetText());
        // A hidden medal is recorded as an empty key, whatever sprite its image may still hold.
        medals.push_back(row->achievementImage->GetObject().ActiveSelf() ? row->achievementImage->sprite.key : "");
    }
    EXPECT_EQ(places, (std::vector<std::string>{"1", "2 - 10", "11+"}));
    EXPECT_EQ(medals, (std::vector<std::string>{"gold", "silver", ""}));
    // The first place: gold and pearls as cells, and skill cards, which have no powerable cell here.
    const auto& first = *rewards.rewardEntries.front();
    // The model carries just an id and the places, so the rewards themselves are looked up by that
    // id: two currencies and one custom item for the first place.
    EXPECT_EQ(first.currencyRewards.size(), 2u);
    ASSERT_EQ(first.customItemRewards.size(), 1u);
    EXPECT_EQ(first.customItemRewards.front().second, RewardType::SKILLS_CARDS);
    std::vector<std::string> amounts;
    for (const auto& cell : first.singleRewardsParent->GetObject().GetChildren())
        amounts.push_back(cell->GetComponent<UI_CompetitionSingleRewardEntry>()->amountText->GetText());
    // Cells follow the order of creation: the two currency amounts first, then the 3 skill cards.
    EXPECT_EQ(amounts, (std::vector<std::string>{"20000", "300", "3"}));
}

}  // namespace
}  // namespace sw
