/*
 * Checks the small shop widgets one by one: strength lamps, quantity labels and the timer until
 * the next claim. Each test builds a widget on an empty screen, connects its references by hand,
 * calls its setter and reads back colours, texts or active flags. Several tests use one widget for
 * a run of cases, so a case starts from the state the one before it left, which also shows that
 * the setter clears old state.
 */
#include <gtest/gtest.h>

#include "platform/tween/Tweens.h"
#include "platform/ui/Interface.h"
#include "platform/ui/Kit.h"
#include "screens/shop/ShopWidgets.h"

namespace sw {
namespace {

// The tweens are built on the engine, so they are declared after it and are destroyed before it.
// The destructor takes the interface out of the engine while both still exist.
struct ShopWidgetsFixture : testing::Test {
    Engine engine;
    Interface interface;
    Tweens tweens{engine};
    Object& screen = (engine.AddModule(interface), ui::Screen("Screen").Build());
    ~ShopWidgetsFixture() override { engine.RemoveModule(interface); }

    // Lamps start switched off, so a lit one was lit by the panel under test. The two colours are
    // as far apart as they can be, and Lit asks for exactly the on colour, so a lamp caught
    // halfway would count as unlit.
    Ref<OnOffChangeColorImageBehaviour> Lamp(Object& parent) {
        Object& made = ui::Icon("Lamp", "", {40, 40}).Build(&parent);
        auto& lamp = made.AddComponent<OnOffChangeColorImageBehaviour>();
        lamp.graphic = made.GetComponent<Image>();
        lamp.onColor = kWhite;
        lamp.offColor = kBlack;
        lamp.TurnOff(true);
        return lamp;
    }
    static bool Lit(const Ref<OnOffChangeColorImageBehaviour>& lamp) { return lamp->graphic->color == kWhite; }
};

using ShopWidgets = ShopWidgetsFixture;

TEST_F(ShopWidgets, PowerLightsOneLampPerStepAndNoneHidesThePanel) {
    Object& holder = ui::Group("Holder").Build(&screen);
    Object& panelObject = ui::Group("Power").Build(&holder);
    auto& panel = panelObject.AddComponent<UI_ItemStrengthPanel>();
    panel.lowStrength = Lamp(panelObject);
    panel.averageStrength = Lamp(panelObject);
    panel.highStrength = Lamp(panelObject);
    struct Case {
        ItemPower power;
        bool low, average, high;
    };
    // The lamps work like a level meter: Average lights the low and the average lamp, not the
    // average one alone.
    for (const Case& c : {Case{ItemPower::Low, true, false, false}, Case{ItemPower::Average, true, true, false},
                          Case{ItemPower::High, true, true, true}}) {
        panel.Initialize(c.power);
        EXPECT_EQ(Lit(panel.lowStrength), c.low);
        EXPECT_EQ(Lit(panel.averageStrength), c.average) << static_cast<int>(c.power);
        EXPECT_EQ(Lit(panel.highStrength), c.high) << static_cast<int>(c.power);
    }
    // None hides the panel's parent, holder, and returns without touching the lamps, so the High
    // state from the last case is still there.
    panel.Initialize(ItemPower::None);
    EXPECT_FALSE(holder.ActiveSelf());
    EXPECT_TRUE(Lit(panel.highStrength)) << "the lamps stay as they were";
}

TEST_F(ShopWidgets, StepsLightTheFirstNAndClampAtBothEnds) {
    auto& panel = screen.AddComponent<UI_ItemStrengthVariableStepsPanel>();
    for (int k = 0; k < 5; ++k) panel.strengthIcons.push_back(Lamp(screen));
    // The order of the cases matters: 9 is cut to the five lamps there are, and the 0 after it
    // shows that lit lamps are switched off again. The -2 counts as 0.
    for (const auto& [n, lit] : std::vector<std::pair<int, int>>{{3, 3}, {9, 5}, {0, 0}, {-2, 0}}) {
        panel.Initialize(n);
        int count = 0;
        for (const auto& icon : panel.strengthIcons) count += Lit(icon);
        EXPECT_EQ(count, lit) << n;
        EXPECT_EQ(Lit(panel.strengthIcons[0]), lit > 0);
    }
}

TEST_F(ShopWidgets, QuantityShowsTheCountOrTheInfinitySign) {
    Object& view =
        ui::Group("Quantity").Add(ui::Literal("Count", "", {}), ui::Icon("Infinity", "", {40, 40})).Build(&screen);
    auto& quantity = view.AddComponent<EquipmentQuantityView>();
    quantity.quantityText = view.FindChild("Count")->GetComponent<Text>();
    quantity.infinityImage = view.FindChild("Infinity")->GetComponent<Image>();
    // Zero is a real count and is written as 0. Only the flag brings up the infinity sign, which
    // then replaces the number, so the 25 passed below is not seen.
    quantity.SetQuantityView(0, false);
    EXPECT_EQ(quantity.quantityText->GetText(), "0");
    EXPECT_FALSE(quantity.infinityImage->GetObject().ActiveSelf());
    quantity.SetQuantityView(25, true);
    EXPECT_TRUE(quantity.infinityImage->GetObject().ActiveSelf());
    EXPECT_FALSE(quantity.quantityText->GetObject().ActiveSelf());
}

TEST_F(ShopWidgets, ClaimTimeReadsInItsLargestUnits) {
    using namespace std::chrono;
    using Days = duration<std::int64_t, std::ratio<86400>>;
    struct Case {
        TimeSpan time;
        const char* text;
    };
    // The largest unit that is not zero decides the form, and the smaller ones follow down to
    // minutes even at 0, so one hour reads 1h 0m. Seconds appear only below a minute; above it
    // they are cut, so 4 minutes 59 seconds read 4m.
    for (const Case& c :
         {Case{Days(1) + hours(2) + minutes(3), "<b>1</b>d <b>2</b>h <b>3</b>m"},
          Case{Days(3), "<b>3</b>d <b>0</b>h <b>0</b>m"}, Case{hours(1), "<b>1</b>h <b>0</b>m"},
          Case{hours(2) + minutes(5) + seconds(30), "<b>2</b>h <b>5</b>m"}, Case{minutes(4) + seconds(59), "<b>4</b>m"},
          Case{seconds(59), "<b>59</b>s"}, Case{TimeSpan{0}, "<b>0</b>s"}})
        EXPECT_EQ(UI_ClaimAgainTimer::ClaimTimeText(c.time), c.text);
}

TEST_F(ShopWidgets, ClaimTimerShowsWhileActiveAndKeepsItsTextWhenHidden) {
    auto& timer = engine.Instantiate([&]() -> UI_ClaimAgainTimer& {
        Object& made = ui::Literal("Timer", "", {}).With<CanvasGroup>().Build(&screen);
        auto& fade = made.AddComponent<UI_CanvasGroupShowHide>();
        auto& component = made.AddComponent<UI_ClaimAgainTimer>();
        component.claimAgainTimer = made.GetComponent<Text>();
        component.canvasGroupShowHide = fade;
        return component;
    });
    timer.SetClaimTimer(true, std::chrono::seconds(42));
    EXPECT_TRUE(timer.canvasGroupShowHide->IsShown);
    EXPECT_EQ(timer.claimAgainTimer->GetText(), "<b>42</b>s");
    // Hiding leaves the text alone: the zero passed here would otherwise replace the 42 seconds
    // with 0s while the timer goes away.
    timer.SetClaimTimer(false, TimeSpan{0});
    EXPECT_FALSE(timer.canvasGroupShowHide->IsShown);
    EXPECT_EQ(timer.claimAgainTimer->GetText(), "<b>42</b>s");
}

}  // namespace
}  // namespace sw
