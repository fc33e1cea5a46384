#include <gtest/gtest.h>

#include "fishing/input/PlayerInput.h"
#include "platform/scene/Engine.h"
#include "screens/minimap/MinimapController.h"

namespace sw {
namespace {

// A point turned on all three axes: the turn it sends must be the engine's own reading of those angles, the same as
// every other fast travel's, or the angler arrives leaning the other way.
TEST(Minimap, ATravelFacesThePointsAnglesReadInTheEnginesOrder) {
    Engine engine;
    auto& minimap = engine.CreateObject("Minimap").AddComponent<MinimapController>();
    FastTravelPointData point;
    point.inGamePosition = {3, 1, 4};
    point.inGameRotation = {25, 90, 10};
    Vec3 arrival{0};
    Quat facing{1, 0, 0, 0};
    const Subscription travel = FastTravelPlayerInput::OnFastTravel.Subscribe([&](Vec3 position, Quat rotation) {
        arrival = position;
        facing = rotation;
    });
    minimap.OnFastTravel(point);
    EXPECT_EQ(arrival, point.inGamePosition);
    const Quat wanted = FromEuler(point.inGameRotation);
    for (const Vec3 axis : {kForward, kUp, kRight}) {
        const Vec3 got = facing * axis, expected = wanted * axis;
        EXPECT_NEAR(glm::distance(got, expected), 0, 1e-4f) << got.x << ", " << got.y << ", " << got.z;
    }
    EXPECT_NEAR((facing * kForward).y, -std::sin(glm::radians(25.f)), 1e-4f) << "looking down";
}

}  // namespace
}  // namespace sw
