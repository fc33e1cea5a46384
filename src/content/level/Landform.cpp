/*
 * Loads a map's landform and answers where its shore, ground and jetties lie. Loading reads the
 * fields and then checks a few that level building relies on; the queries depend on those fields
 * alone and change nothing. ShoreRadius is the base from which shore distances, heights and jetty
 * ends are measured.
 */
#include "content/level/Landform.h"

#include "common/Paths.h"
#include "platform/data/DataNode.h"

namespace sw::content {

Landform Landform::Load(const std::string& name) { return LoadFile(AssetsDirectory() / "maps" / (name + ".yaml")); }

Landform Landform::LoadFile(const std::filesystem::path& file) {
    const DataNode root = DataNode::LoadFile(file);
    Landform landform;
    const data_detail::Context context{.file = file.string(), .resolve = [](std::string_view) { return nullptr; }};
    data_detail::Read(root, landform, fields::FieldPath{}, context);
    if (landform.cells < 4 || landform.size <= 0)
        context.Fail(root, fields::FieldPath{}.Field("cells"), "too few cells");
    // A map may list no jetties; spawnJetty then goes unchecked.
    if (!landform.jetties.empty() && (landform.spawnJetty < 0 || landform.spawnJetty >= std::ssize(landform.jetties))) {
        context.Fail(root, fields::FieldPath{}.Field("spawnJetty"), "there is no such jetty");
    }
    if (!landform.riverCourse.empty() && landform.riverCourse.size() < 10) {
        context.Fail(root, fields::FieldPath{}.Field("riverCourse"), "a river needs ten points or more");
    }
    return landform;
}

// Counts should be whole: the angle jumps from pi to -pi on the -x side, and only whole waves meet
// there.
float Landform::ShoreRadius(float angle) const {
    float radius = shoreRadius;
    for (const ShoreWave& wave : shoreWaves) radius += wave.amplitude * std::sin(wave.count * angle + wave.phase);
    return radius;
}

// Measured along the radius, not to the nearest shore point: with a radius of 60, (70, 0) gives
// 10.
float Landform::ShoreDistance(Vec2 place) const {
    return glm::length(place) - ShoreRadius(std::atan2(place.y, place.x));
}

namespace {

constexpr float kShoreLift = 0.35f;  // the land at the shore line stands this far above the water

float Smooth(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

}  // namespace

float Landform::HeightAt(Vec2 place) const {
    const float d = ShoreDistance(place);
    // Both sides give waterLevel + 0.35 at the shore line. With the defaults, d = -15 gives 0.35 -
    // 7.35 * 0.5 = -3.325.
    if (d < 0) return waterLevel + kShoreLift - (kShoreLift + lakeDepth) * Smooth(0, shelfWidth, -d);
    float height = waterLevel + kShoreLift + bankHeight * Smooth(0, bankWidth, d);
    // Gentle rolls, and the hills, away from the water's edge.
    const float inland = Smooth(2, bankWidth, d);
    height += inland * (0.6f * std::sin(place.x * 0.11f) * std::cos(place.y * 0.09f) +
                        0.3f * std::sin(place.x * 0.31f + place.y * 0.23f));
    for (const Hill& hill : hills) {
        const float r = glm::length(place - hill.at) / hill.radius;
        height += inland * hill.height * std::exp(-r * r * 2);
    }
    return height;
}

float Landform::WaterlineDistance() const {
    // Along the radius the bed is a smooth step: find where it crosses the water.
    float wet = -shelfWidth, dry = 0;
    // This repeats HeightAt's lake formula, so change both together. The defaults give about -4.
    for (int i = 0; i < 40; ++i) {
        const float mid = (wet + dry) / 2;
        const float height = waterLevel + kShoreLift - (kShoreLift + lakeDepth) * Smooth(0, shelfWidth, -mid);
        (height < waterLevel ? wet : dry) = mid;
    }
    return (wet + dry) / 2;
}

Vec2 Landform::JettyRoot(const Jetty& jetty) const {
    const float angle = glm::radians(jetty.angle);
    return Vec2{std::cos(angle), std::sin(angle)} * (ShoreRadius(angle) + 2.f);
}

// The root lies 2 m inland, so a 14 m jetty reaches 12 m past the shore line.
Vec2 Landform::JettyEnd(const Jetty& jetty) const {
    const float angle = glm::radians(jetty.angle);
    return Vec2{std::cos(angle), std::sin(angle)} * (ShoreRadius(angle) + 2.f - jetty.length);
}

}  // namespace sw::content
