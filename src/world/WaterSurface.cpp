/*
 * Computes the height of a moving water surface and keeps a fixed ring buffer of ripples for its
 * materials. Enabled surfaces register in a shared list, through which Find gives callers the
 * current one. AddRing and Splash only record a ring, and OnLateUpdate sends all slots to the
 * materials each frame.
 */
#include "world/WaterSurface.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Object.h"

namespace sw {
namespace {

std::vector<WaterSurface*>& Surfaces() {
    static std::vector<WaterSurface*> surfaces;
    return surfaces;
}

}  // namespace

// The surface enabled last wins. When it is disabled, the one enabled before it takes over again.
WaterSurface* WaterSurface::Find() { return Surfaces().empty() ? nullptr : Surfaces().back(); }

void WaterSurface::OnEnable() { Surfaces().push_back(this); }

void WaterSurface::OnDisable() { std::erase(Surfaces(), this); }

float WaterSurface::HeightAt(Vec2 place) const {
    // The same two swells as the water's vertex shader (water.vert), so what floats rides what is drawn.
    const auto t = static_cast<float>(Time().time);
    // The weights 0.6 and 0.4 add up to 1, so the height stays within swellHeight of level. Any
    // change here must be made in the shader too.
    const float swell = std::sin(place.x * 0.21f + t * 0.9f) * 0.6f + std::sin(place.y * 0.17f - t * 0.7f) * 0.4f;
    return level + swellHeight * swell;
}

void WaterSurface::AddRing(Vec3 place, float strength) {
    rings[static_cast<std::size_t>(nextRing)] = {{place.x, place.z}, Time().time, strength};
    // The index wraps from 7 to 0, overwriting the oldest ring.
    nextRing = (nextRing + 1) % kMaxRings;
}

void WaterSurface::Splash(Vec3 place, float strength) {
    AddRing(place, strength * 1.5f);
    if (!spray) return;
    spray->GetObject().SetPosition(SurfacePoint(place));
    // The cast rounds down, so a strength of 0.02 would give no particles. The minimum of 1 keeps
    // a faint splash visible.
    spray->Emit(std::max(1, static_cast<int>(24 * strength)));
}

int WaterSurface::GetRingCount() const {
    return static_cast<int>(std::ranges::count_if(
        rings, [](const Ring& ring) { return Time().time - ring.start < kRingSeconds && ring.strength > 0; }));
}

void WaterSurface::OnLateUpdate() {
    // The names are built once, on the first call, rather than formatted every frame.
    static const std::array<std::string, kMaxRings> names = [] {
        std::array<std::string, kMaxRings> made;
        for (std::size_t i = 0; i < made.size(); ++i) made[i] = fmt::format("_Ring{}", i);
        return made;
    }();
    for (std::size_t i = 0; i < rings.size(); ++i) {
        const Ring& ring = rings[i];
        const auto age = static_cast<float>(Time().time - ring.start);
        const bool live = age < kRingSeconds && ring.strength > 0;
        // Expired and unused slots are sent as well, with age -1 and strength 0, so that a
        // material does not keep a ring's last values.
        const Vec4 value{ring.place.x, ring.place.y, live ? age : -1.f, live ? ring.strength : 0.f};
        for (const auto& material : materials) material->SetVector(names[i], value);
    }
}

}  // namespace sw
