#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace sw {

class Material;
class ParticleSystem;

// The surface of a fishable water: its height at a place, and the rings and splashes that things make on it. The
// water's materials draw the rings; a particle system throws the spray. The float, a hooked fish and a lure ask it
// through Find().
//
//     if (WaterSurface* water = WaterSurface::Find()) water->AddRing(floatPosition);
class WaterSurface : public Component {
public:
    static constexpr int kWaterLayer = 4;  // the physics layer of every fishable water
    static constexpr int kMaxRings = 8;    // the oldest gives way to a new one
    static constexpr float kRingSeconds = 2.6f;

    float level = 0;             // the still surface's height
    float swellHeight = 0.025f;  // the long, slow swell, shared with the water's shader
    std::vector<std::shared_ptr<Material>> materials;
    Ref<ParticleSystem> spray;

    // The water of the scene that is running, or null.
    static WaterSurface* Find();

    // Where the surface is at a place now.
    float HeightAt(Vec2 place) const;
    float HeightAt(Vec3 place) const { return HeightAt(Vec2{place.x, place.z}); }
    Vec3 SurfacePoint(Vec3 place) const { return {place.x, HeightAt(place), place.z}; }

    // A ring that spreads from a place on the surface and fades; strength 1 is a float's nod.
    void AddRing(Vec3 place, float strength = 1);
    // Spray thrown up at a place on the surface, with a ring under it; strength 1 is a float landing.
    void Splash(Vec3 place, float strength = 1);
    // How many rings are spreading now.
    int GetRingCount() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    struct Ring {
        Vec2 place{0};
        double start = -1e9;
        float strength = 0;
    };
    std::array<Ring, kMaxRings> rings{};
    int nextRing = 0;
};

}  // namespace sw
