/*
 * Builds a full lake shore scene and times how long frames of it take at each quality level.
 * ShoreScene's constructor fills the engine once; after that, each frame bends the fish with
 * Animate, queues the interface with DrawInterface and runs the engine. The test prints the
 * median, the 90th percentile and the renderer's counters for each level, and can save a picture.
 * It checks no timing, so it reports numbers and does not pass or fail on speed. Environment
 * variables turn the run and the pictures on.
 */
#include <chrono>
#include <cstdlib>

#include "RenderFixture.h"
#include "platform/render/InterfaceBatch.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/LodGroup.h"
#include "platform/render/MeshRenderers.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PlanarReflection.h"
#include "platform/render/VirtualCamera.h"
#include "platform/scene/Engine.h"
#include "platform/window/Window.h"

namespace sw {
namespace {

// A lake shore like the game's: ground and water grids, rocks and reeds by the hundred, trees with two levels of
// detail, a swimming fish, a splash, a fishing line, fog and an interface over it.
struct ShoreScene {
    // The layer of the water itself, left out of the mirror's culling mask so the lake is not
    // drawn into its own reflection.
    static constexpr int kUnreflected = 4;
    Engine& engine;
    // Not owned: the engine holds the bones. Their order matches the bone indices in the skin,
    // with b = 0 at the lowest z.
    std::vector<Object*> fishBones;

    // Fetches the renderer through Graphics(), so the test constructs one and adds it to the
    // engine before it builds the scene.
    explicit ShoreScene(Engine& engine) : engine(engine) {
        Renderer& renderer = Graphics();
        Environment& air = renderer.GetEnvironment();
        air.fog = {.enabled = true, .color = Rgb(0xB8D4DA), .start = 30, .end = 260};

        Object& eye = engine.CreateObject("camera");
        eye.SetTag("MainCamera");
        eye.AddComponent<Camera>().depthTexture = true;
        eye.AddComponent<CameraBrain>();
        // The pose is given to this object, which carries the virtual camera; the camera object
        // above gets none here.
        Object& view = engine.CreateObject("view");
        view.SetPosition({0, 2.2f, -6});
        view.SetEulerAngles({8, 0, 0});
        view.AddComponent<VirtualCamera>().noise = {NoiseProfile::Sway(), 1, 1};

        Object& sun = engine.CreateObject("sun");
        sun.SetEulerAngles({35, -40, 0});
        sun.AddComponent<Light>();

        // Ground rising from the water, coloured by height.
        auto ground = Mesh::Grid({160, 160}, {40, 40});
        // Flat up to z = -10, then rising 0.06 per unit, with a gentle wave on top. At x = 0 the
        // wave is zero, so z = 0 gives -1.5 + 0.6 = -0.9, sand under the water at -0.4, and z = 30
        // gives 0.9, grass.
        for (Vec3& p : ground->positions) {
            p.y = -1.5f + 0.06f * std::max(0.f, p.z + 10) + 0.8f * std::sin(p.x * 0.15f) * std::cos(p.z * 0.1f);
            ground->colors.push_back(p.y < -0.3f ? Rgb(0xB8A878) : Rgb(0x6E8F4E));
        }
        // The vertices have just been moved, so normals made for the flat grid no longer fit.
        ground->RecalculateNormals();
        ground->MarkChanged();
        engine.CreateObject("ground").AddComponent<MeshRenderer>(ground, Material::Lit());

        auto water = Material::Lit(Rgb(0x2E7488, 0.75f));
        water->MakeTransparent();
        water->SetFloat("_Shine", 0.9f);
        water->SetFloat("_Specular", 0.8f);
        Object& lake = engine.CreateObject("water");
        lake.SetPosition({0, -0.4f, 20});
        lake.AddComponent<MeshRenderer>(Mesh::Grid({120, 80}, {16, 16}), water);
        auto& mirror = lake.AddComponent<PlanarReflection>();
        // The same material object that the lake is drawn with, not a copy.
        mirror.materials = {water};
        mirror.cullingMask = ~(1u << kUnreflected);

        lake.SetLayer(kUnreflected);
        auto& rocks = engine.CreateObject("rocks").AddComponent<InstancedMeshRenderer>();
        rocks.mesh = Mesh::Sphere(0.5f, 4, 6);
        rocks.material = Material::Lit(Rgb(0x7D7A70));
        rocks.drawDistance = 90;
        auto& reeds = engine.CreateObject("reeds").AddComponent<InstancedMeshRenderer>();
        reeds.mesh = Mesh::Cube({0.05f, 1.2f, 0.05f});
        reeds.material = Material::Lit(Rgb(0x5C7A3A));
        reeds.drawDistance = 40;
        // Places come from the index by fmod, not from a random source, so every run measures the
        // same layout. For i = 5, x = 188.5 mod 120 - 60 = 8.5 and z = 66.5 mod 60 - 5 = 1.5. Odd
        // indices become 200 rocks, even ones 200 reeds.
        for (int i = 0; i < 400; ++i) {
            const float x = std::fmod(static_cast<float>(i) * 37.7f, 120.f) - 60;
            const float z = std::fmod(static_cast<float>(i) * 13.3f, 60.f) - 5;
            if (i % 2) {
                rocks.AddInstance({x, -0.6f, z}, AngleAxis(static_cast<float>(i) * 40, kUp), Vec3{1 + (i % 3) * 0.4f});
            } else {
                // Reeds are squeezed into a smaller patch: x within 30 of the centre and z from
                // 0.5 to 18.5.
                reeds.AddInstance({x * 0.5f, -0.2f, z * 0.3f + 2},
                                  AngleAxis(static_cast<float>(i) * 9, kRight + kForward));
            }
        }

        auto crown = Mesh::Sphere(1.6f, 8, 12), trunk = Mesh::Cube({0.3f, 3, 0.3f}), far = Mesh::Cube({2.4f, 4, 2.4f});
        auto leaves = Material::Lit(Rgb(0x3F6B3A)), bark = Material::Lit(Rgb(0x6B4E36));
        for (int i = 0; i < 30; ++i) {
            Object& tree = engine.CreateObject("tree");
            // Three rows of ten: tree 13 stands at x = 3 * 9 - 45 = -18 and z = 30 + 15 = 45. All
            // trees share the three meshes and two materials made above.
            tree.SetPosition({static_cast<float>(i % 10) * 9 - 45, 0.5f, 30 + static_cast<float>(i / 10) * 15});
            Object& top = engine.CreateObject("crown", &tree);
            top.SetLocalPosition({0, 3.5f, 0});
            auto& crownRenderer = top.AddComponent<MeshRenderer>(crown, leaves);
            auto& trunkRenderer = engine.CreateObject("trunk", &tree).AddComponent<MeshRenderer>(trunk, bark);
            Object& block = engine.CreateObject("far", &tree);
            block.SetLocalPosition({0, 2.5f, 0});
            auto& farRenderer = block.AddComponent<MeshRenderer>(far, leaves);
            auto& lod = tree.AddComponent<LodGroup>();
            // Levels go from detailed to coarse with falling thresholds: crown and trunk first,
            // then the single block that stands in for both.
            lod.SetLevels({{0.15f, {Ref<Drawable>(crownRenderer), Ref<Drawable>(trunkRenderer)}},
                           {0.01f, {Ref<Drawable>(farRenderer)}}});
            lod.RecalculateBounds();
        }

        // A fish of six bones that bends as it swims.
        auto body = Mesh::Sphere(0.5f, 8, 16);
        for (std::size_t i = 0; i < body->positions.size(); ++i) {
            Vec3& p = body->positions[i];
            p *= Vec3{0.35f, 0.5f, 1.6f};
            // Scaling leaves the body between z = -0.8 and 0.8, which maps to 0 to 5 along the
            // bones. A vertex at z = 0 gives 2.5 and goes to bone 2; the clamp keeps rounding at
            // the ends inside the six bones.
            const float along = (p.z + 0.8f) / 1.6f * 5;
            const auto bone = static_cast<std::uint8_t>(std::clamp(static_cast<int>(along), 0, 5));
            body->boneIndices.push_back({bone, 0, 0, 0});
            // Full weight on one bone, so a vertex follows that bone alone with no blending
            // between neighbours.
            body->boneWeights.push_back({1, 0, 0, 0});
        }
        body->RecalculateNormals();
        body->MarkChanged();
        Object& fish = engine.CreateObject("fish");
        fish.SetPosition({1.5f, 0.2f, 1});
        fish.SetEulerAngles({0, 70, 0});
        auto& skin = fish.AddComponent<SkinnedMeshRenderer>();
        skin.mesh = body;
        skin.materials = {Material::Lit(Rgb(0x8A7A3A))};
        for (int b = 0; b < 6; ++b) {
            Object& bone = engine.CreateObject("bone", &fish);
            // Spaced 1.6 / 5 = 0.32 apart, to match the mapping of vertices to bones above.
            bone.SetLocalPosition({0, 0, -0.8f + 0.32f * static_cast<float>(b)});
            skin.bones.push_back(bone);
            fishBones.push_back(&bone);
        }
        skin.rootBone = skin.bones.front();
        // Comes after every bone is in place and before Animate turns any, so the straight fish is
        // the pose that gets bound.
        skin.BindToBones();

        auto& splash = engine.CreateObject("splash").AddComponent<ParticleSystem>();
        splash.GetObject().SetPosition({0.5f, -0.3f, 6});
        // Tilting by -90 degrees about x points the object's forward axis straight up.
        splash.GetObject().SetEulerAngles({-90, 0, 0});
        splash.rate = 60;
        splash.speed = {1, 2.5f};
        splash.gravity = 0.6f;
        splash.size = {0.05f, 0.12f};
        splash.colorOverLife = LifeGradient::Linear(kWhite, kWhite.WithAlpha(0));

        auto& line = engine.CreateObject("line").AddComponent<LineRenderer>();
        line.SetWidth(0.004f);
        std::vector<Vec3> sag;
        for (int k = 0; k <= 20; ++k) {
            const float t = static_cast<float>(k) / 20;
            // The term t * (1 - t) is zero at both ends and 0.25 in the middle, so the line hangs
            // 0.15 below the straight path at its centre and still meets its end points exactly.
            sag.push_back(glm::mix(Vec3{0.4f, 1.8f, -4}, Vec3{0.5f, -0.35f, 6}, t) + Vec3{0, -0.6f * t * (1 - t), 0});
        }
        line.SetPositions(sag);
    }

    void Animate(float time) {
        for (std::size_t b = 0; b < fishBones.size(); ++b) {
            // Each bone lags the one before by 0.7 radians, so the bend travels along the body.
            // The bones are all direct children of the fish, so their angles do not add up down
            // the chain.
            fishBones[b]->SetLocalEulerAngles({0, 12 * std::sin(time * 6 - static_cast<float>(b) * 0.7f), 0});
        }
    }

    // A top bar and a side list, as the game's screens have.
    static void DrawInterface(InterfaceBatch& batch, Vec2 screen) {
        batch.AddRect({0, 0, screen.x, 64}, {.color = Rgb(0x0F3B40, 0.85f), .bottomColor = Rgb(0x0A2A2E, 0.85f)});
        batch.AddText("Lake Mirren", {24, 10, 400, 44},
                      {.size = 34, .bold = true, .verticalAlign = VerticalAlign::Middle}, kWhite);
        batch.AddRect({screen.x - 260, 14, 236, 38}, {.color = Rgb(0xF2A93B), .cornerRadius = 19});
        batch.AddText("12 450 gold", {screen.x - 260, 14, 236, 38},
                      {.size = 24, .bold = true, .align = TextAlign::Center, .verticalAlign = VerticalAlign::Middle},
                      Rgb(0x3A2A0A));
        // Only y from 90 to 490 shows. Rows come every 72 units, so row 5 at y = 450 is cut and
        // rows 6 to 11 fall wholly outside, which puts clipped content into the measurement.
        batch.PushClip({24, 90, 360, 400});
        for (int row = 0; row < 12; ++row) {
            const float y = 90 + static_cast<float>(row) * 72;
            batch.AddRect(
                {24, y, 360, 64},
                {.color = Rgb(0x15555A, 0.9f), .cornerRadius = 12, .borderWidth = 2, .borderColor = Rgb(0x3C9A9A)});
            batch.AddText("Common carp", {40, y + 6, 300, 30}, {.size = 26, .bold = true}, kWhite);
            batch.AddText("3.2 kg at dawn, with a float", {40, y + 36, 300, 24}, {.font = "Lato", .size = 18},
                          Rgb(0xBFE0E0));
        }
        // Must come before the round button, which lies outside the list's clip area.
        batch.PopClip();
        // A corner radius of 88 on a square of 176 makes a full circle.
        batch.AddRect({screen.x - 200, screen.y - 200, 176, 176}, {.color = Rgb(0xF2A93B),
                                                                   .bottomColor = Rgb(0xD9822B),
                                                                   .cornerRadius = 88,
                                                                   .borderWidth = 6,
                                                                   .borderColor = Rgb(0xFFF1D0)});
        batch.AddText("Cast", {screen.x - 200, screen.y - 200, 176, 176},
                      {.size = 40, .bold = true, .align = TextAlign::Center, .verticalAlign = VerticalAlign::Middle},
                      Rgb(0x3A2A0A));
    }
};

// Measures the shore at 1280x720 at each quality level. Runs when STILLWATER_RENDER_BENCH is set; writes a picture of
// each level into the folder STILLWATER_RENDER_SHOTS names.
TEST(RenderBenchmark, ShoreAtEachQuality) {
    // Skips before any window or renderer is created, so an ordinary test run needs neither.
    if (!std::getenv("STILLWATER_RENDER_BENCH")) GTEST_SKIP() << "set STILLWATER_RENDER_BENCH to measure";
    Engine engine;
    // Vertical sync is off, as waiting for the display would otherwise hide the real frame time.
    Window window{WindowOptions{.size = {1280, 720}, .verticalSync = false}};
    KeepGraphicsDriverLoaded();
    Renderer renderer{window};
    engine.AddModule(renderer);
    ShoreScene scene(engine);
    renderer.SetFinishEachFrame(true);
    const char* shots = std::getenv("STILLWATER_RENDER_SHOTS");
    for (int level = 0; level < QualitySettings::kLevels; ++level) {
        renderer.SetQuality(level);
        std::vector<double> times;
        for (int frame = 0; frame < 40; ++frame) {
            // Every level replays the same 40 fish poses. Posing happens before the clock starts,
            // while building the interface and running the frame are both timed.
            scene.Animate(static_cast<float>(frame) / 60);
            const auto start = std::chrono::steady_clock::now();
            ShoreScene::DrawInterface(renderer.Interface(), Vec2(window.GetSize()));
            engine.Frame(1.0 / 60);
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        // Sorting allows percentiles to be read by index: of 40 times, entry 20 is the median and
        // entry 36 the 90th percentile. A few slow frames, such as those just after a quality
        // change, barely move the median.
        std::sort(times.begin(), times.end());
        const RenderStats& stats = renderer.GetStats();
        std::printf("quality %d: median %.1f ms, p90 %.1f ms, %d draw calls, %lld triangles, gl %.1f ms\n", level,
                    times[times.size() / 2], times[times.size() * 9 / 10], stats.drawCalls, stats.triangles,
                    stats.glMilliseconds);
        // Saved after the timed loop, so writing the picture adds nothing to this level's times.
        if (shots) renderer.SaveScreenshot(std::filesystem::path(shots) / ("shore-" + std::to_string(level) + ".png"));
    }
    // The engine is declared first and so outlives the renderer; the module is taken out while
    // both still exist.
    engine.RemoveModule(renderer);
}

}  // namespace
}  // namespace sw
