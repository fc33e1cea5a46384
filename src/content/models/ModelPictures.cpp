/*
 * Supplies icon pictures by rendering the game's own models. Provide receives a sprite key, finds
 * the fish or tackle part whose icon has that key, and passes RenderModelPicture a function that
 * builds the model. That function sets up a temporary stage with its own camera and light, takes
 * one picture, removes the stage and adds the bitmap to the sprites. Where a key, a look or the
 * renderer is not found, the result is an empty frame.
 */
#include "content/models/ModelPictures.h"

#include "content/models/FishBuilder.h"
#include "content/models/Tackle.h"
#include "core/data/EquipmentParts.h"
#include "core/data/FishSO.h"
#include "platform/data/DataLibrary.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshRenderers.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Engine.h"

namespace sw::content {
namespace {

// The layer that nothing but the picture cameras draws.
constexpr int kPictureLayer = 31;
// Far below the origin, so the stage does not overlap a scene built around it.
constexpr Vec3 kStagePlace{0, -5000, 0};

// Covers only the children present at the time of the call, so it has to run after the stage is
// complete.
void SetLayerBelow(Object& object, int layer) {
    object.SetLayer(layer);
    for (const auto& child : object.GetChildren()) SetLayerBelow(*child, layer);
}

// Without the game's data the list is empty, so the loops in Provide simply find nothing.
template <class Part>
std::vector<Part*> AllOf() {
    try {
        return Data().GetAll<Part>();
    } catch (const std::logic_error&) {
        return {};
    }
}

// A part can have up to three icon keys, and any of them leads to the same model.
bool Names(const FishingEquipmentPartSO& part, const std::string& key) {
    return part.partIcon.key == key || part.shopPartIcon.key == key || part.menuEquipmentPartIcon.key == key;
}

// The last part of a key: "materials/rods/oak-carp-rod" gives "oak-carp-rod".
std::string LastName(const std::string& key) { return key.substr(key.find_last_of('/') + 1); }

// The pointer refers into the given list, so it is valid only as long as that list is.
template <class Look>
const Look* FindLook(const std::vector<Look>& looks, const std::string& name) {
    for (const Look& look : looks) {
        if (look.name == name) return &look;
    }
    return nullptr;
}

Object& RodWithReel(Object& stage, const RodLook& look, const ReelLook& reelLook) {
    Engine& engine = Engine::Current();
    // Corner to corner, butt at the bottom left, drawn thicker than life so that the blank reads at icon size.
    Object& holder = engine.CreateObject("Tackle", &stage);
    holder.SetLocalRotation(AngleAxis(-45, kForward));
    Object& rod = engine.CreateObject("Rod", &holder);
    // Only the thickness is scaled. The length stays true, so the reel's seat below can be placed
    // by the rod's real length.
    rod.SetLocalScale({5, 1, 5});
    rod.AddComponent<MeshRenderer>(MakeRodMesh(), MakeRodMaterial(look));
    // The reel is a sibling of the rod rather than its child, which keeps the rod's uneven scale
    // from stretching it.
    Object& reel = engine.CreateObject("Reel", &holder);
    reel.SetLocalPosition({0, kReelSeatAt * kRodLength, 0.05f});
    reel.SetLocalRotation(LookRotation(kUp, -kForward));
    reel.SetLocalScale(Vec3{3});
    reel.AddComponent<MeshRenderer>(MakeReelMesh(), MakeReelMaterial(reelLook));
    return holder;
}

// Tries fish, rods, reels and floats in that order. The first entry that owns the key decides the
// result: if its profile or look is missing, the answer is an empty frame and the search stops.
SpriteFrame Provide(const std::string& key) {
    for (const FishSO* fish : AllOf<FishSO>()) {
        if (fish->fishIcon.key != key) continue;
        // The end of the icon key must be the profile's name. A key without a slash is used whole,
        // because the failed search plus one wraps round to 0.
        const FishProfile* profile = FindFishProfile(LastName(fish->fishIcon.key));
        if (!profile) return {};
        return RenderModelPicture(
            [profile](Object& stage) -> Object& { return FishBuilder(*profile).Build(FishPose::InHands, &stage); },
            {512, 256}, {0, 0.15f, -1});
    }
    for (const FishingRodSO* rod : AllOf<FishingRodSO>()) {
        if (!Names(*rod, key)) continue;
        const RodLook* look = FindLook(RodLooks(), LastName(rod->material.key));
        if (!look) return {};
        // Every rod is pictured with the first reel look, whichever reel the player has.
        return RenderModelPicture(
            [look](Object& stage) -> Object& { return RodWithReel(stage, *look, ReelLooks()[0]); }, {160, 160},
            {0.1f, 0.1f, -1});
    }
    for (const FishingReelSO* reel : AllOf<FishingReelSO>()) {
        if (!Names(*reel, key)) continue;
        const ReelLook* look = FindLook(ReelLooks(), LastName(reel->material.key));
        if (!look) return {};
        return RenderModelPicture(
            [look](Object& stage) -> Object& {
                Object& model = Engine::Current().CreateObject("Reel", &stage);
                model.AddComponent<MeshRenderer>(MakeReelMesh(), MakeReelMaterial(*look));
                return model;
            },
            {160, 160}, {0.9f, 0.3f, -0.5f});
    }
    for (const FishingFloatSO* part : AllOf<FishingFloatSO>()) {
        if (!Names(*part, key)) continue;
        // A float's look is named by its template key, where rods and reels use their material
        // key.
        const FloatLook* look = FindLook(FloatLooks(), LastName(part->floatTemplate.key));
        if (!look) return {};
        return RenderModelPicture([look](Object& stage) -> Object& { return BuildFloat(*look, &stage); }, {96, 160},
                                  {0.3f, 0.2f, -1});
    }
    return {};
}

}  // namespace

// Calls the build function once, before returning, so it may capture local variables. The
// direction viewFrom points from the model towards the camera and need not have unit length.
SpriteFrame RenderModelPicture(const std::function<Object&(Object& stage)>& build, Vec2i size, Vec3 viewFrom) {
    if (!Engine::Running() || !Renderer::Find()) return {};
    Engine& engine = Engine::Current();
    Object& stage = engine.CreateObject("PictureStage");
    stage.SetPosition(kStagePlace);
    Object& model = build(stage);
    // Framed by its bounds, seen from the direction asked.
    Bounds bounds;
    // The first drawable's box replaces the default one. Merging with the default would keep that
    // box in the result, although the model stands far away from the origin.
    bool first = true;
    for (Drawable* drawable : model.GetComponentsInChildren<Drawable>()) {
        const Bounds each = drawable->GetWorldBounds();
        if (first) {
            bounds = each;
            first = false;
        } else {
            bounds.Encapsulate(each);
        }
    }
    const Vec3 centre = bounds.Center(), extent = bounds.Extents();
    // The minimum keeps the camera away from the centre when the bounds have no size.
    const float radius = std::max(glm::length(extent), 0.01f);
    Object& eye = engine.CreateObject("PictureCamera", &stage);
    // The camera stands three radii out along viewFrom. With a radius of 2 it is 6 from the
    // centre, the model lies between 4 and 8 away, and the far plane at 16 leaves room behind it.
    eye.SetPosition(centre - Normalized(-viewFrom) * radius * 3.f);
    eye.LookAt(centre);
    auto& camera = eye.AddComponent<Camera>();
    camera.orthographic = true;
    const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    // The size that the model shows on the picture's plane, from its bounds' corners.
    float halfWidth = 0, halfHeight = 0;
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of the corner number picks a side on one axis: corner 5 is +x, -y, +z.
        const Vec3 at = centre + Vec3{corner & 1 ? extent.x : -extent.x, corner & 2 ? extent.y : -extent.y,
                                      corner & 4 ? extent.z : -extent.z};
        const Vec3 local = eye.InverseTransformPoint(at);
        halfWidth = std::max(halfWidth, std::abs(local.x));
        halfHeight = std::max(halfHeight, std::abs(local.y));
    }
    // The size is half the visible height, so the width is divided by the aspect before the two
    // are compared. For a 512 by 256 picture with half sizes 3 and 1, the larger is 1.5, and the
    // margin makes it 1.62.
    camera.orthographicSize = std::max(halfHeight, halfWidth / aspect) * 1.08f;
    camera.nearClip = 0.01f;
    camera.farClip = radius * 8;
    camera.clearMode = ClearMode::Color;
    camera.clearColor = kClear;
    camera.cullingMask = 1u << kPictureLayer;
    camera.applyPasses = false;
    camera.targetTexture = std::make_shared<RenderTexture>(size);
    // The picture comes from the single Render call below, so the camera does not need to be
    // enabled.
    camera.SetEnabled(false);
    Object& light = engine.CreateObject("PictureLight", &stage);
    light.SetRotation(LookRotation(Normalized(Vec3{0.4f, -0.8f, 0.5f})));
    light.AddComponent<Light>();
    // The camera draws this layer alone, so the model has to be moved to it before rendering.
    SetLayerBelow(stage, kPictureLayer);
    camera.Render();
    // The pixels are read into a bitmap before the stage goes, as the camera that holds the
    // texture goes with it.
    Bitmap picture = camera.targetTexture->Read();
    stage.SetActive(false);
    engine.Destroy(stage);
    return Sprites().Add(picture);
}

// Nothing is rendered here; a picture is made when Provide is called with its key.
void RegisterModelPictures() { Sprites().AddProvider(Provide); }

}  // namespace sw::content
