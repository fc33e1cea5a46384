/*
 * Checks the player's own fish records, the rarity filter and the season tables. The personal page
 * reads its records from the local save, so the fixture writes them before creating it. On the
 * season side, the screen turns the served records into entries, looks up their holders and then
 * reports itself ready; the visible table builds its rows at that point, and a table shown or
 * created later builds them when it starts. Filter and tables meet in the screen: a choice of
 * rarity hides rows of the table shown, and a change of table clears that choice.
 */
#include <gtest/gtest.h>

#include "../../economy/EconomyFixture.h"
#include "core/data/FishSO.h"
#include "platform/storage/LocalSave.h"
#include "platform/ui/Kit.h"
#include "screens/competitions/FishRecords.h"

namespace sw {
namespace {

struct FishRecords : EconomyFixture {
    // The catalogue, the save and the proxy are ready before a test body begins.
    FishRecords() { StartGame(); }

    // The colour a filter button's image takes when switched on; the tests recognise a lit button
    // by comparing with it.
    static constexpr Color kLit = Rgb(0xFF0000);
    static Text& Label(Object& parent, const char* name) {
        Object& made = Engine::Current().CreateObject(name, &parent);
        made.AddComponent<RectTransform>();
        return made.AddComponent<Text>();
    }
    static Image& Picture(Object& parent, const char* name) {
        Object& made = Engine::Current().CreateObject(name, &parent);
        made.AddComponent<RectTransform>();
        return made.AddComponent<Image>();
    }
    // A template for the personal page. It has one background per rarity, so the row can be filled
    // for fish of any of the four.
    static Object& RecordRow(Object* parent) {
        Object& row = Engine::Current().CreateObject("Record", parent);
        row.AddComponent<RectTransform>();
        auto& item = row.AddComponent<UI_RecordItem>();
        item.countText = Label(row, "Count");
        item.weightText = Label(row, "Weight");
        item.fishNameText = Label(row, "Name");
        item.backgroundImage = Picture(row, "Background");
        item.fishImage = Picture(row, "Fish");
        item.normalFishBackground = "common";
        item.rareFishBackground = "rare";
        item.epicFishBackground = "epic";
        item.legendaryFishBackground = "legendary";
        return row;
    }
    // A template for the season tables, whose three kinds share this one row.
    static Object& EntryRow(Object* parent) {
        Object& row = Engine::Current().CreateObject("Entry", parent);
        row.AddComponent<RectTransform>().SetSizeDelta({0, 100});
        auto& entry = row.AddComponent<UI_PlayerFishRecordEntry>();
        entry.avatarImage = Picture(row, "Avatar");
        entry.fishImage = Picture(row, "Fish");
        // The labels are assigned through pointers to the entry's fields. The first pair is
        // spelled out because the type of the list is deduced from it; the others could not be
        // deduced from bare braces.
        for (auto [slot, name] : {std::pair{&entry.nicknameText, "Nickname"},
                                  {&entry.fishText, "FishName"},
                                  {&entry.levelText, "Level"},
                                  {&entry.scoreText, "Score"},
                                  {&entry.weightText, "Unit"}})
            *slot = Label(row, name);
        // A marker text: a table with weights replaces it with the unit, and a table with counts
        // leaves it, so a test can tell the two apart.
        entry.weightText->SetText("unit");
        return row;
    }
    // The personal records page over these records.
    UI_UserRecords& Personal(const PersonalRecordsController::Records& records) {
        // Saved before the page exists, because the page takes its records from the save when it
        // starts.
        Saves().SetRecord(PersonalRecordsController::USER_FISH_RECORDS_SAVE_KEY, records);
        auto& page = engine.Instantiate([&]() -> UI_UserRecords& {
            Object& made = engine.CreateObject("Records");
            auto& user = made.AddComponent<UI_UserRecords>();
            user.rowsContainer = engine.CreateObject("Rows", &made).AddComponent<RectTransform>();
            user.rowTemplate = RecordRow;
            user.fishList = &data->Get<FishListSO>("fish-list");
            user.emptyState = engine.CreateObject("Empty", &made);
            return user;
        });
        // One frame for the page to start and spawn its rows.
        Frames(1.0 / 60);
        return page;
    }
    std::vector<std::string> Shown(UI_UserRecords& page, Ref<Text> UI_RecordItem::* text) {
        Frames(1.0 / 60);  // the rows of the last sort went at the frame's end
        std::vector<std::string> shown;
        // Reads the objects under the container and not a list kept by the page, so rows left over
        // from an earlier sort would show up as extra texts.
        for (const auto& row : page.rowsContainer->GetObject().GetChildren())
            shown.push_back(((*row->GetComponent<UI_RecordItem>()).*text)->GetText());
        return shown;
    }
    // The season's records screen with its three tables and a filter of the four rarities, built with or without
    // the tables started before the data arrives.
    struct Season {
        // Plain pointers to objects that live in the engine; the struct owns nothing, so it can be
        // returned by value.
        UI_SeasonFishRecords* screen = nullptr;
        UI_FishFilter* filter = nullptr;
        std::map<SeasonFishRecordType, UI_SeasonsFishRecordTable*> tables;
    };
    template <class Table>
    static UI_SeasonsFishRecordTable& MakeTable(Object& parent, UI_SeasonFishRecords& screen, const char* name) {
        Object& holder = Engine::Current().CreateObject(name, &parent);
        auto& table = holder.AddComponent<Table>();
        // The link goes both ways: the table knows its screen, and further down enters itself in
        // the screen's dictionary.
        table.seasonFishRecords = screen;
        table.scrollViewRect = holder;
        Object& content = Engine::Current().CreateObject("Content", &holder);
        table.contentPanel = content.AddComponent<RectTransform>();
        table.contentLayoutGroup = content.AddComponent<LinearLayout>();
        table.emptyState = Engine::Current().CreateObject("Empty", &holder);
        table.entryTemplate = EntryRow;
        // The key comes from the table itself. A second table of the same kind takes over the
        // entry of the first, as the one named "Late" does in the last test.
        screen.recordTypeControllersDictionary[table.GetSeasonFishRecordType()] = table;
        return table;
    }
    Season OpenSeason() {
        Season season;
        // The whole tree is built in one Instantiate call, since screen, filter and tables refer
        // to each other and need those links when they start.
        engine.Instantiate([&] {
            Object& made = engine.CreateObject("SeasonRecords");
            Object& filterObject = engine.CreateObject("Filter", &made);
            season.filter = &filterObject.AddComponent<UI_FishFilter>();
            // The loop index is cast to the rarity, so a button's position in the filter equals
            // its FishType value. The tests rely on this when they compare a position with a
            // rarity.
            for (int type = 0; type < 4; ++type) {
                Object& button = engine.CreateObject("Rarity", &filterObject);
                button.AddComponent<Button>();
                auto& look = button.AddComponent<OnOffChangeColorImageBehaviour>();
                look.graphic = button.AddComponent<Image>();
                look.onColor = kLit;
                auto& handler = button.AddComponent<IOnOffMultipleHandler>();
                handler.panels = {&look};
                // Panels and owners name the same component: the first as what is switched, the
                // second as the component behind it.
                handler.owners = {Ref<Component>(look)};
                auto& rarity = button.AddComponent<UI_FishFilterButton>();
                rarity.fishType = static_cast<FishType>(type);
                rarity.onOffMultipleHandler = handler;
                season.filter->fishFilterButtons.emplace_back(rarity);
            }
            // The screen's creation hook reads its tables: they are made first, with their components.
            Object& tables = engine.CreateObject("Tables", &made);
            auto& screen = made.AddComponent<UI_SeasonFishRecords>();
            // The screen needs the filter to hear about a choice and to reset it when the table
            // changes.
            screen.filter = *season.filter;
            screen.fishListSO = &data->Get<FishListSO>("fish-list");
            season.tables[SeasonFishRecordType::HEAVIEST] =
                &MakeTable<UI_SeasonsHeaviestFishRecordTable>(tables, screen, "Heaviest");
            season.tables[SeasonFishRecordType::SUM_KG] =
                &MakeTable<UI_SeasonsSumKgFishRecordTable>(tables, screen, "Sum");
            season.tables[SeasonFishRecordType::QUANTITY] =
                &MakeTable<UI_SeasonsQuantityFishRecordTable>(tables, screen, "Quantity");
            season.screen = &screen;
        });
        return season;
    }
    // Filtered rows stay in the list and are merely inactive, so a hidden row gives false and does
    // not shorten the result.
    static std::vector<bool> ShownRows(const UI_SeasonsFishRecordTable& table) {
        std::vector<bool> shown;
        for (const auto& entry : table.playerFishRecordEntryPanels) shown.push_back(entry->GetObject().ActiveSelf());
        return shown;
    }
};

TEST_F(FishRecords, PersonalRecordsSortByWeightOrCountInThePlayersUnitAndSkipUnknownFish) {
    // Each record is an id with a count and a weight. Fish 9999 has the highest of both, so it
    // would come first in either order if it were not skipped as unknown.
    auto& page = Personal({{1, {3, 2.0f}}, {2, {10, 1.5f}}, {9999, {40, 9.0f}}});
    EXPECT_EQ(Shown(page, &UI_RecordItem::weightText), (std::vector<std::string>{"2.00kg", "1.50kg"}));
    page.CountButtonEventHandler();
    // The order turns around: the lighter fish was caught 10 times, the heavier one 3 times.
    EXPECT_EQ(Shown(page, &UI_RecordItem::countText), (std::vector<std::string>{"10", "3"}));
    Saves().SetBool(WeightUnitUtility::WEIGHT_UNIT_KEY, false);
    // Sorting fills the rows anew and so picks up the changed unit: 2.0 kg becomes 4.41 pounds and
    // 1.5 kg becomes 3.31.
    page.WeightButtonEventHandler();
    EXPECT_EQ(Shown(page, &UI_RecordItem::weightText), (std::vector<std::string>{"4.41lbs", "3.31lbs"}));
    EXPECT_FALSE(page.emptyState->ActiveSelf());
    EXPECT_TRUE(Personal({}).emptyState->ActiveSelf());
    // By rarity: the rarest first.
    const auto& fish = data->Get<FishListSO>("fish-list");
    const auto sorted = page.SortedRecords(UI_UserRecords::SortKey::Rarity);
    // Greater or equal, because the two fish may share a rarity.
    EXPECT_GE(fish.GetFishForId(sorted[0].first)->type, fish.GetFishForId(sorted[1].first)->type);
}

TEST_F(FishRecords, TheFilterShowsOneRarityAndAPressOfTheSameShowsAllAgain) {
    Season season = OpenSeason();
    Frames(1.0 / 60);
    UI_FishFilter& filter = *season.filter;
    // Collects each event with both its values, so that the number and the order of the events are
    // checked too.
    std::vector<std::pair<bool, FishType>> raised;
    // The subscription is kept in a local variable so that it lasts until the end of the test.
    Subscription heard =
        filter.OnFishFilterChanged.Subscribe([&](bool all, FishType type) { raised.emplace_back(all, type); });
    // The rarity whose button is lit, -1 for none; at most one is.
    const auto lit = [&] {
        int shown = -1;
        for (std::size_t i = 0; i < filter.fishFilterButtons.size(); ++i) {
            // A button counts as lit if its image has exactly the colour set up in OpenSeason.
            if (filter.fishFilterButtons[i]->GetComponent<Image>()->color != kLit) continue;
            EXPECT_EQ(shown, -1) << "two buttons lit";
            shown = static_cast<int>(i);
        }
        return shown;
    };
    EXPECT_EQ(lit(), -1);
    filter.ActivateType(FishType::Rare);
    // Position 1 is the button for Rare, and position 2 below the one for Epic; choosing the
    // second has to switch the first off.
    EXPECT_EQ(lit(), 1);
    filter.ActivateType(FishType::Epic);
    EXPECT_EQ(lit(), 2);
    filter.ActivateType(FishType::Epic);
    EXPECT_EQ(lit(), -1);
    // The last event still names Epic although everything is shown again: a listener has to look
    // at the flag first and may use the type only when it is false.
    EXPECT_EQ(raised, (std::vector<std::pair<bool, FishType>>{
                          {false, FishType::Rare}, {false, FishType::Epic}, {true, FishType::Epic}}));
}

TEST_F(FishRecords, SeasonTablesSortTheirKindAndShowEveryRowAgainWhenShownAfterAFilter) {
    // The screen's own request finds nothing; the records come from here.
    proxy->FailNext("GET", "/api/seasons/season-fish-data");
    Season season = OpenSeason();
    // Waits until the screen's own request is over; its outcome arriving later could disturb the
    // records handed in below.
    ASSERT_TRUE(RunUntil([&] { return proxy->Count("GET", "/api/seasons/season-fish-data") == 1; }));
    Frames(0.1);
    UI_SeasonFishRecords& screen = *season.screen;
    // Two species known with a heaviest fish, one without, and one the catalogue does not know.
    const auto& fish = data->Get<FishListSO>("fish-list");
    // Taken from the catalogue by its type, so the test does not depend on a particular id being
    // legendary.
    const int legendary = [&] {
        for (const auto& [id, species] : fish.fishSODictionary) {
            if (species->type == FishType::Legendary) return id;
        }
        return 0;
    }();
    // A record holds three scores, each followed by its holder. The heaviest table shows the first
    // (3.25 and 5.5), the quantity table the third (12 and 2.5).
    std::vector<SeasonFishDataViewModel> served(4);
    served[0] = {0, 1, 3.25f, "ann", 10.0f, "bo", 12.0f, "bo"};
    // Without a heaviest fish the whole record is left out, even though its other two scores are
    // present.
    served[1] = {0, 2, std::nullopt, "", 2.0f, "ann", 3.0f, "ann"};
    served[2] = {0, legendary, 5.5f, "bo", 6.0f, "bo", 2.5f, "ann"};
    served[3] = {0, 9999, 1.0f, "ann", 1.0f, "ann", 1.0f, "ann"};
    screen.HandleFishData(served);
    // Two of the four records remain: species 1 and the legendary one.
    ASSERT_EQ(screen.playerFishRecordEntriesData.size(), 2u);
    // Not ready yet, because the holders' profiles are still being looked up.
    EXPECT_FALSE(screen.EntriesReady);
    ASSERT_TRUE(RunUntil([&] { return screen.EntriesReady; }));  // neither holder is known to the server
    // A holder without a profile is shown at level 1, so a failed lookup does not keep the tables
    // from building.
    EXPECT_EQ(
        screen.playerFishRecordEntriesData[0].singleRecordEntryData.at(SeasonFishRecordType::HEAVIEST).playerLevel, 1);

    // The table shown built when the data came, by weight.
    auto& heaviest = *season.tables[SeasonFishRecordType::HEAVIEST];
    auto& quantity = *season.tables[SeasonFishRecordType::QUANTITY];
    ASSERT_EQ(heaviest.playerFishRecordEntryPanels.size(), 2u);
    // The legendary fish was served after species 1 but is heavier, so its row is first.
    EXPECT_EQ(heaviest.playerFishRecordEntryPanels[0]->scoreText->GetText(), "5.50");
    EXPECT_EQ(heaviest.playerFishRecordEntryPanels[1]->scoreText->GetText(), "3.25");
    EXPECT_EQ(heaviest.playerFishRecordEntryPanels[1]->weightText->GetText(), "kg");
    EXPECT_FALSE(quantity.GetObject().ActiveSelf());

    // The filter hides the other rarities' rows of the table shown.
    season.filter->ActivateType(FishType::Legendary);
    // Row 0 is the legendary fish and stays; row 1 is hidden but remains in the table.
    EXPECT_EQ(ShownRows(heaviest), (std::vector<bool>{true, false}));
    // Another table resets the filter and shows all its rows; and so does the first one shown again.
    screen.ChangeActiveTab(SeasonFishRecordType::QUANTITY);
    // The quantity table was inactive until now, so it needs a frame to start and build its rows.
    Frames(1.0 / 60);
    EXPECT_TRUE(season.filter->activeAll);
    ASSERT_EQ(quantity.playerFishRecordEntryPanels.size(), 2u);
    EXPECT_EQ(quantity.playerFishRecordEntryPanels[0]->scoreText->GetText(), "12");
    // Counts are written without padding: 12.0 as "12" and 2.5 as "2.5", where weights have two
    // decimals. Here species 1 leads, since each table sorts by its own score.
    EXPECT_EQ(quantity.playerFishRecordEntryPanels[1]->scoreText->GetText(), "2.5");
    EXPECT_EQ(quantity.playerFishRecordEntryPanels[0]->weightText->GetText(), "unit") << "counts have no unit";
    EXPECT_EQ(ShownRows(quantity), (std::vector<bool>{true, true}));
    screen.ChangeActiveTab(SeasonFishRecordType::HEAVIEST);
    // Row 1 was hidden when this table was left, so this shows that its rows are brought back and
    // not just that new ones are visible.
    EXPECT_EQ(ShownRows(heaviest), (std::vector<bool>{true, true}));

    // A table started after the data builds at once.
    auto& late = engine.Instantiate([&]() -> UI_SeasonsFishRecordTable& {
        return MakeTable<UI_SeasonsSumKgFishRecordTable>(screen.GetObject(), screen, "Late");
    });
    // One frame is enough, since the entries are ready and nothing more has to be fetched.
    Frames(1.0 / 60);
    EXPECT_EQ(late.playerFishRecordEntryPanels.size(), 2u);
}

}  // namespace
}  // namespace sw
