/*
 * Plays the chests from the first fish to the paid reward, by the same text commands and taps a
 * session gives the running game. The fixture opens the chests page and offers helpers that read
 * the elements shown, tap their centres, fill a chest and collect its rewards. Three tests reach
 * the rewards by waiting, by watching ads and by paying, then restart the game and ask the backend
 * whether the chest is idle again. The other two catch a real fish in a level and follow it to the
 * page. Commands that change something are mostly followed by a step, since the page changes as
 * game time runs.
 */
#include <filesystem>

#include "GameSession.h"
#include "common/Paths.h"
#include "economy/chests/ChestCloudManager.h"
#include "platform/ads/AdMediation.h"
#include "platform/scene/Object.h"
#include "support/ExpectedErrors.h"

namespace sw {
namespace {

// A rich player on the chests page, who fills a chest through the page's own add-fish button (kept hidden from
// players, who fill chests by fishing), and follows it by touch to its rewards.
struct ChestsPlay : VeteranSession {
    void SetUp() override {
        Run("settle");
        OpenPage();
    }
    // A failed ASSERT leaves only this helper, not the test that called it; the same holds in
    // TapAt.
    void OpenPage() {
        Tap("Buttons/Chests");
        Run("step 1");
        ASSERT_FALSE(Element("Chest0/Name").is_null()) << "the chests page shows";
    }
    // A chest slot's element by its name.
    nlohmann::ordered_json InSlot(int chest, const std::string& leaf) {
        // The slashes on both sides keep /Chest1/ from matching a longer name that starts the
        // same, and the slash before the leaf does the same for its end.
        const std::string slot = "/Chest" + std::to_string(chest) + "/";
        const auto shown = Run("ui");
        for (const auto& element : shown["elements"]) {
            const std::string path = element["path"];
            if (path.find(slot) != std::string::npos && path.ends_with("/" + leaf)) return element;
        }
        // This becomes a JSON null, which callers check with is_null to learn that the element is
        // not shown.
        return nullptr;
    }
    // A hidden element gives a text that no number starts with, so std::stoi on it throws instead
    // of passing for a count of 0.
    std::string Text(int chest, const std::string& leaf) {
        const auto element = InSlot(chest, leaf);
        return element.is_null() ? std::string("(hidden)") : element["text"].get<std::string>();
    }
    std::string Text(const std::string& pathEnd) {
        const auto element = Element(pathEnd);
        return element.is_null() ? std::string("(hidden)") : element["text"].get<std::string>();
    }
    void TapAt(const nlohmann::ordered_json& element) {
        ASSERT_FALSE(element.is_null());
        // The rect holds x, y, width and height, so the centre is the corner plus half the size.
        const float x = element["rect"][0].get<float>() + element["rect"][2].get<float>() / 2;
        const float y = element["rect"][1].get<float>() + element["rect"][3].get<float>() / 2;
        Run(fmt::format("tap {} {}", x, y));
    }
    void TapInSlot(int chest, const std::string& leaf) { TapAt(InSlot(chest, leaf)); }
    // Adds fish until the chest holds all it needs, or that many fewer.
    void Fill(int chest, int short_ = 0) {
        // The button is inactive, so it is taken from the scene by name and not from the list of
        // shown elements. It is shown just for the filling and hidden again after it.
        Object* button = Engine::Current().Find("Chest" + std::to_string(chest))->FindDescendant("CatchFish");
        button->SetActive(true);
        Run("step 0.1");
        // The number of taps is fixed here from what the chest requires, so the chest has to be
        // empty at the start. If it requires 5 and short_ is 1, four taps follow, and the check at
        // the end reads 4 + 1 = 5.
        const int required = std::stoi(Text(chest, "Required")) - short_;
        for (int i = 0; i < required; ++i) {
            TapInSlot(chest, "CatchFish");
            Run("step 0.3");
        }
        button->SetActive(false);
        EXPECT_EQ(std::stoi(Text(chest, "Caught")) + short_, std::stoi(Text(chest, "Required")));
    }
    void StartOpening(int chest) {
        Fill(chest);
        TapInSlot(chest, "StartOpen");
        Run("step 1");
        EXPECT_TRUE(InSlot(chest, "StartOpen").is_null());
    }
    // Steps the game until the task is done, as its answer comes while the game runs. The task is
    // held by reference, which suits a temporary too: it lives until the caller's whole expression
    // ends.
    template <class T>
    T Await(const Task<T>& task) {
        driver->StepUntil([&task] { return task.Done(); }, 10, "the backend");
        return task.Result();
    }
    // Asks the endpoint and not the page, so it tells what was stored even when no chests page is
    // open.
    ChestStateData Status(int chest) { return Await(ChestCloudManager::CallGetStatusEndpoint(chest)); }
    // The reward popup's amounts, in its order.
    std::vector<std::string> Rewards() {
        // The order matters to the tests: they take the first amount as gold and the second as
        // premium currency.
        std::vector<std::string> amounts;
        const auto shown = Run("ui");
        for (const auto& element : shown["elements"]) {
            const std::string path = element["path"];
            if (path.find("ChestRewardPopup/Card/Rewards/") != std::string::npos && path.ends_with("/Quantity"))
                amounts.push_back(element["text"]);
        }
        return amounts;
    }
    // Opens a ready chest's popups to their end, and gives the rewards they list.
    // The game closed and started again on its data, as a player who has played before.
    void StartAgain() {
        account = "new";
        Restart();
        Run("settle");
    }
    // Chests give baits and lures, whose menu pictures are drawn elsewhere; until they are, their rows say so.
    static void ExpectRewardPictures() {
        const auto icons = AssetsDirectory() / "icons" / "icons" / "menu";
        if (!std::filesystem::exists(icons / "baits") || !std::filesystem::exists(icons / "lures"))
            ExpectError("cannot be shown: there is no file icons/icons/menu/");
    }
    // Closed by its button, or by the back key, which leaves the page open.
    std::vector<std::string> CollectRewards(bool byBackKey = false) {
        Run("step 3");
        EXPECT_TRUE(HasLiveTemplate("ChestRewardsUI"));
        // The amounts are read before the popup closes, as they can only be found while it is
        // shown.
        auto rewards = Rewards();
        byBackKey ? (void)Run("back") : Tap("ChestRewardPopup/Card/Actions/Collect");
        Run("step 1");
        EXPECT_FALSE(HasLiveTemplate("ChestRewardsUI"));
        EXPECT_TRUE(HasLiveTemplate("menu/chests"));
        return rewards;
    }
};

// The chest takes 15 minutes: moving the clock by 600 seconds leaves 05:00, and 300 more end it.
// Each move is followed by a step in which the page catches up.
TEST_F(ChestsPlay, AChestFilledOpensOnItsTimerAndPaysOnce) {
    ExpectRewardPictures();
    StartOpening(0);
    EXPECT_EQ(Text(0, "TimeLeft"), "15:00");
    Run("clock 600");
    Run("step 1.5");
    EXPECT_EQ(Text(0, "TimeLeft"), "05:00") << "the countdown follows the clock";
    Run("clock 300");
    Run("step 2.5");
    ASSERT_FALSE(InSlot(0, "OpenChest").is_null()) << "the countdown's end shows the open button";

    const int gold = State()["gold"];
    TapInSlot(0, "OpenChest");
    Run("step 0.5");
    EXPECT_TRUE(HasLiveTemplate("ChestOpeningUI")) << "the opening covers the wait";
    const auto rewards = CollectRewards();
    ASSERT_FALSE(rewards.empty());
    EXPECT_EQ(State()["gold"].get<int>() - gold, std::stoi(rewards.front())) << "the gold row is what was paid";
    EXPECT_EQ(Text(0, "Caught"), "0") << "the chest collects again";

    // The restart would show a second payment, or a chest still holding its fish, if the opening
    // had not been stored as finished.
    const int paid = State()["gold"];
    StartAgain();
    EXPECT_EQ(State()["gold"], paid);
    const ChestStateData chest = Status(0);
    EXPECT_EQ(chest.chestState, static_cast<int>(ChestState::Idle));
    EXPECT_EQ(chest.chestFishes, 0);
}

TEST_F(ChestsPlay, RewardedAdsShortenTheOpeningUntilTheChestOpens) {
    ExpectRewardPictures();
    StartOpening(1);
    EXPECT_EQ(Text(1, "TimeLeft"), "01:00:00");
    // Each watched ad closes the offer, so every round opens it anew. The last step outlasts the
    // ad by 1.5 to let its reward arrive.
    const auto speedUp = [this] {
        TapInSlot(1, "SkipOpen");
        Run("step 1");
        EXPECT_EQ(Text("ChestSkipPopup/Card/Options/SpeedUp/Value/SpeedUpValue"), "15 min");
        Tap("SpeedUpButton");
        Run("step 0.5");
        EXPECT_TRUE(Ads().IsShowing());
        Run("step " + std::to_string(Ads().showSeconds + 1.5));
    };
    speedUp();
    EXPECT_FALSE(HasLiveTemplate("UI_ChestSkipOpening")) << "a watched ad closes the offer";
    EXPECT_EQ(Text(1, "TimeLeft"), "45:00");
    speedUp();
    speedUp();
    EXPECT_EQ(Text(1, "TimeLeft"), "15:00");
    // Three ads took the hour to 45, 30 and 15 minutes. The premium is noted before the fourth,
    // which takes off the rest and opens the chest.
    const int premium = State()["premium"];
    speedUp();
    const auto rewards = CollectRewards(true);
    ASSERT_GE(rewards.size(), 2U);
    EXPECT_EQ(State()["premium"].get<int>() - premium, std::stoi(rewards[1])) << "the last ad opened the chest";

    StartAgain();
    EXPECT_EQ(Status(1).chestState, static_cast<int>(ChestState::Idle));
}

TEST_F(ChestsPlay, PayingSkipsTheWaitAndADoubleTapPaysOnce) {
    ExpectRewardPictures();
    StartOpening(2);
    EXPECT_EQ(Text(2, "TimeLeft"), "03:00:00");
    TapInSlot(2, "SkipOpen");
    Run("step 1");
    EXPECT_EQ(Text("SkipButton/Price"), "<b>15</b>x");
    const int premium = State()["premium"];
    // The button is looked up once and its place used twice, so the second tap follows with no
    // step between, whatever the first has done to the button.
    const auto button = Element("SkipButton");
    TapAt(button);
    TapAt(button);
    const auto rewards = CollectRewards();
    ASSERT_GE(rewards.size(), 2U);
    const int afterOpening = State()["premium"];
    // From 100 with 3 in the chest, one payment ends at 100 - 15 + 3 = 88, and two would end at
    // 73.
    EXPECT_EQ(afterOpening, premium - 15 + std::stoi(rewards[1])) << "paid once, and the chest's pearls came";
    EXPECT_FALSE(HasLiveTemplate("screens/not-enough-money"));

    StartAgain();
    EXPECT_EQ(State()["premium"], afterOpening);
    EXPECT_EQ(Status(2).chestState, static_cast<int>(ChestState::Idle));
}

TEST_F(ChestsPlay, TheCatchThatFillsAChestStartsItsOpeningFromTheLevel) {
    // Every chest is left one fish short, so the catch fills whichever chest it goes to.
    for (int chest = 0; chest < 4; ++chest) Fill(chest, 1);
    Run("travel 1 day");
    nlohmann::ordered_json fished;
    // The first check reads a null JSON value, which becomes an object without a result, so at
    // least one attempt is made. Settling follows only a failed attempt; after a success the chest
    // button still has to be there to tap.
    for (int attempt = 0; attempt < 4 && fished["result"] != "SUCCESS"; ++attempt) {
        fished = Run("fish coarse");
        if (fished["result"] != "SUCCESS") Run("settle");
    }
    ASSERT_EQ(fished["result"], "SUCCESS");
    Run("step 1");
    Tap("ChestButton");
    Run("step 2");
    ASSERT_FALSE(Element("UI_ChestReceived/Card/StartOpen").is_null()) << "the full chest is announced";
    Tap("UI_ChestReceived/Card/StartOpen");
    Run("step 2");
    EXPECT_EQ(State()["scene"], "levels/forest-lake/day");
    int opening = 0;
    // TimeLeft is shown for a chest that is opening, so counting it over the four slots finds the
    // one just started without knowing its number.
    for (int chest = 0; chest < 4; ++chest) opening += InSlot(chest, "TimeLeft").is_null() ? 0 : 1;
    EXPECT_EQ(opening, 1) << "the chests page shows the chest opening, over the level";
    Run("back");
    Run("step 1");
    EXPECT_TRUE(Element("Chest0/Name").is_null());
}

TEST_F(ChestsPlay, AFishSavedToItsChestCountsOnThePage) {
    // Sums all four chests, since the test does not depend on which of them the fish goes to.
    const auto caught = [this] {
        int sum = 0;
        for (int chest = 0; chest < 4; ++chest) sum += std::stoi(Text(chest, "Caught"));
        return sum;
    };
    const int before = caught();
    Run("travel 1 day");
    nlohmann::ordered_json fished;
    for (int attempt = 0; attempt < 4 && fished["result"] != "SUCCESS"; ++attempt) {
        fished = Run("fish coarse");
        if (fished["result"] != "SUCCESS") Run("settle");
    }
    ASSERT_EQ(fished["result"], "SUCCESS");
    Run("step 1");
    Tap("ChestButton");
    Run("step 2");
    // The page is opened afresh from the menu, so the new sum comes from what was saved in the
    // level.
    Run("menu");
    OpenPage();
    EXPECT_EQ(caught(), before + 1);
}

}  // namespace
}  // namespace sw
