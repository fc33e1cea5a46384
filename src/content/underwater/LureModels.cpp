/*
 * Turns each family of lures into a low-poly model with its baits' paints, its group component and
 * its swimming animator. BuildLureGroup makes a root and a "Body" under it, creates one material
 * per bait, and has BuildShape hang the parts on the body in the first of those paints. It then
 * looks up the painted part by name and adds an animator whose clips address "Body" and
 * "Body/Blade" by path. The object names are therefore shared between BuildShape, LureController
 * and BuildLureGroup, and a rename has to be made in all of them.
 */
#include "content/underwater/LureModels.h"

#include <cmath>

#include "content/models/ModelKit.h"
#include "core/data/EquipmentParts.h"
#include "fight/underwater/UnderwaterLure.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/data/DataLibrary.h"
#include "platform/render/Drawable.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Engine.h"

namespace sw::content {
namespace {

using Shape = LureGroupLook::Shape;

// Shine also drives the specular strength, so one number sets the whole finish: 0.9 gives a
// specular of 0.85, and 0.6 gives 0.7.
std::shared_ptr<Material> Paint(Color color, float shine) {
    auto material = Material::Lit(color);
    material->SetFloat("_Shine", shine);
    material->SetFloat("_Specular", 0.4f + 0.5f * shine);
    material->SetFloat("_Rim", 0.3f);
    return material;
}

// Made at the first call and shared from then on, so a change to this material would show on every
// steel part of every lure.
const std::shared_ptr<Material>& Steel() {
    static const auto steel = Paint(Rgb(0xC8CDD2), 0.9f);
    return steel;
}

// A body of revolution along +z: (radius, length) pairs from the tail to the nose, darker along the back.
std::shared_ptr<Mesh> Body(const std::vector<Vec2>& outline, float flatten) {
    MeshBuilder builder(false);
    std::vector<std::pair<Vec2, Color>> profile;
    for (const Vec2& point : outline) profile.emplace_back(point, kWhite);
    builder.Lathe({0, 0, 0}, profile, 12);
    auto mesh = builder.Finish();
    // Turned to lie along +z, its back up and darker, its sides pressed together as a baitfish's are.
    for (std::size_t i = 0; i < mesh->positions.size(); ++i) {
        // A quarter turn about x: the lathe's axis, y, becomes z, and its z becomes down. Being a
        // pure turn, it leaves the faces' winding as it was. The flattening touches x alone, so
        // the body keeps its full radius above and below.
        const Vec3 p = mesh->positions[i];
        mesh->positions[i] = {p.x * flatten, -p.z, p.y};
        // The new height is -p.z, so this runs from 0 at 0.015 below the axis to 1 at 0.015 above
        // it. The top of a minnow of girth 0.011 reaches about 0.87, and the axis itself gets 0.5.
        // A full 1 moves the white four fifths of the way to grey, which then shades whatever
        // paint the material has.
        const float up = std::clamp(0.5f - p.z / 0.03f, 0.f, 1.f);
        mesh->colors[i] = kWhite + (Rgb(0x8A8F94) - kWhite) * (up * 0.8f);
    }
    // The turn and the squeeze moved the vertices only, so the lathe's normals no longer fit them.
    mesh->RecalculateNormals();
    return mesh;
}

// A treble hook hanging below the lure: a shank and three bent points.
std::shared_ptr<Mesh> Treble() {
    MeshBuilder builder(false);
    builder.Tube({{0, 0, 0}, {0, -0.02f, 0}}, {0.0015f, 0.0015f}, {kWhite, kWhite}, 5);
    for (int prong = 0; prong < 3; ++prong) {
        const float angle = 2 * kPi * static_cast<float>(prong) / 3;
        const Vec3 out{std::cos(angle) * 0.008f, 0, std::sin(angle) * 0.008f};
        // Each prong leaves the end of the shank at -0.02, bends at -0.026, and comes back up to
        // -0.016 while moving out from 0.008 to 0.0096, thinning to its point on the way.
        builder.Tube({{0, -0.02f, 0}, Vec3{0, -0.026f, 0} + out, Vec3{0, -0.016f, 0} + out * 1.2f},
                     {0.0014f, 0.0014f, 0.0006f}, {kWhite, kWhite, kWhite}, 4);
    }
    return builder.Finish();
}

std::shared_ptr<Mesh> Eye() {
    MeshBuilder builder(false);
    builder.Disc({0, 0, 0}, kRight, 0.0045f, {{0.55f, Rgb(0x101010)}, {1, Rgb(0xE8C04A)}}, 10);
    builder.Disc({0, 0, 0}, -kRight, 0.0045f, {{0.55f, Rgb(0x101010)}, {1, Rgb(0xE8C04A)}}, 10);
    return builder.Finish();
}

// The place and the angles are relative to the parent. Nothing is returned, so later code that
// needs the part has to find it by its name, as BuildLureGroup does.
void AddPart(Object& parent, const char* name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, Vec3 at,
             Vec3 angles = Vec3{0}) {
    Object& part = Engine::Current().CreateObject(name, &parent);
    part.SetLocalPosition(at);
    part.SetLocalEulerAngles(angles);
    part.AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
}

// The lure's swimming: a wag of the body whose pace the blend speed sets, and the jolt of a fish passing.
std::shared_ptr<AnimatorController> LureController(Shape shape) {
    // Nothing in this controller leads from "Swim" into the jolt, so that state has to be started
    // by its name; the one transition only leads back to swimming once the jolt has run out.
    auto controller = std::make_shared<AnimatorController>();
    controller->AddFloat("xAxis").AddFloat("yAxis", 1).AddFloat("blendTreeSpeed", 1);
    auto swim = std::make_shared<AnimationClip>("Swim", 1.2f, true);
    // The sideways swing in degrees: a spoon wobbles widely, while a spinner's body stays almost
    // straight and leaves the movement to its blade.
    const float wag = shape == Shape::Spoon ? 14 : shape == Shape::Spinner ? 4 : 9;
    swim->Rotation("Body").Sample(16, [wag](float t) {
        // One full turn of the phase per 1.2 s clip, and the pitch runs at exactly twice that, so
        // the last pose meets the first and the loop shows no jump. The roll is 0.8 radians ahead
        // of the yaw, which makes the body roll into its swing instead of moving stiffly.
        const float phase = 2 * kPi * t / 1.2f;
        return Vec3{2 * std::sin(2 * phase), wag * std::sin(phase), wag * 0.6f * std::sin(phase + 0.8f)};
    });
    if (shape == Shape::Spinner) {
        // Four whole turns per clip, 1200 degrees a second at normal speed. The number of turns
        // has to stay whole, or the blade would jump each time the clip starts again.
        swim->Rotation("Body/Blade").Sample(16, [](float t) { return Vec3{0, 0, 360 * 4 * t / 1.2f}; });
    }
    controller->AddState("Swim", swim).speedParameter = "blendTreeSpeed";
    auto jolt = std::make_shared<AnimationClip>("FishFirstAttackRight", 0.6f, false);
    jolt->Rotation("Body").Sample(12, [](float t) {
        // Falls evenly from 1 to 0 over the clip, so the yaw can reach at most 35 degrees at the
        // start and 17.5 halfway. The body ends straight, which lets the blend back into the swim
        // begin without a snap.
        const float fade = std::max(0.f, 1 - t / 0.6f);
        return Vec3{0, 35 * fade * std::sin(t * 30), 25 * fade * std::sin(t * 22)};
    });
    controller->AddState("FishFirstAttackRight", jolt);
    controller->AddTransition("FishFirstAttackRight", "Swim", 0.2f).AfterExitTime();
    return controller;
}

// Every shape has exactly one of the parts "Skin", "Beads" and "Spoon" in the bait's paint, and
// BuildLureGroup relies on that to find the renderer it records. The hook mesh is built once and
// shared by all hooks of the model.
void BuildShape(Shape shape, Object& body, const std::shared_ptr<Material>& paint, Color accent) {
    const auto accentPaint = Paint(accent, 0.7f);
    const auto hooks = Treble();
    switch (shape) {
        case Shape::Minnow:
        case Shape::Crank: {
            // A minnow and a crank share one outline, written as fractions of length and girth:
            // the minnow is long and slim (0.11 by 0.011), the crank short and fat (0.075 by
            // 0.016).
            const bool crank = shape == Shape::Crank;
            const float length = crank ? 0.075f : 0.11f;
            const float girth = crank ? 0.016f : 0.011f;
            AddPart(body, "Skin",
                    Body({{0.002f, -length * 0.5f},
                          {girth * 0.55f, -length * 0.38f},
                          {girth, -length * 0.05f},
                          {girth * 0.9f, length * 0.25f},
                          {girth * 0.45f, length * 0.45f},
                          {0, length * 0.5f}},
                         crank ? 0.85f : 0.6f),
                    paint, Vec3{0});
            // The diving lip under the nose, clear and angled down; a deep crank's is long.
            auto lip = Material::Lit(accent.WithAlpha(0.8f));
            lip->MakeTransparent();
            AddPart(body, "Lip", Mesh::Cube({girth * 1.4f, 0.0015f, crank ? 0.03f : 0.016f}), lip,
                    {0, -girth * 0.3f, length * 0.56f}, {28, 0, 0});
            AddPart(body, "Eyes", Eye(), Steel(), {0, girth * 0.25f, length * 0.3f});
            // Hung from the full girth, since the flattening narrows the body only sideways and
            // the belly still reaches down that far.
            AddPart(body, "HookFront", hooks, Steel(), {0, -girth, length * 0.12f});
            AddPart(body, "HookBack", hooks, Steel(), {0, -girth * 0.8f, -length * 0.3f});
            break;
        }
        case Shape::Spinner: {
            MeshBuilder shaft(false);
            shaft.Tube({{0, 0, -0.04f}, {0, 0, 0.045f}}, {0.0012f, 0.0012f}, {kWhite, kWhite}, 5);
            AddPart(body, "Shaft", shaft.Finish(), Steel(), Vec3{0});
            AddPart(body, "Beads",
                    Body({{0.001f, -0.02f}, {0.006f, -0.012f}, {0.007f, 0.0f}, {0.005f, 0.012f}, {0.001f, 0.02f}}, 1),
                    paint, {0, 0, -0.012f});
            // An empty pivot on the shaft's axis. The animator turns it about z, and the leaf, set
            // 0.011 to the side, is carried round the shaft. It has to stay directly under the
            // body with this name, because the clip finds it as "Body/Blade".
            Object& blade = Engine::Current().CreateObject("Blade", &body);
            blade.SetLocalPosition({0, 0, 0.02f});
            Object& leaf = Engine::Current().CreateObject("Leaf", &blade);
            leaf.SetLocalPosition({0.011f, 0, 0});
            // The sphere has a diameter of 1, so the scale is the leaf's size: 0.013 wide, 0.0015
            // thick and 0.028 long. The spoon and its stripe are made the same way.
            leaf.SetLocalScale({0.013f, 0.0015f, 0.028f});
            leaf.AddComponent<MeshRenderer>(Mesh::Sphere(0.5f, 6, 12), accentPaint);
            AddPart(body, "Hook", hooks, Steel(), {0, -0.002f, -0.04f});
            break;
        }
        case Shape::Spoon: {
            Object& spoon = Engine::Current().CreateObject("Spoon", &body);
            spoon.SetLocalScale({0.028f, 0.007f, 0.07f});
            spoon.SetLocalEulerAngles({0, 0, 8});
            spoon.AddComponent<MeshRenderer>(Mesh::Sphere(0.5f, 6, 14), paint);
            Object& stripe = Engine::Current().CreateObject("Stripe", &body);
            // The stripe is 0.002 thick, so its top comes to 0.0042, just above the spoon's own
            // 0.0035, and shows along the middle of the back.
            stripe.SetLocalPosition({0, 0.0032f, 0});
            stripe.SetLocalScale({0.009f, 0.002f, 0.055f});
            stripe.AddComponent<MeshRenderer>(Mesh::Sphere(0.5f, 4, 10), accentPaint);
            AddPart(body, "Hook", hooks, Steel(), {0, -0.002f, -0.038f});
            break;
        }
        case Shape::Shad: {
            AddPart(body, "Skin",
                    Body({{0.002f, -0.05f}, {0.006f, -0.035f}, {0.011f, 0.0f}, {0.01f, 0.03f}, {0, 0.045f}}, 0.7f),
                    paint, Vec3{0});
            // The paddle tail that makes it swim.
            AddPart(body, "Paddle", Mesh::Cube({0.018f, 0.014f, 0.003f}), paint, {0, 0, -0.053f}, {0, 0, 0});
            // The ball of radius 0.011 is centred just ahead of the skin's tip at 0.045, so it
            // encloses the pointed nose.
            AddPart(body, "JigHead", Mesh::Sphere(0.011f, 6, 10), accentPaint, {0, 0.001f, 0.047f});
            AddPart(body, "Eyes", Eye(), Steel(), {0, 0.003f, 0.05f});
            // Turned over about x, so that the shank rises and the points stand clear above the
            // back instead of hanging under the belly.
            AddPart(body, "Hook", hooks, Steel(), {0, 0.008f, 0.01f}, {180, 0, 0});
            break;
        }
    }
}

}  // namespace

// Built at the first call and kept for the rest of the program, so references into it stay valid.
// The first paint of each entry is the one its model is built in, which makes the order of the
// paints matter.
const std::vector<LureGroupLook>& LureGroupLooks() {
    static const std::vector<LureGroupLook> looks = {
        {"Twitch",
         Shape::Minnow,
         {{"equipment/baits/groups/small-twitchbait", Rgb(0x3D7F6B), Rgb(0xE9EFE8), Rgb(0xE05A3A)},
          {"equipment/baits/groups/large-twitchbait", Rgb(0x2B4F8C), Rgb(0xF0F2F4), Rgb(0xF2C232)},
          {"equipment/baits/groups/glide-bait", Rgb(0x9A7A3C), Rgb(0xF2E6C8), Rgb(0xB23A2E)}}},
        {"Crank",
         Shape::Crank,
         {{"equipment/baits/groups/minnow-crankbait", Rgb(0x7A9A3A), Rgb(0xF2EFD0), Rgb(0xE05A3A)},
          {"equipment/baits/groups/deep-crankbait", Rgb(0xD9632A), Rgb(0xF6E3B0), Rgb(0x2E2E2E)},
          {"equipment/baits/groups/topwater-popper", Rgb(0xE8D34A), Rgb(0xF8F4E0), Rgb(0xC0392B)}}},
        {"Spinner",
         Shape::Spinner,
         {{"equipment/baits/groups/silver-spinner", Rgb(0xC9CFD6), Rgb(0xFFFFFF), Rgb(0xDADFE4)},
          {"equipment/baits/groups/salmon-spinner", Rgb(0xE0645A), Rgb(0xFFFFFF), Rgb(0xE6B84A)}}},
        {"Spoon",
         Shape::Spoon,
         {{"equipment/baits/groups/trout-spoon", Rgb(0xD9B44A), Rgb(0xFFFFFF), Rgb(0xC0392B)},
          {"equipment/baits/groups/metal-jig", Rgb(0xB8C2CC), Rgb(0xFFFFFF), Rgb(0x3A6FB0)}}},
        {"Shad",
         Shape::Shad,
         {{"equipment/baits/groups/soft-shad", Rgb(0xC7D6CF), Rgb(0xF4F6F2), Rgb(0xE0645A)},
          {"equipment/baits/groups/jig-head", Rgb(0x4E6B3A), Rgb(0xE5E0C8), Rgb(0xF2A93B)}}},
    };
    return looks;
}

TwitchBaitGroup& BuildLureGroup(const LureGroupLook& look, Object& parent) {
    Engine& engine = Engine::Current();
    Object& root = engine.CreateObject(look.groupName, &parent);
    Object& body = engine.CreateObject("Body", &root);
    auto& variants = root.AddComponent<TwitchbaitMaterialVariants>();
    for (const LureGroupLook::Paint& paint : look.paints) {
        const BaitSO* bait = Data().Find<BaitSO>(paint.bait);
        variants.baitVariants.push_back({{bait}, Paint(paint.back, look.shape == Shape::Spoon ? 1.f : 0.6f)});
        // Both lists hold the same material object, so a change made through one shows in the
        // other.
        variants.baitMaterials.push_back(variants.baitVariants.back().Material);
    }
    // The list of paints must not be empty, since its first entry gives both the starting material
    // and the accent.
    const std::shared_ptr<Material> first = variants.baitVariants.front().Material;
    BuildShape(look.shape, body, first, look.paints.front().accent);
    // The paint goes on the part that carries the body's colour.
    for (const char* part : {"Skin", "Beads", "Spoon", "Paddle"}) {
        if (Object* painted = body.FindChild(part)) {
            variants.rend = painted->GetComponent<MeshRenderer>();
            break;
        }
    }
    auto& group = root.AddComponent<TwitchBaitGroup>();
    group.groupName = look.groupName;
    group.baitVariant = variants;
    for (const LureGroupLook::Paint& paint : look.paints) {
        // A bait without a group asset is left out here, while the variants got an entry for every
        // paint. The two lists can differ in length and must not be matched by index.
        if (const auto* bait = Data().Find<BaitGroupSO>(paint.bait)) group.baits.push_back(bait);
    }
    // The animator sits on the root because the clips' paths start at "Body", the root's child.
    root.AddComponent<Animator>().SetController(LureController(look.shape));
    root.SetActive(false);
    return group;
}

}  // namespace sw::content
