/*
 * Builds the underwater stage of every map in code, once in shallow and once in deep water.
 * Registration only stores a builder per scene; when a scene is loaded, its callback reads the
 * map's landform and Build puts everything together. Build first derives the depth and the water's
 * colours from the map's lighting, then makes the scenery, the camera, the lure, the interface and
 * the fish, and wires the fight's components to one another. The order matters, as later steps
 * take objects from earlier ones, and the bed, rocks, weeds and background fish draw in turn from
 * one seeded random source. An extra draw in one of them changes all that follow.
 */
#include "content/underwater/UnderwaterContent.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "boot/ScenesManager.h"
#include "content/level/Landform.h"
#include "content/level/LevelBuilder.h"
#include "content/level/MapDownloads.h"
#include "content/level/MeshKit.h"
#include "content/models/FishBuilder.h"
#include "content/models/FishProfile.h"
#include "content/models/FishTemplates.h"
#include "content/underwater/LureModels.h"
#include "content/underwater/UnderwaterHud.h"
#include "content/world/RenderPipelines.h"
#include "core/data/FishSO.h"
#include "core/data/FishingDataSO.h"
#include "core/data/MapSO.h"
#include "core/data/PlayerSO.h"
#include "fight/CameraShakes.h"
#include "fight/underwater/ReelMechanic.h"
#include "fight/underwater/UnderwaterCamera.h"
#include "fight/underwater/UnderwaterFish.h"
#include "fight/underwater/UnderwaterLure.h"
#include "fishing/input/SliderOneDirectional.h"
#include "fishing/models/FishModels.h"
#include "platform/animation/Animator.h"
#include "platform/data/DataLibrary.h"
#include "platform/math/Random.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderers.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/PathFollower.h"
#include "platform/tween/Tween.h"
#include "world/SceneHelpers.h"
#include "world/WaterShaderSwitch.h"

namespace sw::content {
namespace {

// Where the stage stands: the camera rests 4 m up looking down the lure's run along +x, the lure hangs just below
// and ahead of it, and the scenery scrolls 120 m towards the camera while the lure is reeled in.
constexpr float kCameraRestY = 4;
// Below the surface in both scenes, which lies at 7.6 or 9.5, so the view is under water from the
// start.
constexpr float kCameraStartY = 7;
// A point in the world. The fish's paths do not aim at it directly but at this point moved along x
// by HookSetter::kCameraShift.
constexpr Vec3 kLureRest{1.75f, 3.955f, 0};
constexpr float kLureStartY = 8.4f;
constexpr float kSceneryLength = 170;  // from 10 m behind the camera on
// Half of this, 22, is written out in the height curve of the rocks and weeds, so a change here
// has to be made there too.
constexpr float kSceneryWidth = 44;

// How deep water looks: the shallow scene's bed lies 3.5 m under the camera, the deep one's 8 m, in darker water.
struct Depth {
    bool deep = false;
    // The level along the middle of the run, before the rise towards the sides and the unevenness
    // are added.
    float bedY = 0.5f;
    float surfaceY = 7.6f;
    // The distance at which the fog is complete; the camera's far plane is set 20 beyond it.
    float fogEnd = 32;
    float light = 1;  // how much daylight reaches down
};

// The defaults of Depth are the shallow scene, so any value other than Deep gives shallow water.
Depth DepthOf(WaterDepth depth) {
    if (depth == WaterDepth::Deep) return {.deep = true, .bedY = -4, .surfaceY = 9.5f, .fogEnd = 24, .light = 0.6f};
    return {};
}

// Gives a at 0 and b at 1. The factor is not clamped, so a value outside that range would
// overshoot both colours.
Color Blend(Color a, Color b, float t) { return a + (b - a) * t; }

// The colour of the water itself, from the map's water colours, by the depth and the time of day.
struct WaterColours {
    Color water, deepWater, light, bed, weed, rock;
};

WaterColours ColoursOf(const Lighting& light, const Depth& depth, bool night) {
    // The two factors multiply: a shallow day keeps 1, a deep day 0.78, and a deep night comes
    // down to about 0.47.
    const float dark = (depth.deep ? 0.78f : 1.f) * (night ? 0.6f : 1.f);
    WaterColours colours;
    colours.water = Blend(light.shallowWater, light.deepWater, depth.deep ? 0.65f : 0.35f).Shaded(dark);
    colours.deepWater = light.deepWater.Shaded(dark * 0.6f);
    colours.light = Blend(light.shallowWater, kWhite, 0.55f).Shaded(night ? 0.6f : 1.f);
    if (night) {
        // The moon lights the water blue.
        const Color moonlit = Rgb(0x2C5A8C);
        // Mixed in after the day's colours are made, so the map's own water still shows through
        // with 55 percent. The blue is darkened by the same factor first; otherwise it would
        // brighten deep water at night.
        colours.water = Blend(colours.water, moonlit.Shaded(dark), 0.45f);
        colours.light = Blend(colours.light, Rgb(0x9CC4F0), 0.5f);
    }
    // Less sand in the deep, a tenth against about a third, which leaves the deep bed closer to
    // the lake bed's own colour.
    colours.bed = Blend(light.lakeBed, light.sand, depth.deep ? 0.1f : 0.35f);
    colours.weed = Blend(Blend(light.reed, light.grass, 0.5f), kWhite, 0.15f);
    colours.rock = light.rock;
    return colours;
}

// The light of the scene, for the fogs and the air: everything fades into the water's colour within metres.
Lighting WaterLight(const Lighting& above, const WaterColours& colours, const Depth& depth) {
    // Starts as a copy of the map's lighting, so whatever is not set below stays as it is above
    // water.
    Lighting light = above;
    // The fog, the horizon and the camera's clear colour in Build are all this one colour. The far
    // scenery therefore melts into the background; changing only one of them would draw an edge
    // where the fog ends.
    light.fog = colours.water;
    light.skyHorizon = colours.water;
    light.skyTop = colours.light;
    light.ground = colours.deepWater;
    // The fixed 0.35 keeps the deep scene readable: shallow water gets 1.45 and deep water 1.01,
    // where scaling alone would leave 0.66.
    light.ambient = 1.1f * depth.light + 0.35f;
    light.fogRange = {1.5f, depth.fogEnd};
    light.fogDensity = depth.deep ? 0.06f : 0.04f;
    light.fogSkyHaze = 1;
    light.sunColor = Blend(above.sunColor, colours.light, 0.5f);
    return light;
}

// A caustic net: bright threads where the surface's waves gather the light, drawn as a tileable picture.
std::shared_ptr<Texture> CausticsTexture() {
    // Drawn once and then kept, so both caustic layers and every later scene share one texture.
    static std::shared_ptr<Texture> made;
    if (made) return made;
    constexpr int kSize = 128;
    Bitmap image({kSize, kSize});
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Each runs through one full turn across the picture, and the sines below use only
            // whole multiples of them. That is what makes opposite edges meet, so a fractional
            // multiple would leave a seam.
            const float u = 2 * kPi * static_cast<float>(x) / kSize, v = 2 * kPi * static_cast<float>(y) / kSize;
            const float a = std::sin(u * 3 + std::sin(v * 2) * 1.3f), b = std::sin(v * 3 + std::sin(u * 2) * 1.3f);
            const float c = std::sin((u + v) * 2 + std::sin(u - v) * 1.1f);
            // Each wave is zero along a set of curves, and the smallest absolute value says how
            // near the pixel is to one of them. On a curve this gives 1, at 0.1 about 0.53 and at
            // 0.5 only about 0.016, so the high power leaves thin threads on empty ground. The
            // factor 1.4 below then makes their cores fully opaque.
            const float net = std::pow(1 - std::min({std::abs(a), std::abs(b), std::abs(c)}), 6.f);
            image.SetPixel(x, y, kWhite.WithAlpha(std::clamp(net * 1.4f, 0.f, 1.f)));
        }
    }
    made = Texture::FromImage(image);
    return made;
}

// The bed: a long strip of low-poly ground along the run, rising at its sides, coloured by its height.
void BuildBed(Object& scenery, const Depth& depth, const WaterColours& colours, Random& random) {
    const int along = 68, across = 16;
    // The cells come to 2.5 along the run and 2.75 across it.
    const float cell = kSceneryLength / static_cast<float>(along), side = kSceneryWidth / static_cast<float>(across);
    // The heights of all 69 by 17 corners are fixed before any face is made. Neighbouring cells
    // then read the same height for a shared corner, while drawing the chance per face would tear
    // the ground open.
    std::vector<float> heights;
    for (int j = 0; j <= across; ++j) {
        for (int i = 0; i <= along; ++i) {
            const float z = -kSceneryWidth / 2 + static_cast<float>(j) * side;
            // Grows with the square of the distance from the middle: the run stays nearly level,
            // halfway out the shallow bed has risen by 0.55, and at its edge by 2.2.
            const float rise = std::pow(std::abs(z) / (kSceneryWidth / 2), 2.f) * (depth.deep ? 3.f : 2.2f);
            heights.push_back(depth.bedY + rise + random.Range(-0.35f, 0.35f) +
                              0.6f * std::sin(static_cast<float>(i) * 0.45f + static_cast<float>(j) * 0.3f));
        }
    }
    // Turns a corner's indices into its point. The index has to match the order of the loops
    // above, which run along x inside and across z outside, with one corner more than there are
    // cells.
    const auto at = [&](int i, int j) {
        return Vec3{-10 + static_cast<float>(i) * cell, heights[static_cast<std::size_t>(j * (along + 1) + i)],
                    -kSceneryWidth / 2 + static_cast<float>(j) * side};
    };
    MeshKit kit;
    for (int j = 0; j < across; ++j) {
        for (int i = 0; i < along; ++i) {
            const Vec3 a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
            // How far the cell's first corner lies above the bed's level, complete at 3 units. The
            // higher ground at the sides so takes on up to 40 percent of the rock's colour.
            const float shade = std::clamp((a.y - depth.bedY) / 3.f, 0.f, 1.f);
            const Color tone = Blend(colours.bed, colours.rock, shade * 0.4f).Shaded(random.Range(0.88f, 1.05f));
            // Both triangles are wound so that they face up. The second is slightly darker, which
            // keeps the facets visible even where the ground is flat.
            kit.Triangle(a, d, c, tone);
            kit.Triangle(a, c, b, tone.Shaded(0.96f));
        }
    }
    Object& bed = Engine::Current().CreateObject("Bed", &scenery);
    auto material = Material::Lit();
    material->SetFloat("_Specular", 0.02f);
    bed.AddComponent<MeshRenderer>(kit.Finish(), material);
}

// Rocks strewn on the bed, and tall weeds in clumps that sway in three groups.
void BuildRocksAndWeeds(Object& scenery, const Depth& depth, const WaterColours& colours, Random& random) {
    Engine& engine = Engine::Current();
    MeshKit stone;
    // Built in plain white at unit size; the size, the turn and the colour come with each instance
    // below.
    stone.Rock(Mat4{1}, 1, 0.3f, 11, kWhite);
    auto& rocks = engine.CreateObject("Rocks", &scenery).AddComponent<InstancedMeshRenderer>();
    rocks.mesh = stone.Finish();
    rocks.material = Material::Lit();
    rocks.drawDistance = 45;
    for (int i = 0; i < 90; ++i) {
        const float x = random.Range(-6.f, kSceneryLength - 10), z = random.Range(-16.f, 16.f);
        // A rock that falls in the run is dropped and not drawn again, so 90 is an upper limit.
        // Its place has already used two random numbers, but the same seed still gives the same
        // layout.
        if (std::abs(z) < 2.5f && x < 12) continue;  // the lure's run stays clear near the camera
        const float size = random.Range(0.3f, 1.6f) * (std::abs(z) > 8 ? 1.6f : 1.f);
        // Follows the bed's rise in a simplified form, without its waves and unevenness, so a rock
        // does not sit exactly on the ground. Sinking it by a fifth of its size helps to hide the
        // difference.
        rocks.AddInstance({x, depth.bedY + std::pow(std::abs(z) / 22, 2.f) * 2 - size * 0.2f, z},
                          AngleAxis(random.Range(0.f, 360.f), kUp), Vec3{size * 1.3f, size * 0.75f, size},
                          Blend(colours.rock, colours.bed, random.Range(0.f, 0.4f)));
    }

    // A clump: ribbons leaning out from the middle, each a tapered strip of two faces.
    MeshKit ribbons;
    // Six ribbons, 60 degrees apart. The helper p turns points from a ribbon's own frame, in which
    // it leans towards +x, into the frame of the clump.
    for (int b = 0; b < 6; ++b) {
        const Mat4 place = Place({0, 0, 0}, static_cast<float>(b) * 60 + 17);
        const auto p = [&](float x, float y, float z) { return Vec3(place * Vec4(x, y, z, 1)); };
        // Three heights and two leans in rotation: the ribbons are 1.6, 2.1 or 2.6 tall, and a
        // ribbon of 2.1 with a lean of 0.2 has its tip 0.42 out from the middle.
        const float h = 1.6f + 0.5f * static_cast<float>(b % 3), lean = 0.15f + 0.05f * static_cast<float>(b % 2);
        const Color tint = b % 2 ? kWhite : Rgb(0xC8D8B8);
        // The lower 55 percent of the ribbon; the triangle after it uses the same two upper
        // corners and runs out to the tip, so the two faces join without a gap.
        ribbons.Quad(p(-0.06f, 0, 0), p(-0.05f + lean * h * 0.5f, h * 0.55f, 0.03f),
                     p(0.05f + lean * h * 0.5f, h * 0.55f, 0.03f), p(0.06f, 0, 0), tint);
        ribbons.Triangle(p(-0.05f + lean * h * 0.5f, h * 0.55f, 0.03f), p(lean * h, h, 0.08f),
                         p(0.05f + lean * h * 0.5f, h * 0.55f, 0.03f), tint.Shaded(1.1f));
    }
    const auto weedMesh = ribbons.Finish();
    auto weedLook = Material::Lit();
    // The ribbons are flat and have no back of their own, so with culling on they would vanish
    // when seen from behind.
    weedLook->cull = CullMode::None;
    for (int group = 0; group < 3; ++group) {
        Object& holder = engine.CreateObject("Weeds" + std::to_string(group), &scenery);
        auto& weeds = holder.AddComponent<InstancedMeshRenderer>();
        weeds.mesh = weedMesh;
        weeds.material = weedLook;
        weeds.drawDistance = 40;
        weeds.castShadows = false;
        // Counted per group, so a shallow scene has at most 210 clumps and a deep one 135, less
        // those that fall in the clear strip near the camera.
        for (int i = 0; i < (depth.deep ? 45 : 70); ++i) {
            const float x = random.Range(-4.f, kSceneryLength - 10), z = random.Range(-14.f, 14.f);
            if (std::abs(z) < 1.8f && x < 10) continue;
            const float size = random.Range(0.7f, 1.5f) * (depth.deep ? 1.4f : 1.f);
            // The same simplified rise as for the rocks, with the foot 0.1 lower, so that the
            // roots start in the ground rather than above it.
            weeds.AddInstance({x, depth.bedY + std::pow(std::abs(z) / 22, 2.f) * 2 - 0.1f, z},
                              AngleAxis(random.Range(0.f, 360.f), kUp), Vec3{size},
                              Blend(colours.weed, colours.bed, random.Range(0.f, 0.35f)));
        }
        // The clumps lean with the water's slow swell, each group at its own pace.
        Tween::LocalRotate(holder, {0, 0, 2.5f + static_cast<float>(group)}, 2.6f + 0.7f * static_cast<float>(group))
            .From(Vec3{0, 0, -2.5f - static_cast<float>(group)})
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo);
    }
}

// Caustics playing on the bed and light falling through the surface in shafts.
void BuildLight(Object& scenery, const Depth& depth, const WaterColours& colours) {
    Engine& engine = Engine::Current();
    for (int layer = 0; layer < 2; ++layer) {
        Object& caustics = engine.CreateObject("Caustics" + std::to_string(layer), &scenery);
        // Daylight counts on top of the choice by depth: the alpha is 0.32 in the shallows but
        // only about 0.11 in the deep.
        auto material = Material::Unlit(colours.light.WithAlpha((depth.deep ? 0.18f : 0.32f) * depth.light));
        material->SetTexture("_MainTex", CausticsTexture());
        material->MakeTransparent(BlendMode::Additive);
        // The centre at x = 75 makes the sheet span -10 to 160, the same stretch as the bed. The
        // second layer lies 0.1 higher, so that the two do not share a plane and flicker against
        // each other.
        caustics.SetPosition({kSceneryLength / 2 - 10, depth.bedY + 0.9f + 0.1f * static_cast<float>(layer), 0});
        caustics.SetLocalScale(Vec3{1});
        caustics.AddComponent<MeshRenderer>(Mesh::Grid({kSceneryLength, kSceneryWidth * 0.6f}, {34, 6}), material);
        // Two nets drifting apart make the light ripple.
        Tween::LocalMove(caustics, caustics.GetLocalPosition() + Vec3{layer ? 1.6f : -1.6f, 0, layer ? -1.1f : 1.3f},
                         5.5f + 1.5f * static_cast<float>(layer))
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo);
    }

    // The shafts: long thin slabs from the surface down into the water, bright under the surface and fading out
    // before they reach the bed, glowing and dimming in turn.
    auto slabs = std::make_shared<Mesh>();
    // A source of its own with a fixed seed, so the shafts stand in the same places on every map
    // of a depth and do not disturb the draws of the other scenery.
    Random random(depth.deep ? 41u : 29u);
    const int count = depth.deep ? 10 : 16;
    // Ends at 85 percent of the way down: about 6 units in the shallows and 11.5 in the deep.
    const float length = (depth.surfaceY - depth.bedY) * 0.85f;
    for (int i = 0; i < count; ++i) {
        const float x = random.Range(2.f, kSceneryLength - 20), z = random.Range(-10.f, 10.f);
        // The lean is drawn as an angle of 6 to 12 degrees and stored as its tangent, the sideways
        // shift per unit of depth. At 10 degrees a corner 6 units down lies about 1.06 to the
        // side.
        const float width = random.Range(0.6f, 1.8f), lean = std::tan(random.Range(6.f, 12.f) * kPi / 180);
        const Mat4 place = Place({x, depth.surfaceY, z}, random.Range(0.f, 360.f));
        const auto p = [&](float across, float down) { return Vec3(place * Vec4(across + down * lean, -down, 0, 1)); };
        // All slabs go into one mesh, so each slab's corners are counted on from the vertices
        // already there.
        const auto first = static_cast<std::uint32_t>(slabs->positions.size());
        const float glow = random.Range(0.5f, 1.f);
        // The corners go round the slab, the two at the surface first, so that the triangles 0-1-2
        // and 0-2-3 fill it. The lower pair is 1.6 times as far apart as the upper one and has no
        // alpha, which spreads the shaft while it fades.
        for (const auto& [at, alpha] :
             {std::pair{p(-width / 2, 0), glow}, std::pair{p(width / 2, 0), glow},
              std::pair{p(width * 0.8f, length), 0.f}, std::pair{p(-width * 0.8f, length), 0.f}}) {
            slabs->positions.push_back(at);
            slabs->colors.push_back(kWhite.WithAlpha(alpha));
            slabs->uvs.push_back(Vec2{0.5f});
        }
        for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) slabs->indices.push_back(first + corner);
    }
    slabs->RecalculateNormals();
    Object& shafts = engine.CreateObject("LightShafts", &scenery);
    auto shaftLook = Material::Unlit(colours.light.WithAlpha(0.13f * depth.light));
    shaftLook->MakeTransparent(BlendMode::Additive);
    shaftLook->cull = CullMode::None;
    shafts.AddComponent<MeshRenderer>(slabs, shaftLook);
    // All shafts share this one material, so they brighten and dim together, between 0.13 and 0.05
    // times the daylight. The lambdas hold the material by shared pointer, which keeps it alive as
    // long as the tween does.
    Tween::To([shaftLook] { return shaftLook->GetColor("_Color"); },
              [shaftLook](Color color) { shaftLook->SetColor("_Color", color); },
              colours.light.WithAlpha(0.05f * depth.light), 3.2f)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);
}

// The surface overhead, seen from below: a bright sheet that the fog swallows in the distance.
void BuildSurface(Object& root, const Depth& depth, const WaterColours& colours) {
    // Belongs to the "Water" object and not to the scenery, so it is not carried along when the
    // scenery moves.
    Object& surface = Engine::Current().CreateObject("Surface", &root);
    surface.SetPosition({40, depth.surfaceY, 0});
    // Turned over to face down, towards the camera below it.
    surface.SetEulerAngles({180, 0, 0});
    auto material = Material::Unlit(colours.light.WithAlpha(0.55f));
    material->MakeTransparent();
    material->cull = CullMode::None;
    surface.AddComponent<MeshRenderer>(Mesh::Grid({180, 80}, {6, 3}), material);
}

// Finds the profile whose model key equals the fish's underwater asset. A null fish or an unknown
// asset gets the first profile, so the caller always has a model to build, provided that the list
// of profiles is not empty.
const FishProfile& ProfileOf(const FishSO* fish) {
    const std::vector<FishProfile>& profiles = FishProfiles();
    if (fish) {
        for (const FishProfile& profile : profiles) {
            if (FishModelKey(profile, FishPose::Underwater) == fish->underwaterAsset) return profile;
        }
    }
    return profiles.front();
}

// A swimming model of a species, its animator on its root with the jaw that a line can hold.
Object& FishModel(const FishSO* fish, Object& parent) {
    Object& model = FishBuilder(ProfileOf(fish)).Build(FishPose::Underwater, &parent);
    model.AddComponent<FishJaw>();
    return model;
}

// The points are relative to the parent, since the holder is left at the parent's origin.
// BuildMainFish relies on this when it places the parent at the lure and ends the route at zero.
PathComponent& Path(Object& parent, const char* name, std::vector<Vec3> points, bool closed) {
    Object& holder = Engine::Current().CreateObject(name, &parent);
    auto& path = holder.AddComponent<PathComponent>();
    path.SetPath(BezierPath(std::move(points), closed));
    return path;
}

// Fish of the map cruising round the stage at a distance, each on a loop of its own.
void BuildBackgroundFish(Object& root, const MapSO& map, const FishSO* drawn, const Depth& depth, Random& random) {
    Engine& engine = Engine::Current();
    std::vector<const FishSO*> others;
    for (const DataRef<FishSO>& fish : map.mapFishes) {
        // Leaves out empty references and the species on the line. On a map with no other species
        // the list stays empty and no background fish are made.
        if (fish && fish.Get() != drawn) others.push_back(fish.Get());
    }
    if (others.empty()) return;
    Object& school = engine.CreateObject("BackgroundFish", &root);
    for (int i = 0; i < 4; ++i) {
        // The size is passed as the upper bound, so the integer Range has to exclude it; an
        // included bound would read past the end of the list.
        const FishSO* species = others[static_cast<std::size_t>(random.Range(0, static_cast<int>(others.size())))];
        // From 1.2 above the bed's level to just below the resting camera: 1.7 to 3.8 in the
        // shallows, -2.8 to 3.8 in the deep. With the radii below, no anchor of a loop comes
        // nearer than x = 2.
        const Vec3 centre{random.Range(9.f, 16.f), random.Range(depth.bedY + 1.2f, kCameraRestY - 0.2f),
                          random.Range(-5.f, 5.f)};
        const float rx = random.Range(4.f, 7.f), rz = random.Range(3.f, 6.f);
        std::vector<Vec3> loop;
        for (int k = 0; k < 6; ++k) {
            const float angle = 2 * kPi * static_cast<float>(k) / 6;
            loop.push_back(centre + Vec3{rx * std::cos(angle), random.Range(-0.5f, 0.5f), rz * std::sin(angle)});
        }
        // Every second fish swims its loop the other way round, so that they do not circle as one
        // shoal.
        if (i % 2) std::reverse(loop.begin(), loop.end());
        PathComponent& path = Path(school, "Loop", loop, true);
        Object& swimmer = engine.CreateObject("Swimmer", &school);
        auto& follower = swimmer.AddComponent<PathFollower>();
        follower.path = path;
        follower.speed = random.Range(0.9f, 1.8f);
        follower.distance = random.Range(0.f, path.Length());
        follower.inPhysicsStep = true;
        FishModel(species, swimmer);
    }
}

// A path that passes the lure when it has run `distance`: its first anchor is moved back along its first leg until
// the distance to the point nearest the lure is right.
PathComponent& PathPassing(Object& parent, const char* name, std::vector<Vec3> points, Vec3 lure, float distance) {
    // Needs at least two points, and the first two must differ, because their difference is
    // normalised to give the direction of the move.
    PathComponent& path = Path(parent, name, points, false);
    // Moving the anchor bends the curve and can shift the nearest point, so one correction is not
    // exact; each round measures again and removes the rest. If the nearest point comes after 12
    // units and 14.2 are wanted, the anchor moves 2.2 further out.
    for (int round = 0; round < 8; ++round) {
        const float along = path.GetPath().GetClosestDistance(lure);
        points[0] += glm::normalize(points[0] - points[1]) * (distance - along);
        path.SetPath(BezierPath(points, false));
    }
    return path;
}

// The fish of the cast: it approaches on its starting path, makes its pass at the lure at 14.2 m, circles on its
// loop, and after the check comes in from in front of the lure for the bite.
MainFishFollowerController& BuildMainFish(Object& root, const FishSO* fish, Object& lure, Object& hookPoint,
                                          CameraShake& shake, Object& dummy, Object& dummyLine, Object& countdown,
                                          const Depth& depth) {
    Engine& engine = Engine::Current();
    Object& paths = engine.CreateObject("FishPaths", &root);
    Object& holder = engine.CreateObject("FishRoutes", &root);
    const Vec3 lureAt = kLureRest + Vec3{HookSetter::kCameraShift, 0, 0};
    // Keeps the approach above the bed in the shallows, at 2.0, and in the deep stops it at 1.2,
    // so that the fish does not start far below the camera's view.
    const float low = std::max(depth.bedY + 1.5f, 1.2f);
    // The first three points bring the fish in from the far side, and the last three lead it past
    // the lure at close range and round behind it. Only the first point is moved to set the
    // distance, so the pass itself keeps its shape.
    PathComponent& start = PathPassing(holder, "StartingPath",
                                       {{16, low, -7},
                                        {11, low + 0.8f, -4.5f},
                                        {6, 2.9f, -1.6f},
                                        lureAt + Vec3{0.9f, -0.12f, -0.35f},
                                        lureAt + Vec3{-0.15f, 0.02f, 0.35f},
                                        lureAt + Vec3{0.35f, -0.25f, 1.25f}},
                                       lureAt, MainFishFollowerController::kFirstAttackDistance);
    const Vec3 loopCentre = lureAt + Vec3{2.6f, -0.6f, 0.4f};
    std::vector<Vec3> loop;
    // The loop begins exactly where the starting path ends, so the fish can change from one to the
    // other without a jump.
    const Vec3 loopStart = start.GetPath().GetPoints().back();
    loop.push_back(loopStart);
    // Six more points at sevenths of a turn, counted from the bearing of the loop's start as seen
    // from its centre. The seven anchors so go once round, and the height waves twice per round by
    // 0.35.
    for (int k = 1; k < 7; ++k) {
        const float angle =
            std::atan2(loopStart.z - loopCentre.z, loopStart.x - loopCentre.x) + 2 * kPi * static_cast<float>(k) / 7;
        loop.push_back(loopCentre + Vec3{2.2f * std::cos(angle), 0.35f * std::sin(angle * 2), 1.8f * std::sin(angle)});
    }
    PathComponent& main = Path(holder, "MainPath", loop, true);

    // The bite's path runs from the point where the fish gathers to the lure itself, a little longer than the run
    // at which the fish bites, so that it takes the lure on its way in.
    Vec3 gather{3.9f, -0.9f, 2.2f};
    Object& attackPath = engine.CreateObject("AttackPath", &root);
    attackPath.SetPosition(lureAt);
    // Captures gather by reference, so that each call in the loop below gives a route for the
    // length reached so far.
    const auto route = [&gather] {
        return std::vector<Vec3>{gather, gather * 0.55f + Vec3{0, 0.25f, -0.35f}, gather * 0.18f, Vec3{0}};
    };
    PathComponent& attack = Path(attackPath, "AttackRoute", route(), false);
    // The second point has a fixed offset that does not scale with gather, so the route's length
    // does not change in exact proportion. Repeating the correction brings it close to the wanted
    // length.
    for (int round = 0; round < 6; ++round) {
        gather *= (MainFishFollowerController::kBiteDistance + 0.3f) / attack.Length();
        attack.SetPath(BezierPath(route(), false));
    }
    Object& gatherPoint = engine.CreateObject("FishAttackPosition", &root);
    // Set only after the rounds above, since gather has changed in them; it now marks the very
    // start of the attack route.
    gatherPoint.SetPosition(lureAt + gather);

    Object& fishRoot = engine.CreateObject("MainFish", &root);
    Object& mover = engine.CreateObject("Mover", &fishRoot);
    auto& follower = mover.AddComponent<PathFollower>();
    follower.inPhysicsStep = true;
    follower.path = start;
    follower.endOfPath = EndOfPath::Stop;
    // Puts the mover at the start of its path at once; the path has to be set before this.
    follower.Place();
    Object& fixedRoot = engine.CreateObject("FishFixedRoot", &mover);
    Object& model = FishModel(fish, fixedRoot);
    fixedRoot.SetActive(false);

    auto& controller = fishRoot.AddComponent<MainFishFollowerController>();
    controller.path = main.GetObject();
    controller.AttackPath = attackPath;
    controller.pathsRoot = paths;
    controller.follower = follower;
    controller.fishModel = model;
    controller.fishFixedRoot = fixedRoot;
    controller.fishAttackPosition = gatherPoint;
    controller.fishAnim = model.GetComponent<Animator>();
    controller.lookAtSpeed = 1.6f;
    controller.cameraShake = shake;
    controller.bait = lure;
    controller.parent = fishRoot;
    controller.dummyFish = dummy;
    controller.hook = hookPoint;
    controller.lookAtTarget = lure;
    controller.fishPassBySoundEvent = "underwater/fish-pass";
    controller.fishAttackSoundEvent = "underwater/fish-strike";
    // A mark 0.1 before the end. The follower stops at the end of the path, so the mark is reached
    // while the fish is still moving.
    controller.distanceToMainPath = start.Length() - 0.1f;
    controller.startingPath = start;
    controller.StartingPathsList = {start};
    controller.timer = countdown;
    controller.HookDummyLine = dummyLine;
    // Put to sleep last, when all references are set; the reel gets this object as its
    // mainFollower.
    fishRoot.SetActive(false);
    return controller;
}

// Another fish of the map that swims by the lure early on, sniffs at it and turns away.
void BuildDecoy(Object& root, const FishSO* species, Object& lure, Object& away, const Depth& depth) {
    Engine& engine = Engine::Current();
    const Vec3 lureAt = kLureRest + Vec3{HookSetter::kCameraShift, 0, 0};
    // Comes in on the +z side and leaves on the -z side, while the main fish approaches from -z,
    // so the two do not arrive along the same way. It passes 0.5 to 0.7 below the lure.
    PathComponent& path = Path(root, "DecoyPath",
                               {{14, depth.bedY + 1.8f, 6},
                                {8, 2.8f, 3.2f},
                                lureAt + Vec3{1.4f, -0.5f, 0.9f},
                                lureAt + Vec3{0.8f, -0.7f, -0.8f},
                                {7, 2.4f, -5},
                                {15, depth.bedY + 2, -9}},
                               false);
    Object& swimmer = engine.CreateObject("DecoyFish", &root);
    auto& follower = swimmer.AddComponent<PathFollower>();
    follower.path = path;
    follower.speed = 2.4f;
    // Starts the path over at its end. Both ends lie at least 14 out along the run, far behind the
    // lure as the camera sees it.
    follower.endOfPath = EndOfPath::Loop;
    follower.inPhysicsStep = true;
    follower.Place();
    Object& holder = engine.CreateObject("Holder", &swimmer);
    Object& model = FishModel(species, holder);
    auto& decoy = swimmer.AddComponent<RandomFishFollowerController>();
    decoy.fishModel = model;
    decoy.bait = lure;
    decoy.newBait = away;
    decoy.follower = follower;
    decoy.anim = model.GetComponent<Animator>();
    model.AddComponent<RandomAnimatorStart>();  // the decoys swim out of step with one another
    decoy.lookAtSpeed = 1.2f;
}

// The line is drawn in the holder's own space, from its origin straight up along its local y. It
// follows the holder's movement and turning, and the holder's scale shortens it.
LineRenderer& FishingLine(Object& holder, float length) {
    auto& line = holder.AddComponent<LineRenderer>();
    line.useWorldSpace = false;
    line.SetWidth(0.004f);
    line.startColor = line.endColor = Rgb(0xE8F0EE).WithAlpha(0.8f);
    line.SetPositionCount(2);
    line.SetPosition(0, Vec3{0});
    line.SetPosition(1, {0, length, 0});
    return line;
}

void Build(Scene&, const MapSO& map, const Landform& land, WaterDepth waterDepth) {
    Engine& engine = Engine::Current();
    DataLibrary& data = Data();
    FishingDataSO& hub = data.Get<FishingDataSO>("fishing-data");
    PlayerSO& player = data.Get<PlayerSO>("player");
    const bool night = map.GetTimeOfDay() == TimeOfDay::Night;
    const Lighting& above = night ? land.night : land.day;
    const Depth depth = DepthOf(waterDepth);
    const WaterColours colours = ColoursOf(above, depth, night);
    // Seeded by the map and the depth, so a scene looks the same each time it is loaded, while the
    // deep and shallow versions of a map differ.
    Random random(land.seed * 31u + (depth.deep ? 7u : 3u));
    const FishSO* fish = hub.fish.Get();
    // Without a drawn fish the map's first one takes its place. On a map without fish it stays
    // null, and FishModel then falls back to the first profile.
    if (!fish && !map.mapFishes.empty()) fish = map.mapFishes.front().Get();

    // The look: the water's fog and air while this scene lasts, and the picture tinted as seen through water.
    Object& look = engine.CreateObject("WaterLook");
    SetUnderwaterAir(WaterLight(above, colours, depth), look);
    auto& changer = look.AddComponent<WaterShaderChanger>();
    auto tint = std::make_shared<Material>("tint");
    tint->SetColor("_Tint", Blend(kWhite, colours.light, 0.25f));
    tint->SetColor("_FadeColor", colours.water);
    tint->SetFloat("_Fade", depth.deep ? 0.1f : 0.04f);
    tint->SetFloat("_Saturation", 0.9f);
    tint->SetFloat("_Vignette", depth.deep ? 0.45f : 0.3f);
    changer.targetMaterial = tint;
    Object& sun = engine.CreateObject("Daylight", &look);
    sun.SetEulerAngles({70, -20, 0});
    auto& lamp = sun.AddComponent<Light>();
    lamp.color = Blend(above.sunColor, colours.light, 0.6f);
    // Depth and night both dim the lamp: 1.1 on a shallow day, 0.66 on a deep one and about 0.36
    // on a deep night.
    lamp.intensity = 1.1f * depth.light * (night ? 0.55f : 1.f);

    // The scenery that scrolls past the lure.
    Object& scenery = engine.CreateObject("Scenery");
    scenery.SetTag("Environment");
    BuildBed(scenery, depth, colours, random);
    BuildRocksAndWeeds(scenery, depth, colours, random);
    BuildLight(scenery, depth, colours);
    Object& world = engine.CreateObject("Water");
    BuildSurface(world, depth, colours);
    // The box reaches from x = -2 to 16 and from y = 0.5 to 7.5, so it holds both the resting
    // camera and the lure, and specks drift close to the lens too.
    BuildDriftingSpecks(&world, {7, 4, 0}, {18, 7, 14}, 30, colours.light);
    BuildBackgroundFish(world, map, fish, depth, random);

    // The camera rig, the camera and its stage.
    Object& rig = engine.CreateObject("CameraRig");
    Object& cameraObject = engine.CreateObject("UnderwaterCamera", &rig);
    // Placed at its resting height for now, because the hooked fish below is positioned relative
    // to the camera at rest; the camera is raised to its starting height only after that.
    cameraObject.SetPosition({0, kCameraRestY, 0});
    cameraObject.SetEulerAngles({25, 90, 0});
    Object& eye = engine.CreateObject("Eye", &cameraObject);
    eye.SetTag("MainCamera");
    // The rig rests looking down at 25 degrees; the lens looks up from it to the lure's run.
    eye.SetLocalEulerAngles({-17, 0, 0});
    auto& camera = eye.AddComponent<Camera>();
    camera.clearMode = ClearMode::Color;
    camera.clearColor = colours.water;
    camera.fieldOfView = 58;
    camera.nearClip = 0.05f;
    // The fog is complete 20 before this plane, so scenery has taken on the water's colour by the
    // time it is cut off: at 52 in the shallows and 44 in the deep.
    camera.farClip = depth.fogEnd + 20;
    camera.depthTexture = true;

    // The lure: it sinks into view, hangs on its line, and swims as the reel check moves it.
    Object& drop = engine.CreateObject("LureDrop", &rig);
    drop.SetPosition({kLureRest.x, kLureStartY, kLureRest.z});
    Object& spinning = engine.CreateObject("SpinningHook", &drop);
    spinning.SetLocalScale(Vec3{0.35f});
    Object& pivot = engine.CreateObject("BaitPivot", &spinning);
    Object& armature = engine.CreateObject("HookArmature", &pivot);
    // The armature hangs upside down, as the reel's moves expect: its up is the world's down.
    armature.SetLocalEulerAngles({180, 0, 0});
    Object& lure = engine.CreateObject("Lure", &armature);
    // Cancels the armature's half turn, so the lure itself hangs the right way up.
    lure.SetLocalEulerAngles({180, 0, 0});
    // Together with the 0.35 of the spinning hook this enlarges the models 4.2 times: a minnow of
    // 0.11 shows about 0.46 long.
    lure.SetLocalScale(Vec3{12});
    auto& setter = lure.AddComponent<TwitchbaitSetter>();
    setter.playerSO = &player;
    // All families are built up front and start inactive; the selection at the end of Build
    // decides which one is used.
    for (const LureGroupLook& group : LureGroupLooks()) setter.baitGroups.emplace_back(BuildLureGroup(group, lure));
    Object& hookPoint = engine.CreateObject("HookPoint", &lure);
    Object& line = engine.CreateObject("Line", &spinning);
    // The hook's scale shortens these 40 units to 14, so with the lure at rest the line still runs
    // up past the surface in both scenes.
    FishingLine(line, 40);
    Object& bubbles = engine.CreateObject("Bubbles", &drop);
    auto& trail = bubbles.AddComponent<ParticleSystem>();
    trail.shape = EmitterShape::Sphere;
    trail.radius = 0.05f;
    trail.rate = 24;
    trail.lifetime = {0.8f, 1.6f};
    trail.speed = {0.2f, 0.5f};
    trail.size = {0.01f, 0.035f};
    trail.gravity = -0.25f;
    trail.colorOverLife = LifeGradient::Linear(Rgb(0xE8F8F6).WithAlpha(0.7f), Rgb(0xE8F8F6).WithAlpha(0));
    auto& bait = lure.AddComponent<ReelBaitControler>();
    bait.fishBaitRoot = pivot;
    bait.hookArmatureRoot = armature;
    bait.baitRoot = lure;
    bait.twitchBaitSetter = setter;
    Object& mark = engine.CreateObject("HookMark", &rig);
    mark.SetPosition(kLureRest);

    // The fish on the lure, hanging where the lure hangs, shown at the strike; its line rises from its jaw.
    Object& dummy = engine.CreateObject("DummyFishSpinning", &cameraObject);
    // Stored relative to the camera, so the fish travels with it and hangs at the lure's resting
    // point whenever the camera is back at its resting height.
    dummy.SetLocalPosition(cameraObject.InverseTransformPoint(kLureRest));
    dummy.SetRotation(LookRotation(glm::normalize(Vec3{-0.55f, 0.55f, 0.6f})));
    Object& hooked = FishModel(fish, dummy);
    // Switched off before the jaw is measured, so that no swimming pose moves the jaw away from
    // the spot found below.
    hooked.GetComponent<Animator>()->SetEnabled(false);
    if (Object* jaw = hooked.FindDescendant("Jaw")) {
        // Shifts the model so that its jaw lies on the dummy's origin, where the line begins. A
        // model without a "Jaw" keeps its own place.
        hooked.SetLocalPosition(hooked.GetLocalPosition() - dummy.InverseTransformPoint(jaw->GetPosition()));
    }
    Object& dummyLine = engine.CreateObject("DummyLine", &dummy);
    FishingLine(dummyLine, 12);
    dummy.SetActive(false);
    // Raised only now, after the dummy has been placed. The dummy rises along with it by 3 and
    // comes back to the lure when the camera sinks to its rest.
    cameraObject.SetPosition({0, kCameraStartY, 0});

    // The interface of the stage.
    UnderwaterHud hud = BuildUnderwaterHud(depth.deep);

    auto& shake = cameraObject.AddComponent<CameraShake>();
    auto& stage = cameraObject.AddComponent<UnderwaterCamera>();
    stage.cameraDuration = 2;
    stage.hook = drop;
    stage.mainHook = spinning;
    stage.DummyFishSpinning = dummy;
    // The parts of the interface are dereferenced here and below without a check, so
    // BuildUnderwaterHud has to have filled them in.
    stage.sliderObject = *hud.jamSlider;
    stage.slider = hud.jamSlider->GetComponent<SliderOneDirectional>();
    stage.scenesData = &ScenesData::Instance();
    stage.fishingDataSO = &hub;
    stage.waterShader = changer;
    stage.spinningTutorial = kSpinningTutorial;
    stage.baitSoundEvent = "underwater/lure";
    stage.cameraShake = shake;

    auto& setterRig = rig.AddComponent<HookSetter>();
    setterRig.hook = mark;
    setterRig.spinningHook = spinning;
    // Given the rig and not the camera itself. The camera, the lure's drop and the hook mark all
    // hang under the rig, so moving it carries them together and keeps their distances.
    setterRig.mainCamera = rig;
    setterRig.ReelMechanicUI = *hud.reelMechanicUI;
    setterRig.vectRotation = {0, 20, 0};

    Object& away = engine.CreateObject("AwayPoint", &world);
    away.SetPosition({12, depth.bedY + 1.5f, -12});
    const FishSO* decoySpecies = nullptr;
    for (const DataRef<FishSO>& other : map.mapFishes) {
        // The loop does not stop at the first match, so the last other species of the map becomes
        // the decoy. With only one species this stays null and no decoy is built.
        if (other && other.Get() != fish) decoySpecies = other.Get();
    }
    if (decoySpecies) BuildDecoy(world, decoySpecies, lure, away, depth);
    MainFishFollowerController& mainFish =
        BuildMainFish(world, fish, lure, hookPoint, shake, dummy, dummyLine, *hud.countdown, depth);

    // Wired last, because the reel needs the main fish, the hook setter and the camera stage,
    // which all have to exist by now.
    ReelMechanic& reel = *hud.reelMechanic;
    reel.mainFollower = mainFish.GetObject();
    reel.reelBaitController = bait;
    reel.hookSetter = setterRig;
    reel.mainFishFollowerController = mainFish;
    reel.camera = stage;

    // The lure is chosen now, so that the fish's pass can jolt the model that shows.
    setter.Select();
    // Takes the animator that BuildLureGroup put on the chosen group's root, the one that has the
    // jolt state. Without a selection nothing is assigned.
    if (setter.selectedGroup) mainFish.twitchBaitAnim = setter.selectedGroup->GetComponent<Animator>();
}

void RegisterMap(const std::string& name) {
    for (const WaterDepth depth : {WaterDepth::Shallow, WaterDepth::Deep}) {
        const AssetReferenceScene key{
            fmt::format("levels/{}/{}", name, depth == WaterDepth::Deep ? "deep" : "shallow")};
        // The name and the depth are captured by value, because the callback runs long after this
        // function has returned. The landform is read at each load and not at registration, so its
        // file has to be there only when the scene is opened.
        SceneManager::Register(key, [name, depth](Scene& scene) {
            const Landform land = Landform::LoadFile(MapDownloads::LandformFile(name));
            Build(scene, Data().Get<MapSO>("maps/" + name), land, depth);
        });
    }
}

}  // namespace

void RegisterUnderwaterContent() {
    for (const std::string& name : LevelBuilder::MapNames()) RegisterMap(name);
    AssetCatalog::RegisterTemplate(kSpinningTutorial, BuildSpinningTutorial);
}

// Fills a box around a point with slowly drifting particles in the colour of the light. The
// position is set in world space even when a parent is given.
void BuildDriftingSpecks(Object* parent, Vec3 position, Vec3 box, float rate, Color light) {
    Object& holder = Engine::Current().CreateObject("Specks", parent);
    holder.SetPosition(position);
    auto& specks = holder.AddComponent<ParticleSystem>();
    specks.shape = EmitterShape::Box;
    specks.boxSize = box;
    specks.rate = rate;
    // The longest life is 11 s, so at most 11 times the rate are alive at once. The factor 14
    // leaves room above that: at a rate of 30 there are up to 330 specks under a limit of 420.
    specks.maxParticles = static_cast<int>(rate * 14);
    specks.lifetime = {6, 11};
    specks.speed = {0.02f, 0.12f};
    specks.size = {0.015f, 0.04f};
    specks.gravity = -0.004f;
    // Alpha starts and ends at zero, so specks neither pop in nor vanish suddenly; one that lives
    // 10 s takes 2 s to appear and 2 s to go.
    specks.colorOverLife.keys = {{0.f, light.WithAlpha(0)},
                                 {0.2f, light.WithAlpha(0.7f)},
                                 {0.8f, light.WithAlpha(0.6f)},
                                 {1.f, light.WithAlpha(0)}};
    // Runs the system 8 s ahead, so the water is already full of specks in the first frame. It has
    // to come after the settings above, which the simulated particles use.
    specks.Simulate(8);
}

}  // namespace sw::content
