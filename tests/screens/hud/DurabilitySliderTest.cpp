/*
 * Checks how a durability share between 0 and 1 lights the segments of a bar, and how the
 * indestructible flag overrides that share. Each test builds a small bar in code, calls the slider
 * once or more and reads the result back from the image colours and the infinity icon.
 */
#include <gtest/gtest.h>

#include "platform/ui/Interface.h"
#include "platform/ui/Kit.h"
#include "screens/hud/UIDurabilitySlider.h"

namespace sw {
namespace {

const Color kOn = Rgb(0x7BC96F), kOff = Rgb(0x06242B);

// A bar of some segments and its infinity sign.
struct Bar {
    Engine engine;
    Interface interface;
    UIDurabilitySlider* slider = nullptr;
    Object* infinity = nullptr;

    explicit Bar(int segments) {
        engine.AddModule(interface);
        Object& screen = ui::Screen("Screen").Build();
        slider = &screen.AddComponent<UIDurabilitySlider>();
        infinity = &engine.CreateObject("Infinity", &screen);
        slider->infinityIcon = *infinity;
        for (int i = 0; i < segments; ++i) {
            Object& segment = engine.CreateObject("Segment", &screen);
            segment.AddComponent<RectTransform>();
            UIDurabilitySliderPercentagePart part;
            part.image = segment.AddComponent<Image>();
            // White is neither the lit nor the dark colour, so a segment the slider fails to paint
            // matches neither.
            part.image->color = kWhite;
            part.onColor = kOn;
            part.offColor = kOff;
            slider->uIDurabilitySliderPercentageParts.push_back(part);
        }
    }
    // The module is taken out while both members still live; they are destroyed only after this
    // body, the interface before the engine.
    ~Bar() { engine.RemoveModule(interface); }
    int Lit() const {
        int lit = 0;
        for (const auto& part : slider->uIDurabilitySliderPercentageParts) lit += part.image->color == kOn;
        return lit;
    }
};

TEST(DurabilitySlider, LightsASegmentPerQuarterBegun) {
    Bar bar(4);
    // The share times four is rounded up: 0.25 gives exactly 1, while 0.26 gives 1.04 and lights
    // 2. Only a share of 0 lights none.
    for (const auto& [share, lit] : {std::pair{0.f, 0}, {0.1f, 1}, {0.25f, 1}, {0.26f, 2}, {0.75f, 3}, {1.f, 4}}) {
        bar.slider->SetSlider(share, false);
        EXPECT_EQ(bar.Lit(), lit) << "share " << share;
        EXPECT_FALSE(bar.infinity->ActiveSelf());
    }
}

TEST(DurabilitySlider, AnIndestructiblePartShowsInfinityOverADarkBar) {
    Bar bar(4);
    // A share of 0.5 would light two segments without the flag, so the dark bar shows that the
    // flag wins.
    bar.slider->SetSlider(0.5f, true);
    EXPECT_TRUE(bar.infinity->ActiveSelf());
    EXPECT_EQ(bar.Lit(), 0);
    for (const auto& part : bar.slider->uIDurabilitySliderPercentageParts) EXPECT_EQ(part.image->color, kOff);

    Bar empty(0);
    empty.slider->SetSlider(0.5f, true);
    EXPECT_TRUE(empty.infinity->ActiveSelf()) << "a bar without segments still shows the sign";
}

}  // namespace
}  // namespace sw
