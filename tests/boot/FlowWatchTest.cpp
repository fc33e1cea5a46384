/*
 * Plays the whole game through text commands and taps, then looks at which popups are live and at
 * the reported state. Steps of time between an event and its check matter, because popups open and
 * close over frames. The flows covered are network errors during and after start-up, restart after
 * a long pause, and licence purchases that are refused or go through.
 */
#include "../play/GameSession.h"
#include "content/boot/StartupScene.h"
#include "content/screens/FlowScreens.h"
#include "economy/licences/LicensesManager.h"
#include "platform/scene/Engine.h"
#include "screens/licence/UI_License.h"
#include "services/RestClient.h"

namespace sw {
namespace {

TEST_F(GameSession, NetworkErrorsShowOnePopupOnceStartedAndItsRestoredAnswer) {
    Run("step 1");
    RestClient::OnNetworkError.Raise();
    Run("step 0.5");
    EXPECT_FALSE(HasLiveTemplate(content::kNoConnectionPopup.key)) << "the start-up is still running";

    Run("settle");
    // Raised twice with no frame between, so the second error comes before the first popup has had
    // time to appear.
    RestClient::OnNetworkError.Raise();
    RestClient::OnNetworkError.Raise();
    Run("step 0.5");
    const auto state = State();
    const auto& templates = state["templates"];
    EXPECT_EQ(std::count(templates.begin(), templates.end(), content::kNoConnectionPopup.key), 1);
    EXPECT_TRUE(HasLiveTemplate(content::kConnectionRestoredPopup.key)) << "the first health check answered";
    Tap("ConnectionRestoredPopup/Card/Actions/OkButton");
    Tap("NoConnectionPopup/Card/Actions/OkButton");
    EXPECT_FALSE(HasLiveTemplate(content::kNoConnectionPopup.key));
    EXPECT_EQ(State()["errors"], 0);
}

TEST_F(VeteranSession, OnlyALongPauseRestartsTheGameFromItsStart) {
    Run("travel 1 day");
    // The reference does not keep the object alive; it turns false once the restart destroys it.
    const Ref<Object> level(*Engine::Current().Find("ROOT"));
    Run("pause");
    Run("clock 900");
    Run("resume");
    Run("step 0.5");
    EXPECT_TRUE(level) << "exactly fifteen minutes is not longer";
    Run("pause");
    // One second over the limit of 900, which itself must not restart the game.
    Run("clock 901");
    Run("resume");
    Run("step 0.1");
    EXPECT_FALSE(level) << "everything went";
    EXPECT_EQ(Run("settle")["scene"], "menu/main") << "started again, as the same player";
    EXPECT_GE(State()["level"].get<int>(), 20);
    EXPECT_EQ(State()["errors"], 0);
}

TEST_F(GameSession, ARefusedPurchaseOpensNotEnoughMoneyAndAnExpiredLicenceIsBoughtFromThePopup) {
    Run("settle");
    int bought = 0;
    const Task<bool> shown = UI_License::ShowLicense([&bought] { ++bought; }, false, true, true);
    Run("step 0.5");
    ASSERT_TRUE(shown.Result());
    EXPECT_TRUE(Element("LicensePopup/Frame/CloseButton").is_null()) << "a level's popup has no close button";
    Tap("Offers/Premium/BuyPremium");
    Run("step 1");
    EXPECT_TRUE(HasLiveTemplate(content::kNotEnoughMoneyPopup.key)) << "a new player has no pearls";
    EXPECT_FALSE(HasLiveTemplate(content::kLicensePopup.key));
    EXPECT_EQ(bought, 0);
    Tap("NotEnoughMoneyPopup/Card/Actions/CloseButton");

    // The refusal closed the licence popup, so it has to be shown again before another offer can
    // be tapped.
    const Task<bool> again = UI_License::ShowLicense([&bought] { ++bought; }, false, true, true);
    Run("step 0.5");
    Tap("Offers/Standard/TakeStandard");
    Run("step 1");
    EXPECT_EQ(bought, 1);
    EXPECT_FALSE(HasLiveTemplate(content::kLicensePopup.key)) << "closed once bought";
    EXPECT_EQ(State()["errors"], 0);
}

}  // namespace
}  // namespace sw
