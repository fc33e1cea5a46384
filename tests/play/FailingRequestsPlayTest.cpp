#include <filesystem>
#include <functional>

#include <fmt/format.h>

#include "GameSession.h"
#include "common/Paths.h"
#include "core/data/FishingEquipmentSO.h"
#include "economy/quests/QuestsManager.h"
#include "platform/cloud/CloudServices.h"
#include "platform/data/DataLibrary.h"
#include "platform/scene/Object.h"
#include "platform/storage/LocalSave.h"
#include "services/GameServerApi.h"
#include "support/ExpectedErrors.h"

namespace sw {
namespace {

using Json = nlohmann::ordered_json;

FishingEquipmentSO& Equipment() { return Data().Get<FishingEquipmentSO>("equipment/player"); }
FishingEquipmentDurablePartSO& Rod() { return *Equipment().GetFishingRod(FishingMethod::Coarse); }

// What goes wrong with the one request that carries the player's action: refused by an overloaded server, cut off
// before it reaches the backend, answered late, or carried out with its answer lost; or the network down for the
// request and for the game's own repeat of it.
enum class Fault { Refused, Dropped, Late, Lost, Offline };
// The actions of the main road that cost or grant something.
enum class Action { Purchase, Repair, ChestOpen, ChestSkip, QuestClaim };

struct Case {
    Action action;
    Fault fault;
};

std::string Name(const testing::TestParamInfo<Case>& info) {
    static const char* actions[] = {"Purchase", "Repair", "ChestOpen", "ChestSkip", "QuestClaim"};
    static const char* faults[] = {"Refused", "Dropped", "Late", "Lost", "Offline"};
    return std::string(actions[int(info.param.action)]) + faults[int(info.param.fault)];
}

// A rich player whose game reaches the backend through a proxy that spoils the request of one action. The
// player acts by touch, goes on when it fails, tries again, and leaves; the game started again then shows what the
// backend holds, which is the action done once.
struct FailingRequest : GameSession, testing::WithParamInterface<Case> {
    FailingRequest() : GameSession("veteran", Way::ThroughProxy) { Run("settle"); }

    // --- Touch ---

    Json Elements() { return Run("ui")["elements"]; }
    // The first visible element whose path ends so and, when given, that shows this text.
    Json Find(const std::string& pathEnd, const std::string& text = {}) {
        for (const auto& element : Elements()) {
            if (std::string(element["path"]).ends_with(pathEnd) && (text.empty() || element.value("text", "") == text))
                return element;
        }
        return nullptr;
    }
    bool Offered(const std::string& pathEnd, const std::string& text = {}) {
        const Json element = Find(pathEnd, text);
        return !element.is_null() && element["tappable"].get<bool>();
    }
    void TapAt(const Json& element) {
        ASSERT_FALSE(element.is_null());
        const auto& rect = element["rect"];
        Run(fmt::format("tap {} {}", rect[0].get<float>() + rect[2].get<float>() / 2,
                        rect[1].get<float>() + rect[3].get<float>() / 2));
    }
    // Goes back, by a message's button or the back key, until this control answers again: the game is not stuck
    // behind a popup or a spinner.
    void BackTo(const std::string& pathEnd, const std::string& closed = {}) {
        const auto home = [&] { return Offered(pathEnd) && (closed.empty() || Find(closed).is_null()); };
        for (int i = 0; i < 6 && !home(); ++i) {
            Offered("Card/Actions/CloseButton") ? Tap("Card/Actions/CloseButton") : (void)Run("back");
            Run("step 1");
        }
        EXPECT_TRUE(home()) << "the player cannot get back to " << pathEnd << State()["templates"].dump();
    }
    template <class T>
    T Await(Task<T> task) {
        driver->StepUntil([&task] { return task.Done(); }, 20, "the backend");
        return task.Result();
    }
    std::int64_t Balance(const std::string& currency) {
        for (const CurrencyBalance& balance : Await(Cloud().economy.GetBalances()))
            if (balance.currencyId == currency) return balance.balance;
        return 0;
    }

    // --- The actions ---

    struct Road {
        std::string method, path;          // the request that carries the action
        std::string confirm;               // the control whose tap sends it
        std::function<void()> open;        // from where the player stands to the control, by touch
        std::function<void()> act;         // the taps up to the one that sends the request
        std::function<bool()> told;        // whether the game has shown the player the action done
        std::function<void()> leave;       // back to where the player started
        std::function<void()> expectDone;  // after a restart: the action done once
    };

    std::int64_t gold = 0, premium = 0;

    void OpenMenuButton(const std::string& button) {
        Tap("MainMenu/Buttons/" + button);
        Run("step 2");
    }
    // The first visible element whose path ends so that takes taps, or null.
    Json Tappable(const std::string& pathEnd) {
        for (const auto& element : Elements()) {
            if (std::string(element["path"]).ends_with(pathEnd) && element["tappable"].get<bool>()) return element;
        }
        return nullptr;
    }

    Road Purchase() {
        // Ten pearls for a thousand gold: a charge and a grant that each show twice if made twice.
        return {"POST",
                "/cloud/economy/purchases",
                "BeforeBuy/Buy",
                [this] {
                    OpenMenuButton("Shop");
                    if (!OpenTab("Coins")) ADD_FAILURE() << "no coins tab";
                },
                [this] {
                    TapAt(Find("Exchange20800001/Buy", "10"));
                    Run("step 1");
                },
                [this] { return !Find("AfterBuy/Ok").is_null(); },
                [this] { BackTo("MainMenu/Buttons/Shop"); },
                [this] {
                    EXPECT_EQ(State()["gold"], gold + 1000);
                    EXPECT_EQ(State()["premium"], premium - 10);
                }};
    }

    int fixPrice = 0;
    Road Repair() {
        return {"POST",
                "/cloud/economy/balances/CURRENCY/decrement",
                "Answer/FixButton",
                [this] {
                    if (Find("EquipmentDrawer/Coarse/Rod").is_null()) Tap("EquipmentButton");
                    Run("step 1");
                    Tap("EquipmentDrawer/Coarse/Rod");
                    Run("step 1");
                },
                [this] {
                    Tap("Content/Row/Repair");
                    Run("step 1");
                },
                [this] { return !Find("Answer/Repaired/Text").is_null(); },
                [this] {
                    BackTo("EquipmentDrawer/Coarse/Rod", "FixEquipmentPopup/Card/Item/Name");
                    Tap("EquipmentButton");
                    Run("step 1");
                    BackTo("CastButton", "EquipmentDrawer/Coarse/Rod");
                },
                [this] {
                    EXPECT_EQ(State()["gold"], gold - fixPrice);
                    EXPECT_FLOAT_EQ(Rod().GetCurrentDurabilityPercentage(), 1);
                }};
    }
    void WearTheRod() {
        Run("travel 1 day");
        Run("settle");
        while (Rod().GetCurrentDurabilityPercentage() > 0.3f)
            Equipment().ConsumePlayerEquipment(10, FishingMethod::Coarse);
        Run("step 1");
        fixPrice = Rod().GetFixPrice();
        ASSERT_GT(fixPrice, 0);
    }

    // A chest slot's element by its name.
    Json InSlot(int chest, const std::string& leaf) {
        const std::string slot = fmt::format("/Chest{}/", chest);
        for (const auto& element : Elements()) {
            const std::string path = element["path"];
            if (path.find(slot) != std::string::npos && path.ends_with("/" + leaf)) return element;
        }
        return nullptr;
    }
    void OpenChests() {
        if (Find("Chest0/Name").is_null()) OpenMenuButton("Chests");
    }
    // Fills a chest through the page's add-fish button, kept hidden from players, and starts its opening.
    void StartOpening(int chest) {
        OpenChests();
        Object* button = Engine::Current().Find(fmt::format("Chest{}", chest))->FindDescendant("CatchFish");
        button->SetActive(true);
        Run("step 0.1");
        const int required = std::stoi(std::string(InSlot(chest, "Required")["text"]));
        for (int i = 0; i < required; ++i) {
            TapAt(InSlot(chest, "CatchFish"));
            Run("step 0.3");
        }
        button->SetActive(false);
        TapAt(InSlot(chest, "StartOpen"));
        Run("step 1");
    }
    // The gold and pearls that the chest reward popups have shown, summed over all of them.
    std::int64_t goldShown = 0, pearlsShown = 0;
    bool CollectRewards() {
        Run("step 3");
        if (!HasLiveTemplate("ChestRewardsUI")) return false;
        int row = 0;
        for (const auto& element : Elements()) {
            const std::string path = element["path"];
            if (path.find("ChestRewardPopup/Card/Rewards/") == std::string::npos || !path.ends_with("/Quantity"))
                continue;
            // The gold row comes first, then the pearls.
            const std::int64_t amount = std::stoll(std::string(element["text"]));
            (row++ == 0 ? goldShown : pearlsShown) += amount;
            if (row == 2) break;
        }
        Tap("ChestRewardPopup/Card/Actions/Collect");
        Run("step 1");
        return row > 0;
    }
    Road ChestOpen() {
        return {"POST",
                "/cloud/code/Chest_Open",
                "/OpenChest",
                [this] { OpenChests(); },
                [] {},
                [this] { return CollectRewards(); },
                [this] { BackTo("MainMenu/Buttons/Chests"); },
                [this] {
                    EXPECT_GT(goldShown, 0) << "the player saw what the chest gave";
                    EXPECT_EQ(State()["gold"], gold + goldShown) << "the chest gave once, what it showed";
                }};
    }
    Road ChestSkip() {
        return {"POST",
                "/cloud/code/Chest_ScalesOpenCheck",
                "SkipButton",
                [this] { OpenChests(); },
                [this] {
                    TapAt(InSlot(2, "SkipOpen"));
                    Run("step 1");
                },
                [this] { return CollectRewards(); },
                [this] { BackTo("MainMenu/Buttons/Chests"); },
                [this] {
                    EXPECT_GT(pearlsShown, 0) << "the player saw what the chest gave";
                    EXPECT_EQ(State()["premium"], premium - 15 + pearlsShown) << "the skip was paid once";
                }};
    }

    Road QuestClaim() {
        return {"POST",
                "/cloud/economy/purchases",
                "Content/QuestRow/Claim",
                [this] { OpenMenuButton("Quests"); },
                [] {},
                [this] { return !Find("Content/QuestRow/Info/Status/Claimed/Text").is_null(); },
                [this] { BackTo("MainMenu/Buttons/Quests"); },
                [this] {
                    EXPECT_EQ(State()["gold"], gold + 300) << "the quest paid once";
                    EXPECT_EQ(State()["premium"], premium + 2);
                }};
    }
    // Finishes the first daily quest, as catches would: on the backend, which then holds its reward, and in the
    // device's copy of the set; and starts the game again to see it.
    void FinishADailyQuest() {
        for (int i = 0; i < 30 && !QuestsManager::Instance->GetQuests(QuestType::Daily); ++i) Run("step 1");
        std::vector<QuestSaveModel> quests = *QuestsManager::Instance->GetQuests(QuestType::Daily);
        QuestSaveModel& quest = quests.front();
        for (int i = 0; i < quest.completionValue; ++i) {
            bool answered = false;
            QuestsApiService::IncrementQuestProgressForUser(
                static_cast<QuestIdentifier>(quest.identifier),
                [&](const std::optional<UserQuestProgressViewModel>&) { answered = true; },
                [&](const RequestError&) { answered = true; }, Guard::Always());
            driver->StepUntil([&] { return answered; }, 20, "the quest's progress");
        }
        quest.progressValue = quest.completionValue;
        Saves().SetRecord(QuestsManager::DAILY_QUESTS_SAVE_KEY, quests);
        Restart();
        Run("settle");
        for (int i = 0; i < 30 && !QuestsManager::Instance->GetQuests(QuestType::Daily); ++i) Run("step 1");
    }

    // Chests give baits and lures, whose menu pictures are drawn elsewhere; until they are, their rows say so.
    static void ExpectRewardPictures() {
        const auto icons = AssetsDirectory() / "icons" / "icons" / "menu";
        if (!std::filesystem::exists(icons / "baits") || !std::filesystem::exists(icons / "lures"))
            ExpectError("cannot be shown: there is no file icons/icons/menu/");
    }

    Road Prepare(Action action) {
        switch (action) {
            case Action::Purchase: return Purchase();
            case Action::Repair: WearTheRod(); return Repair();
            case Action::ChestOpen:
                StartOpening(0);
                Run("clock 900");
                Run("step 2.5");
                return ChestOpen();
            case Action::ChestSkip: StartOpening(2); return ChestSkip();
            case Action::QuestClaim: FinishADailyQuest(); return QuestClaim();
        }
        return {};
    }
};

TEST_P(FailingRequest, LeavesTheGameGoingAndTheActionDoneOnceWhenTriedAgain) {
    const auto [action, fault] = GetParam();
    const Road road = Prepare(action);
    gold = State()["gold"];
    premium = State()["premium"];
    if (action == Action::ChestOpen || action == Action::ChestSkip) ExpectRewardPictures();
    // A refusal goes to the log where the game meets it; the repair's only as a warning.
    if (fault == Fault::Refused && (action == Action::Purchase || action == Action::QuestClaim))
        ExpectError("with 503");
    if (fault == Fault::Refused && (action == Action::ChestOpen || action == Action::ChestSkip))
        ExpectError("Handled exception in");
    if (fault == Fault::Offline) ExpectError("did not answer");

    const auto attempt = [&] {
        road.open();
        road.act();
        const Json confirm = Tappable(road.confirm);
        if (confirm.is_null()) return false;
        TapAt(confirm);
        if (fault == Fault::Late && proxy->Holding()) {
            // The player taps again while the answer is on its way, which comes after a while.
            Run("step 1");
            const Json again = Tappable(road.confirm);
            if (!again.is_null()) TapAt(again);
            Run("step 1");
            proxy->Release();
        }
        Run("step 3");
        const bool told = road.told();
        road.leave();
        return told;
    };
    if (fault == Fault::Late) {
        proxy->HoldNext(road.method, road.path, HoldingProxy::Hold::AfterAnswer);
    } else if (fault == Fault::Offline) {
        proxy->FailNext(road.method, road.path, HoldingProxy::Fault::Dropped);
        proxy->FailNext(road.method, road.path, HoldingProxy::Fault::Dropped);
    } else {
        proxy->FailNext(road.method, road.path,
                        fault == Fault::Refused   ? HoldingProxy::Fault::Refused
                        : fault == Fault::Dropped ? HoldingProxy::Fault::Dropped
                                                  : HoldingProxy::Fault::Lost);
    }
    const bool told = attempt();
    EXPECT_TRUE(proxy->Spent()) << "the action's request went out";
    // Told of a failure, the player tries again, where the game still offers it.
    if (!told) EXPECT_TRUE(attempt()) << "the action went through when tried again";

    Restart();
    Run("settle");
    EXPECT_EQ(State()["gold"], Balance("CURRENCY")) << "the game shows the backend's gold";
    EXPECT_EQ(State()["premium"], Balance("PREMIUM_CURRENCY"));
    if (action == Action::Repair) {
        Run("travel 1 day");
        Run("settle");
    }
    road.expectDone();
}

std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (Action action : {Action::Purchase, Action::Repair, Action::ChestOpen, Action::ChestSkip, Action::QuestClaim})
        for (Fault fault : {Fault::Refused, Fault::Dropped, Fault::Late, Fault::Lost, Fault::Offline})
            cases.push_back({action, fault});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(MainRoad, FailingRequest, testing::ValuesIn(AllCases()), Name);

}  // namespace
}  // namespace sw
