/*
 * Builds a level in code from a Landform and one of its two Lightings, and registers that build
 * for the day and the night of each map. Build hangs the land, water, plants, horizon and jetties
 * under one ROOT object, then adds the angler's rig, and after it what needs the rig, such as the
 * birds and the opening fade. Heights and shore lines come from the Landform, so mesh, colliders
 * and props agree. One seeded random engine passes through the scattering steps, so their order
 * decides the layout. Some later steps find earlier objects by name.
 */
#include "content/level/LevelBuilder.h"

#include <random>

#include "content/level/Landform.h"
#include "content/level/MapDownloads.h"
#include "content/level/MapPictures.h"
#include "content/level/MeshKit.h"
#include "content/world/AnglerRig.h"
#include "content/world/RenderPipelines.h"
#include "core/data/MapSO.h"
#include "platform/animation/Animator.h"
#include "platform/data/DataLibrary.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderers.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PlanarReflection.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/render/VirtualCamera.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Kit.h"
#include "world/SceneHelpers.h"
#include "world/WaterDetection.h"
#include "world/WaterShaderSwitch.h"
#include "world/WaterSurface.h"
#include "world/boats/BoatController.h"

namespace sw::content::LevelBuilder {
namespace {

constexpr int kChunks = 4;  // the land is cut into chunks along each side, so that what is behind is not drawn

using Random = std::mt19937;

// Needs low no greater than high, so a Scatter's band and scale are written low first. Each call
// moves the shared engine on: one draw more or less shifts whatever is scattered after it.
float Uniform(Random& random, float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
}

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

std::shared_ptr<Material> PropMaterial() {
    auto material = Material::Lit();
    material->SetFloat("_Shine", 0.1f);
    material->SetFloat("_Specular", 0.05f);
    // A reed's blade and a bird's wing are single triangles that must show from both sides.
    material->cull = CullMode::None;
    return material;
}

// Writes into the one Environment that Graphics holds, so the next level built replaces these
// values. The sun or moon is an object under the root instead.
void SetUpAir(const Lighting& light, Object& root) {
    Environment& air = Graphics().GetEnvironment();
    air.skyTop = light.skyTop;
    air.skyHorizon = light.skyHorizon;
    air.ground = light.ground;
    air.ambientIntensity = light.ambient;
    // The distance fog is drawn over the picture by the renderer's fog; the scene's own shaders draw none.
    air.fog = {.enabled = false, .color = light.fog, .start = light.fogRange.x, .end = light.fogRange.y};
    SetLevelFog(light, root);
    air.sunDiscSize = light.discSize;
    auto sky = std::make_shared<Material>("open_sky");
    sky->cull = CullMode::None;
    sky->depthWrite = false;
    sky->SetFloat("_Clouds", light.clouds);
    sky->SetColor("_CloudColor", light.cloudColor);
    sky->SetColor("_CloudShade", light.cloudShade);
    sky->SetFloat("_Stars", light.stars);
    sky->SetFloat("_MoonPhase", light.moon);
    air.skyMaterial = sky;

    Object& sun = Engine::Current().CreateObject(light.moon > 0 ? "Moon" : "Sun", &root);
    sun.SetEulerAngles(light.sunAngles);
    auto& lamp = sun.AddComponent<Light>();
    lamp.color = light.sunColor;
    lamp.intensity = light.sunIntensity;
}

// Samples the height at each grid corner once and uses the same numbers for the mesh and the
// collider, so the angler stands on the ground that is drawn. The defaults give 65 x 65 corners,
// 6.25 m apart.
void BuildTerrain(const Landform& land, const Lighting& light, Object& root) {
    Engine& engine = Engine::Current();
    const int n = land.cells;
    const float cell = land.size / static_cast<float>(n);
    const float half = land.size / 2;
    std::vector<float> heights;
    heights.reserve(static_cast<std::size_t>((n + 1) * (n + 1)));
    // Rows run along z and each row along x, so corner (i, j) is at j * (n + 1) + i. The collider
    // takes the same array.
    for (int j = 0; j <= n; ++j) {
        for (int i = 0; i <= n; ++i) heights.push_back(land.HeightAt({-half + i * cell, -half + j * cell}));
    }
    const auto at = [&](int i, int j) {
        return Vec3{-half + i * cell, heights[static_cast<std::size_t>(j * (n + 1) + i)], -half + j * cell};
    };
    Object& terrain = engine.CreateObject("Terrain", &root);
    terrain.SetTag("Environment");
    const auto material = Material::Lit();
    material->SetFloat("_Specular", 0.02f);
    // Whole-number division: 64 cells give 16 to a chunk. The mesh reaches the far edges only if
    // the cell count divides by kChunks.
    const int per = n / kChunks;
    for (int cj = 0; cj < kChunks; ++cj) {
        for (int ci = 0; ci < kChunks; ++ci) {
            MeshKit kit;
            for (int j = cj * per; j < (cj + 1) * per; ++j) {
                for (int i = ci * per; i < (ci + 1) * per; ++i) {
                    // The corners go round so that both triangles' normals point up; the steepness
                    // below, 1 - normal.y, depends on that. Level ground gives 0, a slope of 45
                    // degrees about 0.29.
                    const Vec3 a = at(i, j), b = at(i, j + 1), c = at(i + 1, j + 1), d = at(i + 1, j);
                    for (const auto& [p, q, r] : {std::array{a, b, c}, std::array{a, c, d}}) {
                        const Vec3 centre = (p + q + r) / 3.f;
                        const Vec3 normal = glm::normalize(glm::cross(q - p, r - p));
                        kit.Triangle(p, q, r, GroundColour(land, light, {centre.x, centre.z}, centre.y, 1 - normal.y));
                    }
                }
            }
            Object& chunk = engine.CreateObject(fmt::format("Chunk{}_{}", ci, cj), &terrain);
            chunk.AddComponent<MeshRenderer>(kit.Finish(), material);
        }
    }
    Object& ground = engine.CreateObject("Ground", &terrain);
    // The first height belongs to the -x, -z corner, so the collider starts there. Its y stays 0
    // because the heights are already world heights.
    ground.SetPosition({-half, 0, -half});
    ground.AddComponent<HeightfieldCollider>().SetHeights(n + 1, n + 1, heights, {cell, cell});
}

// The invisible wall at the water's edge, open where the jetties leave the bank. A river's banks push off a boat that
// runs into them.
void BuildShoreWall(const Landform& land, Object& root) {
    Engine& engine = Engine::Current();
    Object& wall = engine.CreateObject("ShoreWall", &root);
    wall.SetLayer(kShoreLayer);
    // The water line lies inside the shore line, about 4 m with the default shelf. The wall stands
    // 0.3 m to the land side of it, near 56.3 m from the centre for a radius of 60.
    const float edge = land.WaterlineDistance() + 0.3f;
    constexpr int kSegments = 180;
    for (int s = 0; s < kSegments; ++s) {
        const float a0 = 2 * kPi * static_cast<float>(s) / kSegments,
                    a1 = 2 * kPi * static_cast<float>(s + 1) / kSegments;
        const Vec2 p0 = Vec2{std::cos(a0), std::sin(a0)} * (land.ShoreRadius(a0) + edge);
        const Vec2 p1 = Vec2{std::cos(a1), std::sin(a1)} * (land.ShoreRadius(a1) + edge);
        const Vec2 middle = (p0 + p1) / 2.f;
        bool open = false;
        // A piece is left out when its middle lies over a jetty. The cross product with the unit
        // vector gives the sideways distance, the dot product the distance along from the root. A
        // width of 2.4 m opens 1.4 m to each side. The jetty's length must not be 0, or there is
        // no direction to normalize.
        for (const Jetty& jetty : land.jetties) {
            const Vec2 root2 = land.JettyRoot(jetty), end = land.JettyEnd(jetty);
            const Vec2 along = glm::normalize(end - root2);
            const Vec2 offset = middle - root2;
            const float side = std::abs(offset.x * along.y - offset.y * along.x);
            open |=
                side < jetty.width / 2 + 0.2f && glm::dot(offset, along) > -1 && glm::dot(offset, along) < jetty.length;
        }
        if (open) continue;
        // The extra 0.4 m makes neighbours overlap, so no gap opens where the ring bends.
        const float length = glm::length(p1 - p0) + 0.4f;
        Object& piece = engine.CreateObject("Wall", &wall);
        piece.SetLayer(kShoreLayer);
        piece.SetPosition({middle.x, land.waterLevel + 1, middle.y});
        // The piece's z axis turns along the segment, which is why the length is the box's z size.
        // The box reaches from 1 m below the water to 3 m above.
        piece.SetRotation(LookRotation(Vec3{p1.x - p0.x, 0, p1.y - p0.y}));
        piece.AddComponent<BoxCollider>().SetSize({0.2f, 4, length});
        if (!land.riverCourse.empty()) piece.AddComponent<RiverWallCollision>();
    }
}

WaterSurface& BuildWater(const Landform& land, const Lighting& light, Object& root) {
    Engine& engine = Engine::Current();
    Object& lake = engine.CreateObject("Water", &root);
    lake.SetLayer(WaterSurface::kWaterLayer);
    lake.SetPosition({0, land.waterLevel, 0});
    // The sheet runs 40 m past the base radius and the land hides the rest, so the outline's waves
    // together must push the shore out by less than that.
    const float span = (land.shoreRadius + 40) * 2;
    auto mesh = Mesh::Grid({span, span}, {24, 24});
    auto material = std::make_shared<Material>("water");
    material->MakeTransparent();
    material->SetColor("_ShallowColor", light.shallowWater);
    material->SetColor("_DeepColor", light.deepWater);
    material->SetColor("_FoamColor", light.foam);
    material->SetFloat("_Glitter", light.glitter);
    material->SetFloat("_DepthRange", 3.5f);
    material->SetFloat("_FoamWidth", 0.5f);
    auto& renderer = lake.AddComponent<MeshRenderer>(mesh, material);
    renderer.castShadows = false;
    auto& trigger = lake.AddComponent<BoxCollider>();
    trigger.SetTrigger(true);
    trigger.SetSize({span, 0.1f, span});
    auto& mirror = lake.AddComponent<PlanarReflection>();
    mirror.materials = {material};
    // The mirror leaves out the water's own layer, or the sheet would show in its own reflection.
    mirror.cullingMask = ~MaskOf(WaterSurface::kWaterLayer);

    auto& surface = lake.AddComponent<WaterSurface>();
    surface.level = land.waterLevel;
    surface.materials = {material};
    material->SetFloat("_SwellHeight", surface.swellHeight);
    auto& spray = engine.CreateObject("Spray", &lake).AddComponent<ParticleSystem>();
    spray.GetObject().SetEulerAngles({-90, 0, 0});
    // With no rate, no loop and no start on enable, the spray emits nothing by itself; it waits
    // for a user of surface.spray.
    spray.looping = false;
    spray.playOnEnable = false;
    spray.rate = 0;
    spray.lifetime = {0.5f, 0.9f};
    spray.speed = {1.2f, 2.6f};
    spray.angle = 30;
    spray.gravity = 1;
    spray.size = {0.05f, 0.12f};
    spray.colorOverLife = LifeGradient::Linear(light.foam, light.foam.WithAlpha(0));
    surface.spray = spray;
    return surface;
}

// Scatters first the rocks, then the reeds, each kind as one mesh drawn many times. A place is an
// angle and a distance from the shore at that angle, so a band follows the outline; a negative
// distance lands on the lake bed.
void BuildRocksAndReeds(const Landform& land, const Lighting& light, Object& root, Random& random) {
    Engine& engine = Engine::Current();
    MeshKit kit;
    kit.Rock(Mat4{1}, 1, 0.25f, 7, kWhite);
    auto& rocks = engine.CreateObject("Rocks", &root).AddComponent<InstancedMeshRenderer>();
    rocks.mesh = kit.Finish();
    rocks.material = PropMaterial();
    rocks.drawDistance = 160;
    for (int i = 0; i < land.rocks.count; ++i) {
        const float angle = Uniform(random, 0, 2 * kPi);
        const float d = Uniform(random, land.rocks.band.x, land.rocks.band.y);
        const Vec2 place = Vec2{std::cos(angle), std::sin(angle)} * (land.ShoreRadius(angle) + d);
        const float size = Uniform(random, land.rocks.scale.x, land.rocks.scale.y);
        // A quarter of the size is sunk so that the stone sits in sloping ground: size 1.2 sinks
        // 0.3 m.
        rocks.AddInstance({place.x, land.HeightAt(place) - size * 0.25f, place.y},
                          AngleAxis(Uniform(random, 0, 360), kUp) * AngleAxis(Uniform(random, -15, 15), kRight),
                          Vec3{size * 1.3f, size * 0.7f, size}, Mix(light.rock, kWhite, Uniform(random, 0, 0.15f)));
    }

    // A reed clump: blades leaning out from the middle, each a thin tapered face.
    MeshKit blades;
    // Seven blades 51 degrees apart make almost a full turn. The remainders by 3 and by 4 vary
    // lean and height out of step, with heights from 1.4 to 2.45 m, so the clump looks uneven.
    for (int b = 0; b < 7; ++b) {
        const float yaw = static_cast<float>(b) * 51;
        const float lean = 0.12f + 0.05f * static_cast<float>(b % 3);
        const Mat4 place = Place({0, 0, 0}, yaw);
        const auto at = [&](float x, float y, float z) { return Vec3(place * Vec4(x, y, z, 1)); };
        const float h = 1.4f + 0.35f * static_cast<float>(b % 4);
        const Color tip = b % 2 ? light.reed : light.reed.Shaded(0.8f);
        blades.Triangle(at(-0.05f, 0, 0), at(lean * h, h, 0.02f), at(0.05f, 0, 0), tip);
        if (b % 3 == 0) blades.Box(Place(at(lean * h * 0.9f, h * 0.85f, 0.02f)), {0.06f, 0.22f, 0.06f}, light.trunk);
    }
    auto& reeds = engine.CreateObject("Reeds", &root).AddComponent<InstancedMeshRenderer>();
    reeds.mesh = blades.Finish();
    reeds.material = PropMaterial();
    reeds.drawDistance = 90;
    reeds.castShadows = false;
    for (int i = 0; i < land.reeds.count; ++i) {
        const float angle = Uniform(random, 0, 2 * kPi);
        const float d = Uniform(random, land.reeds.band.x, land.reeds.band.y);
        const Vec2 place = Vec2{std::cos(angle), std::sin(angle)} * (land.ShoreRadius(angle) + d);
        bool nearJetty = false;
        for (const Jetty& jetty : land.jetties) {
            // The circle is centred on the root and reaches 3 m past the jetty's far end, 17 m for
            // the default length.
            nearJetty |= glm::length(place - land.JettyRoot(jetty)) < jetty.length + 3;
        }
        // A reed that falls here is dropped, not placed again, so the count is an upper limit. Its
        // size, turn and tint are not drawn either, so moving a jetty also changes what is
        // scattered after it.
        if (nearJetty) continue;
        const float size = Uniform(random, land.reeds.scale.x, land.reeds.scale.y);
        reeds.AddInstance({place.x, land.HeightAt(place) - 0.1f, place.y}, AngleAxis(Uniform(random, 0, 360), kUp),
                          Vec3{size}, Mix(kWhite, light.sand, Uniform(random, 0, 0.3f)));
    }
}

// Measures from the jetty's root only, which suits trees on the bank. With no jetties, any place
// is clear.
bool ClearOfJetties(const Landform& land, Vec2 place, float room) {
    for (const Jetty& jetty : land.jetties) {
        if (glm::length(place - land.JettyRoot(jetty)) < room) return false;
    }
    return true;
}

// Each kind is one mesh, scaled per instance; the pine is 7 m tall before scaling. Its green cones
// overlap, the first ending at 4.4 m and the second starting at 3 m, and are turned so that their
// edges do not line up.
void BuildTrees(const Landform& land, const Lighting& light, Object& root, Random& random) {
    Engine& engine = Engine::Current();
    MeshKit pine;
    pine.Cone(Mat4{1}, 0.22f, 0.16f, 1.6f, 5, light.trunk);
    pine.Cone(Place({0, 1.2f, 0}), 1.9f, 0, 3.2f, 7, light.pine, true);
    pine.Cone(Place({0, 3.0f, 0}, 25), 1.45f, 0, 2.8f, 7, light.pine.Shaded(1.1f), true);
    pine.Cone(Place({0, 4.6f, 0}, 50), 0.95f, 0, 2.4f, 6, light.pine.Shaded(1.2f), true);
    MeshKit leafy;
    leafy.Cone(Mat4{1}, 0.25f, 0.18f, 2.2f, 5, light.trunk);
    leafy.Rock(Place({0, 3.4f, 0}, 0, {1.7f, 1.5f, 1.7f}), 1, 0.18f, 3, light.leaf);
    leafy.Rock(Place({0.8f, 2.8f, 0.3f}, 40, Vec3{1.1f}), 1, 0.2f, 5, light.leaf.Shaded(0.9f));
    const auto grove = [&](const char* name, MeshKit& kit, const Scatter& scatter, Color tint) {
        auto& trees = engine.CreateObject(name, &root).AddComponent<InstancedMeshRenderer>();
        trees.mesh = kit.Finish();
        trees.material = PropMaterial();
        trees.drawDistance = 200;
        for (int i = 0; i < scatter.count; ++i) {
            const float angle = Uniform(random, 0, 2 * kPi);
            const float d = Uniform(random, scatter.band.x, scatter.band.y);
            const Vec2 place = Vec2{std::cos(angle), std::sin(angle)} * (land.ShoreRadius(angle) + d);
            // Trees stay 4 m inside the square of land, as no ground mesh lies past its edge: a
            // side of 400 allows x and z up to 196. Skipped trees are not replaced.
            if (std::abs(place.x) > land.size / 2 - 4 || std::abs(place.y) > land.size / 2 - 4) continue;
            if (!ClearOfJetties(land, place, 9)) continue;
            const float size = Uniform(random, scatter.scale.x, scatter.scale.y);
            trees.AddInstance({place.x, land.HeightAt(place) - 0.2f, place.y}, AngleAxis(Uniform(random, 0, 360), kUp),
                              Vec3{size, size * Uniform(random, 0.9f, 1.2f), size},
                              Mix(kWhite, tint, Uniform(random, 0, 0.35f)));
        }
    };
    grove("Pines", pine, land.pines, light.darkGrass);
    grove("LeafTrees", leafy, land.leafTrees, light.grass);
}

// The far rings: a forest edge with jagged tops, and hills behind it, both in the haze.
void BuildHorizon(const Landform& land, const Lighting& light, Object& root) {
    Engine& engine = Engine::Current();
    MeshKit forest;
    constexpr int kTrees = 220;
    for (int s = 0; s < kTrees; ++s) {
        const float a0 = 2 * kPi * static_cast<float>(s) / kTrees, a1 = 2 * kPi * static_cast<float>(s + 1) / kTrees;
        // Two sines of unlike pace give uneven tops between 3 and 19 m. The ring starts 2 m under
        // the water level and the tip adds those 2 m back, so h is the height above the water.
        const float h = 11 + 5 * std::sin(static_cast<float>(s) * 2.7f) + 3 * std::sin(static_cast<float>(s) * 0.37f);
        const float r = land.forestRadius;
        const Vec3 p0{std::cos(a0) * r, land.waterLevel - 2, std::sin(a0) * r};
        const Vec3 p1{std::cos(a1) * r, land.waterLevel - 2, std::sin(a1) * r};
        const Vec3 top = (p0 + p1) / 2.f + Vec3{0, h + 2, 0};
        const Vec3 shoulder0 = p0 + Vec3{0, h * 0.45f, 0}, shoulder1 = p1 + Vec3{0, h * 0.45f, 0};
        forest.Quad(p1, shoulder1, shoulder0, p0, light.farForest);
        forest.Triangle(shoulder1, top, shoulder0, light.farForest.Shaded(1.08f));
    }
    MeshKit hills;
    constexpr int kHills = 96;
    for (int s = 0; s < kHills; ++s) {
        // The angle is multiplied by whole numbers, so step 96 has the height of step 0 and the
        // ring closes. Each quad asks for both its ends here, so neighbours share an edge.
        const auto ridge = [&](int i) {
            const float a = 2 * kPi * static_cast<float>(i) / kHills;
            const float h = 26 + 16 * std::sin(a * 3 + 0.6f) + 9 * std::sin(a * 7 + 2.1f) + 5 * std::sin(a * 13);
            return std::pair{Vec3{std::cos(a), 0, std::sin(a)} * land.hillsRadius, h};
        };
        const auto [p0, h0] = ridge(s);
        const auto [p1, h1] = ridge(s + 1);
        const Vec3 low{0, land.waterLevel - 4, 0};
        hills.Quad(p1 + low, p1 + Vec3{0, h1, 0}, p0 + Vec3{0, h0, 0}, p0 + low, light.farHills);
    }
    const auto ring = [&](const char* name, MeshKit& kit) {
        auto material = Material::Unlit();
        material->cull = CullMode::None;
        material->SetFloat("_Fog", 0.55f);
        auto& renderer = engine.CreateObject(name, &root).AddComponent<MeshRenderer>(kit.Finish(), material);
        renderer.castShadows = false;
    };
    ring("FarHills", hills);
    ring("FarForest", forest);
}

// A soft round glow, full in the middle and gone at the rim: on a square turned to the camera it reads as the light
// round a lamp from every side.
std::shared_ptr<Texture> GlowTexture() {
    // Made on the first call and then shared by later lanterns and levels, as it depends on
    // nothing in the map.
    static std::shared_ptr<Texture> made;
    if (made) return made;
    constexpr int kSize = 64;
    Bitmap image({kSize, kSize});
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Pixel centres map to -1 to 1: column 0 to -0.984, column 63 to 0.984. In the corners
            // the distance passes 1 and the clamp holds the alpha at 0. Squaring softens the fall:
            // halfway to the rim the alpha is 0.25.
            const Vec2 from = (Vec2{static_cast<float>(x), static_cast<float>(y)} + 0.5f) / (kSize / 2.f) - 1.f;
            const float fall = std::clamp(1 - glm::length(from), 0.f, 1.f);
            image.SetPixel(x, y, kWhite.WithAlpha(fall * fall));
        }
    }
    made = Texture::FromImage(image);
    return made;
}

// Planks on posts, with a lantern at the end, and low walls at the sides and the end that keep the angler on it.
void BuildJetties(const Landform& land, const Lighting& light, Object& root) {
    Engine& engine = Engine::Current();
    for (std::size_t index = 0; index < land.jetties.size(); ++index) {
        const Jetty& jetty = land.jetties[index];
        const Vec2 from = land.JettyRoot(jetty), to = land.JettyEnd(jetty);
        const Vec2 middle = (from + to) / 2.f;
        Object& pier = engine.CreateObject(fmt::format("Jetty{}", index + 1), &root);
        pier.SetTag("Environment");
        // In the pier's own frame z runs from the bank at -half to the lake end at +half, and y =
        // 0 is the top of the deck. The parts below are placed in that frame.
        pier.SetPosition({middle.x, land.DeckHeight(), middle.y});
        pier.SetRotation(LookRotation(Vec3{to.x - from.x, 0, to.y - from.y}));
        MeshKit kit;
        const float half = jetty.length / 2;
        // A plank is 0.44 m wide at a pitch of 0.5 m, which leaves gaps of 0.06 m. A 14 m jetty
        // gets 28, from z = -6.75 to 6.75.
        const int planks = static_cast<int>(jetty.length / 0.5f);
        for (int p = 0; p < planks; ++p) {
            const float z = -half + 0.25f + static_cast<float>(p) * 0.5f;
            const float shade = 0.85f + 0.15f * std::sin(static_cast<float>(p) * 2.3f);
            kit.Box(Place({0, -0.05f, z}, p % 3 ? 0.f : 1.5f), {jetty.width, 0.1f, 0.44f}, light.wood.Shaded(shade));
        }
        for (float z = -half + 0.3f; z <= half; z += 2.6f) {
            for (float side : {-1.f, 1.f}) {
                // The post's foot stands on the bed under the jetty's middle line, as a height
                // relative to the deck. Its length is 0.3 - bottom, so its top ends 0.3 m above
                // the deck however deep the lake is.
                const float bottom =
                    land.HeightAt(from + (to - from) * ((z + half) / jetty.length)) - land.DeckHeight();
                kit.Cone(Place({side * (jetty.width / 2 - 0.1f), bottom, z}), 0.13f, 0.12f, 0.05f - bottom + 0.25f, 6,
                         light.wood.Shaded(0.7f));
            }
        }
        // The lantern's post stands outside the left rail near the bank, its arm out over the water, so that it lights
        // the way on and stays out of the angler's view over the lake.
        const float post = -jetty.width / 2 - 0.12f, postZ = -half + 2.2f;
        const Color iron = Rgb(0x2A2622);
        kit.Cone(Place({post, -0.6f, postZ}), 0.09f, 0.07f, 2.75f, 6, light.wood.Shaded(0.7f));
        kit.Cone(Place({post, 2.1f, postZ}), 0.1f, 0.02f, 0.12f, 6, iron);
        kit.Box(Place({post - 0.28f, 1.98f, postZ}), {0.6f, 0.06f, 0.06f}, light.wood.Shaded(0.7f));
        kit.Box(Place({post - 0.5f, 1.3f, postZ}, 45, {1, 1, 1}), {0.05f, 0.05f, 0.05f}, iron);
        auto& deck = engine.CreateObject("Deck", &pier);
        deck.AddComponent<MeshRenderer>(kit.Finish(), PropMaterial());
        // One flat box for the whole deck, so the gaps between planks do not matter underfoot. Its
        // centre is half its thickness down, which puts its top at DeckHeight.
        deck.AddComponent<BoxCollider>().SetSize({jetty.width, 0.1f, jetty.length});
        deck.GetComponent<BoxCollider>()->SetCenter({0, -0.05f, 0});

        const auto wall = [&](Vec3 at, Vec3 size) {
            Object& piece = engine.CreateObject("Rail", &pier);
            piece.SetLayer(kShoreLayer);
            piece.SetLocalPosition(at);
            piece.AddComponent<BoxCollider>().SetSize(size);
        };
        // Centred 0.5 m forward and 1 m longer than the jetty, a side rail runs from the bank end
        // to 1 m past the lake end, which closes the corners. The bank end has no wall, so the
        // angler can walk ashore.
        wall({-jetty.width / 2 - 0.1f, 1, 0.5f}, {0.2f, 2, jetty.length + 1});
        wall({jetty.width / 2 + 0.1f, 1, 0.5f}, {0.2f, 2, jetty.length + 1});
        wall({0, 1, half + 0.1f}, {jetty.width, 2, 0.2f});

        // The lantern hangs from the arm: warm glass, and a soft glow round it that shows at night.
        Object& lantern = engine.CreateObject("Lantern", &pier);
        lantern.SetLocalPosition({post - 0.52f, 1.6f, postZ});
        MeshKit frame;
        frame.Cone(Place({0, 0.33f, 0}), 0.03f, 0.03f, 0.06f, 6, iron);              // the hook
        frame.Cone(Place({0, 0.17f, 0}, 30), 0.2f, 0.03f, 0.16f, 6, iron, true);     // the roof
        frame.Cone(Place({0, -0.14f, 0}, 30), 0.1f, 0.1f, 0.31f, 6, Rgb(0xFFD58A));  // the glass
        frame.Cone(Place({0, -0.2f, 0}, 30), 0.14f, 0.12f, 0.06f, 6, iron, true);    // the base
        for (int bar = 0; bar < 3; ++bar) {
            const float a = static_cast<float>(bar) * 2.0944f + 0.5f;
            frame.Box(Place({std::cos(a) * 0.105f, 0.01f, std::sin(a) * 0.105f}), {0.025f, 0.32f, 0.025f}, iron);
        }
        auto glass = Material::Lit();
        // The 0.25 keeps the glass faintly warm even with lanterns at 0; lanterns at 1 gives 1.85
        // times the colour.
        glass->SetVector("_Glow", Vec4{1.0f, 0.62f, 0.22f, 0} * (0.25f + 1.6f * light.lanterns));
        lantern.AddComponent<MeshRenderer>(frame.Finish(), glass).castShadows = false;
        // With lanterns at 0 there is no Glow object, so code that looks for it must accept null.
        if (light.lanterns > 0) {
            auto halo = Material::Unlit(Rgb(0xFFB45A, 0.75f * light.lanterns));
            halo->MakeTransparent(BlendMode::Additive);
            halo->cull = CullMode::None;
            halo->SetTexture("_MainTex", GlowTexture());
            halo->SetFloat("_Fog", 0.3f);
            Object& glow = engine.CreateObject("Glow", &lantern);
            glow.AddComponent<MeshRenderer>(Mesh::Quad(Vec2{3.2f}), halo).castShadows = false;
            auto pool = Material::Unlit(Rgb(0xFF9A40, 0.16f * light.lanterns));
            pool->MakeTransparent(BlendMode::Additive);
            Object& spill = engine.CreateObject("LightPool", &lantern);
            // Cancels the lantern's own height, DeckHeight + 1.6, and leaves the pool 0.03 m above
            // the water. With waterLevel 0 the offset is -0.55 - 1.6 + 0.03 = -2.12.
            spill.SetLocalPosition({0, -land.DeckHeight() - 1.6f + land.waterLevel + 0.03f, 0});
            spill.AddComponent<MeshRenderer>(Mesh::Grid({5, 5}, {1, 1}), pool).castShadows = false;
        }
    }
}

// How a bird holds its wings: gliding with them a little raised, now and then a few beats, or a soar with them high.
std::shared_ptr<AnimatorController> BirdWings() {
    // Makes one clip from a function that gives the wings' lift in degrees; the right wing takes
    // the negative, which mirrors the left. The paths are the child names that BuildBirds gives
    // the wings.
    const auto wings = [](const char* name, float seconds, auto lift) {
        auto clip = std::make_shared<AnimationClip>(name, seconds);
        clip->Rotation("LeftWing").Sample(12, [lift](float t) { return Vec3{0, 0, lift(t)}; });
        clip->Rotation("RightWing").Sample(12, [lift](float t) { return Vec3{0, 0, -lift(t)}; });
        return clip;
    };
    auto controller = std::make_shared<AnimatorController>();
    // RandomAnimationTrigger gets the names flap and soar in BuildBirds, so rename them in both
    // places.
    controller->AddBool("flap").AddBool("soar").AddFloat("SpeedAnimation", 1);
    // The sines make a whole turn as t goes from 0 to 1, so a clip ends where it began and can
    // loop without a jump.
    controller->AddState("Glide", wings("Glide", 2.4f, [](float t) { return 8 + 3 * std::sin(2 * kPi * t); }));
    controller->AddState("Flap", wings("Flap", 0.5f, [](float t) { return 10 + 35 * std::sin(2 * kPi * t); }))
        .speedParameter = "SpeedAnimation";
    controller->AddState("Soar", wings("Soar", 2, [](float t) { return 22 + 2 * std::sin(2 * kPi * t); }))
        .speedParameter = "SpeedAnimation";
    // Glide is the hub: no transition joins Flap and Soar directly, so a bird passes through Glide
    // between them.
    controller->AddTransition("Glide", "Flap", 0.15f).When("flap");
    controller->AddTransition("Flap", "Glide", 0.3f).When("flap", ConditionMode::IfNot);
    controller->AddTransition("Glide", "Soar", 0.6f).When("soar");
    controller->AddTransition("Soar", "Glide", 0.6f).When("soar", ConditionMode::IfNot);
    return controller;
}

// A few birds wheel slowly above the angler wherever they go, each rocking on its wings and now and then beating them.
void BuildBirds(const Landform& land, const Lighting& light, Object& root, Object& player) {
    Engine& engine = Engine::Current();
    const Color body = light.moon > 0 ? light.farHills.Shaded(0.7f) : Rgb(0xF4F2EA);
    MeshKit left, right;
    // Each wing is one triangle with its root at x = 0, so turning the wing object about z swings
    // its tip up and down.
    left.Triangle({0, 0, 0.35f}, {-0.9f, 0.18f, -0.1f}, {0, 0, -0.25f}, body);
    right.Triangle({0, 0, 0.35f}, {0, 0, -0.25f}, {0.9f, 0.18f, -0.1f}, body.Shaded(0.9f));
    const auto leftWing = left.Finish(), rightWing = right.Finish();
    const auto wings = BirdWings();
    const auto material = PropMaterial();
    Object& flock = engine.CreateObject("Birds", &root);
    auto& follow = flock.AddComponent<KeepChildRotation>();
    follow.target = player;
    follow.offset = {0, 9, 0};
    flock.SetPosition(player.GetPosition() + follow.offset);
    auto& wheel = flock.AddComponent<RotateAroundInLoop>();
    wheel.relativeTo = RotateAroundInLoop::Space::World;
    wheel.rotateSpeed = 9;
    for (int i = 0; i < 3; ++i) {
        const float angle = static_cast<float>(i) * 0.5f;
        Object& bird = engine.CreateObject(fmt::format("Bird{}", i + 1), &flock);
        // With a shore radius of 60 the birds circle at 48, 52 and 56 m, half a radian apart, each
        // turned along its circle.
        const float radius = land.shoreRadius * 0.8f + static_cast<float>(i) * 4;
        bird.SetLocalPosition({std::cos(angle) * radius, static_cast<float>(i % 2) * 1.5f, std::sin(angle) * radius});
        bird.SetLocalRotation(LookRotation(Vec3{-std::sin(angle), 0, std::cos(angle)}));
        bird.SetLocalScale(Vec3{1.8f});  // gull-sized, so that they read as birds from the shore
        for (const auto& [name, mesh] : {std::pair{"LeftWing", leftWing}, std::pair{"RightWing", rightWing}}) {
            engine.CreateObject(name, &bird).AddComponent<MeshRenderer>(mesh, material).castShadows = false;
        }
        auto& rock = bird.AddComponent<RotateRandomLoop>();
        rock.yRotate = false;
        rock.zRotate = true;
        rock.zMinRangeRotation = {-8, -4};
        rock.zMaxRangeRotation = {4, 10};
        rock.rotateTime = 1.6f + 0.3f * static_cast<float>(i);
        bird.AddComponent<Animator>().SetController(wings);
        bird.AddComponent<RandomAnimatorStart>();
        auto& moods = bird.AddComponent<RandomAnimationTrigger>();
        // The three lists run side by side: entry 0 is flap with 0.6, entry 1 soar with 0.4.
        moods.animationNames = {"flap", "soar"};
        moods.boolValues = {false, false};
        moods.probabilities = {0.6f, 0.4f};
        moods.delayBetweenTriggersRange = {3, 8};
    }
}

// The level opens out of the night-blue of the loading screen, and the fade stands ready for whoever asks again.
void BuildOpeningFade(const Lighting& light, Object& hud) {
    Object& cover = ui::Group("OpeningFade").Fill().Build(&hud);
    // Inactive until the fade's values and the control's links are set, so that nothing starts on
    // half-set fields.
    cover.SetActive(false);
    // The cover fills the HUD, so it must not take touches meant for the controls.
    cover.AddComponent<Image>().raycastTarget = false;
    auto& fade = cover.AddComponent<ColorFadeEffect>();
    fade.firstColor = light.skyTop.Shaded(0.35f);
    fade.lastColor = fade.firstColor.WithAlpha(0);
    fade.timeEffect = 0.8f;
    fade.initialDelay = 0.1f;
    // The control sits on the HUD and not on the cover, so it stays active while the cover is off.
    auto& control = hud.AddComponent<FadeControl>();
    control.fadeEffect = cover;
    control.fadeScript = fade;
    cover.SetActive(true);
}

// The river's water rises and falls with the angler along its course.
void FollowRiver(const Landform& land, Object& water, Object& player) {
    auto& river = water.AddComponent<RiverController>();
    // The file gives heights above waterLevel, the controller gets world heights: a point of 1.2
    // on a map with level 3 becomes 4.2.
    for (const Vec3& point : land.riverCourse) river.pointsVector4.emplace_back(point + Vec3{0, land.waterLevel, 0}, 0);
    river.sphere = player;
    river.WaterPlaneOrigin = water;
    river.test = true;
}

}  // namespace

// Picks the colour by height above the water, then by slope; `steep` is 1 - normal.y, as
// BuildTerrain passes it. The early returns mean that rock never shows lower than 0.75 m above the
// water.
Color GroundColour(const Landform& land, const Lighting& light, Vec2 place, float height, float steep) {
    const float above = height - land.waterLevel;
    // Full lake-bed colour from 2.5 m down; at 1.25 m sand and bed are mixed evenly.
    if (above < 0) return Mix(light.sand, light.lakeBed, std::clamp(-above / 2.5f, 0.f, 1.f));
    if (above < 0.75f) return light.sand;
    const float patch = 0.5f + 0.5f * std::sin(place.x * 0.07f + std::cos(place.y * 0.05f) * 2);
    // The patches give at most 0.7 and the height at most 0.3, reached 4.4 m above the water, so
    // the share stays within 1.
    Color grass = Mix(light.grass, light.darkGrass, patch * 0.7f + std::clamp((above - 2) / 8, 0.f, 0.3f));
    // Starts as pure sand at 0.75 m, where the band below ends, so no edge shows; 0.925 m is half
    // and half.
    if (above < 1.1f) grass = Mix(light.sand, grass, (above - 0.75f) / 0.35f);
    // Rock begins at a steepness of 0.35, a slope near 49 degrees, and is held at 0.8 so that some
    // grass colour stays.
    return Mix(grass, light.rock, std::clamp((steep - 0.35f) * 2.5f, 0.f, 0.8f));
}

// The order matters: jetties and water must stand before they are looked up by name, and the rig
// before the birds, the fade and the river that need its player or HUD. The landform needs at
// least one jetty, as at() below throws on an empty list. Nothing built here may keep a reference
// to `land`: in RegisterMap it lives only as long as the build.
void Build(Scene& scene, const MapSO& map, const Landform& land, TimeOfDay timeOfDay) {
    Engine& engine = Engine::Current();
    PhysicsWorld& physics = Physics();
    physics.SetLayerName(kPlayerLayer, "Player");
    physics.SetLayerName(kShoreLayer, "Shore");
    const Lighting& light = timeOfDay == TimeOfDay::Night ? land.night : land.day;
    // The seed belongs to the map and the choice of light takes no draws, so rocks, reeds and
    // trees stand in the same places by day and by night.
    Random random(land.seed);

    Object& root = engine.CreateObject("ROOT");
    SetUpAir(light, root);
    BuildTerrain(land, light, root);
    BuildShoreWall(land, root);
    BuildWater(land, light, root);
    BuildRocksAndReeds(land, light, root, random);
    BuildTrees(land, light, root, random);
    BuildHorizon(land, light, root);
    BuildJetties(land, light, root);
    // Above the water the water look is off; the stage under water switches it on with its own material.
    Object& look = engine.CreateObject("WaterLook", &root);
    auto& changer = look.AddComponent<WaterShaderChanger>();
    look.AddComponent<WaterShaderStateController>().waterShader = changer;

    const Jetty& spawnJetty = land.jetties.at(static_cast<std::size_t>(land.spawnJetty));
    const Vec2 end = land.JettyEnd(spawnJetty), from = land.JettyRoot(spawnJetty);
    const Vec2 out = glm::normalize(end - from);
    // Stands 1.2 m back from the end, clear of the end rail, and faces out over the lake.
    const Vec2 stand = end - out * 1.2f;
    AnglerRig rig =
        BuildAnglerRig(root, map, {stand.x, land.DeckHeight() + 0.92f, stand.y}, LookRotation(Vec3{out.x, 0, out.y}),
                       SoundEvent{timeOfDay == TimeOfDay::Night ? "ambience/night" : "ambience/day"});
    rig.camera->AddComponent<CameraAdjustFarClipPlaneToMap>();
    if (Object* head = rig.player->FindChild("Head"); head && head->GetComponent<VirtualCamera>()) {
        head->AddComponent<VirtualCameraAdjustFarClipPlaneToMap>();
    }
    // The lanterns' glows turn to the camera, which now stands.
    for (std::size_t index = 0; index < land.jetties.size(); ++index) {
        // The path must match the names that BuildJetties gives, which count from 1.
        if (Object* glow = root.FindChild(fmt::format("Jetty{}/Lantern/Glow", index + 1)))
            glow->AddComponent<CameraBillboard>();
    }
    BuildBirds(land, light, root, *rig.player);
    BuildOpeningFade(light, *rig.hud);
    // With fewer than ten points the water stays level. The result of FindChild is used without a
    // test, so BuildWater must keep the name Water.
    if (land.riverCourse.size() >= 10) FollowRiver(land, *root.FindChild("Water"), *rig.player);

    LevelScene level{scene, map, timeOfDay, root, *rig.player, *rig.castingData, *rig.rodHand, *rig.camera, *rig.hud};
    FurnishLevel(level);
}

// Registers two scenes, for example levels/river/day and levels/river/night. The landform is read
// when a scene is built, so a faulty file throws then and not at registration.
void RegisterMap(const std::string& name) {
    for (const TimeOfDay time : {TimeOfDay::Day, TimeOfDay::Night}) {
        const AssetReferenceScene key{fmt::format("levels/{}/{}", name, time == TimeOfDay::Day ? "day" : "night")};
        // Name and time are captured by value because the function outlives this loop.
        SceneManager::Register(key, [name, time](Scene& scene) {
            const Landform land = Landform::LoadFile(MapDownloads::LandformFile(name));
            Build(scene, Data().Get<MapSO>("maps/" + name), land, time);
        });
    }
}

const std::vector<std::string>& MapNames() {
    // Each name needs a landform file and a MapSO at maps/NAME, and becomes part of the scene
    // keys.
    static const std::vector<std::string> names{"forest-lake", "river", "mountain-lake", "marsh", "sea-bay"};
    return names;
}

void RegisterAll() {
    for (const std::string& name : MapNames()) RegisterMap(name);
    RegisterMapPictures();
}

// RegisterAll does not make this call, so a caller that wants both must make both.
void ConnectDownloads() { MapDownloads::Connect(); }

}  // namespace sw::content::LevelBuilder
