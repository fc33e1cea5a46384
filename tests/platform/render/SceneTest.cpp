/*
 * Tests the window and the scene renderer: coverage, culling, draw order, render textures, stacked
 * cameras, full-screen passes, quality levels and reflections. A scene test adds models to the
 * fixture, runs Frame() and compares pixels of the 320 by 180 picture or the counters in
 * GetStats(). The fixture turns off scaling, shadows and multisampling so that pixel positions can
 * be worked out by hand; tests that need other settings change them first.
 */
#include <cstdlib>

#include "RenderFixture.h"
#include "platform/render/LodGroup.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PlanarReflection.h"
#include "support/TemporaryDirectory.h"

namespace sw {
namespace {

TEST(WindowTest, SaysWhenThereIsNoDisplay) {
    // Copied into a string before setenv runs, since changing the environment may invalidate the
    // pointer getenv returned. The value is put back at the end because the environment belongs to
    // the whole process, and other tests open windows too.
    const std::string driver = std::getenv("SDL_VIDEODRIVER");
    setenv("SDL_VIDEODRIVER", "no-such-display", true);
    try {
        Window window;
        ADD_FAILURE() << "a window opened without a display";
    } catch (const WindowError& error) {
        EXPECT_NE(std::string(error.what()).find("No display"), std::string::npos) << error.what();
    }
    setenv("SDL_VIDEODRIVER", driver.c_str(), true);
}

TEST(WindowTest, ReadsSizes) {
    EXPECT_EQ(ParseWindowSize("1280x720"), Vec2i(1280, 720));
    // A size must be two positive whole numbers around one x and nothing else. The cases are a
    // missing height, a missing width, a zero, a stray letter, a negative number, a third number
    // and an empty text.
    for (const char* wrong : {"1280", "x720", "0x720", "12ax3", "-4x3", "1280x720x2", ""}) {
        EXPECT_THROW(ParseWindowSize(wrong), std::invalid_argument) << wrong;
    }
}

using Scene = RenderFixture;

TEST_F(Scene, ALitCubeCoversThePixelsItShould) {
    Add(Mesh::Cube(Vec3{2}), Material::Lit(Rgb(0xD03020)), {0, 0, 0});
    Frame();
    const Bitmap image = renderer.ReadScreen();
    // The front face, 9 m away, is 2 m of the 10.39 m that 60 degrees show over 180 pixels.
    const int covered = CountColumn(image, 160, Reddish);
    EXPECT_NEAR(covered, 35, 2);
    const Color face = image.GetPixel(160, 90);
    EXPECT_GT(face.r, 0.45f) << "lit by the sun and the sky";
    const Color sky = image.GetPixel(5, 5), ground = image.GetPixel(5, 175);
    EXPECT_FALSE(Reddish(sky));
    EXPECT_GT(sky.b, ground.b) << "the sky above is bluer than the ground below";
    EXPECT_EQ(renderer.GetStats().drawCalls, 2) << "the cube and the sky";
    // Twelve triangles for the cube and one for the sky.
    EXPECT_EQ(renderer.GetStats().triangles, 12 + 1);
}

TEST_F(Scene, AMaterialGetsTheShadersDefaultsForWhatItDoesNotSet) {
    auto glowing = Material::Lit(Rgb(0x202020));
    glowing->SetColor("_Glow", Rgb(0x00FF00));
    Add(Mesh::Cube(Vec3{2}), glowing, {-3, 0, 0});
    Add(Mesh::Cube(Vec3{2}), Material::Lit(Rgb(0x202020)), {3, 0, 0});
    Frame();
    const Bitmap image = renderer.ReadScreen();
    // The front faces are 9 m away, where a metre is 17.3 pixels, so the cubes at x = -3 and 3
    // have their centres 52 columns either side of the middle.
    EXPECT_GT(image.GetPixel(160 - 52, 90).g, 0.8f);
    EXPECT_LT(image.GetPixel(160 + 52, 90).g, 0.4f) << "the glow of the material drawn before does not carry over";
    glowing->SetColor("_Glow", Rgb(0x0000FF));  // as a tween would, between frames
    Frame();
    const Color tweened = renderer.ReadScreen().GetPixel(160 - 52, 90);
    EXPECT_LT(tweened.g, 0.4f);
    EXPECT_GT(tweened.b, 0.8f);
}

// The objects exist before the renderer does, so AddModule has to pick up the camera and the cube
// already in the engine.
TEST(SceneStart, ARendererMadeAfterTheObjectsFindsThem) {
    Engine engine;
    Object& eye = engine.CreateObject("camera");
    eye.SetPosition({0, 0, -10});
    eye.AddComponent<Camera>();
    engine.CreateObject("cube").AddComponent<MeshRenderer>(Mesh::Cube(), Material::Lit());
    Window window{WindowOptions{.size = {64, 64}}};
    KeepGraphicsDriverLoaded();
    Renderer renderer{window};
    engine.AddModule(renderer);
    engine.Frame(1.0 / 60);
    EXPECT_EQ(renderer.GetStats().visible, 1);
    // The renderer is declared last and so destroyed first; it must leave the engine while both
    // still exist.
    engine.RemoveModule(renderer);
}

TEST_F(Scene, CullingLeavesOutWhatTheCameraCannotSee) {
    Add(Mesh::Cube(), Material::Lit(), {0, 0, 0});
    Add(Mesh::Cube(), Material::Lit(), {0, 0, -20});  // behind the camera
    Add(Mesh::Cube(), Material::Lit(), {40, 0, 0});   // far to the side
    Object& hidden = Add(Mesh::Cube(), Material::Lit(), {1, 0, 0});
    hidden.SetLayer(5);
    // Clears the bit of layer 5, so this camera passes over the fourth cube. That cube counts
    // neither as visible nor as culled, which is why four cubes give 1 and 2 below.
    camera->cullingMask = ~(1u << 5);
    Frame();
    EXPECT_EQ(renderer.GetStats().visible, 1);
    EXPECT_EQ(renderer.GetStats().culled, 2);
    EXPECT_EQ(renderer.GetStats().triangles, 12 + 1);
}

TEST_F(Scene, SeeThroughThingsDrawBackToFrontAfterOpaqueOnes) {
    const auto glass = [](Color color) {
        auto material = Material::Unlit(color.WithAlpha(0.6f));
        // Makes the material blend with what is behind it, which the alpha of its colour is for.
        material->MakeTransparent();
        return material;
    };
    // Added nearest first: drawing in that order would let the far red one cover the near blue one.
    Add(Mesh::Quad(Vec2{4}), glass(Rgb(0x0000FF)), {0, 0, -2});
    Add(Mesh::Quad(Vec2{4}), glass(Rgb(0xFF0000)), {0, 0, 2});
    Add(Mesh::Quad(Vec2{8}), Material::Unlit(Rgb(0x00FF00)), {0, 0, 5});
    Frame();
    const Color middle = renderer.ReadScreen().GetPixel(160, 90);
    // At an alpha of 0.6 the near blue keeps a share of 0.6, the red behind it 0.4 * 0.6 = 0.24
    // and the wall 0.4 * 0.4 = 0.16. Drawn the other way round, red would have the larger share.
    EXPECT_GT(middle.b, middle.r) << "the near glass lies over the far one";
    EXPECT_GT(middle.g, 0.05f) << "the opaque wall shows through both";
}

TEST_F(Scene, ARenderTextureHoldsAPictureOfTheModel) {
    constexpr int kPictureLayer = 30;
    Object& model = Add(Mesh::Sphere(1), Material::Lit(Rgb(0xD03020)), {0, 100, 0});
    model.SetLayer(kPictureLayer);
    camera->cullingMask = ~(1u << kPictureLayer);
    Object& eye = engine.CreateObject("picture camera");
    eye.SetPosition({0, 100, -4});
    auto& picture = eye.AddComponent<Camera>();
    picture.targetTexture = std::make_shared<RenderTexture>(Vec2i{64, 48});
    // The mask is the opposite of the main camera's: this one sees the model's layer and nothing
    // else.
    picture.cullingMask = 1u << kPictureLayer;
    picture.clearMode = ClearMode::Color;
    picture.clearColor = kClear;
    // A disabled camera takes no part in Frame(), so the picture is drawn by the call to Render()
    // below.
    picture.SetEnabled(false);  // drawn once, on demand
    picture.Render();
    const Bitmap image = picture.targetTexture->Read();
    EXPECT_TRUE(Reddish(image.GetPixel(32, 24)));
    EXPECT_EQ(image.GetPixel(32, 24).a, 1.f);
    EXPECT_EQ(image.GetPixel(1, 1).a, 0.f) << "the background stays clear for the interface";
    Frame();
    EXPECT_EQ(CountAll(renderer.ReadScreen(), Reddish), 0) << "the main camera does not see the picture's layer";
}

TEST_F(Scene, ALaterCameraDrawsOverTheEarlierOnesPicture) {
    // The hands and the rod: a camera of their own over the scene's, with its own layer.
    constexpr int kHandsLayer = 8;
    Add(Mesh::Cube(Vec3{2}), Material::Unlit(Rgb(0x00FF00)), {-3, 0, 0});
    // The hands stand 500 m away, but their camera is at z = 490, so they are seen from 10 m like
    // the green cube and appear 52 columns to the right of the middle.
    Object& hands = Add(Mesh::Cube(Vec3{2}), Material::Unlit(Rgb(0xFF0000)), {3, 0, 500});
    hands.SetLayer(kHandsLayer);
    camera->cullingMask = ~(1u << kHandsLayer);
    Object& overlayEye = engine.CreateObject("hands camera");
    overlayEye.SetPosition({0, 0, 490});
    auto& overlay = overlayEye.AddComponent<Camera>();
    overlay.depth = 1;
    // Keeps the colours the first camera drew and clears the depth alone, so the scene stays
    // visible around the hands and cannot hide them.
    overlay.clearMode = ClearMode::DepthOnly;
    overlay.cullingMask = 1u << kHandsLayer;
    auto fade = std::make_shared<Material>("tint");
    // A white tint leaves the colours as they are, so the same pixels are expected with and
    // without the pass.
    fade->SetColor("_Tint", Rgb(0xFFFFFF));
    // The first camera's picture must survive in all four combinations of multisampling and a
    // full-screen pass.
    for (const int samples : {1, 4}) {
        renderer.SetQualitySettings({.renderScale = 1, .msaaSamples = samples});
        for (const bool withPass : {false, true}) {
            if (withPass) renderer.AddPass({.name = "tint", .material = fade});
            Frame();
            const Bitmap image = renderer.ReadScreen();
            EXPECT_GT(image.GetPixel(160 - 52, 90).g, 0.9f) << samples << " samples, pass " << withPass;
            EXPECT_TRUE(Reddish(image.GetPixel(160 + 52, 90))) << samples << " samples, pass " << withPass;
            // Also runs in the round that added no pass, where there is nothing of that name to
            // remove.
            renderer.RemovePass("tint");
        }
    }
}

TEST_F(Scene, AScreenshotIsAReadablePng) {
    camera->clearMode = ClearMode::Color;
    camera->clearColor = Rgb(0x336699);
    Frame();
    TemporaryDirectory folder;
    const auto file = folder.Path() / "shot.png";
    renderer.SaveScreenshot(file);
    const Bitmap read = Bitmap::Load(file);
    ASSERT_EQ(read.size, Vec2i(320, 180));
    const Color pixel = read.GetPixel(100, 100);
    // Allows about two and a half steps of 255, so the colour must come through the file nearly
    // unchanged.
    EXPECT_NEAR(pixel.r, 0x33 / 255.f, 0.01f);
    EXPECT_NEAR(pixel.b, 0x99 / 255.f, 0.01f);
    EXPECT_THROW(Bitmap::Load(folder.Path() / "missing.png"), std::runtime_error);
}

TEST_F(Scene, FullScreenPassesRunInOrderAndInTheirStage) {
    const auto fade = [](Color color) {
        auto material = std::make_shared<Material>("tint");
        // A full fade replaces the picture with the pass's own colour, so the colour left on the
        // screen tells which pass ran last.
        material->SetFloat("_Fade", 1);
        material->SetColor("_FadeColor", color);
        return material;
    };
    auto glass = Material::Unlit(Rgb(0xFFFFFF));
    glass->MakeTransparent();
    Add(Mesh::Quad(Vec2{1}), glass, {0, 0, 0});
    // Runs after the sky and the opaque models, which it covers in green, and before the white
    // square, which stays visible on top.
    renderer.AddPass(
        {.name = "green", .material = fade(Rgb(0x00FF00)), .stage = FullScreenPass::Stage::BeforeTransparent});
    Frame();
    Bitmap image = renderer.ReadScreen();
    EXPECT_GT(image.GetPixel(5, 5).g, 0.9f);
    EXPECT_GT(image.GetPixel(160, 90).r, 0.9f) << "see-through things are drawn over the earlier pass";
    // Added in the reverse of their order values, so blue can only end on top if the order decides
    // and not the time of adding.
    renderer.AddPass({.name = "blue", .material = fade(Rgb(0x0000FF)), .order = 2});
    renderer.AddPass({.name = "red", .material = fade(Rgb(0xFF0000)), .order = 1});
    Frame();
    EXPECT_GT(renderer.ReadScreen().GetPixel(160, 90).b, 0.9f) << "the pass of the highest order is the last";
    renderer.FindPass("blue")->enabled = false;
    Frame();
    EXPECT_GT(renderer.ReadScreen().GetPixel(160, 90).r, 0.9f);
    camera->applyPasses = false;
    Frame();
    EXPECT_LT(renderer.ReadScreen().GetPixel(5, 5).r, 0.9f) << "a camera may go without them";
}

TEST_F(Scene, PassesReadTheDepthOfTheScene) {
    // Draws one triangle over the whole screen without a vertex buffer: vertices 0, 1 and 2 give
    // (0, 0), (2, 0) and (0, 2), which become the clip corners (-1, -1), (3, -1) and (-1, 3). The
    // fragment shader writes the depth out as grey, with 1 at the far plane.
    auto depthView = std::make_shared<Material>(std::make_shared<Shader>(
        "depth view",
        "out vec2 v_Uv; void main() { vec2 c = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));"
        " v_Uv = c; gl_Position = vec4(c * 2.0 - 1.0, 1.0, 1.0); }",
        "uniform sampler2D _MainTex; uniform sampler2D _SceneDepth; in vec2 v_Uv; out vec4 o;"
        " void main() { o = vec4(vec3(texture(_SceneDepth, v_Uv).r), 1.0); }"));
    camera->depthTexture = true;
    Add(Mesh::Cube(Vec3{2}), Material::Lit(), {0, 0, 0});
    renderer.AddPass({.name = "depth", .material = depthView});
    Frame();
    const Bitmap image = renderer.ReadScreen();
    EXPECT_LT(image.GetPixel(160, 90).r, 0.999f) << "the cube is nearer than the far plane";
    EXPECT_GT(image.GetPixel(5, 5).r, 0.999f) << "the sky lies at the far plane";
}

TEST_F(Scene, QualityChangesDetailParticlesAndEdges) {
    // The levels run from 0 to 3, so 4 is the first one refused.
    EXPECT_THROW(renderer.SetQuality(4), std::out_of_range);
    int heard = -1;
    Subscription subscription = renderer.OnQualityChanged.Subscribe([&](int level) { heard = level; });

    // A model 2 m wide 12 m away fills a seventh of the picture: the detailed level needs a fifth.
    Object& group = engine.CreateObject("group");
    group.SetPosition({0, 0, 2});
    Object& fine = engine.CreateObject("fine", &group);
    auto& fineRenderer = fine.AddComponent<MeshRenderer>(Mesh::Sphere(1, 16, 32), Material::Lit());
    Object& coarse = engine.CreateObject("coarse", &group);
    auto& coarseRenderer = coarse.AddComponent<MeshRenderer>(Mesh::Cube(Vec3{2}), Material::Lit());
    auto& lod = group.AddComponent<LodGroup>();
    // The model's share is about 2 / 13.9 = 0.14, under the 0.2 that the fine level asks for. The
    // highest quality shows the fine model all the same and the lowest the coarse one, so quality
    // shifts the choice.
    lod.SetLevels({{0.2f, {Ref<Drawable>(fineRenderer)}}, {0.02f, {Ref<Drawable>(coarseRenderer)}}});
    lod.RecalculateBounds();

    auto& splash = engine.CreateObject("splash").AddComponent<ParticleSystem>();
    splash.rate = 0;
    splash.bursts = {{0, 100}};
    splash.lifetime = {10, 10};

    // Applies a level, then clears, stops and starts the particles so that the burst at time 0
    // comes again under it. With a lifetime of 10 s none dies, and the count is what the level let
    // through: all 100 at level 3, 35 at level 0.
    const auto measure = [&](int level) {
        renderer.SetQuality(level);
        splash.Clear();
        splash.Stop();
        splash.Play();
        Frame();
        return std::pair{lod.GetCurrentLevel(), splash.GetParticleCount()};
    };
    EXPECT_EQ(measure(3), std::pair(0, 100));
    EXPECT_EQ(heard, 3);
    EXPECT_EQ(measure(0), std::pair(1, 35));
    EXPECT_EQ(heard, 0);

    // Multisampling softens the edge of a tilted square at the highest level only.
    splash.Clear();
    group.SetActive(false);
    camera->clearMode = ClearMode::Color;
    camera->clearColor = kBlack;
    Object& square = Add(Mesh::Quad(Vec2{4}), Material::Unlit(kWhite), {0, 0, 0});
    square.SetEulerAngles({0, 0, 20});
    const auto softPixels = [&](int level) {
        renderer.SetQuality(level);
        // Keeps the level's other settings but draws at full size, because a scaled picture would
        // have soft edges even without multisampling.
        renderer.SetQualitySettings([&] {
            QualitySettings settings = renderer.GetQualitySettings();
            settings.renderScale = 1;
            return settings;
        }());
        Frame();
        return CountAll(renderer.ReadScreen(), [](Color c) { return c.r > 0.1f && c.r < 0.9f; });
    };
    // White on black without multisampling gives pixels that are fully one or the other, however
    // the edge is tilted.
    EXPECT_EQ(softPixels(2), 0);
    EXPECT_GT(softPixels(3), 40);
}

TEST_F(Scene, AReflectionMirrorsWhatIsAboveTheWaterAndFollowsTheQuality) {
    camera->GetObject().SetPosition({0, 2, -10});
    camera->GetObject().SetEulerAngles({10, 0, 0});
    Add(Mesh::Cube(Vec3{1}), Material::Unlit(Rgb(0xFF0000)), {0, 1.5f, 0});
    // Mirrored at the water's surface this cube would stand at y = 3, so it would show in the
    // reflection if things under the water were not left out.
    Add(Mesh::Cube(Vec3{1}), Material::Unlit(Rgb(0x00FF00)), {0, -3, 0});  // under the water
    auto water = Material::Lit();
    auto& mirror = engine.CreateObject("water").AddComponent<PlanarReflection>();
    mirror.materials = {water};
    renderer.SetQualitySettings({.reflectionScale = 0.5f});
    Frame();
    ASSERT_TRUE(mirror.GetTexture());
    EXPECT_EQ(water->GetTexture("_ReflectionTex"), mirror.GetTexture()->GetColorTexture());
    EXPECT_EQ(water->GetFloat("_HasReflection"), 1);
    const Bitmap image = mirror.GetTexture()->Read();
    // Half of the window's 320 by 180, as the reflection scale asks.
    ASSERT_EQ(image.size, Vec2i(160, 90));
    const auto rows = [&](int from, int to, auto test) {
        int count = 0;
        for (int y = from; y < to; ++y) {
            for (int x = 0; x < image.size.x; ++x) count += test(image.GetPixel(x, y)) ? 1 : 0;
        }
        return count;
    };
    const auto green = [](Color c) { return c.g > 0.5f && c.r < 0.3f; };
    // The cube stands above the middle of the picture; its reflection lies below it.
    EXPECT_GT(rows(50, 90, Reddish), 20);
    EXPECT_EQ(rows(0, 40, Reddish), 0);
    EXPECT_EQ(rows(0, 90, green), 0) << "what lies under the water is not in its reflection";
    const Color low = image.GetPixel(5, 85);
    EXPECT_GT(low.b, low.g + 0.1f) << "looking down at the water shows the sky above";

    // A scale of 0 turns reflections off: the texture is let go, and the flag on the material goes
    // back to 0 so that the water does not count on it.
    renderer.SetQualitySettings({.reflectionScale = 0});
    Frame();
    EXPECT_FALSE(mirror.GetTexture());
    EXPECT_EQ(water->GetFloat("_HasReflection"), 0);
}

}  // namespace
}  // namespace sw
