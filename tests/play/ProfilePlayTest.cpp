/*
 * Opens the profile from the main menu and checks renaming, picking an avatar and claiming free
 * VIP points. The tests act through taps and typed text, then compare several views of the
 * outcome: the listed elements, the objects in the scene and the player's cloud records, read
 * through Await. The fixture opens the profile on construction, but a restart leads back to the
 * menu, so Open has to be called again after it. The new name and the claimed points are also
 * checked across a restart, as they must last.
 */
#include "GameSession.h"
#include "backend/Backend.h"
#include "common/Paths.h"
#include "core/data/PlayerSO.h"
#include "core/persistence/PlayerCloudRecords.h"
#include "platform/cloud/CloudServices.h"
#include "platform/data/DataLibrary.h"
#include "platform/scene/Engine.h"
#include "platform/storage/LocalSave.h"
#include "platform/ui/Graphic.h"
#include "screens/profile/UI_Avatars.h"
#include "support/GraphicsDriver.h"

namespace sw {
namespace {

// A veteran player on the profile's pages, opened from the player panel of the main menu.
struct OnTheProfile : VeteranSession {
    OnTheProfile() { Open(); }

    void Open() {
        Run("settle");
        Tap("PlayerPanel/Player");
        Run("step 1");
    }
    // Matches keep the order of the listing, which matters to a test that picks an element by
    // index.
    std::vector<nlohmann::ordered_json> All(const std::string& pathEnd) {
        std::vector<nlohmann::ordered_json> found;
        const auto answer = Run("ui");
        for (const auto& element : answer["elements"]) {
            if (element["path"].get<std::string>().ends_with(pathEnd)) found.push_back(element);
        }
        return found;
    }
    void TapAt(const nlohmann::ordered_json& element) {
        const float x = element["rect"][0].get<float>() + element["rect"][2].get<float>() / 2;
        const float y = element["rect"][1].get<float>() + element["rect"][3].get<float>() / 2;
        Run(fmt::format("tap {} {}", x, y));
    }
    void ShowTab(const std::string& label) {
        // FAIL returns from this helper alone; the test is marked as failed but carries on with
        // the tab that was open.
        if (!OpenTab(label)) FAIL() << "no tab " << label;
    }
    // The name on the menu's player panel, which shows only the currencies while a bar is open.
    static std::string PanelName() {
        // Walks the scene's objects instead of the listing, so the name can be read while the
        // panel does not show it. A missing link in the chain gives "(none)".
        const Object* panel = Engine::Current().Find("PlayerPanel");
        const Object* player = panel ? panel->FindChild("Player") : nullptr;
        const Object* name = player ? player->FindChild("Name") : nullptr;
        return name ? name->GetComponent<Text>()->GetText() : "(none)";
    }
    std::string TextOf(const std::string& pathEnd) {
        const auto element = Element(pathEnd);
        return element.is_null() ? std::string("(hidden)") : element["text"].get<std::string>();
    }
    // The game has to run for the task to move on, so it is stepped until the task is done, at
    // most 100 times by 0.05, which is 5 in all.
    template <class T>
    T Await(Task<T> task) {
        for (int i = 0; i < 100 && !task.Done(); ++i) Run("step 0.05");
        return task.Result();
    }
    PlayerSO& Player() { return Data().Get<PlayerSO>("player"); }
    // The popup may still be open on return: it closes on an accepted name and stays, with its
    // error, on a refused one.
    void Rename(const std::string& name) {
        Tap("RenameRow/Rename");
        Run("step 0.3");
        Run("type " + name);
        Tap("Actions/Confirm");
        Run("step 1");
    }
};

TEST_F(OnTheProfile, ARenameTheServerRefusesChangesNothingAndMarkupShowsAsTyped) {
    const std::string before = TextOf("Identity/Name");
    // If the name were missing here, the later comparisons with it could hold between two missing
    // names.
    ASSERT_NE(before, "(hidden)");
    EXPECT_TRUE(Element("RenamePopup/Card").is_null()) << "the popup starts closed";
    // A top-level player without ranking points: no level after the last, a full bar, no season place.
    EXPECT_EQ(TextOf("Levels/Current/Number"), "20");
    EXPECT_EQ(TextOf("Levels/Previous"), "19");
    EXPECT_EQ(TextOf("Levels/Next"), "(hidden)");
    EXPECT_EQ(TextOf("LevelAtEnd/Number"), "21");
    EXPECT_EQ(TextOf("SeasonPlace/Value"), "-");

    for (const std::string refused : {"ab", "<b>Bold</b>"}) {
        Rename(refused);
        EXPECT_NE(TextOf("RenamePopup/Card/Error").find("cannot be taken"), std::string::npos) << refused;
        // As many characters as were typed are compared, 2 for "ab", so whatever the field shows
        // after them does not matter. Read as markup, the second name would lose its tags and
        // fail.
        EXPECT_EQ(TextOf("NameField/Typed").substr(0, refused.size()), refused) << "typed text is never markup";
        EXPECT_EQ(TextOf("Identity/Name"), before);
        EXPECT_EQ(PanelName(), before);
        // The back key closes the popup alone; the profile stays open behind it.
        Run("back");
        Run("step 0.3");
        EXPECT_TRUE(Element("RenamePopup/Card").is_null());
        EXPECT_FALSE(Element("Identity/Name").is_null());
    }

    Rename("Quiet Lake Angler");
    EXPECT_TRUE(Element("RenamePopup/Card").is_null()) << "an accepted name closes the popup";
    EXPECT_EQ(TextOf("Identity/Name"), "Quiet Lake Angler");
    EXPECT_EQ(PanelName(), "Quiet Lake Angler");
    Restart();
    Open();
    EXPECT_EQ(TextOf("Identity/Name"), "Quiet Lake Angler");
    EXPECT_EQ(State()["errors"], 0);
}

TEST_F(OnTheProfile, APickedAvatarIsToldToTheServerKeptAndMarked) {
    ShowTab("Avatars");
    // Catalogue order alternates between the rows: the second row holds avatars 1, 3, 5, 7 and 9.
    auto second = All("Row2/AvatarPick");
    // Guards the two indexes used below. Position i in this row is avatar 2i + 1, so second[4] is
    // avatar 9.
    ASSERT_EQ(second.size(), 5u);
    EXPECT_EQ(TextOf("Row2/AvatarPick/LevelLabel/Level"), "<b>2</b> lvl");
    EXPECT_FALSE(Element("AvatarPick/VipLock/Text").is_null()) << "the VIP avatar is locked for a player without VIP";
    TapAt(second[0]);  // locked until level 2 is reached in play
    TapAt(second[4]);
    Tap("ConfirmRow/Confirm");
    Run("step 1");
    // Asks the player's record rather than the screen, so a pick that was merely drawn would fail.
    EXPECT_EQ(Await(Player().GetPlayerRecords()->RequestAvatarsData()).pickedId, 9);
    // The mark moves to the avatar worn.
    std::vector<int> marked;
    // Collects the id of every marked button, so the comparison fails both when an old mark
    // lingers and when none is set.
    for (const UI_AvatarPickButton* button : Engine::Current().FindObjectsOfType<UI_AvatarPickButton>()) {
        if (button->pickedImage->IsEnabled()) marked.push_back(button->GetAvatarData().id);
    }
    EXPECT_EQ(marked, std::vector<int>{9});
    // Every picture of the player's avatar follows: the player panel's at once, the profile's when it shows again.
    const auto shown = [] {
        std::vector<std::string> keys;
        for (const UI_AvatarSprite* sprite : Engine::Current().FindObjectsOfType<UI_AvatarSprite>())
            keys.push_back(sprite->GetComponent<Image>()->sprite.key);
        return keys;
    };
    EXPECT_EQ(shown(), std::vector<std::string>{"avatars/9"});
    ShowTab("Profile");
    EXPECT_EQ(shown(), (std::vector<std::string>{"avatars/9", "avatars/9"}));
    EXPECT_EQ(State()["errors"], 0);
}

TEST_F(OnTheProfile, FreeVipPointsAreClaimedOnceATimeByPlayersWithAndWithoutVip) {
    ShowTab("VIP");
    EXPECT_EQ(TextOf("Status/Activity"), "You are not a VIP");
    EXPECT_EQ(TextOf("Points/Value"), "0");
    EXPECT_EQ(TextOf("Reward/Value"), "10");
    EXPECT_EQ(TextOf("VipLevels/Previous"), "(hidden)") << "no level below 0";
    Tap("ClaimArea/Claim");
    Run("step 1");
    EXPECT_EQ(TextOf("Points/Value"), "10");
    EXPECT_EQ(Await(PlayerCloudRecords::Of(Player()).playerVipCloudSaveData.RequestPoints()), 10);
    EXPECT_FALSE(Element("NextClaim/Timer/Time").is_null()) << "the next claim counts down";
    EXPECT_EQ(TextOf("VipLevels/Current/Number"), "1");
    EXPECT_EQ(TextOf("VipLevels/Previous"), "0");
    Tap("ClaimArea/Claim");
    Run("step 1");
    EXPECT_EQ(TextOf("Points/Value"), "10") << "nothing more until the timer runs out";

    // The operator makes the player a VIP; the game reads the status at its next start.
    const std::string playerId = Cloud().GetPlayerId();
    KeepGraphicsDriverLoaded();
    // The player's id was read above while the game still ran. Resetting the driver ends that run,
    // so the grant is made in the backend directory with no game working on it, and the restart
    // then finds it there.
    driver.reset();
    operators::GrantVip({.dataDirectory = data.Path() / "backend", .catalogueDirectory = AssetsDirectory() / "backend"},
                        playerId, 400);
    Restart();
    // Moves the clock past the wait left by the first claim, yet not past the end of the VIP
    // status; both an active status and a new claim are checked below.
    Run("clock 90000");
    Open();
    ShowTab("VIP");
    EXPECT_EQ(TextOf("Status/Activity"), "You are a VIP");
    EXPECT_EQ(TextOf("Reward/Value"), "15");
    Tap("ClaimArea/Claim");
    Run("step 1");
    // The 10 points from before the restart plus the VIP reward of 15.
    EXPECT_EQ(TextOf("Points/Value"), "25");
    ShowTab("Avatars");
    EXPECT_TRUE(Element("AvatarPick/VipLock/Text").is_null()) << "the VIP avatar is the player's now";
    EXPECT_EQ(State()["errors"], 0);
}

}  // namespace
}  // namespace sw
