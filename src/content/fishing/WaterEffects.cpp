/*
 * Turns three asset keys into marker objects that hand one ring or splash to the water at their
 * first frame and then destroy themselves, and builds a flat ring mesh.
 */
#include "content/fishing/WaterEffects.h"

#include <cmath>

#include "platform/assets/AssetCatalog.h"
#include "platform/render/Mesh.h"
#include "world/WaterSurface.h"

namespace sw::content {
namespace {

// Tells the water of a ring or a splash at its object's place at its first frame, when the one who made it has put
// it there, and goes.
class WaterMark : public Component {
public:
    bool splash = false;
    float strength = 1;

protected:
    void OnStart() override {
        // Without a water surface nothing is drawn, but the object still goes below.
        if (WaterSurface* water = WaterSurface::Find()) {
            const Vec3 at = GetObject().GetPosition();
            if (splash)
                water->Splash(at, strength);
            else
                water->AddRing(at, strength);
        }
        Engine::Current().Destroy(GetObject());
    }
};

void RegisterMark(const AssetReference& key, const char* name, bool splash, float strength) {
    // The values are captured by copy, since the template runs long after this call has returned.
    AssetCatalog::RegisterTemplate(key, [name, splash, strength](Object* parent) -> Object& {
        Object& effect = Engine::Current().CreateObject(name, parent);
        auto& mark = effect.AddComponent<WaterMark>();
        mark.splash = splash;
        mark.strength = strength;
        return effect;
    });
}

}  // namespace

std::shared_ptr<Mesh> ReticleMesh() {
    constexpr int kSegments = 40;
    constexpr float kInner = 0.8f;
    auto mesh = std::make_shared<Mesh>();
    // Runs one step past the last segment: the 41st pair repeats the first position with u = 1
    // instead of 0, so a texture goes once round without folding back at the seam.
    for (int i = 0; i <= kSegments; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(kSegments);
        const Vec3 way{std::cos(2 * kPi * share), 0, std::sin(2 * kPi * share)};
        mesh->positions.push_back(way * kInner);
        mesh->positions.push_back(way);
        mesh->normals.insert(mesh->normals.end(), 2, kUp);
        mesh->uvs.push_back({share, 0});
        mesh->uvs.push_back({share, 1});
    }
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(kSegments); ++i) {
        // Even indices are inner points, odd ones outer. Segment 0 uses 0 to 3 for the triangles
        // 0, 2, 1 and 1, 2, 3; the last uses 78 to 81.
        const std::uint32_t a = 2 * i, b = a + 1, c = a + 2, d = a + 3;
        mesh->indices.insert(mesh->indices.end(), {a, c, b, b, c, d});
    }
    mesh->MarkChanged();
    return mesh;
}

void RegisterWaterEffects() {
    RegisterMark(kRingsEffect, "FloatRings", false, 1);
    RegisterMark(kSplashEffect, "FloatSplash", true, 1);
    RegisterMark(kDropsEffect, "FloatDrops", true, 0.3f);
}

}  // namespace sw::content
