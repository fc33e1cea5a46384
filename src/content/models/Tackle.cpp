/*
 * Builds the rod, the reel and the floats from code and registers what the game looks up by name.
 * Tables of looks hold the names and colours; the rod and the reel have one mesh each, coloured by
 * a material per look, while a float gets a mesh of its own from its outline. RegisterTackle makes
 * the materials at once but leaves the floats to templates, which call BuildFloat when they are
 * used. The tables are static and keep their place in memory, and the float templates rely on
 * that.
 */
#include "content/models/Tackle.h"

#include "content/models/ModelKit.h"
#include "fishing/float/FloatVisuals.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderers.h"
#include "platform/render/Texture.h"
#include "platform/scene/Engine.h"

namespace sw::content {
namespace {

// Where the handle ends and the blank begins, as shares of the rod's length.
constexpr float kHandleTo = 0.2f, kSeatFrom = 0.1f, kSeatTo = 0.14f;

// A lacquered or anodised part: its colour tints the white of its mesh, the painted parts stay as they are.
std::shared_ptr<Material> GlossyPart(std::string name, Color color, float shine, float specular) {
    auto material = Material::Lit(color);
    material->SetName(std::move(name));
    material->SetFloat("_Shine", shine);
    material->SetFloat("_Specular", specular);
    return material;
}

}  // namespace

const std::vector<RodLook>& RodLooks() {
    static const std::vector<RodLook> looks{
        {"willow-float-rod", Rgb(0x8A9A5A)},   {"reed-match-rod", Rgb(0xC8B070)},
        {"meadow-feeder-rod", Rgb(0x3A6A3A)},  {"oak-carp-rod", Rgb(0x5A3A22)},
        {"iron-barbel-rod", Rgb(0x4A5058)},    {"titan-catfish-rod", Rgb(0x1E1E22)},
        {"hazel-spinning-rod", Rgb(0x9A7048)}, {"ash-spinning-rod", Rgb(0xD8D0C0)},
        {"river-trout-rod", Rgb(0x2E5A4A)},    {"pike-jerk-rod", Rgb(0x7A1E1E)},
        {"fjord-jigging-rod", Rgb(0x1E4A7A)},  {"king-salmon-rod", Rgb(0x3A2A5A)},
    };
    return looks;
}

const std::vector<ReelLook>& ReelLooks() {
    static const std::vector<ReelLook> looks{
        {"pine-spinning-reel", Rgb(0x4A6A4A)}, {"brook-reel", Rgb(0x3A6A9A)}, {"baitrunner-reel", Rgb(0x2A2A2E)},
        {"river-king-reel", Rgb(0xB8B8B8)},    {"storm-reel", Rgb(0x1E3A5A)}, {"leviathan-reel", Rgb(0xC89A30)},
    };
    return looks;
}

// Each name becomes part of a template's key, so names must be unique. An outline has to run
// upwards and must not be empty, because BuildFloat takes the total height from its last point;
// the radius 0 at both ends closes the shape.
const std::vector<FloatLook>& FloatLooks() {
    // Shapes in millimetres, bottom up; each is a different kind of float.
    static const std::vector<FloatLook> looks{
        {"quill-float",
         {{0, 0}, {1.5f, 4}, {4, 40}, {4.5f, 70}, {3, 100}, {1.8f, 130}, {0, 136}},
         100,
         Rgb(0xE8DCC0),
         Rgb(0x2A2A2A),
         Rgb(0xE83A1E)},
        {"waggler-float",
         {{0, 0}, {2, 3}, {9, 22}, {8, 40}, {3, 56}, {2.5f, 110}, {0, 114}},
         84,
         Rgb(0x3A3A3A),
         Rgb(0xE8E8E8),
         Rgb(0xF0A020)},
        {"stick-float",
         {{0, 0}, {1.5f, 6}, {2.5f, 40}, {6, 70}, {7, 84}, {4, 100}, {0, 104}},
         84,
         Rgb(0x6A4A2A),
         Rgb(0xF0F0F0),
         Rgb(0xE02020)},
        {"pole-float",
         {{0, 0}, {1, 10}, {7, 26}, {9, 32}, {5, 40}, {1.2f, 48}, {1.2f, 86}, {0, 88}},
         60,
         Rgb(0x2A4A8A),
         Rgb(0xF0F0F0),
         Rgb(0xF0E020)},
        {"slider-float",
         {{0, 0}, {2, 4}, {12, 26}, {13, 40}, {10, 58}, {3, 70}, {3, 120}, {0, 124}},
         96,
         Rgb(0x2A6A3A),
         Rgb(0xF0C020),
         Rgb(0xE83060)},
        {"glow-float",
         {{0, 0}, {2, 6}, {8, 30}, {8, 56}, {4, 72}, {3, 118}, {0, 122}},
         80,
         Rgb(0x2A2A3A),
         Rgb(0x6A6A7A),
         Rgb(0x80FF60),
         true},
    };
    return looks;
}

std::shared_ptr<Mesh> MakeRodMesh() {
    MeshBuilder builder;
    // Butt cap, handle, reel seat, then the blank tapering to the tip; rings stand on the blank.
    std::vector<Vec3> path;
    std::vector<float> radii;
    std::vector<Color> colors;
    std::vector<glm::u8vec4> bones;
    std::vector<Vec4> weights;
    // Shares a point between the two bones around it. Share 0.45 gives 0.45 * 7 = 3.15, so bone 3
    // gets 0.85 and bone 4 gets 0.15. At the tip the lower bone is held at 6, so that bone 7 takes
    // the full weight and no bone 8 is named.
    const auto weigh = [&](float share) {
        const float at = std::clamp(share * (kRodBones - 1), 0.f, kRodBones - 1.f);
        const int low = std::min(static_cast<int>(at), kRodBones - 2);
        const float f = at - static_cast<float>(low);
        bones.push_back({low, low + 1, 0, 0});
        weights.push_back({1 - f, f, 0, 0});
    };
    // Pairs of share and radius from butt to tip. Where a share appears twice the radius jumps,
    // which makes a square step instead of a cone: at 0.1 the handle drops from 0.015 to 0.011 for
    // the seat.
    const std::vector<std::pair<float, float>> stations{
        {0, 0.014f},       {0.01f, 0.016f},     {kSeatFrom, 0.015f}, {kSeatFrom, 0.011f}, {kSeatTo, 0.011f},
        {kSeatTo, 0.014f}, {kHandleTo, 0.013f}, {kHandleTo, 0.008f}, {0.4f, 0.006f},      {0.6f, 0.0045f},
        {0.8f, 0.003f},    {0.95f, 0.002f},     {1, 0.0015f}};
    for (const auto& [share, radius] : stations) {
        path.push_back({0, share * kRodLength, 0});
        radii.push_back(radius);
        // The handle's colour, the seat's grey and the blank's white, which its material tints.
        const bool handle = share < kHandleTo || (share == kHandleTo && radius > 0.01f);
        // At a doubled station the share alone cannot tell the parts apart, so the radius decides:
        // at 0.1, radius 0.015 is still handle and 0.011 is seat. The same holds for handle and
        // blank at 0.2.
        const bool seat = share >= kSeatFrom && share <= kSeatTo && radius < 0.012f;
        colors.push_back(seat ? Rgb(0x5A5A5A) : handle ? Rgb(0xC09060) : kWhite);
        weigh(share);
    }
    builder.Tube(path, radii, colors, 8, bones, weights);
    for (const float share : {0.3f, 0.45f, 0.6f, 0.72f, 0.83f, 0.92f, 0.995f}) {
        const float y = share * kRodLength;
        const float lift = 0.012f + 0.01f * (1 - share);
        // This call is made for the pair it appends, read back just below. The blank's tube has to
        // be built before this loop, as it needs one bone and weight per station. Foot and ring
        // take the same pair at both ends, so they follow the rod without bending.
        weigh(share);
        const glm::u8vec4 bone = bones.back();
        const Vec4 weight = weights.back();
        // A ring on its foot, on the rod's underside (+z).
        builder.Tube({{0, y, 0}, {0, y, lift}}, {0.0012f, 0.0012f}, {Rgb(0xB0B0B0), Rgb(0xB0B0B0)}, 3, {bone, bone},
                     {weight, weight});
        builder.Tube({{0, y - 0.0008f, lift + 0.004f}, {0, y + 0.0008f, lift + 0.004f}}, {0.0045f, 0.0045f},
                     {Rgb(0xC8C8C8), Rgb(0xC8C8C8)}, 8, {bone, bone}, {weight, weight});
    }
    return builder.Finish();
}

std::shared_ptr<Material> MakeRodMaterial(const RodLook& look) {
    return GlossyPart("materials/rods/" + look.name, look.blank, 0.7f, 0.45f);
}

std::shared_ptr<Mesh> MakeReelMesh() {
    MeshBuilder builder(false);
    const Quat sideways = AngleAxis(90, kForward);
    // Foot on the seat, stem, body, spool facing forward, handle and knob.
    builder.Box({0, -0.012f, 0}, {0.012f, 0.004f, 0.05f}, kNoRotation, kWhite);
    builder.Tube({{0, -0.012f, 0}, {0, -0.05f, 0.005f}}, {0.005f, 0.006f}, {kWhite, kWhite}, 6);
    builder.Tube({{0, -0.065f, -0.03f}, {0, -0.065f, 0.02f}}, {0.024f, 0.026f}, {kWhite, kWhite}, 12);
    // The radius dips from 0.028 to 0.02 and widens again to 0.027, which leaves a lip on both
    // sides of the spool.
    builder.Tube({{0, -0.065f, 0.02f}, {0, -0.065f, 0.032f}, {0, -0.065f, 0.05f}, {0, -0.065f, 0.056f}},
                 {0.028f, 0.02f, 0.021f, 0.027f}, {Rgb(0xD0D0D0), Rgb(0x9A9A9A), Rgb(0x9A9A9A), Rgb(0xD0D0D0)}, 14);
    builder.Box({0.034f, -0.065f, -0.01f}, {0.03f, 0.006f, 0.008f}, sideways, Rgb(0x8A8A8A));
    builder.Tube({{0.05f, -0.065f, -0.01f}, {0.05f, -0.09f, -0.01f}}, {0.003f, 0.003f}, {Rgb(0x8A8A8A), Rgb(0x8A8A8A)},
                 5);
    builder.Tube({{0.05f, -0.09f, -0.01f}, {0.064f, -0.09f, -0.01f}}, {0.006f, 0.006f}, {Rgb(0x2A2A2A), Rgb(0x2A2A2A)},
                 8);
    return builder.Finish();
}

std::shared_ptr<Material> MakeReelMaterial(const ReelLook& look) {
    return GlossyPart("materials/reels/" + look.name, look.body, 0.75f, 0.55f);
}

Object& BuildFloat(const FloatLook& look, Object* parent) {
    Engine& engine = Engine::Current();
    Object& root = engine.CreateObject(look.name, parent);
    MeshBuilder builder(false);
    std::vector<std::pair<Vec2, Color>> profile;
    const float band = look.tipFrom * 0.9f;
    for (const Vec2 point : look.outline) {
        const Color color = point.y >= look.tipFrom ? look.tip : point.y >= band ? look.band : look.body;
        profile.push_back({point / 1000.f, color});
    }
    // A hard edge where the colours meet: the same height twice, once in each colour.
    for (const auto& [at, below, above] :
         {std::tuple{look.tipFrom, look.band, look.tip}, {band, look.body, look.band}}) {
        for (std::size_t i = 0; i + 1 < look.outline.size(); ++i) {
            const Vec2 a = look.outline[i], b = look.outline[i + 1];
            if (a.y < at && b.y > at) {
                // The radius where the outline crosses this height, in metres. For waggler-float
                // at 84 the crossing lies between 56 and 110, so 3 - 0.5 * 28 / 54 gives 2.74 mm.
                // A height that falls exactly on an outline point matches no segment and adds
                // nothing.
                const float radius = (a.x + (b.x - a.x) * (at - a.y) / (b.y - a.y)) / 1000;
                auto place =
                    std::find_if(profile.begin(), profile.end(), [&](const auto& p) { return p.first.y * 1000 > at; });
                // The upper colour goes in first and the lower one then in front of it, so the
                // profile still runs upwards. The iterator is taken anew from insert, because the
                // insertion may have moved the vector's storage.
                place = profile.insert(place, {{radius, at / 1000}, above});
                profile.insert(place, {{radius, at / 1000}, below});
                break;
            }
        }
    }
    // The eye for the line at the bottom and the point the line runs to at the top.
    const float height = look.outline.back().y / 1000;
    // The float's origin lies at 60 percent of its height. A quill-float of 136 mm reaches from
    // -81.6 to 54.4 mm, before the scale set further down, and the eye hangs 6 mm below that.
    builder.Lathe({0, -height * 0.6f, 0}, profile, 10);
    builder.Tube({{0, -height * 0.6f - 0.006f, 0}, {0, -height * 0.6f, 0}}, {0.0008f, 0.0008f},
                 {Rgb(0x808080), Rgb(0x808080)}, 4);
    auto material = Material::Lit();
    material->SetFloat("_Shine", 0.8f);
    material->SetFloat("_Specular", 0.5f);
    // A glowing tip, for night fishing: its own unlit part, bright whatever the light.
    if (look.glows) {
        MeshBuilder tip(false);
        std::vector<std::pair<Vec2, Color>> lit;
        for (const Vec2 point : look.outline) {
            // Takes the outline's points from tipFrom upwards, 8 percent wider, so that the lit
            // part stands just outside the painted tip instead of sharing its surface. For
            // glow-float these are the points at 118 and 122 mm.
            if (point.y >= look.tipFrom) lit.push_back({Vec2{point.x * 1.08f, point.y} / 1000.f, look.tip});
        }
        tip.Lathe({0, -height * 0.6f, 0}, lit, 10);
        auto glow = Material::Unlit(look.tip);
        Object& light = engine.CreateObject("Glow", &root);
        light.AddComponent<MeshRenderer>(tip.Finish(), glow);
    }
    // Floats are small: drawn larger than life so that they read on the water.
    root.SetLocalScale(Vec3{2.5f});
    root.AddComponent<MeshRenderer>(builder.Finish(), material);
    // Sits at the lower end of the eye. As a child of the root it is scaled along with the mesh,
    // so its position is given in unscaled metres.
    Object& linePoint = engine.CreateObject("LinePoint", &root);
    linePoint.SetLocalPosition({0, -height * 0.6f - 0.006f, 0});
    root.AddComponent<LinePoint>().linePoint = linePoint;
    return root;
}

void RegisterTackle() {
    for (const RodLook& look : RodLooks()) Materials().Register("materials/rods/" + look.name, MakeRodMaterial(look));
    for (const ReelLook& look : ReelLooks()) {
        Materials().Register("materials/reels/" + look.name, MakeReelMaterial(look));
    }
    for (const FloatLook& look : FloatLooks()) {
        // The template keeps a reference to the look, not a copy. That holds because FloatLooks
        // returns a static vector that is not changed after it is made; a local list here would
        // leave the reference dangling.
        AssetCatalog::RegisterTemplate("equipment/floats/" + look.name,
                                       [&look](Object* parent) -> Object& { return BuildFloat(look, parent); });
    }
}

}  // namespace sw::content
