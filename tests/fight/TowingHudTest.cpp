#include <gtest/gtest.h>

#include "TowingFixture.h"
#include "content/fight/FightContent.h"
#include "fight/TowingHud.h"
#include "fight/TowingHudWidgets.h"
#include "fishing/FishingNotification.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/strings/StringTables.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Interface.h"
#include "platform/ui/Kit.h"

namespace sw {
namespace {

// A tow held still (no swings, the clock stopped unless a test runs it) with a bare HUD root under it, for the
// widgets one by one; and the game's own HUD template, for how its pieces are drawn.
struct TowingHud : TowingContentTest {
    Object* hud = nullptr;

    void SetUp() override {
        TowingContentTest::SetUp();
        content::RegisterFightContent();
        hub->fishTowingData.maxFishDistance = 100;
    }
    // The tow and the HUD's root; widgets added under the root find both.
    void StartTow() {
        tow = &Tow();
        Frames(1, 0.02);
        tow->SetStopped(true);
        hud = &ui::Screen("Hud").With<UI_TowingCanvas>().Build(&tow->GetObject());
    }
    template <class Widget>
    Widget& Add(const std::string& name) {
        Object& object = ui::Panel(name, {}).Size(100, 40).Build(hud);
        return object.AddComponent<Widget>();
    }
    // Down to nothing first, so that the share comes out exact.
    void SetShareOfTimeLeft(float share) {
        tow->AddTime(-tow->GetTimeLeft());
        tow->AddTime(share * tow->GetPlayerMaxTime());
    }
    Object& Find(std::string_view name) {
        Object* found = tow->GetObject().FindDescendant(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
};

TEST_F(TowingHud, APenaltyJoltsOnlyTheEdgeOnTheFishsSideAndDropsItsSecondsUnderTheRightEdgeFromTheMiddle) {
    hub->fish = DataRef<FishSO>(library.Get<FishSO>("fish/asp"));  // epic: 2.5 s a penalty
    StartTow();
    using Side = TowingTimePenaltyPunchSideReactor::Side;
    struct Case {
        Side side;
        float position;
        bool jolts;
    };
    for (const Case each : {Case{Side::LEFT, 0.3f, true}, Case{Side::LEFT, 0.5f, false}, Case{Side::LEFT, 0.7f, false},
                            Case{Side::RIGHT, 0.5f, false}, Case{Side::RIGHT, 0.7f, true}}) {
        auto& edge = Add<TowingTimePenaltyPunchSideReactor>("Edge");
        edge.punchSide = each.side;
        TowingMechanic::OnOutsideOfAcceptableRangePenalty.Raise(each.position);
        Frames(3);
        EXPECT_EQ(edge.GetObject().GetLocalScale() != Vec3{1}, each.jolts)
            << static_cast<int>(each.side) << " at " << each.position;
        engine.Destroy(edge.GetObject());
    }

    Object& left = ui::Group("LeftEdge").Build(hud);
    Object& right = ui::Group("RightEdge").Build(hud);
    auto& pop = Add<FishPositionRangesHourglassPop>("Pop");
    pop.leftRangeRect = left;
    pop.rightRangeRect = right;
    pop.timePenaltyPop = content::kTimePenaltyPop;
    tow->ChangeSideFishPosition(0.5f);
    TowingMechanic::OnOutsideOfAcceptableRangePenalty.Raise(0.5f);
    Frames(2);
    EXPECT_EQ(left.GetChildren().size(), 0u);
    ASSERT_EQ(right.GetChildren().size(), 1u);
    EXPECT_EQ(right.GetChildren().front()->GetComponentInChildren<Text>()->GetText(), "-2.5s");
    Frames(120);
    EXPECT_EQ(right.GetChildren().size(), 0u) << "the label goes once it has faded";
}

// Bands as the game's: green down to half the time, amber to a quarter, red below; their bounds touch.
TEST_F(TowingHud, TheTimeBarTakesTheFirstOtherBandThatHoldsTheShareAndKeepsItsOwnOutsideEveryBand) {
    StartTow();
    auto& bar = Add<TowingTimeLeftSliderColors>("Bar");
    bar.topSliderImage = bar.GetComponent<Image>();
    bar.botSliderImage = ui::Panel("Bottom", {}).Build(hud).GetComponent<Image>();
    bar.timeSliderColors = {{Rgb(0x00FF00), {0.5f, 1}}, {Rgb(0xFFAA00), {0.25f, 0.5f}}, {Rgb(0xFF0000), {0, 0.25f}}};
    bar.ResetSliderColor();
    EXPECT_EQ(bar.GetCurrentBand(), 0);
    struct Step {
        float share;
        int band;
    };
    // At a shared bound the band that is not current wins; above or below every band the current one stays. Each
    // change is taken at the next physics step, then cross-fades while the share sits inside the band alone.
    constexpr float kInside[] = {0.75f, 0.375f, 0.125f};
    for (const Step step : {Step{0.5f, 1}, Step{0.4f, 1}, Step{0.25f, 2}, Step{0.1f, 2}, Step{-0.1f, 2}, Step{1.4f, 2},
                            Step{0.75f, 0}, Step{0.5f, 1}, Step{0.3f, 1}}) {
        SetShareOfTimeLeft(step.share);
        Frames(1, 0.02);
        EXPECT_EQ(bar.GetCurrentBand(), step.band) << step.share;
        SetShareOfTimeLeft(kInside[step.band]);
        Frames(20, 0.02);
    }
    EXPECT_EQ(bar.topSliderImage->color, bar.timeSliderColors[1].color) << "faded through to the new band";
}

TEST_F(TowingHud, AHighlightIgnoresASecondShowAndAHideStopsTheShowAndFadesBackToTheColourBeforeIt) {
    StartTow();
    auto& glow = Add<AlphaShowHideImage>("Glow");
    Image& image = *glow.GetComponent<Image>();
    image.color = Rgb(0xE0645A).WithAlpha(0.2f);
    glow.ShowImage();
    Frames(6);
    ASSERT_TRUE(glow.IsShowing());
    glow.ShowImage();  // mid-fade: were it taken, the colour to return to would be this half-shown one
    Frames(30);
    EXPECT_FALSE(glow.IsShowing());
    EXPECT_FLOAT_EQ(image.color.a, 1);
    glow.HideImage();
    Frames(40);
    EXPECT_NEAR(image.color.a, 0.2f, 1e-4f);

    glow.ShowImage();
    Frames(4);
    glow.HideImage();
    EXPECT_FALSE(glow.IsShowing());
    EXPECT_TRUE(glow.IsHiding());
    Frames(40);
    EXPECT_NEAR(image.color.a, 0.2f, 1e-4f) << "the stopped show leaves nothing behind";
    glow.ShowImage();
    EXPECT_TRUE(glow.IsShowing());
}

// The game's HUD from its first frame: the green band as wide as this fish's band, and the time bar's fill inside
// the background that stands for this player's time.
TEST_F(TowingHud, TheGameHudDrawsTheBandForThisFishAndKeepsTheTimeInsideItsBackgroundFromTheFirstFrame) {
    tow = &Tow();
    tow->towingMechanicUI = content::kTowingHud;
    for (int frame = 0; frame < 10 && !tow->GetObject().FindChild("UI_Towing"); ++frame) Frames(1, 0.02);
    ASSERT_NE(tow->GetObject().FindChild("UI_Towing"), nullptr);
    interface.RebuildLayout();
    const Vec2 range = tow->GetAcceptableFishRange();
    const Rect track = Find("Track").GetComponent<RectTransform>()->GetCanvasRect();
    EXPECT_NEAR(Find("Band").GetComponent<RectTransform>()->GetCanvasRect().Size().x,
                track.Size().x * (0.5f - range.x) * 2, 0.5f);

    const auto fillEnd = [this](std::string_view name) {
        const Image& fill = *Find(name).GetComponent<Image>();
        const Rect drawn = fill.GetObject().GetComponent<RectTransform>()->GetCanvasRect();
        return drawn.Min().x + drawn.Size().x * fill.fillAmount;
    };
    const Rect background = Find("TimeBackground").GetComponent<RectTransform>()->GetCanvasRect();
    for (int step = 0; step < 3; ++step) {
        EXPECT_LE(fillEnd("TimeFill"), background.Max().x + 0.5f) << step;
        EXPECT_LE(fillEnd("TimeFillBottom"), background.Max().x + 0.5f) << step;
        EXPECT_GT(fillEnd("TimeFill"), background.Max().x - 20) << "a full bar at the start";
        Frames(1, 0.02);
        interface.RebuildLayout();
    }
}

// The first tow lost to penalties says so and explains the tow once; later ones only say so.
TEST_F(TowingHud, ATowLostToPenaltiesShowsTheFailNoticeAndTheTutorialOnlyTheFirstTime) {
    std::vector<std::string> notices;
    AssetCatalog::RegisterTemplate(FishingNotificationUI::kTemplate, [&notices](Object* parent) -> Object& {
        Object& banner = ui::Screen("Notice").Add(ui::Literal("Text", "", {})).Build(parent);
        auto& notice = banner.AddComponent<FishingNotificationUI>();
        notice.notificationText = banner.FindDescendant("Text")->GetComponent<Text>();
        notice.fishingNotificationStateData[FishingNotificationState::TOWING_FAIL].notificationString =
            "Fishing/NOTICE_TOWING_FAIL";
        notices.push_back("made");
        return banner;
    });
    tuning->weightRangeTowingFishSpeed[3] = 0.02f;  // a wild swing that nobody answers
    const auto loseATow = [this] {
        TowingMechanic& lost = Tow();
        lost.towingTutorial = content::kTowingTutorial;
        for (int i = 0; i < 3000 && !lost.GetStopped(); ++i) Frames(1, 0.02);
        EXPECT_TRUE(lost.AnyPenaltyGiven());
        Frames(2);
        engine.Destroy(lost.GetObject());
        Frames(1);
    };
    loseATow();
    EXPECT_EQ(ends, std::vector<bool>{false});
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(engine.Find("Notice")->FindDescendant("Text")->GetComponent<Text>()->GetText(), "")
        << "the banner says the fish got away";
    Object* tutorial = engine.Find("UI_TowingTutorial");
    ASSERT_NE(tutorial, nullptr) << "at the scene's root, not under the tow that goes";
    const Ref<Object> shown = *tutorial;
    tutorial->FindDescendant("OkButton")->GetComponent<Button>()->Press();
    Frames(1);
    EXPECT_FALSE(shown) << "the player has read it";

    hub->fishingStateData.SetFishingState(FishingState::Towing);
    loseATow();
    EXPECT_EQ(notices.size(), 2u);
    EXPECT_EQ(engine.Find("UI_TowingTutorial"), nullptr);
}

}  // namespace
}  // namespace sw
