#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "platform/render/Drawable.h"

namespace sw {

// A value over a particle's life, 0 at its birth and 1 at its death: straight lines between keys.
struct LifeCurve {
    std::vector<std::pair<float, float>> keys{{0.f, 1.f}};

    static LifeCurve Constant(float value) { return {{{0.f, value}}}; }
    static LifeCurve Linear(float from, float to) { return {{{0.f, from}, {1.f, to}}}; }
    float Evaluate(float life) const;
};

// A colour over a particle's life.
struct LifeGradient {
    std::vector<std::pair<float, Color>> keys{{0.f, kWhite}};

    static LifeGradient Constant(Color color) { return {{{0.f, color}}}; }
    // From one colour to another, the alpha with it: a fade out is Linear(color, color.WithAlpha(0)).
    static LifeGradient Linear(Color from, Color to) { return {{{0.f, from}, {1.f, to}}}; }
    Color Evaluate(float life) const;
};

struct ParticleBurst {
    float time = 0;  // seconds into the cycle
    int count = 10;
};

enum class ParticleSpace {
    Local,  // particles move with the emitter
    World,  // particles stay where they were emitted
};

// Where particles start and which way they go.
enum class EmitterShape {
    Point,   // from the centre, in every direction
    Sphere,  // from inside a sphere, outwards
    Cone,    // from a disc, along the emitter's forward axis, spread by the angle
    Circle,  // from a ring round the emitter's up axis, outwards: ripples, foam
    Box,     // from inside a box, along the forward axis
};

// Emits and draws particles as billboards facing the camera: splashes, specks, foam, sparks. Emission by rate and
// bursts over a cycle that may loop; each particle has a lifetime, speed, size, rotation and colour at birth, and
// size and colour curves over its life, with gravity and drag. The quality's particle factor scales how many are
// emitted.
class ParticleSystem : public Drawable {
public:
    ParticleSystem();

    // The cycle.
    float duration = 5;
    bool looping = true;
    bool playOnEnable = true;
    float rate = 10;  // particles a second
    std::vector<ParticleBurst> bursts;
    int maxParticles = 500;

    // At birth: ranges from x to y.
    Vec2 lifetime{1, 2};
    Vec2 speed{1, 2};
    Vec2 size{0.1f, 0.2f};
    Vec2 rotation{0, 360};  // degrees
    Color color = kWhite;

    // Over the life.
    LifeCurve sizeOverLife;
    LifeGradient colorOverLife;
    float gravity = 0;        // times the earth's pull, downwards
    float drag = 0;           // share of the speed lost a second
    float rotationSpeed = 0;  // degrees a second

    // Where.
    ParticleSpace space = ParticleSpace::World;
    EmitterShape shape = EmitterShape::Cone;
    float radius = 0.1f;
    float angle = 25;  // of the cone, in degrees
    Vec3 boxSize{1};

    // Soft round dots by default; a texture gives the particles its shape ("_MainTex", with "_Round" 0).
    std::shared_ptr<Material> material;

    // Control.
    void Play();
    // Stops emitting; particles alive live on unless cleared.
    void Stop(bool clear = false);
    void Clear() { particles.clear(); }
    void Emit(int count);
    bool IsPlaying() const { return playing; }
    int GetParticleCount() const { return static_cast<int>(particles.size()); }
    // Advances the system by some seconds; the engine does it every frame.
    void Simulate(float seconds);
    void SetSeed(std::uint32_t seed) { random.seed(seed); }

    Bounds GetWorldBounds() const override;
    void Collect(DrawList& list, const DrawView& view) override;

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 1;
        float rotation = 0;
    };
    float Range(Vec2 range);
    float QualityFactor() const;
    void Rebuild();

    std::vector<Particle> particles;
    std::minstd_rand random{12345};
    bool playing = false;
    float cycleTime = 0;
    float emitDebt = 0;
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
    Bounds bounds;
    std::uint64_t builtFrame = ~0ull;
};

}  // namespace sw
