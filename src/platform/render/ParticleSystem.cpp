/*
 * Moves particles on the CPU and draws them as one mesh of quads. Each update runs Simulate, which
 * ages and moves what is alive, drops what has expired and then emits; Collect later turns the
 * survivors into vertices through Rebuild. Particles are kept in the world's space or the
 * object's, according to the space setting, and code that touches positions has to respect that
 * choice.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Object.h"

namespace sw {
namespace {

template <class T, class Mix>
T EvaluateKeys(const std::vector<std::pair<float, T>>& keys, float life, T fallback, Mix mix) {
    // Keys must be in ascending order of life. Before the first and after the last the end value
    // holds; between keys (0, 1) and (0.5, 3) a life of 0.25 mixes to 2.
    if (keys.empty()) return fallback;
    if (life <= keys.front().first) return keys.front().second;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (life <= keys[i].first) {
            const float span = keys[i].first - keys[i - 1].first;
            const float t = span > 0 ? (life - keys[i - 1].first) / span : 1;
            return mix(keys[i - 1].second, keys[i].second, t);
        }
    }
    return keys.back().second;
}

constexpr float kEarthGravity = 9.81f;

}  // namespace

float LifeCurve::Evaluate(float life) const {
    return EvaluateKeys(keys, life, 1.f, [](float a, float b, float t) { return a + (b - a) * t; });
}

Color LifeGradient::Evaluate(float life) const {
    return EvaluateKeys(keys, life, kWhite, [](Color a, Color b, float t) { return a + (b - a) * t; });
}

ParticleSystem::ParticleSystem() {
    castShadows = false;
    receiveShadows = false;
    mesh->SetDynamic(true);
    material = std::make_shared<Material>("particle");
    material->MakeTransparent();
    material->cull = CullMode::None;
}

float ParticleSystem::Range(Vec2 range) {
    return range.x + (range.y - range.x) * std::uniform_real_distribution<float>(0, 1)(random);
}

float ParticleSystem::QualityFactor() const {
    const Renderer* renderer = Renderer::Find();
    return renderer ? std::clamp(renderer->GetQualitySettings().particleFactor, 0.f, 1.f) : 1.f;
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    if (playOnEnable) Play();
}

void ParticleSystem::OnUpdate() { Simulate(Time().deltaTime); }

void ParticleSystem::Play() {
    // Calling this while it already plays changes nothing; only a stopped system starts its cycle
    // afresh.
    if (!playing) {
        cycleTime = 0;
        emitDebt = 0;
    }
    playing = true;
}

void ParticleSystem::Stop(bool clear) {
    // Particles already out live on unless cleared, as Simulate ages them before it looks at this
    // flag.
    playing = false;
    if (clear) Clear();
}

void ParticleSystem::Emit(int count) {
    const Object& object = GetObject();
    const Mat4& toWorld = object.LocalToWorld();
    std::uniform_real_distribution<float> unit(-1, 1);
    for (int i = 0; i < count && static_cast<int>(particles.size()) < std::max(maxParticles, 0); ++i) {
        Vec3 from{0}, direction{0, 0, 1};
        switch (shape) {
            case EmitterShape::Point:
            case EmitterShape::Sphere: {
                // Points are drawn from a cube until one falls inside the unit ball, so that
                // directions are not denser towards the cube's corners. Points next to the centre
                // are refused too, having no direction to normalize.
                Vec3 d{unit(random), unit(random), unit(random)};
                while (glm::length(d) > 1 || glm::length(d) < 1e-3f) d = {unit(random), unit(random), unit(random)};
                direction = Normalized(d);
                if (shape == EmitterShape::Sphere) from = d * radius;
                break;
            }
            case EmitterShape::Cone: {
                const float turn = Range({0, 2 * kPi});
                // The square roots even out the density over the disc: a draw of 0.25 gives half
                // the radius, and the inner half holds a quarter of the area. One turn serves both
                // start and direction, so particles fan outwards.
                const float spread = glm::radians(angle) * std::sqrt(Range({0, 1}));
                const float r = radius * std::sqrt(Range({0, 1}));
                from = {std::cos(turn) * r, std::sin(turn) * r, 0};
                direction = {std::cos(turn) * std::sin(spread), std::sin(turn) * std::sin(spread), std::cos(spread)};
                break;
            }
            case EmitterShape::Circle: {
                const float turn = Range({0, 2 * kPi});
                direction = {std::cos(turn), 0, std::sin(turn)};
                from = direction * radius;
                break;
            }
            case EmitterShape::Box: from = Vec3{unit(random), unit(random), unit(random)} * boxSize * 0.5f; break;
        }
        Particle particle;
        particle.position = from;
        particle.velocity = direction * Range(speed);
        if (space == ParticleSpace::World) {
            // With a w of 1 the position takes the object's translation; with 0 the velocity takes
            // only rotation and scale.
            particle.position = Vec3(toWorld * Vec4(from, 1));
            particle.velocity = Vec3(toWorld * Vec4(particle.velocity, 0));
        }
        // Rebuild divides by the lifetime, so it must stay above zero.
        particle.lifetime = std::max(Range(lifetime), 1e-3f);
        particle.size = Range(size);
        particle.rotation = glm::radians(Range(rotation));
        particles.push_back(particle);
    }
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds < 0) return;
    // Ageing and motion.
    const Vec3 pull = kUp * (-kEarthGravity * gravity);
    const Vec3 localPull = space == ParticleSpace::Local ? Vec3(GetObject().WorldToLocal() * Vec4(pull, 0)) : pull;
    // The power makes drag independent of the frame rate: at a drag of 0.5 half the speed is left
    // after one second, whether in one step or in sixty.
    const float keep = std::pow(Clamp01(1 - drag), seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + localPull * seconds) * keep;
        particle.position += particle.velocity * seconds;
        particle.rotation += glm::radians(rotationSpeed) * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    // Emission over the cycle.
    if (!playing) return;
    const float factor = QualityFactor();
    const float before = cycleTime;
    cycleTime += seconds;
    for (const ParticleBurst& burst : bursts) {
        const bool due = burst.time >= before && burst.time < cycleTime;
        // Quality thins a burst but leaves at least one particle: 3 at a factor of 0.1 round to 0
        // and become 1.
        if (due && burst.count > 0) Emit(std::max(1, static_cast<int>(std::lround(burst.count * factor))));
    }
    // Fractions carry over: 30 a second at 60 steps a second adds 0.5 each time and emits on every
    // other step. What Emit drops at the particle cap is not owed later.
    emitDebt += rate * factor * seconds;
    const int whole = static_cast<int>(emitDebt + 1e-4f);  // sums of small steps fall just short
    emitDebt -= static_cast<float>(whole);
    Emit(whole);
    if (cycleTime >= duration) {
        if (looping) {
            cycleTime = std::fmod(cycleTime, std::max(duration, 1e-3f));
        } else {
            playing = false;
        }
    }
}

void ParticleSystem::Rebuild() {
    Mesh& m = *mesh;
    m.positions.clear();
    m.normals.clear();
    m.uvs.clear();
    m.colors.clear();
    m.indices.clear();
    float largest = 0;
    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        const float drawn = particle.size * sizeOverLife.Evaluate(life);
        largest = std::max(largest, drawn);
        const Color tint = color * colorOverLife.Evaluate(life);
        const auto base = static_cast<std::uint32_t>(m.positions.size());
        for (const Vec2 corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
            m.positions.push_back(particle.position);
            // All four vertices sit at the particle's centre; size and rotation travel in the
            // normal and the corner in the uv, for the shader to spread them.
            m.normals.push_back({drawn, particle.rotation, 0});
            m.uvs.push_back(corner);
            m.colors.push_back(tint);
        }
        for (const std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(base + k);
    }
    m.MarkChanged();
    bounds = m.GetBounds();
    // The mesh holds only centres, so its bounds grow by the largest drawn size.
    bounds = {bounds.min - Vec3{largest}, bounds.max + Vec3{largest}};
    if (space == ParticleSpace::Local) bounds = bounds.Transformed(GetObject().LocalToWorld());
}

Bounds ParticleSystem::GetWorldBounds() const {
    if (particles.empty()) return {};
    Bounds all{particles[0].position, particles[0].position};
    for (const Particle& particle : particles) all.Encapsulate(particle.position);
    const float reach = std::max(size.x, size.y) * 2;
    all = {all.min - Vec3{reach}, all.max + Vec3{reach}};
    return space == ParticleSpace::Local ? all.Transformed(GetObject().LocalToWorld()) : all;
}

void ParticleSystem::Collect(DrawList& list, const DrawView& view) {
    if (particles.empty() || !material || view.shadowPass) return;
    const std::uint64_t frame = Engine::Running() ? Time().frameCount : 0;
    // Several cameras in a frame share one rebuild. Frame 0 also stands for an engine that is not
    // running, where the number cannot show a change, so the mesh is then rebuilt on every call.
    if (frame != builtFrame || frame == 0) {
        Rebuild();
        builtFrame = frame;
    }
    const std::shared_ptr<Material> materials[] = {material};
    list.AddMesh(*mesh, materials, space == ParticleSpace::World ? Mat4{1} : GetObject().LocalToWorld(), *this, view);
}

}  // namespace sw
