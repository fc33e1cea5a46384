#include <atomic>
#include <chrono>
#include <limits>
#include <random>
#include <thread>

#include <fmt/format.h>

#include "DriveProcess.h"
#include "GameSession.h"
#include "core/persistence/PlayerCloudRecords.h"
#include "core/persistence/PlayerSaveData.h"
#include "platform/storage/LocalSave.h"

namespace sw {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kShards = 10;
constexpr int kKillsPerShard = 10;

// What the game had shown the player before it was killed: each catch raises the experience and the gold, each
// exchange of pearls for gold lowers the pearls. A game started again must show at least as much.
struct Acknowledged {
    std::int64_t experience = 0;
    std::int64_t gold = 0;
    std::int64_t premium = std::numeric_limits<std::int64_t>::max();
    int catches = 0;
    int purchases = 0;
};

// The game ended while it was being played.
struct Killed {};

// A game in its own process, played along a road of catches and purchases until it is killed.
struct Road {
    DriveProcess& game;
    Acknowledged& acknowledged;

    Json Run(const std::string& command) {
        auto answer = game.Try(command);
        if (!answer) throw Killed{};
        EXPECT_TRUE((*answer)["ok"].get<bool>()) << command << ": " << answer->dump();
        return *answer;
    }
    Json Element(const std::string& pathEnd, const std::string& text = {}) {
        const Json shown = Run("ui");
        for (const auto& element : shown["elements"]) {
            if (std::string(element["path"]).ends_with(pathEnd) && (text.empty() || element.value("text", "") == text))
                return element;
        }
        return nullptr;
    }
    bool Tap(const std::string& pathEnd, const std::string& text = {}) {
        const Json element = Element(pathEnd, text);
        if (element.is_null() || !element["tappable"].get<bool>()) return false;
        const auto& rect = element["rect"];
        Run(fmt::format("tap {} {}", rect[0].get<float>() + rect[2].get<float>() / 2,
                        rect[1].get<float>() + rect[3].get<float>() / 2));
        return true;
    }
    // What the game shows now counts as told to the player.
    void Acknowledge() {
        const Json state = Run("state");
        acknowledged.experience = std::max<std::int64_t>(acknowledged.experience, state["experience"]);
        acknowledged.gold = std::max<std::int64_t>(acknowledged.gold, state["gold"]);
        acknowledged.premium = std::min<std::int64_t>(acknowledged.premium, state["premium"]);
    }

    void BuyGold() {
        Run("settle");
        if (Run("state")["scene"] != "menu/main") Run("menu");
        Run("settle");
        if (!Tap("MainMenu/Buttons/Shop")) return;
        Run("step 2");
        if (!OpenTabOf(*this, "Coins")) return;
        if (!Tap("Exchange20800001/Buy", "10")) return;
        Run("step 1");
        if (!Tap("BeforeBuy/Buy")) return;
        Run("step 2");
        if (Element("AfterBuy/Ok").is_null()) return;
        ++acknowledged.purchases;
        Acknowledge();
        Tap("AfterBuy/Ok");
        Run("step 1");
    }
    void Fish() {
        Run("settle");
        if (Run("state")["scene"] != "levels/forest-lake/day") Run("travel 1 day");
        Run("settle");
        // A rig worn out by the road's casts refuses to cast, as it does for players, until it is repaired.
        const auto fished = game.Try("fish coarse");
        if (!fished) throw Killed{};
        if (fished->value("result", "") != "SUCCESS") return;
        ++acknowledged.catches;
        Acknowledge();
    }
    void Play() {
        Run("settle");
        for (;;) {
            BuyGold();
            Fish();
            Fish();
        }
    }
};

// The game killed at random moments of play, as phones end apps, and started again each time on its data and
// backend: it starts, its save opens whole, and nothing the player was shown as done is gone.
struct KilledGame : testing::TestWithParam<int> {
    SharedServer server;
    std::filesystem::path data = server.folder.Path() / "player";
    Acknowledged acknowledged;

    std::unique_ptr<DriveProcess> Start() {
        return std::make_unique<DriveProcess>(server.backend.GetUrl(), data, "veteran");
    }
    // What the save on the device holds, read between two runs of the game.
    void ExpectTheSaveHoldsWhatWasShown() {
        LocalSave save(data);
        EXPECT_FALSE(save.GetSetAsideFile()) << "the save was damaged";
        if (!save.Has(PlayerCloudRecords::kPlayerRecordKey)) return;  // killed before the first start ended
        const auto record = save.GetRecord<PlayerSaveData>(PlayerCloudRecords::kPlayerRecordKey);
        EXPECT_GE(record.experience, acknowledged.experience) << "the device lost a catch";
    }
    // What the game shows once started again, which is what the backend holds.
    void ExpectTheGameShowsWhatWasShown(Road& road) {
        road.Run("settle");
        const Json state = road.Run("state");
        EXPECT_GE(state["experience"].get<std::int64_t>(), acknowledged.experience) << "a catch was lost";
        EXPECT_GE(state["gold"].get<std::int64_t>(), acknowledged.gold) << "gold was lost";
        EXPECT_LE(state["premium"].get<std::int64_t>(), acknowledged.premium) << "a purchase was not paid";
        EXPECT_EQ(state["errors"], 0);
    }
};

TEST_P(KilledGame, StartsAgainWithEveryCatchAndPurchaseItHadShown) {
    std::mt19937 random(static_cast<std::uint32_t>(GetParam()) * 7919U + 17U);
    // From the start of the game, whose first run also makes the player, to some way along the road.
    std::uniform_int_distribution<int> moment(100, 15'000);
    for (int kill = 0; kill < kKillsPerShard; ++kill) {
        auto game = Start();
        const auto after = std::chrono::milliseconds(moment(random));
        std::atomic<bool> killing = false;
        std::thread killer([&game, &killing, after] {
            std::this_thread::sleep_for(after);
            killing = true;
            game->Kill();
        });
        Road road{*game, acknowledged};
        try {
            if (kill > 0) ExpectTheGameShowsWhatWasShown(road);
            road.Play();
        } catch (const Killed&) {
            EXPECT_TRUE(killing) << "the game ended by itself, " << after.count() << " ms after its start";
        }
        killer.join();
        game.reset();
        ExpectTheSaveHoldsWhatWasShown();
        if (HasFailure()) return;
    }
    const auto game = Start();
    Road road{*game, acknowledged};
    ExpectTheGameShowsWhatWasShown(road);
    RecordProperty("catches", acknowledged.catches);
    RecordProperty("purchases", acknowledged.purchases);
}

INSTANTIATE_TEST_SUITE_P(Shards, KilledGame, testing::Range(0, kShards));

}  // namespace
}  // namespace sw
