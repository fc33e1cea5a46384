/*
 * Casts until a fish leaps and then judges the leap from the command's own report, once with the
 * bot tapping and once with no taps. Both tests take the same path: the session settles, a helper
 * repeats the cast until the report holds a leap, the test checks that leap, and a second helper
 * proves that the level can still be played.
 */
#include "GameSession.h"
#include "fight/fasttap/FastTapMechanic.h"
#include "platform/storage/LocalSave.h"

namespace sw {
namespace {

// Fishing on the first lake by day, where most fish leap during the tow, until one does; the bot taps as it is told.
nlohmann::ordered_json FishUntilALeap(GameSession& game, const std::string& command) {
    // A leap is not certain on a cast, so a round without one is settled and cast again, up to
    // eight times.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const auto fished = game.Run(command);
        EXPECT_TRUE(fished["ok"].get<bool>()) << fished.dump();
        if (fished.contains("fastTap")) return fished;
        game.Run("settle");
    }
    ADD_FAILURE() << "no fish leapt in eight attempts";
    // The failure above does not stop the test; this null value does, because it contains no
    // fastTap and the caller's ASSERT_TRUE ends the test before the report is indexed.
    return {};
}

// After the attempt, the angler stands idle before the water with the cast button back, and casts again.
void ExpectTheLevelPlaysOn(GameSession& game) {
    game.Run("settle");
    const auto state = game.State();
    EXPECT_EQ(state["fishingState"], "Idle");
    EXPECT_TRUE(state["canCast"].get<bool>());
    EXPECT_FALSE(game.Element("CastButton").is_null()) << "the cast button is back";
    for (const char* leftOver : {"fight/fast-tap", "fight/fast-tap-fish", "fight/towing-mechanic"}) {
        EXPECT_FALSE(game.HasLiveTemplate(leftOver)) << leftOver;
    }
    const auto again = game.Run("fish coarse");
    EXPECT_TRUE(again["ok"].get<bool>()) << again.dump();
    // Read after the second cast, so errors from that cast count too.
    EXPECT_EQ(game.State()["errors"], 0);
}

TEST_F(GameSession, ALeapingFishIsTiredByTapsOnTheButtonForSecondsOnTheClockAndTheCatchIsPaid) {
    Run("settle");
    const auto before = State();
    const auto fished = FishUntilALeap(*this, "fish coarse");
    ASSERT_TRUE(fished.contains("fastTap"));
    EXPECT_TRUE(Saves().GetBool(FastTapMechanic::FAST_TAP_TUTORIAL_KEY)) << "the first leap brought its tutorial";
    const auto& leap = fished["fastTap"];
    EXPECT_GT(leap["taps"].get<int>(), 10);
    EXPECT_LT(leap["fishEndHp"].get<int>(), leap["fishStartHp"].get<int>());
    EXPECT_GT(leap["secondsWon"].get<float>(), 0);
    EXPECT_LE(leap["secondsWon"].get<float>(), 6) << "one leap wins six seconds at most";
    // A fish that leapt may still get away, so pay is checked only for a landed one.
    if (fished["result"] == "SUCCESS") {
        Tap("ContinueButton");
        const auto after = State();
        EXPECT_GT(after["experience"].get<int>(), before["experience"].get<int>());
        EXPECT_GT(after["gold"].get<int>(), before["gold"].get<int>());
    }
    ExpectTheLevelPlaysOn(*this);
}

TEST_F(GameSession, ALeapingFishLeftUntappedWinsNoTimeAndTheTowGoesOn) {
    Run("settle");
    const auto fished = FishUntilALeap(*this, "fish coarse taps 0");
    ASSERT_TRUE(fished.contains("fastTap"));
    const auto& leap = fished["fastTap"];
    EXPECT_EQ(leap["taps"], 0);
    EXPECT_EQ(leap["fishEndHp"], leap["fishStartHp"]) << "the fish is as strong as it came";
    EXPECT_EQ(leap["secondsWon"].get<float>(), 0);
    ExpectTheLevelPlaysOn(*this);
}

}  // namespace
}  // namespace sw
