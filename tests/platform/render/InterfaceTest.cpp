/*
 * Tests the interface batch and the sprite library by drawing rectangles, images and text over a
 * black picture and reading single pixels back. Shapes are added to the batch in screen pixels
 * from the top left corner, and the next Frame() puts them on the screen. Pictures come from the
 * shared Sprites() library, either added directly or looked up by key.
 */
#include "RenderFixture.h"
#include "platform/render/InterfaceBatch.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/text/Font.h"
#include "support/ExpectedErrors.h"

namespace sw {
namespace {

constexpr const char* kIcon =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><circle cx="32" cy="32" r="28" fill="#F0B030"/></svg>)";

// The black background means that any colour a test finds was drawn by the interface. The batch
// reference is bound after the base class has built the renderer, so it is valid for the whole
// test.
struct InterfaceDrawing : RenderFixture {
    InterfaceBatch& batch = renderer.Interface();
    InterfaceDrawing() {
        camera->clearMode = ClearMode::Color;
        camera->clearColor = kBlack;
    }
};

TEST_F(InterfaceDrawing, AHundredRowsOfPanelsIconsAndTextsDrawInFewCalls) {
    // With no camera drawing, the draw calls counted below are those of the interface.
    camera->SetEnabled(false);
    const SpriteFrame icon = Sprites().Add(Bitmap::FromSvg(kIcon, 64));
    TextSetting name{.size = 20, .bold = true}, detail{.font = "Lato", .size = 14};
    Frame();  // lays the glyphs into the atlas once
    // The rows are added anew for each pass, and the counters and the picture read afterwards
    // belong to the second.
    for (int pass = 0; pass < 2; ++pass) {
        batch.PushClip({0, 0, 320, 180});
        // Rows are 44 pixels apart under a clip 180 high, so rows 0 to 4 show at least in part and
        // the rest, from y = 220 on, lie outside it.
        for (int row = 0; row < 100; ++row) {
            const float y = static_cast<float>(row) * 44;
            batch.AddRect({4, y, 312, 40},
                          {.color = Rgb(0x1E5A5A), .cornerRadius = 8, .borderWidth = 2, .borderColor = Rgb(0x2F8080)});
            batch.AddImage({10, y + 4, 32, 32}, icon);
            batch.AddText("Common carp " + std::to_string(row), {50, y + 2, 200, 20}, name, kWhite);
            batch.AddText("2.4 kg, caught at dawn", {50, y + 22, 200, 16}, detail, Rgb(0xC0D8D8));
        }
        batch.PopClip();
        Frame();
    }
    EXPECT_LE(renderer.GetStats().drawCalls, 10);
    const Bitmap image = renderer.ReadScreen();
    const Color panel = image.GetPixel(300, 20), iconPixel = image.GetPixel(26, 24);
    EXPECT_NEAR(panel.g, 0x5A / 255.f, 0.02f);
    EXPECT_GT(iconPixel.r, 0.8f) << "the icon, drawn from its SVG";
    // Only the names can pass this test: the red of the second line of text is 0xC0, about 0.75.
    EXPECT_GT(CountAll(image, [](Color c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f; }), 100) << "white text";
}

TEST_F(InterfaceDrawing, RoundedCornersBordersGradientsAndClips) {
    batch.AddRect({100, 50, 100, 80}, {.color = Rgb(0xFF0000),
                                       .bottomColor = Rgb(0x0000FF),
                                       .cornerRadius = 20,
                                       .borderWidth = 4,
                                       .borderColor = Rgb(0x00FF00)});
    batch.PushClip({0, 0, 50, 180});
    batch.AddRect({0, 0, 320, 180}, Rgb(0xFFFFFF));
    batch.PopClip();
    Frame();
    const Bitmap image = renderer.ReadScreen();
    // The corner's arc is centred on (120, 70) with a radius of 20, and this pixel is about 27
    // away from there.
    EXPECT_LT(image.GetPixel(101, 51).g, 0.1f) << "outside the rounded corner";
    EXPECT_GT(image.GetPixel(150, 51).g, 0.9f) << "the border along the top";
    // Both pixels lie inside the border, about 13% and 88% of the way down the panel, so red leads
    // in one and blue in the other.
    const Color top = image.GetPixel(150, 60), bottom = image.GetPixel(150, 120);
    EXPECT_GT(top.r, top.b);
    EXPECT_GT(bottom.b, bottom.r) << "the gradient runs down";
    EXPECT_GT(image.GetPixel(40, 90).r, 0.9f);
    EXPECT_LT(image.GetPixel(60, 90).r, 0.1f) << "the clip stops the white";
}

TEST_F(InterfaceDrawing, ARadialFillShowsItsShareOfATurnClockwiseFromTheTop) {
    Bitmap white(Vec2i{16, 16}, kWhite);
    const SpriteFrame picture = Sprites().Add(white);
    // The last argument is the share of the turn to show. The picture's centre is at (160, 90),
    // and the pixels tested are 25 to each side of it, one in each of three quarters.
    batch.AddImage({110, 40, 100, 100}, picture, kWhite, {0, 0, 1, 1}, 0, 0.25f);
    Frame();
    const Bitmap image = renderer.ReadScreen();
    EXPECT_GT(image.GetPixel(185, 65).r, 0.9f) << "the top right quarter shows";
    EXPECT_LT(image.GetPixel(185, 115).r, 0.1f) << "the bottom right does not";
    EXPECT_LT(image.GetPixel(135, 65).r, 0.1f) << "nor the top left";
}

TEST_F(InterfaceDrawing, PicturesOfRenderTexturesAndMissingPicturesAreSafe) {
    ExpectError("'no/such/icon' cannot be shown");
    ExpectError("'../outside' cannot be shown");
    int errors = 0;
    // Counts messages of the Error level alone, so the second request for the same missing key can
    // be seen to add none.
    Log::Listener listener([&](Log::Level level, std::string_view) { errors += level == Log::Level::Error; });
    EXPECT_FALSE(Sprites().Get("no/such/icon"));
    EXPECT_FALSE(Sprites().Get("../outside"));
    EXPECT_EQ(errors, 2);
    Sprites().Get("no/such/icon");
    EXPECT_EQ(errors, 2) << "each missing picture is told of once";

    auto target = std::make_shared<RenderTexture>(Vec2i{32, 32});
    Object& eye = engine.CreateObject("picture camera");
    auto& picture = eye.AddComponent<Camera>();
    picture.targetTexture = target;
    picture.clearMode = ClearMode::Color;
    picture.clearColor = Rgb(0x00FF00);
    // Puts the texture under a key, so the interface finds it like any other picture. The picture
    // camera must draw into it before the interface does in the same frame, or the green would be
    // missing.
    Sprites().Register("fish/carp", SpriteFrame::Of(*target));
    batch.AddImage({0, 0, 64, 64}, Sprites().Get("fish/carp"));
    Frame();
    EXPECT_GT(renderer.ReadScreen().GetPixel(30, 30).g, 0.9f) << "what the picture camera drew this frame";
}

}  // namespace
}  // namespace sw
