/*
 * Runs two widgets in a bare engine: a highlight that pulses an image's alpha, and an unlocker
 * that opens a button at a player level. Each test registers an interface module with its own
 * engine, builds a small screen, drives it by frames or level events, and unregisters the module
 * while both objects still exist.
 */
#include <gtest/gtest.h>

#include "economy/levels/ProgressionEvents.h"
#include "platform/ui/Interface.h"
#include "platform/ui/Kit.h"
#include "ui/framework/Widgets.h"

namespace sw {
namespace {

TEST(Highlight, PulsesBetweenOpaqueAndFaintAndStopsOpaque) {
    Engine engine;
    Interface interface;
    engine.AddModule(interface);
    Object& screen = ui::Screen("Screen").Build();
    Object& badge = engine.CreateObject("Badge", &screen);
    badge.AddComponent<RectTransform>();
    auto& image = badge.AddComponent<Image>();
    auto& activator = badge.AddComponent<UiElementNotificationActivator>();
    activator.primaryHighlightableImage = image;
    activator.StartImageHighlightNotification();
    // Each starts at the opposite extreme, so the first sampled frame can replace it.
    float lowest = 1, highest = 0;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        engine.Frame(1.0 / 60);
        lowest = std::min(lowest, image.color.a);
        highest = std::max(highest, image.color.a);
    }
    // 48 / 255 is about 0.188. The comparison is nearly exact, so over the 1200 frames the pulse
    // has to reach both ends and not merely come near them.
    EXPECT_FLOAT_EQ(lowest, 48.f / 255);
    EXPECT_FLOAT_EQ(highest, 1);
    activator.StopImageHighlightNotification();
    engine.Frame(0.2);
    // Compares the whole colour, so stopping must leave the tint white as well as the alpha full.
    EXPECT_EQ(image.color, kWhite);
    engine.RemoveModule(interface);
}

TEST(ButtonUnlocker, UnlocksAtItsLevelAndNeverLocksAgain) {
    Engine engine;
    Interface interface;
    engine.AddModule(interface);
    Ref<Object> label;
    Object& screen = ui::Screen("Screen")
                         .Add(ui::Button("Spin", "SPIN", {}).Add(ui::Group("Lock").Tag("LevelUnlockLabel").Bind(label)))
                         .Build();
    Object& button = *screen.FindChild("Spin");
    auto& unlocker = engine.Instantiate([&]() -> UI_ButtonUnlocker& {
        auto& made = button.AddComponent<UI_ButtonUnlocker>();
        // Set inside the Instantiate callback so that the level is known before the component's
        // creation hook runs.
        made.requiredPlayerLevel = 2;
        return made;
    });
    // Level 1 is below the required 2, so this locks the button and shows the label.
    unlocker.UpdateButtonState(1);
    EXPECT_FALSE(button.GetComponent<Button>()->IsInteractable());
    EXPECT_TRUE(label->ActiveSelf());
    // From here the level comes through the raised event and not through a direct call, which
    // tests that the unlocker is listening.
    MockLevelGainedEventRaiser::SetLevel(2);
    EXPECT_TRUE(button.GetComponent<Button>()->IsInteractable());
    EXPECT_FALSE(label->ActiveSelf());
    // The same level locked the button above, so staying interactable shows that the event no
    // longer reaches it.
    MockLevelGainedEventRaiser::SetLevel(1);
    EXPECT_TRUE(button.GetComponent<Button>()->IsInteractable()) << "it listens no more once unlocked";
    engine.RemoveModule(interface);
}

}  // namespace
}  // namespace sw
