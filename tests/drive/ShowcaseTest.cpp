/*
 * Plays the showcase scene without a window through the driver's text commands, then checks the
 * result in the interface listing, the scene's objects and a saved picture. Input takes effect as
 * the commands run in order, and the `step` commands between them let simulated time pass so that
 * scrolling and floating can happen.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/drive/Driver.h"
#include "content/showcase/EngineShowcase.h"
#include "platform/render/Bitmap.h"
#include "platform/render/MeshRenderers.h"
#include "support/GraphicsDriver.h"
#include "support/TemporaryDirectory.h"

namespace sw {
namespace {

// The engine's showcase, played by the driver's commands as a player's touches would.
struct Showcase : testing::Test {
    // Must stay declared before the driver, which takes its path while being built and is
    // destroyed first, while the directory still exists.
    TemporaryDirectory data;
    Driver driver{{.runtime = {.windowSize = {1280, 720},
                               .headless = true,
                               .dataDirectory = data.Path(),
                               .seed = 7,
                               .simulatedStart = FromUnixMilliseconds(1'798'761'600'000)},
                   .scene = content::kEngineShowcase.key}};

    Showcase() { KeepGraphicsDriverLoaded(); }

    // A refused command marks the test as failed but does not stop it, and the answer is still
    // returned.
    nlohmann::ordered_json Run(const std::string& command) {
        auto answer = driver.Execute(command);
        EXPECT_TRUE(answer["ok"].get<bool>()) << command << ": " << answer.dump();
        return answer;
    }
    Color FishColour() {
        // Needs the scene to hold an object named Fish with a skinned mesh and at least one
        // material, since nothing here checks for null.
        auto* skin = driver.GetRuntime().GetEngine().Find("Fish")->GetComponent<SkinnedMeshRenderer>();
        return skin->materials.front()->GetColor("_Color");
    }
    // The element that shows at that path, or null.
    nlohmann::ordered_json Element(const std::string& path) {
        const auto answer = Run("ui");
        for (const auto& element : answer["elements"]) {
            if (element["path"] == path) return element;
        }
        return nullptr;
    }
};

TEST_F(Showcase, TouchesScrollTheListAndTapsTintTheFish) {
    Run("step 1");
    const auto rust = Element("ShowcasePanel/Card/Species/Content/Rust");
    ASSERT_FALSE(rust.is_null());
    ASSERT_TRUE(rust["tappable"].get<bool>());
    EXPECT_TRUE(Element("ShowcasePanel/Card/Species/Content/Ink").is_null()) << "the last row is out of sight";
    const float x = rust["rect"][0].get<float>() + rust["rect"][2].get<float>() / 2;
    const float y = rust["rect"][1].get<float>() + rust["rect"][3].get<float>() / 2;
    Run(fmt::format("tap {} {}", x, y));
    EXPECT_EQ(FishColour(), Rgb(0xB0552E));

    Run(fmt::format("down 0 {} {}", x, y));
    // Drags upwards in eight moves of 40, 320 in all, with 0.03 seconds after each, so the list
    // sees a gradual drag and not a single jump.
    for (int step = 1; step <= 8; ++step) {
        Run(fmt::format("move 0 {} {}", x, y - step * 40.f));
        Run("step 0.03");
    }
    Run("up 0");
    Run("step 1");
    EXPECT_TRUE(Element("ShowcasePanel/Card/Species/Content/Rust").is_null()) << "the drag moved the rows up";
    EXPECT_FALSE(Element("ShowcasePanel/Card/Species/Content/Moss").is_null());
    EXPECT_EQ(FishColour(), Rgb(0xB0552E)) << "the drag tapped no other row";
}

TEST_F(Showcase, TheCrateFloatsAndAShotShowsTheScene) {
    Run("step 4");
    const float height = driver.GetRuntime().GetEngine().Find("Crate")->GetPosition().y;
    // The crate has to rest within a band around the water: the lower bound catches sinking, the
    // upper one a crate still in the air after four seconds.
    EXPECT_GT(height, -1.2f) << "it did not sink";
    EXPECT_LT(height, 0.4f) << "it came down to the water";

    const auto file = data.Path() / "showcase.png";
    Run("shot " + file.string());
    const Bitmap shot = Bitmap::Load(file);
    ASSERT_EQ(shot.size, (Vec2i{1280, 720}));
    // The sky is blue at the top, the panel teal at the right.
    const std::uint8_t* sky = shot.At(300, 20);
    // Index 0 is red, 1 green and 2 blue, so this asks only for more blue than red and tolerates
    // changes in the exact shade.
    EXPECT_GT(sky[2], sky[0]);
    const std::uint8_t* panel = shot.At(1240, 400);
    EXPECT_LT(panel[0], 60);
    EXPECT_GT(panel[1], panel[0]);
    // Checked last, so it also covers errors raised while taking the shot.
    EXPECT_EQ(Run("state")["errors"].get<int>(), 0);
}

}  // namespace
}  // namespace sw
