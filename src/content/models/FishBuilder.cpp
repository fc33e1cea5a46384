/*
 * Turns one FishProfile into a skinned, animated model. Outline converts positions along the body
 * into points on the skin, and FishMesher lofts those into a mesh whose vertices are weighted to
 * the spine bones or the jaw bone. Build creates the matching skeleton from an Outline of the same
 * profile and length, binds the mesh to it, turns the fish for its pose and adds the animator.
 * Three things must stay in step: the bone order in Build and the bone indices in the mesh, the
 * jaw's hinge and tip in both places, and the object names in Build and the paths that the clips
 * address.
 */
#include "content/models/FishBuilder.h"

#include <array>
#include <cmath>
#include <map>

#include "content/models/ModelKit.h"
#include "content/models/SkinPainter.h"
#include "platform/animation/Animator.h"
#include "platform/render/LodGroup.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderers.h"
#include "platform/scene/Engine.h"

namespace sw::content {
namespace {

// Where the spine bones sit along the body: the head stays stiff, the tail bends most.
constexpr std::array<float, FishBuilder::kSpineBones> kBoneAt{0.15f, 0.4f, 0.58f, 0.73f, 0.86f, 1.0f};
// The jaw's index follows the last spine bone, so Build has to append "Lower" to its bone list
// straight after the spine.
constexpr int kJawBone = FishBuilder::kSpineBones;

// The body's sections, from the snout back, near and far.
const std::vector<float> kStationsNear{0.015f, 0.04f, 0.08f, 0.13f, 0.19f, 0.27f, 0.36f, 0.45f,
                                       0.55f,  0.65f, 0.74f, 0.82f, 0.89f, 0.95f, 1.0f};
// Both lists ascend and end at 1, because Body appends a whip's sections after them and joins
// neighbours; an entry out of order would fold the skin over itself.
const std::vector<float> kStationsFar{0.04f, 0.15f, 0.35f, 0.55f, 0.75f, 0.9f, 1.0f};

// The body's outline, measured from the profile.
class Outline {
public:
    explicit Outline(const FishProfile& fish, float length) : fish(fish) {
        // The length covers body, tail fin and whip together, so the body gets what the other two
        // leave: a model 0.714 long with a tail of 0.18 has a body of 0.714 / 1.18 = 0.605.
        body = length / (1 + fish.tail.length + fish.tailWhip);
        // Half the length behind the body, added to Z, centres the whole fish: the snout lands at
        // +length / 2 and the end of the tail at -length / 2.
        shift = (fish.tail.length + fish.tailWhip) * body / 2;
    }

    // Larger t means smaller z, since the snout points along +z. Values above 1 run on into the
    // whip and the tail fin.
    float Z(float t) const { return body * (0.5f - t) + shift; }
    float Body() const { return body; }
    // From 0 at the snout through 1 at the deepest to the tail root's share.
    float Envelope(float t) const {
        if (t > 1) {
            // How far along the whip t lies, 0 to 1. The envelope falls from tailRoot to a quarter
            // of it, so it meets the body without a step at t = 1; the floor guards the division
            // when there is no whip.
            const float whip = (t - 1) / std::max(fish.tailWhip, 1e-3f);
            return fish.tailRoot * (1 - 0.75f * whip);
        }
        // The share of the depth left at t = 0: a snout of 0.55 gives 0.099, a snout of 1 closes
        // to a point.
        const float face = 0.22f * (1 - fish.snout);
        if (t < fish.deepestAt) {
            const float s = std::sin(kPi / 2 * t / fish.deepestAt);
            // A small exponent fills out quickly behind a blunt face, a larger one tapers a long
            // head. The base needs t to be at least 0, as a negative one would give NaN.
            return face + (1 - face) * std::pow(s, 0.35f + 0.9f * fish.snout);
        }
        // Runs from 0 at the deepest point to 1 at the tail root, so deepestAt has to stay below
        // 1. The smoothstep below it has no slope at either end, which avoids a crease at the
        // deepest section.
        const float u = (t - fish.deepestAt) / (1 - fish.deepestAt);
        return 1 - (1 - fish.tailRoot) * (u * u * (3 - 2 * u));
    }
    // Fades out linearly over the front 35% of the body. Top and Bottom use it to press the head
    // down, HalfWidth to widen it.
    float HeadFlatness(float t) const { return fish.flatHead * std::clamp(1 - t / 0.35f, 0.f, 1.f); }
    float Top(float t) const {
        // The hump moves depth between back and belly while the sum stays the same: 0.4 gives the
        // back 1.2 and the belly 0.8 of the half depth, before the head is flattened.
        return fish.depth * body / 2 * Envelope(t) * (1 + 0.5f * fish.hump) * (1 - 0.45f * HeadFlatness(t));
    }
    float Bottom(float t) const {
        return fish.depth * body / 2 * Envelope(t) * (1 - 0.5f * fish.hump) * (1 - 0.3f * HeadFlatness(t));
    }
    float HalfWidth(float t) const {
        // A disc keeps its plain width, so that its wings aren't widened again at the head.
        const float wings = fish.disc ? 1.f : 1 + 0.6f * HeadFlatness(t);
        // The floor keeps a section from collapsing to a line, which also leaves Eyes a sideways
        // direction to normalize.
        return std::max(fish.width * body / 2 * Envelope(t) * wings, 0.002f);
    }
    float Centre(float t) const {
        // The mouth's tilt lifts or lowers the axis over the front fifth: at the snout, a mouth of
        // -1 drops it by 0.22 of the body's depth.
        const float tilt = fish.mouth * fish.depth * body * 0.22f * std::clamp(1 - t / 0.2f, 0.f, 1.f);
        return tilt + 0.25f * fish.hump * fish.depth * body / 2 * Envelope(t);
    }
    // A point of the skin at a section and an angle round it (0 the back, pi/2 the right side).
    Vec3 Surface(float t, float angle, float lift = 1) const {
        float s = std::sin(angle), c = std::cos(angle);
        if (fish.squareness > 0) {
            // An exponent below 1 pushes the diagonals outward: at squareness 1 and 45 degrees,
            // 0.707 becomes 0.841. The power is taken of the absolute value and the sign put back,
            // since a negative base would give NaN.
            const float power = 1 - 0.5f * fish.squareness;
            s = std::copysign(std::pow(std::abs(s), power), s);
            c = std::copysign(std::pow(std::abs(c), power), c);
        }
        // Back and belly have their own half depths, so the section is two half ovals that meet at
        // the axis.
        const float up = c >= 0 ? Top(t) : Bottom(t);
        return {s * HalfWidth(t) * lift, Centre(t) + c * up * lift, Z(t)};
    }

private:
    // Borrowed, not copied: the profile has to outlive the outline.
    const FishProfile& fish;
    float body = 1;
    float shift = 0;
};

// Bone weights by place along the body: shared between the two nearest spine bones.
std::pair<glm::u8vec4, Vec4> SpineWeights(float t) {
    // Ahead of the first bone the skin follows it alone, which keeps the head stiff.
    if (t <= kBoneAt.front()) return {{0, 0, 0, 0}, {1, 0, 0, 0}};
    for (std::size_t b = 1; b < kBoneAt.size(); ++b) {
        if (t <= kBoneAt[b]) {
            // Blends linearly between neighbours: t = 0.49 lies halfway from 0.4 to 0.58, so bones
            // 1 and 2 take half each. The weights sum to 1.
            const float f = (t - kBoneAt[b - 1]) / (kBoneAt[b] - kBoneAt[b - 1]);
            return {{b - 1, b, 0, 0}, {1 - f, f, 0, 0}};
        }
    }
    // Beyond the last bone, along a whip, the skin follows that bone alone.
    return {{kBoneAt.size() - 1, 0, 0, 0}, {1, 0, 0, 0}};
}

// Gathers the parts of one fish in a single MeshBuilder. MakeMesh creates a new mesher for each
// mesh, so no vertices carry over between detail levels.
class FishMesher {
public:
    FishMesher(const FishProfile& fish, float length, int detail) : fish(fish), outline(fish, length), detail(detail) {}

    std::shared_ptr<Mesh> Make() {
        Body();
        // A tail this low gets no fin, so a whip can simply end in its point.
        if (fish.tail.height > 0.06f) Tail();
        for (const FinShape* fin : {&fish.dorsal, &fish.dorsal2, &fish.dorsal3, &fish.adipose}) MedianFin(*fin, 1);
        for (const FinShape* fin : {&fish.anal, &fish.anal2}) MedianFin(*fin, -1);
        // The angles are measured from the back: 2.05 is about 117 degrees, a little below the
        // middle of the side, and the pelvic fin's 2.75 is about 158, close to the belly.
        if (fish.pectoral.Present()) PairedFin(fish.pectoral, 2.05f, Vec3{0.75f, -0.25f, -0.6f});
        if (fish.pelvic.Present()) PairedFin(fish.pelvic, 2.75f, Vec3{0.35f, -0.75f, -0.55f});
        Eyes();
        // The far mesh leaves out jaw and barbels, so none of its vertices refer to the jaw bone,
        // though it is bound to the same bone list.
        if (detail == 0) {
            Jaw();
            Barbels();
        }
        return builder.Finish();
    }

private:
    void Body() {
        std::vector<float> stations = detail == 0 ? kStationsNear : kStationsFar;
        if (fish.tailWhip > 0) {
            // Whip sections continue past t = 1: a whip of 0.5 adds 1.125, 1.275 and 1.5.
            for (float s : {0.25f, 0.55f, 1.0f}) stations.push_back(1 + s * fish.tailWhip);
        }
        const int segments = detail == 0 ? 12 : 6;
        std::vector<std::vector<std::uint32_t>> rings;
        for (const float t : stations) {
            auto& ring = rings.emplace_back();
            const auto [bones, weights] = SpineWeights(t);
            // The loop includes the last segment's end, so the seam on the back has two vertices
            // at one place, with v 0 and 1. With a shared vertex, the last strip would run the
            // texture backwards.
            for (int j = 0; j <= segments; ++j) {
                const float v = static_cast<float>(j) / static_cast<float>(segments);
                const float angle = 2 * kPi * v;
                // The clamp holds the whip at the last column of the body's part of the texture.
                ring.push_back(builder.Vertex(outline.Surface(t, angle), {std::min(t, 1.f) * SkinPainter::kBodyU, v},
                                              kWhite, bones, weights));
            }
        }
        // The snout's point closes the front.
        const Vec3 tip{0, outline.Centre(0), outline.Z(0) + fish.beak * outline.Body() * 0.6f};
        const std::uint32_t front = builder.Vertex(tip, {0, 0.5f}, kWhite, {0, 0, 0, 0}, {1, 0, 0, 0});
        // A reference point just behind the first ring, within the body, from which the cap's
        // triangles face away.
        const Vec3 inside{0, outline.Centre(stations.front()), outline.Z(stations.front()) - 0.01f};
        for (int j = 0; j < segments; ++j) builder.Outward(front, rings[0][j], rings[0][j + 1], inside);
        for (std::size_t i = 0; i + 1 < rings.size(); ++i) {
            const float mid = (stations[i] + stations[i + 1]) / 2;
            const Vec3 axis{0, outline.Centre(std::min(mid, 1.f)), outline.Z(mid)};
            for (int j = 0; j < segments; ++j) {
                builder.Outward(rings[i][j], rings[i + 1][j], rings[i][j + 1], axis);
                builder.Outward(rings[i][j + 1], rings[i + 1][j], rings[i + 1][j + 1], axis);
            }
        }
        const float last = stations.back();
        // Closes the last ring, whether that is the tail root or the whip's end, and follows the
        // last spine bone like the ring itself.
        const std::uint32_t back =
            builder.Vertex({0, outline.Centre(std::min(last, 1.f)), outline.Z(last) - 0.002f},
                           {SkinPainter::kBodyU, 0.5f}, kWhite, {FishBuilder::kSpineBones - 1, 0, 0, 0}, {1, 0, 0, 0});
        const Vec3 behind{0, outline.Centre(1), outline.Z(last) + 0.01f};
        for (int j = 0; j < segments; ++j) builder.Outward(back, rings.back()[j + 1], rings.back()[j], behind);
    }

    // A two-sided flat fin from a row of base points, each with its tip.
    void FinStrip(const std::vector<Vec3>& base, const std::vector<Vec3>& tips, const std::vector<float>& along) {
        // Each side gets its own vertices, so the two faces share none and can be lit separately.
        // The three lists have to be of equal length.
        for (const int side : {1, -1}) {
            std::vector<std::uint32_t> bottom, top;
            for (std::size_t i = 0; i < base.size(); ++i) {
                // A fin takes the weights of the skin at its base, for root and tip alike, so it
                // bends with the body and does not come away from it.
                const auto [bones, weights] = SpineWeights(along[i]);
                bottom.push_back(builder.Vertex(base[i], SkinPainter::kPlainUv, fish.skin.fin, bones, weights));
                top.push_back(builder.Vertex(tips[i], SkinPainter::kPlainUv, fish.skin.finTip, bones, weights));
            }
            for (std::size_t i = 0; i + 1 < base.size(); ++i) {
                builder.Sided(bottom[i], top[i], bottom[i + 1], side);
                builder.Sided(bottom[i + 1], top[i], top[i + 1], side);
            }
        }
    }

    void MedianFin(const FinShape& fin, int up) {
        if (!fin.Present()) return;
        // Longer fins get more points to follow the back's curve: a length of 0.25 gives 2 + 3 =
        // 5. There are never fewer than 2, which keeps the division by points - 1 valid.
        const int points = detail == 0 ? 2 + static_cast<int>(fin.length * 12) : 2;
        std::vector<Vec3> base, tips;
        std::vector<float> along;
        const float height = fin.height * outline.Body();
        for (int i = 0; i < points; ++i) {
            const float s = static_cast<float>(i) / static_cast<float>(points - 1);
            const float t = fin.at + fin.length * s;
            const float edge = up > 0 ? outline.Top(t) : -outline.Bottom(t);
            // The root is sunk to 96% of the half depth, so that no gap opens between fin and
            // skin.
            const Vec3 root{0, outline.Centre(t) + edge * 0.96f, outline.Z(t)};
            // Fins stand tallest at the front and fall away behind.
            const float h = height * (fin.length > 0.3f ? 0.75f + 0.25f * std::sin(kPi * s) : 1 - 0.65f * s);
            base.push_back(root);
            // The tip leans toward the tail in proportion to its own height.
            tips.push_back(root + Vec3{0, up * h, -fin.sweep * h});
            along.push_back(t);
        }
        FinStrip(base, tips, along);
    }

    // Builds the right fin and its mirror image from two base points, the rear one reaching 0.4 of
    // the front's height. The reach is normalized, so only its direction counts.
    void PairedFin(const FinShape& fin, float angle, Vec3 reach) {
        const float height = fin.height * outline.Body();
        for (const float side : {1.f, -1.f}) {
            std::vector<Vec3> base, tips;
            std::vector<float> along;
            for (const float s : {0.f, 1.f}) {
                const float t = fin.at + fin.length * s;
                const Vec3 root = outline.Surface(t, side * angle, 0.97f);
                const float h = height * (1 - 0.6f * s);
                base.push_back(root);
                tips.push_back(root + Normalized(Vec3{side * reach.x, reach.y, reach.z}) * h);
                along.push_back(t);
            }
            FinStrip(base, tips, along);
        }
    }

    void Tail() {
        const TailShape& tail = fish.tail;
        // The fin starts where the body or its whip ends.
        const float root = fish.tailWhip > 0 ? 1 + fish.tailWhip : 1;
        const float z = outline.Z(root);
        const float y = outline.Centre(std::min(root, 1.f));
        const float half = tail.height * outline.Body() / 2;
        const float length = tail.length * outline.Body();
        // The fin's root is a little lower than the body's end, with a floor for very thin tails.
        const float thick = std::max(outline.Top(std::min(root, 1.f)) * 0.8f, 0.003f);
        // Lobes and the fork between them; a negative fork rounds the tail out.
        const std::vector<Vec3> edge{{0, y + thick, z},
                                     {0, y + half, z - length},
                                     {0, y + half * 0.35f, z - length * (1 - 0.5f * tail.fork)},
                                     {0, y, z - length * (1 - 0.75f * tail.fork)},
                                     {0, y - half * 0.35f, z - length * (1 - 0.5f * tail.fork)},
                                     {0, y - half, z - length},
                                     {0, y - thick, z}};
        for (const int side : {1, -1}) {
            // At t = 1 the whole weight falls on the last spine bone, so the tail fin swings as
            // one stiff piece.
            const auto [bones, weights] = SpineWeights(1);
            // The hub of a fan over the seven edge points, set slightly into the body. With a fork
            // of 0.4 the middle of the edge lies at 0.7 of the tail's length and the inner lobe
            // points at 0.8.
            const std::uint32_t centre =
                builder.Vertex({0, y, z + 0.002f}, SkinPainter::kPlainUv, fish.skin.fin, bones, weights);
            std::vector<std::uint32_t> rim;
            for (std::size_t i = 0; i < edge.size(); ++i) {
                const bool tipPoint = i > 0 && i + 1 < edge.size();
                rim.push_back(builder.Vertex(edge[i], SkinPainter::kPlainUv,
                                             tipPoint ? fish.skin.finTip : fish.skin.fin, bones, weights));
            }
            for (std::size_t i = 0; i + 1 < rim.size(); ++i) builder.Sided(centre, rim[i], rim[i + 1], side);
        }
    }

    void Eyes() {
        const float t = fish.eyeAt;
        const float radius = fish.eyeSize * outline.Body() * 1.1f;
        std::vector<float> angles;
        if (fish.flatfish) {
            // Both eyes lie on the -x side, the one that Build turns upward for swimming.
            angles = {-std::acos(0.45f), -std::acos(-0.05f)};
        } else if (fish.disc) {
            angles = {0.45f, -0.45f};
        } else {
            // The cosine of the angle is the eye's height, so 0.35 puts it about 70 degrees from
            // the back. The clamp keeps the two eyes from meeting on the midline.
            const float a = std::acos(std::clamp(fish.eyeHigh, -0.95f, 0.95f));
            angles = {a, -a};
        }
        for (const float angle : angles) {
            // The second eye of a flatfish, at about -1.62, is set further back so that the pair
            // is staggered.
            const float at = fish.flatfish && angle < -1.5f ? t + 0.05f : t;
            const Vec3 centre = outline.Surface(at, angle, 1.0f);
            // Taken at the eye's own z, so the normal has no forward part and the eyes look
            // straight out sideways.
            const Vec3 inner = Vec3{0, outline.Centre(at), centre.z};
            const Vec3 normal = Normalized(centre - inner);
            // Raised by 0.15 of its radius to stay clear of the skin, and tied to the head's bone
            // alone.
            builder.Disc(centre + normal * radius * 0.15f, normal, radius,
                         {{0.5f, kBlack}, {0.55f, fish.eyeColor}, {1.f, fish.eyeColor.Shaded(0.75f)}},
                         detail == 0 ? 10 : 6, {0, 0, 0, 0}, {1, 0, 0, 0});
        }
    }

    // The lower jaw: a wedge from its hinge to the chin's point, moved by the jaw bone.
    void Jaw() {
        // The floor, the hinge's height and the tip's z are repeated in Build. If one side changes
        // alone, the jaw turns about the wrong point or the hanging fish shifts off its hold.
        const float hingeT = std::max(fish.jaw, 0.03f);
        const float zTip = outline.Z(0) + (fish.jawOut + fish.beak * 0.55f) * outline.Body();
        const float zHinge = outline.Z(hingeT);
        const float yHinge = outline.Centre(hingeT) - outline.Bottom(hingeT) * 0.35f;
        // The hook lifts the chin's point above where the underside would put it.
        const float yTip = outline.Centre(0) - outline.Bottom(0) * 0.2f + fish.kype * outline.Body();
        const float w = outline.HalfWidth(hingeT) * 0.8f;
        const float chin = std::max(outline.Bottom(hingeT) * 0.5f, 0.004f);
        const glm::u8vec4 bone{kJawBone, 0, 0, 0};
        const Vec4 weight{1, 0, 0, 0};
        const Color under = fish.skin.belly, lip = fish.skin.side;
        const std::uint32_t tip = builder.Vertex({0, yTip, zTip}, SkinPainter::kPlainUv, lip, bone, weight);
        const std::uint32_t left = builder.Vertex({-w, yHinge, zHinge}, SkinPainter::kPlainUv, lip, bone, weight);
        const std::uint32_t right = builder.Vertex({w, yHinge, zHinge}, SkinPainter::kPlainUv, lip, bone, weight);
        const std::uint32_t bottom = builder.Vertex({0, yHinge - chin, zHinge + (zTip - zHinge) * 0.35f},
                                                    SkinPainter::kPlainUv, under, bone, weight);
        // The top of the wedge, slightly above the hinge, carries the colour of the mouth's inside
        // that shows when the jaw opens.
        const std::uint32_t mouth = builder.Vertex({0, yHinge + chin * 0.2f, zHinge + (zTip - zHinge) * 0.3f},
                                                   SkinPainter::kPlainUv, Rgb(0x8A3A3A), bone, weight);
        const Vec3 inside{0, yHinge - chin * 0.4f, zHinge + (zTip - zHinge) * 0.3f};
        // Six triangles close the wedge, three below and three above. The reference point lies
        // between bottom and mouth.
        builder.Outward(tip, left, bottom, inside);
        builder.Outward(tip, bottom, right, inside);
        builder.Outward(left, right, bottom, inside);
        builder.Outward(tip, right, mouth, inside);
        builder.Outward(tip, mouth, left, inside);
        builder.Outward(left, mouth, right, inside);
    }

    void Barbels() {
        const float body = outline.Body();
        const Color colour = fish.skin.side.Shaded(0.8f);
        for (int pair = 0; pair < fish.lipBarbels; ++pair) {
            // The first pair sits at 0.015 with the full length, the second at 0.05 with 0.6 of
            // it, as do any further ones in steps of 0.035.
            const float t = 0.015f + 0.035f * static_cast<float>(pair);
            const float length = fish.lipBarbelLength * body * (pair == 0 ? 1.f : 0.6f);
            for (const float side : {1.f, -1.f}) {
                const Vec3 anchor = outline.Surface(t, side * 2.0f, 0.95f);
                builder.Whisker(anchor, Normalized(Vec3{side * 0.8f, -0.15f, -0.5f}), length, 0.006f * body, colour,
                                {0, 0, 0, 0}, {1, 0, 0, 0});
            }
        }
        for (int i = 0; i < fish.chinBarbels; ++i) {
            // Spreads the barbels evenly across the chin: three get -0.6, 0 and 0.6 of the half
            // width. A single one is handled apart, as the division would be by zero.
            const float x = fish.chinBarbels == 1
                                ? 0.f
                                : (static_cast<float>(i) / static_cast<float>(fish.chinBarbels - 1) - 0.5f) * 1.2f;
            const float t = fish.jaw * 0.6f;
            const Vec3 anchor{x * outline.HalfWidth(t), outline.Centre(t) - outline.Bottom(t) * 0.9f, outline.Z(t)};
            // Weighted to the jaw bone, so these swing with the opening mouth, while the lip
            // barbels stay with the head.
            builder.Whisker(anchor, Normalized(Vec3{x * 0.6f, -0.8f, -0.35f}), fish.chinBarbelLength * body,
                            0.004f * body, colour, {kJawBone, 0, 0, 0}, {1, 0, 0, 0});
        }
    }

    const FishProfile& fish;
    Outline outline;
    int detail;
    MeshBuilder builder;
};

// Curves a clip's spine bones: the angle of each bone at a time, as a share of the clip.
using SpineMotion = std::function<Vec3(int bone, float phase)>;

// Paths start below the object that carries the animator and spell out the whole chain: bone 2 is
// "Body/Model/Spine0/Spine1/Spine2".
std::string BonePath(int bone) {
    std::string path = "Body/Model";
    for (int b = 0; b <= bone; ++b) path += "/Spine" + std::to_string(b);
    return path;
}

std::shared_ptr<AnimationClip> SpineClip(std::string name, float seconds, const SpineMotion& motion,
                                         bool looping = true) {
    auto clip = std::make_shared<AnimationClip>(std::move(name), seconds, looping);
    for (int b = 0; b < FishBuilder::kSpineBones; ++b) {
        // Turns seconds into a phase from 0 to 1, so a motion is independent of its clip's length.
        // The lambda borrows motion by reference, so it is valid only while SpineClip runs.
        clip->Rotation(BonePath(b)).Sample(24, [&, b, seconds](float time) { return motion(b, time / seconds); });
    }
    return clip;
}

// A wave running down the spine, growing toward the tail.
SpineMotion Wave(float degrees, float lag = 0.8f, float head = 0.25f) {
    return [=](int bone, float phase) {
        // The swing grows from head at bone 0 to 1 at the last bone: with the defaults, bone 3
        // gets 0.25 + 0.75 * 0.6 = 0.7. Rotations are local, so they also add up down the chain.
        const float share = head + (1 - head) * static_cast<float>(bone) / (FishBuilder::kSpineBones - 1);
        // Each bone lags the one before by a fixed angle, which makes the bend travel. The phase
        // covers one full turn, so a looping clip joins up with itself.
        return Vec3{0, degrees * share * std::sin(2 * kPi * phase - lag * static_cast<float>(bone)), 0};
    };
}

void AddJawTrack(AnimationClip& clip, float degrees, float seconds, int beats) {
    clip.Rotation(BonePath(0) + "/Jaw/Lower").Sample(16, [=](float time) {
        // The squared sine stays at or above zero, so the jaw opens one way only and is shut at
        // both ends of the clip. Two beats in 1.6 s peak at 0.4 and 1.2 s.
        const float s = std::sin(kPi * static_cast<float>(beats) * time / seconds);
        return Vec3{degrees * s * s, 0, 0};
    });
}

}  // namespace

// Lengths up to 0.35 give 0.5 and from 1.4 on give 1; a profile of 0.8 gives about 0.714. Build
// and MakeMesh both use this value, which makes skeleton and skin fit.
float FishBuilder::GetLength() const {
    // Real fish differ more in length than a catch panel can show: the range is pressed together.
    return 0.5f + 0.5f * std::clamp((profile.length - 0.35f) / 1.05f, 0.f, 1.f);
}

std::shared_ptr<Mesh> FishBuilder::MakeMesh(int detail) const {
    return FishMesher(profile, GetLength(), detail).Make();
}

std::shared_ptr<Material> FishBuilder::MakeMaterial() const {
    // One skin per species, shared by all its models.
    static std::map<std::string, std::shared_ptr<Material>> made;
    // Keyed by name alone: a second profile with the same name gets the first one's skin, and
    // later changes to a profile don't reach a material already made.
    auto& material = made[profile.name];
    if (!material) {
        material = Material::Lit();
        material->SetName("fish/" + profile.name);
        material->SetTexture("_MainTex", SkinPainter(profile).Paint());
        material->SetFloat("_Shine", profile.skin.shine);
        material->SetFloat("_Specular", 0.15f + 0.35f * profile.skin.shine);
        material->SetFloat("_Rim", 0.35f);
    }
    return material;
}

std::shared_ptr<AnimatorController> FishBuilder::MakeController(FishPose pose) const {
    auto controller = std::make_shared<AnimatorController>();
    switch (pose) {
        case FishPose::Hanging: {
            controller->AddInt("winPanelHangRandom").AddTrigger("winPanelHangRandomSwitch");
            controller->AddTrigger("winPanelTapFish").AddTrigger("awake");
            controller->AddState("Hang0", SpineClip("Hang0", 2.4f, Wave(5, 0.5f, 0.1f)));
            // A slow curl to one side and back.
            controller->AddState("Hang1", SpineClip("Hang1", 1.8f, [](int bone, float phase) {
                                     // The bones move without lag, from 0 at the head to 9 degrees
                                     // at the last, so the body curls as a whole and no wave runs
                                     // through it.
                                     return Vec3{0, 9 * std::sin(2 * kPi * phase) * static_cast<float>(bone) / 5.f, 0};
                                 }));
            auto gasp = SpineClip("Hang2", 1.6f, Wave(7, 0.6f, 0.1f));
            AddJawTrack(*gasp, 22, 1.6f, 2);
            controller->AddState("Hang2", gasp);
            auto flap = SpineClip("Flap", 0.9f, Wave(24, 0.9f, 0.3f), false);
            AddJawTrack(*flap, 28, 0.9f, 1);
            controller->AddState("Flap", flap);
            for (int i = 0; i < 3; ++i) {
                const std::string state = "Hang" + std::to_string(i);
                // Needs the trigger and a matching number together; a number outside 0 to 2
                // matches none of the three.
                controller->AddAnyStateTransition(state, 0.4f)
                    .When("winPanelHangRandomSwitch")
                    .When("winPanelHangRandom", ConditionMode::Equals, static_cast<float>(i));
            }
            // Two separate transitions, so that either trigger is enough to start the flap.
            controller->AddAnyStateTransition("Flap", 0.1f).When("winPanelTapFish");
            controller->AddAnyStateTransition("Flap", 0.1f).When("awake");
            // The flap does not loop, so it hands back to the calm state when it has played.
            controller->AddTransition("Flap", "Hang0", 0.3f).AfterExitTime();
            break;
        }
        case FishPose::InHands:
            controller->AddState("Held", SpineClip("Held", 1.8f, [](int bone, float phase) {
                                     // The bones up to 2 stay still in the hands; 3, 4 and 5 swing
                                     // by up to 2, 4 and 6 degrees.
                                     const float share = std::max(0, bone - 2) / 3.f;
                                     return Vec3{0, 6 * share * std::sin(2 * kPi * phase), 0};
                                 }));
            break;
        case FishPose::FastTap: {
            auto thrash = SpineClip("Struggle", 0.5f, Wave(26, 1.0f, 0.35f));
            AddJawTrack(*thrash, 20, 0.5f, 1);
            controller->AddState("Struggle", thrash);
            break;
        }
        case FishPose::Underwater: {
            // Cruising, the bent-in run of the approach and the snap at the lure; the fish on the line struggles.
            controller->AddFloat("speed", 1).AddFloat("speedMultiplier", 1);
            // The playback rate follows a parameter that starts at 1, so the tail's beat can
            // change without another clip.
            controller->AddState("Swim", SpineClip("Swim", 1.1f, Wave(13))).speedParameter = "speedMultiplier";
            controller->AddState("midSpeed", SpineClip("midSpeed", 0.75f, Wave(17))).speedParameter = "speedMultiplier";
            auto attack = SpineClip("attack", 0.45f, Wave(28, 1.0f, 0.35f), false);
            AddJawTrack(*attack, 30, 0.45f, 1);
            controller->AddState("attack", attack);
            controller->AddTransition("attack", "midSpeed", 0.15f).AfterExitTime();
            auto hooked = SpineClip("dummyAnimation", 0.5f, Wave(24, 0.9f, 0.3f));
            AddJawTrack(*hooked, 18, 0.5f, 2);
            controller->AddState("dummyAnimation", hooked);
            break;
        }
    }
    return controller;
}

Object& FishBuilder::Build(FishPose pose, Object* parent) const {
    Engine& engine = Engine::Current();
    Object& root = engine.CreateObject("Fish", parent);
    Object& holder = engine.CreateObject("Body", &root);
    Object& model = engine.CreateObject("Model", &holder);
    const Outline outline(profile, GetLength());

    // The spine, from the head back, each bone a child of the one before.
    std::vector<Ref<Object>> bones;
    Object* previous = &model;
    float previousZ = 0;
    for (int b = 0; b < kSpineBones; ++b) {
        Object& bone = engine.CreateObject("Spine" + std::to_string(b), previous);
        const float z = outline.Z(kBoneAt[b]);
        // Positions are relative to the previous bone: from 0.15 to 0.4 on a body of 0.605 the
        // step is -0.151. The first bone alone sets the height, which the rest inherit.
        bone.SetLocalPosition({0, b == 0 ? outline.Centre(kBoneAt[0]) : 0.f, z - previousZ});
        bones.emplace_back(bone);
        previous = &bone;
        previousZ = z;
    }
    // The jaw, where the line holds the fish: the upper and the lower jaw.
    const float hingeT = std::max(profile.jaw, 0.03f);
    // A child of the first bone, so the jaw follows the head. The hinge is worked out in the
    // model's space and therefore converted before it is set as a world position.
    Object& jaw = engine.CreateObject("Jaw", &*bones[0]);
    jaw.SetPosition(
        model.TransformPoint({0, outline.Centre(hingeT) - outline.Bottom(hingeT) * 0.35f, outline.Z(hingeT)}));
    engine.CreateObject("Upper", &jaw);
    Object& lower = engine.CreateObject("Lower", &jaw);
    // The seventh entry, at index kJawBone. The list has to be complete before a renderer is bound
    // to it.
    bones.emplace_back(lower);

    // Both detail levels are bound to the same bones, so one animator moves them together. The
    // binding happens while the spine is still straight, as the mesh was built.
    const auto skin = [&](Object& on, int detail) -> SkinnedMeshRenderer& {
        auto& renderer = on.AddComponent<SkinnedMeshRenderer>();
        renderer.mesh = MakeMesh(detail);
        renderer.materials = {MakeMaterial()};
        renderer.bones = bones;
        renderer.rootBone = model;
        renderer.boundsPadding = 0.35f;
        renderer.BindToBones();
        return renderer;
    };
    auto& near = skin(model, 0);

    // Placing the model for its pose: the body is built along +z with the back up.
    const float tipZ = outline.Z(0) + (profile.jawOut + profile.beak * 0.55f) * outline.Body();
    Quat turn = kNoRotation;
    switch (pose) {
        case FishPose::Hanging:
            // Snout up, hanging from the jaw's point, its side to a camera that looks along +z.
            turn = LookRotation(kUp, kRight);
            break;
        case FishPose::InHands:
            // Across the hands, head to the left, its side to the camera.
            turn = LookRotation(-kRight, kUp);
            break;
        case FishPose::FastTap:
        case FishPose::Underwater:
            // A flatfish swims on its blind side.
            if (profile.flatfish) turn = AngleAxis(-90, kForward);
            break;
    }
    // A ray shows its back to the camera.
    if (profile.disc && (pose == FishPose::Hanging || pose == FishPose::InHands)) turn = turn * AngleAxis(90, kForward);
    holder.SetLocalRotation(turn);
    // Moves the jaw's turned tip onto the root's origin, so it has to use the final turn,
    // including a ray's roll.
    if (pose == FishPose::Hanging) holder.SetLocalPosition(-(turn * Vec3{0, outline.Centre(0), tipZ}));
    // The hanging and held poses keep the full mesh alone and get no LodGroup.
    if (pose == FishPose::Underwater || pose == FishPose::FastTap) {
        // Far away a simpler body will do.
        Object& far = engine.CreateObject("Far", &model);
        auto& simple = skin(far, 1);
        auto& lod = root.AddComponent<LodGroup>();
        lod.SetLevels({{0.12f, {Ref<Drawable>(near)}}, {0.0f, {Ref<Drawable>(simple)}}});
        lod.RecalculateBounds();
    }
    // The animator sits on the root because the clips' paths begin at its child "Body".
    root.AddComponent<Animator>().SetController(MakeController(pose));
    return root;
}

}  // namespace sw::content
