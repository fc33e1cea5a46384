/*
 * Plays the opening of the game as a new player and then as a returning one, checking screens,
 * saved flags and state. Short steps stop the game where a popup or a wait can be examined, while
 * settle taps its own way through what stands between the player and the idle state. The tests
 * therefore look at the consent popup before they settle.
 */
#include <regex>

#include "GameSession.h"
#include "boot/GameInitializator.h"
#include "economy/licences/LicensesManager.h"
#include "platform/storage/LocalSave.h"

namespace sw {
namespace {

TEST_F(GameSession, ANewPlayerConsentsSignsInTakesTheFreeLicenceAndIsIdleOnTheShore) {
    Run("step 1");
    ASSERT_FALSE(Element("ConsentPopup/Card/Actions/ContinueButton").is_null()) << "the consent comes first";
    EXPECT_EQ(State()["scene"], "boot/start-up");

    // No tap is made by the test itself: this one command accepts the consent and carries the
    // player to the lake, which is why the consent flag is expected to be true below.
    const auto settled = Run("settle");
    EXPECT_EQ(settled["scene"], "levels/forest-lake/day");
    const auto state = State();
    EXPECT_EQ(state["fishingState"], "Idle");
    EXPECT_EQ(state["mapId"], 1);
    EXPECT_EQ(state["level"], 1);
    EXPECT_EQ(state["errors"], 0);
    EXPECT_TRUE(LicenseTimes::IsActive(LicensesManager::instance->license.expireTime)) << "the first launch's licence";
    EXPECT_TRUE(Saves().GetBool(GameInitializator::PLAYER_CONSENT_KEY));
    EXPECT_TRUE(Saves().GetBool(GameInitializator::FIRST_LAUNCH_KEY));
}

TEST_F(GameSession, TheFirstCatchesAreLandedByTouchAndPaid) {
    Run("settle");
    int landed = 0;
    for (int attempt = 0; attempt < 5; ++attempt) {
        // Taken anew for each cast, so the gains below must come from this catch and not from an
        // earlier one.
        const auto before = State();
        const auto fished = Run("fish coarse");
        ASSERT_TRUE(fished["ok"].get<bool>()) << fished.dump();
        if (fished["result"] == "SUCCESS") {
            ++landed;
            EXPECT_GT(fished["weightKg"].get<float>(), 0);
            EXPECT_TRUE(HasLiveTemplate("fishing/catch-panel"));
            Run("step 1");
            // The chest badge counts the fish of its chest against what the chest needs.
            std::string badge;
            // The answer is kept in a variable because the loop walks a reference into it, which
            // must outlive the loop.
            const auto shown = Run("ui");
            for (const auto& element : shown["elements"]) {
                if (element["path"].get<std::string>().ends_with("/Chest/Fishes")) badge = element["text"];
            }
            // The whole text must match: 0/5 passes, while 0/0 fails, and so does the empty string
            // left when no badge is found.
            EXPECT_TRUE(std::regex_match(badge, std::regex(R"(\d+/[1-9]\d*)"))) << "the chest badge reads " << badge;
            Tap("ContinueButton");
            const auto after = State();
            EXPECT_GT(after["experience"].get<int>(), before["experience"].get<int>());
            EXPECT_GT(after["gold"].get<int>(), before["gold"].get<int>());
        }
        Run("settle");
        EXPECT_EQ(State()["fishingState"], "Idle");
    }
    // One fish in the five may get away, so a lost fish does not fail the test by itself.
    EXPECT_GE(landed, 4) << "an attentive player lands most of the first fish";
    EXPECT_GE(State()["level"].get<int>(), 2) << "the second level comes within five catches";
    EXPECT_EQ(State()["errors"], 0);
}

TEST_F(GameSession, RefusingConsentQuitsAndAsksAgainNextTime) {
    Run("step 1");
    Tap("ConsentPopup/Card/Actions/ExitButton");
    EXPECT_TRUE(Engine::Current().QuitRequested());
    // Has tells a refusal that was stored as false from a question that was never answered.
    EXPECT_TRUE(Saves().Has(GameInitializator::PLAYER_CONSENT_KEY));
    EXPECT_FALSE(Saves().GetBool(GameInitializator::PLAYER_CONSENT_KEY));
    EXPECT_EQ(State()["scene"], "boot/start-up") << "nothing started";
}

TEST_F(GameSession, QuittingWhileTheStartUpWaitsClosesTheGameCleanly) {
    Run("step 1");
    Tap("ConsentPopup/Card/Actions/ContinueButton");
    // Quit at several points of the start-up's waits, whose answers still come in the frames before the game closes;
    // each start after the first begins at once.
    for (const int frames : {1, 3, 6, 12, 24, 48}) {
        SCOPED_TRACE(frames);
        // Frames become seconds at sixty a second, so 48 gives 0.8; the divisor is a double
        // because 1 / 60 in whole numbers would be a step of zero.
        Run(fmt::format("step {}", frames / 60.0));
        Engine::Current().Quit();
        Run("step 2");
        // The last round restarts as well, which leaves a running game for the settle after the
        // loop.
        Restart();
    }
    Run("settle");
    EXPECT_EQ(State()["errors"], 0);
}

TEST_F(VeteranSession, AVeteranIsATopLevelRichPlayerIdleAtOnce) {
    const auto state = State();
    EXPECT_EQ(state["scene"], "menu/main") << "a returning player starts in the menu";
    EXPECT_GE(state["level"].get<int>(), 20);
    EXPECT_GE(state["gold"].get<int>(), 250'000);
    EXPECT_GE(state["premium"].get<int>(), 5'000);
    EXPECT_EQ(Run("settle")["taps"], 0) << "no consent, licence or tutorial waits";
    EXPECT_EQ(State()["errors"], 0);
}

TEST_F(VeteranSession, TravelLoadsALevelAndMenuGoesBack) {
    EXPECT_EQ(Run("travel 1 night")["scene"], "levels/forest-lake/night");
    EXPECT_EQ(State()["fishingState"], "Idle");
    // There is no such map to go to, so the command must answer that it failed; the menu command
    // and the error count after it show that the refusal left the game working.
    EXPECT_FALSE(driver->Execute("travel 9 day")["ok"].get<bool>());
    EXPECT_EQ(Run("menu")["scene"], "menu/main");
    EXPECT_EQ(State()["errors"], 0);
}

}  // namespace
}  // namespace sw
