/*
 * Builds a lakeside scene in code and registers the builder under a key. One wave function drives
 * both the water's mesh and the lift on the crate, so the crate keeps to the surface that is
 * drawn. A tint component links the panel to the fish: the fish's builder stores its material
 * there, and a tap on a row recolours that material. The tint's object therefore has to exist
 * before the fish and the panel are built.
 */
#include "content/showcase/EngineShowcase.h"

#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderers.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PlanarReflection.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/Tween.h"
#include "platform/ui/InterfaceTweens.h"
#include "ui/Theme.h"

namespace sw::content {
namespace {

// The two swells add at most 0.12 and 0.08 to this, so the surface stays between -0.6 and -0.2.
constexpr float kWaterLevel = -0.4f;

// The height of the water's surface at a place and time: two long swells.
float WaveHeight(Vec2 place, double time) {
    // The place must be in world coordinates, or the drawn water and the lifted bodies would
    // follow different waves.
    const auto t = static_cast<float>(time);
    return kWaterLevel + 0.12f * std::sin(place.x * 0.45f + t * 1.3f) + 0.08f * std::sin(place.y * 0.6f - t * 0.9f);
}

// Holds a body up where it lies below the waves, and slows it in the water.
class Floater : public Component {
public:
    float volume = 1;  // cubic metres of water that the body pushes away when under

protected:
    void OnPhysicsStep() override {
        auto* body = GetComponent<Rigidbody>();
        if (!body) return;
        const Vec3 at = GetObject().GetPosition();
        const float depth = WaveHeight({at.x, at.z}, Time().time) - at.y;
        if (depth <= -0.5f) return;
        // The share under water is a half when the object's position is level with the surface,
        // and it is full from half a metre below. At a depth of 0.1 it is 0.6. Half a metre above
        // the water it falls to zero, which is where the step returns early.
        const float under = std::clamp(depth + 0.5f, 0.f, 1.f);
        body->AddForce(Vec3{0, 9.81f * 1000 * volume * under, 0});
        // The drag grows with the share under water and works against the velocity, so the bobbing
        // dies down.
        body->AddForce(-body->GetVelocity() * (400.f * under));
    }
};

// Moves the water's grid with the waves, so that what floats on it seems to ride them.
class Swell : public Component {
public:
    std::shared_ptr<Mesh> mesh;

protected:
    void OnUpdate() override {
        if (!mesh) return;
        const Vec3 origin = GetObject().GetPosition();
        // The points are local, so the object's position is added to sample the wave and its
        // height is taken off again. This holds only while the object is neither turned nor
        // scaled. Only y is written, so the grid can't drift sideways.
        for (Vec3& point : mesh->positions) {
            point.y = WaveHeight({point.x + origin.x, point.z + origin.z}, Time().time) - origin.y;
        }
        // The normals depend on the new heights, so they come after the loop.
        mesh->RecalculateNormals();
        mesh->MarkChanged();
    }
};

// Tints the fish as the panel's rows are chosen.
class FishTint : public Component {
public:
    std::shared_ptr<Material> material;
    void Show(Color color) {
        if (material) material->SetColor("_Color", color);
    }
};

void BuildLandAndWater(Engine& engine) {
    Environment& air = Graphics().GetEnvironment();
    air.skyTop = Rgb(0x4C86B8);
    air.skyHorizon = Rgb(0xCFE6EA);
    air.fog = {.enabled = true, .color = Rgb(0xC2DCE0), .start = 25, .end = 180};

    Object& sun = engine.CreateObject("Sun");
    sun.SetEulerAngles({38, -35, 0});
    sun.AddComponent<Light>();

    auto ground = Mesh::Grid({140, 120}, {70, 60});
    for (Vec3& p : ground->positions) {
        // Zero at local z -14, which is world z 16 as the land stands at z 30. Behind that line
        // the ground rises, in front of it the bed sinks more slowly. At local z 10 this is 2.16,
        // so the height is -0.04 before the ripple is added.
        const float shore = 0.09f * (p.z + 14);
        p.y = -2.2f + std::max(0.f, shore) + 0.9f * std::sin(p.x * 0.12f) * std::cos(p.z * 0.09f) -
              std::max(0.f, -shore) * 0.6f;
        const Color sand = Rgb(0xC9B58A), grass = Rgb(0x6F9450), moss = Rgb(0x4F7541);
        // One colour is pushed for each position, in the same order. Sand ends at -0.25, close to
        // the highest crest at -0.2.
        ground->colors.push_back(p.y < -0.25f ? sand : p.y < 1.2f ? grass : moss);
    }
    ground->RecalculateNormals();
    ground->MarkChanged();
    Object& land = engine.CreateObject("Terrain");
    land.SetPosition({0, 0, 30});
    land.AddComponent<MeshRenderer>(ground, Material::Lit());

    auto waterMesh = Mesh::Grid({90, 60}, {45, 30});
    waterMesh->SetDynamic(true);
    auto water = Material::Lit(Rgb(0x2C7489, 0.78f));
    water->MakeTransparent();
    water->SetFloat("_Shine", 0.9f);
    water->SetFloat("_Specular", 0.8f);
    Object& lake = engine.CreateObject("Water");
    lake.SetPosition({0, 0, 14});
    lake.AddComponent<MeshRenderer>(waterMesh, water);
    // Swell and the renderer share one mesh, so what Swell writes is what gets drawn.
    lake.AddComponent<Swell>().mesh = waterMesh;
    lake.SetLayer(4);
    auto& mirror = lake.AddComponent<PlanarReflection>();
    mirror.materials = {water};
    // Leaves out layer 4, the lake's own, so that the water isn't drawn into its reflection.
    // Change both numbers together.
    mirror.cullingMask = ~(1u << 4);

    auto& rocks = engine.CreateObject("Rocks").AddComponent<InstancedMeshRenderer>();
    rocks.mesh = Mesh::Sphere(0.6f, 4, 7);
    rocks.material = Material::Lit(Rgb(0x857F72));
    for (int i = 0; i < 60; ++i) {
        // The remainders scatter the rocks without a random source, so they lie the same on every
        // run. Rock 1 gets x = 17.3 - 30 = -12.7 and z = -2.5 + 0.7 = -1.8.
        const float x = std::fmod(static_cast<float>(i) * 17.3f, 60.f) - 30;
        rocks.AddInstance({x, -0.5f, -2.5f + std::fmod(static_cast<float>(i) * 3.7f, 3.f)},
                          AngleAxis(static_cast<float>(i) * 47, kUp), Vec3{0.6f + (i % 4) * 0.3f, 0.5f, 0.8f});
    }
}

void BuildFish(Engine& engine, FishTint& tint) {
    // A body lofted along six bones, which an animator bends as it swims.
    auto body = Mesh::Sphere(0.5f, 10, 18);
    for (Vec3& p : body->positions) {
        p *= Vec3{0.32f, 0.46f, 1.7f};
        // Maps z from -0.85 to 0.85 onto 0 to 5, the spacing of the bones placed below. A point at
        // z 0 gives 2.5 and follows bone 2 with its full weight.
        const float along = (p.z + 0.85f) / 1.7f * 5;
        const auto bone = static_cast<std::uint8_t>(std::clamp(static_cast<int>(along), 0, 5));
        body->boneIndices.push_back({bone, 0, 0, 0});
        body->boneWeights.push_back({1, 0, 0, 0});
    }
    body->RecalculateNormals();
    body->MarkChanged();

    Object& fish = engine.CreateObject("Fish");
    fish.SetPosition({1.2f, -0.1f, 2.5f});
    fish.SetEulerAngles({0, 65, 0});
    auto& skin = fish.AddComponent<SkinnedMeshRenderer>();
    skin.mesh = body;
    // The skin below uses this same material, so a later tint shows on the fish at once.
    tint.material = Material::Lit(Rgb(0x8C8A3E));
    skin.materials = {tint.material};
    auto swim = std::make_shared<AnimationClip>("Swim", 1.2f);
    Object* parent = &fish;
    std::string path;
    for (int b = 0; b < 6; ++b) {
        Object& bone = engine.CreateObject(fmt::format("Bone{}", b), parent);
        bone.SetLocalPosition({0, 0, b == 0 ? -0.85f : 0.34f});
        skin.bones.push_back(bone);
        // Each bone is a child of the one before, so its track needs the whole path: the third is
        // "Bone0/Bone1/Bone2".
        path += (b ? "/" : "") + bone.GetName();
        // Each bone lags the one before by 0.7 radians, which sends a wave along the body. At t =
        // 0.25 bone 0 is turned by 14 and bone 1 by about 10.7.
        swim->Rotation(path).Sample(24, [b](float t) { return Vec3{0, 14 * std::sin(2 * kPi * t - 0.7f * b), 0}; });
        parent = &bone;
    }
    skin.rootBone = skin.bones.front();
    skin.BindToBones();
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Swim", swim);
    fish.AddComponent<Animator>().SetController(controller);
}

void BuildFloatingCrate(Engine& engine) {
    Object& crate = engine.CreateObject("Crate");
    crate.SetPosition({-2.5f, 1.5f, 5});
    crate.SetEulerAngles({10, 30, 5});
    crate.AddComponent<MeshRenderer>(Mesh::Cube({0.9f, 0.6f, 0.9f}), Material::Lit(Rgb(0xA0703C)));
    crate.AddComponent<BoxCollider>().SetSize({0.9f, 0.6f, 0.9f});
    auto& body = crate.AddComponent<Rigidbody>();
    // With gravity at 9.81, 120 kg is held up when 0.12 of the 0.2 cubic metres is under. That is
    // a share of 0.6, so the crate rests with its centre about 0.1 below the surface.
    body.SetMass(120);
    crate.AddComponent<Floater>().volume = 0.2f;

    auto& spray = engine.CreateObject("Spray").AddComponent<ParticleSystem>();
    spray.GetObject().SetPosition({0.4f, kWaterLevel, 4});
    spray.GetObject().SetEulerAngles({-90, 0, 0});
    spray.rate = 40;
    spray.speed = {0.8f, 2.2f};
    spray.gravity = 0.7f;
    spray.size = {0.04f, 0.1f};
    spray.colorOverLife = LifeGradient::Linear(kWhite, kWhite.WithAlpha(0));
}

void BuildPanel(FishTint& tint) {
    const Theme& theme = GetTheme();
    Ref<Object> card;
    ui::Element list = ui::ScrollList("Species", 16, 0);
    list.Flexible(1, 1);
    Object& screen = ui::Screen("ShowcasePanel", 10)
                         .Add(ui::Panel("Card", theme.popup)
                                  .Anchor(Anchor::kRight, Anchor::kRight)
                                  .At(-48, 0)
                                  .Size(620, 860)
                                  .Column(theme.spacing, 36)
                                  .Expand()
                                  .Bind(card)
                                  .Add(ui::Literal("Title", "Colours of the water", theme.title).Preferred(-1, 80),
                                       ui::Literal("Hint", "Drag the list; tap a row to tint the fish.", theme.caption)
                                           .Preferred(-1, 70),
                                       std::move(list)))
                         .Build();
    // The rows go into the list's content object, which exists only once the screen is built.
    Object& content = *screen.FindDescendant("Content");
    const std::vector<std::pair<std::string, Color>> rows{
        {"Bronze", Rgb(0x9C7A3C)}, {"Olive", Rgb(0x8C8A3E)}, {"Silver", Rgb(0xC8CFD2)}, {"Rust", Rgb(0xB0552E)},
        {"Jade", Rgb(0x3E9A6E)},   {"Slate", Rgb(0x5A6C7A)}, {"Gold", Rgb(0xE0B23A)},   {"Coral", Rgb(0xE07A6A)},
        {"Plum", Rgb(0x7A4A8C)},   {"Sand", Rgb(0xD8C08E)},  {"Moss", Rgb(0x5E7E3E)},   {"Ink", Rgb(0x2E3A5A)}};
    for (const auto& [name, color] : rows) {
        ui::Element row = ui::Panel(name, theme.card).Preferred(-1, 112).Row(24, 20, Anchor::kLeft);
        row.OnTap([tint = Ref<FishTint>(tint), color] {
            if (tint) tint->Show(color);
        });
        row.Add(ui::Panel("Swatch", {color, color.Shaded(0.7f), 30}).Preferred(64, 64),
                ui::Literal("Name", name, theme.body).Preferred(360, 64).PassTouches());
        row.Build(&content);
    }
    // The card slides in from the right edge.
    auto& rect = *card->GetComponent<RectTransform>();
    // Further out than the card's width of 620, so it starts wholly off the screen. It must be set
    // before the tween, which ends at the card's laid-out place.
    rect.SetAnchoredPosition({700, 0});
    InterfaceTweens::AnchoredPosition(rect, {-48, 0}, 0.6f).SetEase(Ease::OutBack);
}

void Build(Scene&) {
    Engine& engine = Engine::Current();
    Object& eye = engine.CreateObject("Camera");
    eye.SetTag("MainCamera");
    eye.SetPosition({-1, 2.4f, -6});
    eye.SetEulerAngles({9, 12, 0});
    eye.AddComponent<Camera>().depthTexture = true;

    BuildLandAndWater(engine);
    auto& tint = engine.CreateObject("Tint").AddComponent<FishTint>();
    BuildFish(engine, tint);
    BuildFloatingCrate(engine);
    BuildPanel(tint);
}

}  // namespace

void RegisterEngineShowcase() { SceneManager::Register(kEngineShowcase, Build); }

}  // namespace sw::content
