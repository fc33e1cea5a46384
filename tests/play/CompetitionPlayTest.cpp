#include <set>

#include <gtest/gtest.h>
#include <httplib.h>

#include "DriveProcess.h"
#include "GameSession.h"
#include "backend/Backend.h"
#include "common/Paths.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/cloud/CloudCredentials.h"
#include "screens/competitions/TournamentRewardsPopup.h"

namespace sw {
namespace {

// Competition fish of the first competition, which runs on the first map.
const std::set<int> kCompetitionFish{1, 3, 5, 7, 9};

// Two anglers on one backend, which runs in this process so that the test may end its competition and season.
struct TwoCompetitors : testing::Test {
    TemporaryDirectory folder;
    Clock clock;
    Backend::Options options = [this] {
        Backend::Options made;
        made.dataDirectory = folder.Path() / "server";
        made.catalogueDirectory = AssetsDirectory() / "backend";
        made.threads = 16;
        return made;
    }();
    std::unique_ptr<Backend> backend = std::make_unique<Backend>(options, clock);
    int port = backend->Start();
    std::string url = fmt::format("http://127.0.0.1:{}/", port);
    std::unique_ptr<DriveProcess> alice = std::make_unique<DriveProcess>(url, folder.Path() / "alice");
    std::unique_ptr<DriveProcess> bob = std::make_unique<DriveProcess>(url, folder.Path() / "bob");

    ~TwoCompetitors() override {
        // The later game holds the earlier one's input open: it goes first.
        bob.reset();
        alice.reset();
        backend->Stop();
    }
    // Ends the competition and the season as the operator does, with the server stopped meanwhile, and starts it
    // again on the same port.
    void EndCompetitionAndSeason() {
        backend.reset();
        operators::EndCompetition(options);
        operators::EndSeason(options);
        Backend::Options again = options;
        again.port = port;
        backend = std::make_unique<Backend>(again, clock);
        backend->Start();
    }

    // Lands fish by bot on the first map until the catch holds a competition fish and, when asked, a species the
    // other angler has not landed; the species landed.
    static std::set<int> Fish(DriveProcess& game, const char* time, const std::set<int>& others = {}) {
        game.Run(std::string("travel 1 ") + time);
        game.Run("settle");
        std::set<int> landed;
        for (int attempt = 0; attempt < 24; ++attempt) {
            const auto result = game.Run("fish coarse");
            game.Run("settle");
            if (result["result"] != "SUCCESS") continue;
            landed.insert(result["fishId"].get<int>());
            const bool scored = std::ranges::any_of(landed, [](int id) { return kCompetitionFish.contains(id); });
            const bool own = std::ranges::any_of(landed, [&](int id) { return !others.contains(id); });
            if (scored && own) break;
        }
        game.Run("menu");
        game.Run("settle");  // a full chest asks to be opened
        return landed;
    }
    // The nicknames of a list's rows, once the list shows that many.
    static std::set<std::string> Names(DriveProcess& game, const std::string& page, std::size_t count) {
        std::set<std::string> names;
        for (int i = 0; i < 40 && names.size() < count; ++i) {
            game.Run("step 0.5");
            names.clear();
            const auto shown = game.Run("ui");
            for (const auto& element : shown["elements"]) {
                const std::string path = element["path"];
                if (path.find(page + "/") != std::string::npos && path.ends_with("Row/Nickname") &&
                    !path.ends_with("MyRow/Nickname"))
                    names.insert(element["text"].get<std::string>());
            }
        }
        return names;
    }
    static bool Live(DriveProcess& game, const std::string& key) {
        const auto state = game.Run("state");
        for (const auto& live : state["templates"]) {
            if (live == key) return true;
        }
        return false;
    }
    // The game server's answer for the game's player, signed in with the game's own session.
    nlohmann::json AsPlayer(const std::string& name, const std::string& path) {
        const auto credentials = CloudCredentials::Load(CloudCredentials::FileIn(folder.Path() / name));
        if (!credentials) return nullptr;
        httplib::Client client("127.0.0.1", port);
        const auto signIn =
            client.Post("/cloud/auth/anonymous", nlohmann::json{{"sessionToken", credentials->sessionToken}}.dump(),
                        "application/json");
        if (!signIn || signIn->status != 200) return nullptr;
        const std::string token = nlohmann::json::parse(signIn->body)["accessToken"];
        const auto answer = client.Get(path, {{"Authorization", "Bearer " + token}});
        return answer && answer->status == 200 ? nlohmann::json::parse(answer->body) : nlohmann::json();
    }
};

TEST_F(TwoCompetitors, SeeEachOtherInTheRankingsAndRecordsAndGetTheirRewardsOnce) {
    alice->Run("settle");
    bob->Run("settle");
    // By day and by night, so that the two catch apart.
    const std::set<int> aliceFish = Fish(*alice, "day");
    Fish(*bob, "night", aliceFish);

    std::set<std::string> both;
    std::vector<std::set<std::string>> seen;
    for (DriveProcess* game : {alice.get(), bob.get()}) {
        game->Tap("MainMenu/CompetitionSidePanel");
        game->Run("step 1");
        ASSERT_TRUE(OpenTabOf(*game, "Ranking"));
        seen.push_back(Names(*game, "CompetitionRankingPage", 2));
        both.insert(game->Element("Own/MyRow/Nickname")["text"].get<std::string>());
        game->Run("back");
        game->Run("step 1");
        game->Tap("Buttons/Seasons");
        game->Run("step 1");
        seen.push_back(Names(*game, "SeasonRankingPage", 2));
        ASSERT_TRUE(OpenTabOf(*game, "Fish"));
        seen.push_back(Names(*game, "SeasonFishPage", 2));
        game->Run("back");
        game->Run("step 1");
    }
    // Each sees both in the competition's ranking, the season's, and the season's fish records.
    ASSERT_EQ(both.size(), 2u);
    for (const auto& names : seen) EXPECT_EQ(names, both);

    EndCompetitionAndSeason();
    for (DriveProcess* game : {alice.get(), bob.get()}) {
        const int gold = game->Run("state")["gold"];
        // The menu looks for won rewards as it starts.
        game->Run("travel 1 day");
        game->Run("menu");
        for (int i = 0; i < 40 && !(Live(*game, "UI_CompetitionRewardsPopup") && Live(*game, "UI_SeasonRewardsPopup"));
             ++i)
            game->Run("step 0.5");
        ASSERT_TRUE(Live(*game, "UI_CompetitionRewardsPopup"));
        ASSERT_TRUE(Live(*game, "UI_SeasonRewardsPopup"));
        for (int popup = 0; popup < 2; ++popup) {
            const auto place = game->Element("Place/Number");
            EXPECT_TRUE(place["text"] == "1" || place["text"] == "2");
            game->Tap("BackButton");
            game->Run("step 1");
        }
        EXPECT_FALSE(Live(*game, "UI_CompetitionRewardsPopup"));
        const int rewarded = game->Run("state")["gold"];
        // The least of the first two places: 2000 for the competition, 10000 for the season.
        EXPECT_GE(rewarded - gold, 12000);
        // The next start of the menu finds nothing more.
        game->Run("travel 1 day");
        game->Run("menu");
        game->Run("step 3");
        EXPECT_FALSE(Live(*game, "UI_CompetitionRewardsPopup"));
        EXPECT_FALSE(Live(*game, "UI_SeasonRewardsPopup"));
        EXPECT_EQ(game->Run("state")["gold"], rewarded);
        EXPECT_EQ(game->Run("state")["errors"], 0);
    }
    bob.reset();
    alice.reset();
    for (const char* name : {"alice", "bob"}) {
        // Quest rewards wait for the quest screens; no won reward is left.
        for (const auto& left : AsPlayer(name, "/api/rewards/user-unclaimed")) {
            const std::string id = left["RewardUnityId"];
            EXPECT_TRUE(id.ends_with("QUEST_REWARD")) << name << " has " << id << " unclaimed";
        }
        const auto achievements = AsPlayer(name, "/api/achievements/user");
        ASSERT_TRUE(achievements.is_object()) << name;
        int diplomas = 0, trophies = 0;
        for (const auto& placed : achievements["PlacementAchievements"]) {
            diplomas += !placed["CompetitionId"].is_null();
            trophies += !placed["SeasonNumber"].is_null();
        }
        EXPECT_EQ(diplomas, 1) << name;
        EXPECT_EQ(trophies, 1) << name;
        EXPECT_FALSE(achievements["RecordAchievements"].empty()) << name << " holds a season record";
    }
}

}  // namespace
}  // namespace sw

namespace sw {
namespace {

TEST_F(VeteranSession, TheRecordTablesAndSortsAnswerTouches) {
    Run("settle");
    Tap("Buttons/Seasons");
    Run("step 1");
    ASSERT_TRUE(OpenTab("Fish"));
    ASSERT_TRUE(Element("TopStrip/Top/QuantityTab")["tappable"]);
    EXPECT_FALSE(Element("HeaviestTable/EmptyState/Text").is_null()) << "no records yet";
    Tap("TopStrip/Top/QuantityTab");
    Run("step 1");
    EXPECT_TRUE(Element("HeaviestTable/EmptyState/Text").is_null());
    EXPECT_FALSE(Element("QuantityTable/EmptyState/Text").is_null());
    Run("back");
    Run("step 1");
    Tap("PlayerPanel/Player");
    Run("step 1");
    ASSERT_TRUE(OpenTab("Records"));
    ASSERT_TRUE(Element("Sort/Count")["tappable"]);
    Tap("Sort/Count");
    Run("step 1");
    EXPECT_FALSE(Element("PersonalRecordsPage/Body/Card/Body/EmptyState/Text").is_null());
    EXPECT_EQ(State()["errors"], 0);
}

}  // namespace
}  // namespace sw

namespace sw {
namespace {

TEST_F(VeteranSession, ARewardPopupWhoseRowsFailToLoadStillCloses) {
    Run("settle");
    Task<Ref<Object>> made = AssetCatalog::Current().Instantiate(AssetReference{UI_SeasonRewardsPopup::AssetKey});
    driver->StepUntil([&] { return made.Done(); }, 5, "the popup");
    auto* popup = made.Result()->GetComponent<UI_SeasonRewardsPopup>();
    ASSERT_NE(popup, nullptr);
    popup->rewardPanelAsset = AssetReference{"no-such-row"};
    Task<> filled = popup->Initialize({{"CURRENCY", 500}}, {}, 3);
    driver->StepUntil([&] { return filled.Done(); }, 5, "the rows");
    EXPECT_THROW(filled.Result(), AssetError);
    ASSERT_TRUE(HasLiveTemplate(UI_SeasonRewardsPopup::AssetKey));
    Tap("UI_SeasonRewardsPopup/Card/BackButton");
    Run("step 1");
    EXPECT_FALSE(HasLiveTemplate(UI_SeasonRewardsPopup::AssetKey));
}

}  // namespace
}  // namespace sw
