/*
 * Plays quests and skills from the catch to the reward and checks that the screens agree with the
 * balances held. The fixture waits for both quest sets, GoFinishADailyQuest fishes until one daily
 * quest is complete, and the two quest tests then claim it from different places, its page and the
 * quest bar. The skill test keeps one caught fish and its multiplier, and works out the gold with
 * the skill and again after the reset. Balances are read before a tap that pays or costs, since
 * the checks are on the difference.
 */
#include <cmath>

#include "GameSession.h"
#include "core/data/FishSO.h"
#include "core/data/FishingDataSO.h"
#include "core/data/MapSO.h"
#include "core/data/PlayerSO.h"
#include "core/persistence/PlayerCloudRecords.h"
#include "economy/PlayerBalancesManager.h"
#include "economy/quests/QuestsManager.h"
#include "platform/data/DataLibrary.h"
#include "screens/catch/UI_WinPanel.h"
#include "support/ExpectedErrors.h"

namespace sw {
namespace {

PlayerSO& Player() { return Data().Get<PlayerSO>("player"); }
FishingDataSO& Hub() { return Data().Get<FishingDataSO>("fishing-data"); }
PlayerCloudSaveData& Record() { return PlayerCloudRecords::Of(Player()).playerCloudSaveData; }
int Balance(const char* currency) { return PlayerBalancesManager::instance()->GetCurrencyBalance(currency); }

// A rich player in the menu, with both quest sets fetched.
struct Progress : VeteranSession {
    Progress() {
        Run("settle");
        // GoFinishADailyQuest follows the pointer from GetQuests directly, so the sets must have
        // arrived before a test begins. The wait ends when both are there or after 30 steps.
        for (int i = 0; i < 30 && !(Quests().GetQuests(QuestType::Daily) && Quests().GetQuests(QuestType::Weekly)); ++i)
            Run("step 1");
    }
    static QuestsManager& Quests() { return *QuestsManager::Instance; }

    // The visible elements whose path ends so, and whose text is that, if given.
    std::vector<nlohmann::ordered_json> Elements(const std::string& pathEnd, const std::string& text = {}) {
        std::vector<nlohmann::ordered_json> found;
        const auto answer = Run("ui");
        for (const auto& element : answer["elements"]) {
            const std::string path = element["path"];
            if (path.ends_with(pathEnd) && (text.empty() || element["text"] == text)) found.push_back(element);
        }
        return found;
    }
    void TapAt(const nlohmann::ordered_json& element) {
        const auto& rect = element["rect"];
        Run(fmt::format("tap {} {}", rect[0].get<float>() + rect[2].get<float>() / 2,
                        rect[1].get<float>() + rect[3].get<float>() / 2));
    }
    // The claim button of the row that shows that quest, under a list of that path.
    nlohmann::ordered_json ClaimOf(const std::string& list, const std::string& questName) {
        // The menu's rows hold the name within their info column.
        auto names = Elements(list + "/QuestRow/NameBg/Name", questName);
        if (names.empty()) names = Elements(list + "/QuestRow/Info/NameBg/Name", questName);
        if (names.empty()) return nullptr;
        // The rows share one path and the listing does not say which row a button belongs to, so
        // the match is by height: y grows downwards, and the nearest button below the top of the
        // name wins. With the name at 200 and buttons at 130 and 230, the distances are -70 and
        // 30, and the one at 230 is taken.
        const float top = names.front()["rect"][1];
        nlohmann::ordered_json nearest = nullptr;
        for (const auto& claim : Elements(list + "/QuestRow/Claim")) {
            const float below = claim["rect"][1].get<float>() - top;
            if (below > 0 && (nearest.is_null() || below < nearest["rect"][1].get<float>() - top)) nearest = claim;
        }
        return nearest;
    }

    // A daily quest that catches with a float can finish, on some map, by day or night, in shallow or deep water;
    // goes there. Of the five kinds, a set of three holds one but for a rare draw.
    QuestData GoFinishADailyQuest() {
        for (const QuestSaveModel& quest : *Quests().GetQuests(QuestType::Daily)) {
            const auto kind = static_cast<QuestIdentifier>(quest.identifier);
            // Its meaning depends on the kind: a map id, 0 for day and anything else for night, 0
            // for the one fishing method accepted here, or a water depth.
            const int subtype = quest.clientsideGeneratedSubtype;
            if (kind == QuestIdentifier::DailyCatchFishOnMap) {
                Run(fmt::format("travel {} day", subtype));
            } else if (kind == QuestIdentifier::DailyCatchFishDuringTimeOfDay) {
                Run(subtype == 0 ? "travel 1 day" : "travel 1 night");
            } else if (kind == QuestIdentifier::DailyCatchFishViaFishingMethod && subtype == 0) {
                Run("travel 1 day");
            } else if (kind == QuestIdentifier::DailyCatchFishInWaterType) {
                Run("travel 1 day");
                Run("settle");
                const auto& points = Hub().GetMap()->fastTravelPointsData;
                // Goes to the first point of the wanted depth. The jump command counts from 1, so
                // index 0 becomes "jump 1".
                for (std::size_t i = 0; i < points.size(); ++i) {
                    if (static_cast<int>(points[i].waterDepth) != subtype) continue;
                    Run(fmt::format("jump {}", i + 1));
                    break;
                }
            } else {
                // A quest of another kind, or for another fishing method, is passed over and the
                // next one is tried.
                continue;
            }
            Run("settle");
            // Looks the quest up again by identifier on each call, so it sees what the last catch
            // added. If the quest is gone the result is -1, which falls short of the goal and
            // fails the check below.
            const auto progress = [&] {
                for (const QuestSaveModel& held : *Quests().GetQuests(QuestType::Daily))
                    if (held.identifier == quest.identifier) return held.progressValue;
                return -1;
            };
            // Four attempts are allowed for each step of progress required, 12 for a goal of 3,
            // since an attempt may fail or not count. The quest's own progress ends the loop
            // early, not the answer to the fish command.
            for (int attempt = 0; attempt < 4 * quest.completionValue && progress() < quest.completionValue;
                 ++attempt) {
                Run("fish coarse");
                Run("settle");
            }
            // EXPECT, because ASSERT does not compile in a function that returns a value.
            EXPECT_EQ(progress(), quest.completionValue) << "finished by catching";
            // A chest that filled meanwhile may have opened its page over the level.
            for (int i = 0; i < 3 && !Element("NavigationBar/Close").is_null(); ++i) {
                Run("back");
                Run("step 1");
            }
            // The saved model served to track progress, while the tests need the quest's name as
            // the rows show it and its claim state.
            for (const QuestData& data : Quests().GetQuestsData(QuestType::Daily))
                if (data.identifier == quest.identifier) return data;
        }
        ADD_FAILURE() << "no daily quest to finish by catching";
        return {};
    }

    void OpenQuestBar() {
        // Folded, it waits above the screen.
        const auto details = Element("QuestsPanel/Quests/Header/Details");
        // A negative y means the button lies above the screen. The toggle is tapped in that case
        // or when no button is listed; a bar already open is left alone.
        if (details.is_null() || details["rect"][1].get<float>() < 0) Tap("QuestsToggle");
        Run("step 1");
    }
};

TEST_F(Progress, AQuestFinishedByCatchingIsClaimedOnItsPageOnceAndLeavesTheQuestBar) {
    const QuestData quest = GoFinishADailyQuest();
    ASSERT_FALSE(quest.isRewardClaimed.has_value()) << "finished, not claimed";
    OpenQuestBar();
    ASSERT_FALSE(ClaimOf("QuestsPanel/Quests/Rows", quest.questName).is_null()) << "the bar offers it";

    Tap("QuestsPanel/Quests/Header/Details");
    Run("step 1");
    const auto claim = ClaimOf("DailyQuestsPage/Body/Quests/Content", quest.questName);
    ASSERT_FALSE(claim.is_null());
    ASSERT_TRUE(claim["tappable"].get<bool>());
    const int gold = Balance("CURRENCY"), pearls = Balance("PREMIUM_CURRENCY");
    TapAt(claim);
    Run("step 2");
    EXPECT_EQ(Balance("CURRENCY"), gold + 300);
    EXPECT_EQ(Balance("PREMIUM_CURRENCY"), pearls + 2);
    const auto again = ClaimOf("DailyQuestsPage/Body/Quests/Content", quest.questName);
    EXPECT_FALSE(again["tappable"].get<bool>()) << "a claimed row is inert";
    // Taps the place of the inert button all the same; the balance check at the end shows that
    // nothing more was paid.
    TapAt(again);
    Run("step 2");

    Run("back");
    Run("step 1");
    EXPECT_TRUE(ClaimOf("QuestsPanel/Quests/Rows", quest.questName).is_null()) << "its row left the bar";
    EXPECT_EQ(Balance("CURRENCY"), gold + 300) << "paid once";
    EXPECT_EQ(State()["errors"], 0);
}

TEST_F(Progress, AQuestFinishedByCatchingIsClaimedOnTheQuestBarOnceAndShowsClaimedOnItsPage) {
    const QuestData quest = GoFinishADailyQuest();
    OpenQuestBar();
    const auto claim = ClaimOf("QuestsPanel/Quests/Rows", quest.questName);
    ASSERT_FALSE(claim.is_null());
    const int gold = Balance("CURRENCY");
    TapAt(claim);
    // The second tap follows with no step in between, before the first claim's outcome is looked
    // at, and must not pay another 300.
    TapAt(claim);
    Run("step 2");
    EXPECT_EQ(Balance("CURRENCY"), gold + 300) << "paid once";
    EXPECT_TRUE(Elements("QuestsPanel/Quests/Rows/QuestRow/NameBg/Name", quest.questName).empty());

    Tap("QuestsPanel/Quests/Header/Details");
    Run("step 1");
    EXPECT_FALSE(Elements("DailyQuestsPage/Body/Quests/Content/QuestRow/Info/Status/Claimed/Text").empty());
    const auto row = ClaimOf("DailyQuestsPage/Body/Quests/Content", quest.questName);
    ASSERT_FALSE(row.is_null());
    EXPECT_FALSE(row["tappable"].get<bool>());
    EXPECT_EQ(State()["errors"], 0);
}

TEST_F(Progress, ASkillIsUnlockedLevelledAndResetByTouchAndRaisesTheGoldOfACatch) {
    // Cards, as level-ups and rewards bring them.
    Await(Record().CheckForUpdate());
    // One unlock card and ten level cards are what the technical skill below uses up, so the level
    // cards can be checked down to 0 and, after the reset, both counts back to 1 and 10.
    ASSERT_TRUE(Await(Record().TryGainUnlockSkillCards(1)));
    Await(Record().CheckForUpdate());
    ASSERT_TRUE(Await(Record().TryGainLevelupSkillCards(10)));
    Tap("PlayerPanel/Player");
    Run("step 1");
    const auto skillsTab = Elements("NavigationBar/Strip/Content/Tab", "Skills");
    ASSERT_FALSE(skillsTab.empty());
    TapAt(skillsTab.front());
    Run("step 1");
    ASSERT_FALSE(Element("Side/Reset")["tappable"].get<bool>()) << "nothing to reset yet";

    Tap("Technical/Grid/Common/GoldSkill/Unlock");
    Run("step 0.5");
    // An unlocked skill starts at level 0; one that is still locked shows a dash instead.
    EXPECT_EQ(Element("Technical/Grid/Common/GoldSkill/LevelBg/Level")["text"], "0");
    EXPECT_FALSE(Element("Technical/Grid/Rare/GoldSkill/Unlock")["tappable"].get<bool>()) << "no unlock card left";
    for (int i = 0; i < 10; ++i) {
        Tap("Technical/Grid/Common/GoldSkill/LevelUp");
        Run("step 0.3");
    }
    EXPECT_EQ(Element("Technical/Grid/Common/GoldSkill/LevelBg/Level")["text"], "10");
    EXPECT_EQ(Element("LevelUpCards/Count")["text"], "0") << "one card a level";

    // Of a pair, one skill only.
    Tap("Side/PracticalTab");
    Run("step 1");
    // The single unlock card is already spent, so this unlock has to work without one.
    Tap("Practical/Pairs/DayNight/Second/Cell/Unlock");
    Run("step 0.5");
    EXPECT_EQ(Element("DayNight/Second/Cell/LevelBg/Level")["text"], "0");
    EXPECT_EQ(Element("DayNight/First/Cell/LevelBg/Level")["text"], "-");
    EXPECT_FALSE(Element("DayNight/First/Cell/Unlock")["tappable"].get<bool>());
    Tap("Side/TechnicalTab");
    Run("step 1");
    Run("back");
    Run("step 1");

    // A common fish pays half as much gold again.
    Run("travel 1 day");
    Run("settle");
    const FishSO* fish = nullptr;
    int shown = 0;
    // The skill raised above is the one for common fish, so another type would prove nothing; up
    // to six tries are made to land one.
    for (int attempt = 0; attempt < 6 && !fish; ++attempt) {
        const auto caught = Run("fish coarse");
        const FishSO* landed = Data().Get<FishListSO>("fish-list").GetFishForId(caught["fishId"].get<int>());
        if (landed && landed->type == FishType::Common) {
            fish = landed;
            Engine::Current().ForEachObject([&](Object& object) {
                if (auto* panel = object.GetComponent<UI_WinPanel>()) shown = panel->GetGold();
            });
        }
        Run("settle");
    }
    ASSERT_NE(fish, nullptr) << "a common fish";
    // Taken while the fish just landed is still the latest one. The same value serves again after
    // the reset, so that the two sums differ by the skill and not by the catch.
    const float multiplier = Hub().fishWeightData.GetGoldExpMultiplierForPickedFishThreshold();
    EXPECT_EQ(shown, Await(Player().GetGoldForFish(fish, multiplier, &Hub())));

    Run("menu");
    Tap("PlayerPanel/Player");
    Run("step 1");
    TapAt(Elements("NavigationBar/Strip/Content/Tab", "Skills").front());
    Run("step 1");
    const int pearls = Balance("PREMIUM_CURRENCY");
    Tap("Side/Reset");
    Run("step 1");
    EXPECT_NE(Element("SkillsResetPopup/Card/Price/Cost")["text"].get<std::string>().find("50"), std::string::npos);
    Tap("SkillsResetPopup/Card/Actions/ResetButton");
    Run("step 2");
    EXPECT_TRUE(Element("SkillsResetPopup/Card/Title").is_null()) << "the popup closed";
    EXPECT_EQ(Balance("PREMIUM_CURRENCY"), pearls - 50);
    EXPECT_EQ(Element("Technical/Grid/Common/GoldSkill/LevelBg/Level")["text"], "-");
    EXPECT_EQ(Element("UnlockCards/Count")["text"], "1");
    EXPECT_EQ(Element("LevelUpCards/Count")["text"], "10");
    EXPECT_FALSE(Element("Side/Reset")["tappable"].get<bool>());
    // The same fish and multiplier without the skill give the plain gold, which has to be less
    // than the win panel showed.
    const int base = Await(Player().GetGoldForFish(fish, multiplier, &Hub()));
    EXPECT_GT(shown, base) << "the skill raised the catch's gold";
    EXPECT_EQ(State()["errors"], 0);
}

}  // namespace
}  // namespace sw
