#include "content/fishing/WaterEffects.h"

#include <cmath>

#include "platform/assets/AssetCatalog.h"
#include "platform/render/Drawable.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tween.h"

namespace sw::content {
namespace {

constexpr Color kFoam = Rgb(0xEAF4F2);

std::shared_ptr<Mesh> Ring(float inner, int segments) {
    auto mesh = std::make_shared<Mesh>();
    for (int i = 0; i <= segments; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
        const Vec3 way{std::cos(angle), 0, std::sin(angle)};
        mesh->positions.push_back(way * inner);
        mesh->positions.push_back(way);
        mesh->normals.insert(mesh->normals.end(), 2, kUp);
        mesh->uvs.push_back({static_cast<float>(i) / static_cast<float>(segments), 0});
        mesh->uvs.push_back({static_cast<float>(i) / static_cast<float>(segments), 1});
    }
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(segments); ++i) {
        const std::uint32_t a = 2 * i, b = a + 1, c = a + 2, d = a + 3;
        mesh->indices.insert(mesh->indices.end(), {a, c, b, b, c, d});
    }
    mesh->MarkChanged();
    return mesh;
}

// One ripple that spreads from the middle and fades.
void AddRipple(Engine& engine, Object& parent, float delay, float size, float seconds) {
    Object& ripple = engine.CreateObject("Ripple", &parent);
    ripple.SetLocalScale(Vec3{0.05f});
    auto material = Material::Unlit(kFoam.WithAlpha(0.8f));
    material->MakeTransparent();
    ripple.AddComponent<MeshRenderer>(Ring(0.9f, 40), material);
    Tween::Scale(ripple, Vec3{size, 1, size}, seconds).SetDelay(delay).SetEase(Ease::OutQuad);
    Tween::Value(ripple, 0.8f, 0.f, seconds, [material](float alpha) {
        material->SetColor("_Color", kFoam.WithAlpha(alpha));
    }).SetDelay(delay);
}

ParticleSystem& AddSpray(Engine& engine, Object& parent, int count, Vec2 speed, Vec2 size) {
    Object& object = engine.CreateObject("Spray", &parent);
    object.SetLocalEulerAngles({-90, 0, 0});
    auto& spray = object.AddComponent<ParticleSystem>();
    spray.looping = false;
    spray.duration = 0.2f;
    spray.rate = 0;
    spray.bursts = {{0, count}};
    spray.speed = speed;
    spray.size = size;
    spray.lifetime = {0.4f, 0.8f};
    spray.gravity = 1;
    spray.angle = 30;
    spray.radius = 0.04f;
    spray.colorOverLife = LifeGradient::Linear(kFoam, kFoam.WithAlpha(0));
    return spray;
}

Object& Effect(Object* parent, const char* name, float lifetime) {
    Engine& engine = Engine::Current();
    Object& effect = engine.CreateObject(name, parent);
    engine.Destroy(effect, lifetime);
    return effect;
}

}  // namespace

std::shared_ptr<Mesh> ReticleMesh() { return Ring(0.8f, 40); }

void RegisterWaterEffects() {
    AssetCatalog::RegisterTemplate(kRingsEffect, [](Object* parent) -> Object& {
        Object& effect = Effect(parent, "FloatRings", 2.2f);
        AddRipple(Engine::Current(), effect, 0, 1.1f, 1.8f);
        AddRipple(Engine::Current(), effect, 0.35f, 0.7f, 1.6f);
        return effect;
    });
    AssetCatalog::RegisterTemplate(kSplashEffect, [](Object* parent) -> Object& {
        Object& effect = Effect(parent, "FloatSplash", 2.2f);
        AddSpray(Engine::Current(), effect, 26, {1.2f, 2.4f}, {0.03f, 0.07f});
        AddRipple(Engine::Current(), effect, 0, 1.4f, 1.8f);
        return effect;
    });
    AssetCatalog::RegisterTemplate(kDropsEffect, [](Object* parent) -> Object& {
        Object& effect = Effect(parent, "FloatDrops", 1.2f);
        AddSpray(Engine::Current(), effect, 8, {0.5f, 1}, {0.02f, 0.04f});
        return effect;
    });
}

}  // namespace sw::content
