#include <gtest/gtest.h>

#include "content/level/Landform.h"
#include "content/level/MapPictures.h"

namespace sw {
namespace {

// Each map's picture is its own landform from above: deep water in the middle of the lake, land at the corners,
// and the planks of its jetties where they stand.
TEST(MapPictures, ShowTheLakeTheLandAndTheJettiesWhereTheLandformHasThem) {
    for (const char* name : {"forest-lake", "river", "mountain-lake", "marsh", "sea-bay"}) {
        SCOPED_TRACE(name);
        const content::Landform land = content::Landform::Load(name);
        constexpr float kHalfSpan = 87.5f;
        const Bitmap picture = content::DrawMapPicture(land, kHalfSpan);
        ASSERT_EQ(picture.size, (Vec2i{512, 512}));
        const auto pixelAt = [&](Vec2 place) {
            return picture.GetPixel(static_cast<int>((place.x + kHalfSpan) / (2 * kHalfSpan) * 512),
                                    static_cast<int>((kHalfSpan - place.y) / (2 * kHalfSpan) * 512));
        };
        const Color middle = pixelAt({0, 0});
        EXPECT_NEAR(middle.b, land.day.deepWater.b, 0.02f) << "the lake's middle is deep";
        EXPECT_NE(pixelAt({-80, -80}), middle) << "the corners are land";
        const content::Jetty& jetty = land.jetties.front();
        const Color deck = pixelAt((land.JettyRoot(jetty) + land.JettyEnd(jetty)) / 2.f);
        EXPECT_NEAR(deck.r, land.day.wood.r, 0.02f);
        EXPECT_NEAR(deck.g, land.day.wood.g, 0.02f);
    }
}

}  // namespace
}  // namespace sw
