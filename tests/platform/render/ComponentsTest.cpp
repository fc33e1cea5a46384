/*
 * Tests skinning, instancing, lines, particles and virtual cameras against an engine drawing into
 * an offscreen 320 by 180 window. The drawing tests set up a component, run Frame() and read back
 * pixels or counters, so their rows and columns follow from the fixture's camera, 10 m from the
 * origin. The virtual camera tests draw nothing: they call UpdateCamera with chosen time steps and
 * read where the real camera ends up, each step going on from the state the last one left.
 */
#include "RenderFixture.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderers.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/VirtualCamera.h"

namespace sw {
namespace {

using Components = RenderFixture;

TEST_F(Components, BonesMoveTheVerticesBoundToThem) {
    // A bar of two blocks, each bound to its own bone.
    auto mesh = std::make_shared<Mesh>();
    for (const float side : {-1.f, 1.f}) {
        const auto block = Mesh::Cube({2, 1, 1});
        // Taken before this block's vertices are appended, so that its indices, which count from
        // 0, reach its own part of the joined mesh. Without it the second block would use the
        // first one's corners.
        const auto base = static_cast<std::uint32_t>(mesh->positions.size());
        for (std::size_t i = 0; i < block->positions.size(); ++i) {
            mesh->positions.push_back(block->positions[i] + Vec3{side, 0, 0});
            mesh->normals.push_back(block->normals[i]);
            // With the weight of 1 in the first slot, a vertex follows one bone alone: 0 for the
            // left block, 1 for the right, in the order of skin.bones below.
            mesh->boneIndices.push_back(glm::u8vec4{side < 0 ? 0 : 1, 0, 0, 0});
            mesh->boneWeights.push_back({1, 0, 0, 0});
        }
        for (const std::uint32_t index : block->indices) mesh->indices.push_back(base + index);
    }
    mesh->MarkChanged();
    Object& body = engine.CreateObject("body");
    Object& left = engine.CreateObject("left", &body);
    Object& right = engine.CreateObject("right", &body);
    left.SetLocalPosition({-1, 0, 0});
    right.SetLocalPosition({1, 0, 0});
    auto& skin = body.AddComponent<SkinnedMeshRenderer>();
    skin.mesh = mesh;
    skin.materials = {Material::Lit(Rgb(0xD03020))};
    skin.bones = {left, right};
    skin.rootBone = left;
    // Called once the bones stand at x = -1 and 1, which makes that the pose where the mesh keeps
    // its modelled shape. Lifting the right bone from y = 0 to 3 later moves its vertices by the
    // same 3 m.
    skin.BindToBones();
    Frame();
    // 16.4 pixels a metre at the bar's front: x = 1.2 is at column 180.
    const auto rightHalfRows = [&] { return CountColumn(renderer.ReadScreen(), 180, Reddish); };
    const int before = rightHalfRows();
    EXPECT_GT(before, 10);
    right.SetLocalPosition({1, 3, 0});
    Frame();
    const Bitmap moved = renderer.ReadScreen();
    EXPECT_TRUE(Reddish(moved.GetPixel(140, 90))) << "the left half stays";
    EXPECT_FALSE(Reddish(moved.GetPixel(180, 90))) << "the right half went up with its bone";
    EXPECT_TRUE(Reddish(moved.GetPixel(180, 90 - 49))) << "3 m up";
}

TEST_F(Components, InstancesDrawInOneCallAndOnlyThoseInView) {
    Object& field = engine.CreateObject("rocks");
    auto& rocks = field.AddComponent<InstancedMeshRenderer>();
    rocks.mesh = Mesh::Cube(Vec3{0.3f});
    rocks.material = Material::Lit(Rgb(0x808070));
    // The centres run from -4.5 to 4.5 both ways, within the 5.77 m the camera sees above and
    // below its axis at 10 m.
    for (int x = 0; x < 10; ++x) {
        for (int y = 0; y < 10; ++y) {
            rocks.AddInstance({static_cast<float>(x) - 4.5f, static_cast<float>(y) - 4.5f, 0}, kNoRotation, Vec3{1},
                              Rgb(0xFFFFFF));
        }
    }
    rocks.AddInstance({0, 0, -30});  // behind the camera
    Frame();
    EXPECT_EQ(rocks.GetDrawnCount(), 100);
    EXPECT_EQ(renderer.GetStats().drawCalls, 2) << "the copies and the sky";
    EXPECT_EQ(renderer.GetStats().triangles, 100 * 12 + 1);
    // The middle copies are about 10.02 m from the camera and the corner ones about 11.85 m, so
    // this limit must keep some and drop others.
    rocks.drawDistance = 10.3f;  // the nearest copies only
    Frame();
    EXPECT_GT(rocks.GetDrawnCount(), 0);
    EXPECT_LT(rocks.GetDrawnCount(), 100);
}

TEST_F(Components, ALineIsARibbonOfItsWidthThatNeverVanishes) {
    auto& line = engine.CreateObject("line").AddComponent<LineRenderer>();
    line.SetPositions(std::vector<Vec3>{{-3, 0, 0}, {0, 0.01f, 0}, {3, 0, 0}});
    line.SetWidth(0.5f);
    line.startColor = line.endColor = Rgb(0xFF2010);
    Frame();
    // 0.5 m at 10 m is 8.7 of the 180 pixels, with soft edges.
    EXPECT_NEAR(CountColumn(renderer.ReadScreen(), 160, Reddish), 8, 2);
    line.SetWidth(0.0005f);
    Frame();
    // The width is now about 0.008 of a pixel, so the line is faint; this colour test is looser
    // than Reddish, which wants a red above 0.3.
    const int thin = CountColumn(renderer.ReadScreen(), 160, [](Color c) { return c.r > c.b + 0.05f; });
    EXPECT_GE(thin, 1) << "a line thinner than a pixel fades but still shows";
    EXPECT_LE(thin, 3);
}

TEST_F(Components, ParticlesAreBornLiveAndDie) {
    auto& sparks = engine.CreateObject("sparks").AddComponent<ParticleSystem>();
    // With no steady rate the bursts alone decide the counts: 20 at the start and 5 half a second
    // later.
    sparks.rate = 0;
    sparks.bursts = {{0, 20}, {0.5f, 5}};
    sparks.lifetime = {1, 1};
    sparks.duration = 1;
    sparks.looping = false;
    sparks.color = Rgb(0xFF3010);
    sparks.size = {0.5f, 0.5f};
    sparks.speed = {0, 0};
    sparks.Simulate(0.1f);
    EXPECT_EQ(sparks.GetParticleCount(), 20);
    Frame();
    EXPECT_GT(CountAll(renderer.ReadScreen(), Reddish), 20) << "drawn as soft dots facing the camera";
    sparks.Simulate(0.5f);
    EXPECT_EQ(sparks.GetParticleCount(), 25);
    // This takes the clock past 1.1 s: the first burst has outlived its second, while the later
    // one is only some 0.6 s old.
    sparks.Simulate(0.5f);
    EXPECT_EQ(sparks.GetParticleCount(), 5) << "the first burst lived its second";
    EXPECT_FALSE(sparks.IsPlaying()) << "a cycle that does not loop ends";

    sparks.Clear();
    sparks.bursts.clear();
    sparks.rate = 40;
    sparks.looping = true;
    sparks.gravity = 1;
    sparks.Play();
    // Each step of 0.02 s is worth 0.8 of a particle, so 25 steps give 20 only if the fraction
    // left over carries into the next step. None has died yet, as the lifetime is still 1 s.
    for (int i = 0; i < 25; ++i) sparks.Simulate(0.02f);
    EXPECT_EQ(sparks.GetParticleCount(), 20) << "40 a second for half a second";
    EXPECT_LT(sparks.GetWorldBounds().min.y, -0.5f) << "gravity pulls them down";
}

TEST_F(Components, ParticlesFadeWhereTheyMeetTheSceneBehindThem) {
    Add(Mesh::Quad(Vec2{10}), Material::Unlit(Rgb(0x0000FF)), {0, 0, 0.05f});
    auto& dot = engine.CreateObject("dot").AddComponent<ParticleSystem>();
    dot.rate = 0;
    dot.lifetime = {100, 100};
    dot.speed = {0, 0};
    dot.size = {2, 2};
    dot.color = Rgb(0xFF0000);
    dot.Emit(1);
    // Draws the same particle with and without the depth texture. The wall is pure blue, so red at
    // the centre comes from the dot, and the lifetime of 100 s keeps the dot alive through both
    // frames.
    const auto red = [&](bool depth) {
        camera->depthTexture = depth;
        Frame();
        return renderer.ReadScreen().GetPixel(160, 90).r;
    };
    EXPECT_GT(red(false), 0.9f);
    EXPECT_LT(red(true), 0.5f) << "5 cm in front of the wall, within the soft distance";
}

// Two virtual cameras 20 m apart on the z axis, and a brain on the fixture's camera that follows
// one of them. The linear blend of 1 s makes positions easy to foretell: a tenth of a second
// covers 2 m. near is added before far, an order that decides which one wins at equal priority.
struct Rig : RenderFixture {
    CameraBrain* brain = nullptr;
    VirtualCamera* near = nullptr;
    VirtualCamera* far = nullptr;
    Rig() {
        brain = &camera->GetObject().AddComponent<CameraBrain>();
        brain->defaultBlend = {BlendEase::Linear, 1};
        Object& a = engine.CreateObject("near");
        a.SetPosition({0, 0, -5});
        near = &a.AddComponent<VirtualCamera>();
        Object& b = engine.CreateObject("far");
        b.SetPosition({0, 0, -25});
        far = &b.AddComponent<VirtualCamera>();
        far->lens.farClip = 300;
    }
    Vec3 Eye() const { return camera->GetObject().GetPosition(); }
};

TEST_F(Rig, TheBrainShowsTheLiveCameraAndBlendsToTheNext) {
    std::vector<std::string> heard;
    Subscription subscription = brain->OnCameraActivated.Subscribe(
        [&](VirtualCamera* to, VirtualCamera*) { heard.push_back(to->GetObject().GetName()); });
    brain->UpdateCamera(0.1f);
    EXPECT_EQ(brain->GetLiveCamera(), far) << "of equal priority, the one enabled last";
    // The first camera is taken up at once: a blend from the fixture's z = -10 would have reached
    // only -11.5 after 0.1 s.
    EXPECT_NEAR(Eye().z, -25, 1e-4);
    EXPECT_EQ(camera->farClip, 300);
    near->priority = 20;
    // A step of no time lets the brain see the new priority and start the blend without moving
    // along it.
    brain->UpdateCamera(0);
    EXPECT_TRUE(brain->IsBlending());
    brain->UpdateCamera(0.5f);
    EXPECT_NEAR(Eye().z, -15, 1e-3) << "half way through a linear blend of a second";
    // Back before the blend ends: the new blend starts where the camera is.
    near->priority = 0;
    brain->UpdateCamera(0);
    EXPECT_NEAR(Eye().z, -15, 1e-3);
    brain->UpdateCamera(1.1f);
    EXPECT_NEAR(Eye().z, -25, 1e-3);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(heard, (std::vector<std::string>{"far", "near", "far"}));
}

TEST_F(Rig, NoiseDollyAndTargetsMoveTheVirtualCamera) {
    near->SetEnabled(false);
    Object& target = engine.CreateObject("fish");
    target.SetPosition({5, 0, 0});
    far->lookAt = target;
    brain->UpdateCamera(0.1f);
    EXPECT_GT(glm::dot(camera->GetObject().Forward(), Normalized(Vec3{5, 0, 25})), 0.9999f);

    far->noise = {NoiseProfile::Shake(), 1, 1};
    float largest = 0;
    for (int i = 0; i < 60; ++i) {
        brain->UpdateCamera(1.f / 60);
        largest = std::max(largest, glm::distance(Eye(), Vec3{0, 0, -25}));
    }
    EXPECT_GT(largest, 0.005f);
    EXPECT_LE(largest, glm::length(NoiseProfile::Shake().positionAmplitude) * 1.1f);
    far->noise.amplitudeGain = 0;
    brain->UpdateCamera(1.f / 60);
    // The noise is an offset from the camera's own place and does not add up over the steps, so a
    // gain of 0 brings the eye straight back.
    EXPECT_NEAR(glm::distance(Eye(), Vec3{0, 0, -25}), 0, 1e-5);

    auto& track = engine.CreateObject("track").AddComponent<DollyTrack>();
    track.waypoints = {{0, 0, -20}, {10, 0, -20}, {10, 0, -10}};
    far->dolly.track = track;
    far->dolly.position = 1;
    brain->UpdateCamera(0);
    EXPECT_NEAR(glm::distance(Eye(), Vec3{10, 0, -20}), 0, 1e-4) << "waypoint units pass through the waypoints";
    far->dolly.units = DollyTrack::Units::Normalized;
    // The same number in other units: 1 was the second waypoint and is now the end of the track.
    far->dolly.position = 1;
    brain->UpdateCamera(0);
    EXPECT_NEAR(glm::distance(Eye(), Vec3{10, 0, -10}), 0, 1e-3);
    far->dolly.units = DollyTrack::Units::Distance;
    far->dolly.position = track.GetLength() / 2;
    brain->UpdateCamera(0);
    EXPECT_NEAR(Eye().x, 10, 0.3f) << "half the length is near the middle waypoint";
}

}  // namespace
}  // namespace sw
