/*
 * Drives a joystick through simulated presses and reads back the filtered deflection, then walks
 * the camera manager through its views. The fixture builds a 400-wide area with a 200-wide ring,
 * and Press turns an offset in ring radii into a screen point before asking the joystick for its
 * direction. The joystick tests share that one object, so settings and held state carry over from
 * one press to the next within a test. The camera test needs no interface and builds its own
 * engine.
 */
#include <gtest/gtest.h>

#include "platform/ui/Interface.h"
#include "platform/ui/Kit.h"
#include "world/CameraManager.h"
#include "world/Joystick.h"
#include "world/boats/BoatController.h"

namespace sw {
namespace {

// A joystick with its ring in the middle of the screen.
struct JoystickFixture : testing::Test {
    Engine engine;
    Interface interface;
    Joystick* joystick = nullptr;

    JoystickFixture() {
        engine.AddModule(interface);
        Object& screen = ui::Screen("Screen")
                             .Add(ui::Panel("Area", {kClear}).Size(400, 400).Add(ui::Panel("Ring", {}).Size(200, 200)))
                             .Build();
        Object& area = *screen.FindChild("Area");
        joystick = &area.AddComponent<Joystick>();
        joystick->background = area.FindChild("Ring")->GetComponent<RectTransform>();
        engine.Frame(1.0 / 60);
    }
    // The engine is declared first and outlives the interface, so the module has to be taken out
    // before the interface member is destroyed.
    ~JoystickFixture() override { engine.RemoveModule(interface); }

    // Presses at an offset from the ring's centre, in rings radii, and reads the deflection.
    Vec2 Press(Vec2 offset) {
        const Rect ring = joystick->background->GetScreenRect();
        // Offsets count up as positive while screen y grows downwards, hence the negated y. With a
        // ring 200 wide on screen, an offset of {0.5, 0.25} lands 50 right of the centre and 25
        // above it.
        PointerEvent event{0, ring.Center() + Vec2{offset.x, -offset.y} * (ring.width / 2)};
        joystick->OnPointerDown(event);
        return joystick->Direction();
    }
};

TEST_F(JoystickFixture, FiltersTheDeflectionByDeadZoneLengthAndAxis) {
    struct Case {
        AxisOptions axes;
        float deadZone;
        bool snapX;
        Vec2 offset, expected;
    };
    const Case cases[] = {
        {AxisOptions::Both, 0, false, {0.5f, 0.25f}, {0.5f, 0.25f}},
        {AxisOptions::Both, 0, false, {2, 0}, {1, 0}},  // beyond the ring: length 1
        {AxisOptions::Both, 0.3f, false, {0.2f, 0.1f}, {0, 0}},
        {AxisOptions::Horizontal, 0, false, {0.4f, 0.8f}, {0.4f, 0}},
        {AxisOptions::Both, 0, true, {0.2f, 0.9f}, {0, 0.9f}},  // about 12.5 degrees from up
        {AxisOptions::Both, 0, true, {0.7f, 0.7f}, {1, 0.7f}},
    };
    for (const Case& each : cases) {
        joystick->SetAxisOptions(each.axes);
        // The sign of the dead zone must not matter: handed over as -0.3, it still swallows {0.2,
        // 0.1}, whose length is about 0.22.
        joystick->SetDeadZone(-each.deadZone);
        // Snapping touches x alone: 12.5 degrees from up drops x to 0, 45 degrees lifts it from
        // 0.7 to 1, and y keeps its value in both cases.
        joystick->SetSnapX(each.snapX);
        const Vec2 got = Press(each.offset);
        EXPECT_NEAR(got.x, each.expected.x, 1e-3f) << each.offset.x << ", " << each.offset.y;
        EXPECT_NEAR(got.y, each.expected.y, 1e-3f) << each.offset.x << ", " << each.offset.y;
    }
}

TEST_F(JoystickFixture, APressAtTheCentreReadsNothingButStillRaisesThePress) {
    auto& turned = engine.CreateObject("Viewer").AddComponent<ActiveObject>();
    joystick->ActiveObject = turned;
    int presses = 0, releases = 0;
    const auto down = joystick->BoatStickDown.Subscribe([&] { ++presses; });
    const auto up = joystick->BoatStickUp.Subscribe([&] {
        ++releases;
        EXPECT_EQ(joystick->Direction(), Vec2{0}) << "cleared before the release is heard";
    });
    EXPECT_LT(glm::length(Press({0, 0})), 1e-4f);
    // Pressed again without a release in between, so the counts end at two presses and one
    // release.
    Press({0.5f, 0});
    EXPECT_TRUE(turned.isJoystickActive) << "told while held";
    PointerEvent event;
    joystick->OnPointerUp(event);
    EXPECT_FALSE(turned.isJoystickActive);
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(releases, 1);
}

TEST(CameraManager, LeavingTheCatchViewReturnsToTheViewItCameFrom) {
    Engine engine;
    auto& views = engine.CreateObject("Views").AddComponent<CameraManager>();
    views.ChangeCurrentState("Fish");
    views.UIOnOffButton();
    // The button toggles: from Fish it opens Win and remembers Fish.
    EXPECT_EQ(views.GetCurrentState(), CameraManager::CameraState::Win);
    views.ChangeCurrentState("Walk");
    views.UIOnOffButton();  // Walk opens the catch view and keeps the boat's view as the one before
    views.UIOnOffButton();
    EXPECT_EQ(views.GetCurrentState(), CameraManager::CameraState::Fish);
    // Overwrites the remembered view, Fish until now, so the button pressed in Win leads to Walk.
    views.ChangePrievToWalk();
    views.ChangeCurrentState("Win");
    views.UIOnOffButton();
    EXPECT_EQ(views.GetCurrentState(), CameraManager::CameraState::Walk);
    // The seat view takes the boat joystick away from driving.
    auto& boat = engine.CreateObject("Boat").AddComponent<BoatController>();
    views.boatController = boat;
    boat.SetIsReadingInputs(true);
    // Swim leaves the boat's input reading alone; the switch to Fish is what turns it off.
    views.ChangeCurrentState("Swim");
    EXPECT_TRUE(boat.GetIsReadingInputs());
    views.ChangeCurrentState("Fish");
    EXPECT_FALSE(boat.GetIsReadingInputs());
    views.ChangeCurrentState("Sail");
    EXPECT_EQ(views.GetCurrentState(), CameraManager::CameraState::Fish) << "an unknown view changes nothing";
}

}  // namespace
}  // namespace sw
