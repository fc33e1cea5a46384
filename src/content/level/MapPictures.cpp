/*
 * Draws the maps' pictures on demand from their landforms. The sprite library passes a key to the
 * provider, which finds the map that uses it, loads its landform and draws it pixel by pixel:
 * water by depth, land by colour and slope, jetties last. A key that belongs to no map gets an
 * empty frame.
 */
#include "content/level/MapPictures.h"

#include "content/level/Landform.h"
#include "content/level/LevelBuilder.h"
#include "content/level/MapDownloads.h"
#include "core/data/MapSO.h"
#include "platform/data/DataLibrary.h"
#include "platform/render/SpriteLibrary.h"

namespace sw::content {
namespace {

constexpr int kPictureSize = 512;
// The minimap spans this many metres round the centre of the lake, as its travel points' anchors do.
constexpr float kMinimapHalfSpan = 105;

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

}  // namespace

Bitmap DrawMapPicture(const Landform& land, float halfSpan) {
    const Lighting& light = land.day;
    Bitmap picture({kPictureSize, kPictureSize});
    // The width of one pixel on the ground: 210 / 512, about 0.41, for the minimap. Pixels are
    // sampled at their centres, hence the halves below.
    const float metre = 2 * halfSpan / kPictureSize;
    const Vec3 sun = glm::normalize(Vec3{-0.5f, 0.8f, 0.4f});
    for (int y = 0; y < kPictureSize; ++y) {
        for (int x = 0; x < kPictureSize; ++x) {
            // North, +z, is at the top of the picture.
            const Vec2 place{-halfSpan + (static_cast<float>(x) + 0.5f) * metre,
                             halfSpan - (static_cast<float>(y) + 0.5f) * metre};
            const float height = land.HeightAt(place);
            Color colour;
            if (height < land.waterLevel) {
                // Water reaches its deepest colour 3.5 below the surface; at 1.75 it is an even
                // mix.
                const float depth = std::clamp((land.waterLevel - height) / 3.5f, 0.f, 1.f);
                colour = Mix(light.shallowWater, light.deepWater, depth);
                if (land.waterLevel - height < 0.25f) colour = Mix(colour, light.foam, 0.5f);
            } else {
                // The slope comes from the heights one pixel further east and north. As the
                // normal's y is that same step, no division is needed; flat ground gives (0, 1, 0)
                // and thus a steepness of 0.
                const float dx = land.HeightAt(place + Vec2{metre, 0}) - height;
                const float dz = land.HeightAt(place + Vec2{0, metre}) - height;
                const Vec3 normal = glm::normalize(Vec3{-dx, metre, -dz});
                // Ranges from 0.75, facing away from the sun, to 1.1, facing it; flat ground gets
                // about 1.02.
                const float shade = 0.75f + 0.35f * std::max(glm::dot(normal, sun), 0.f);
                colour = LevelBuilder::GroundColour(land, light, place, height, 1 - normal.y).Shaded(shade);
            }
            for (const Jetty& jetty : land.jetties) {
                const Vec2 from = land.JettyRoot(jetty), to = land.JettyEnd(jetty);
                const Vec2 along = glm::normalize(to - from);
                const Vec2 offset = place - from;
                // Distance along the jetty from its root, and below it the distance sideways from
                // its middle line, hence the half width in the test.
                const float run = glm::dot(offset, along);
                const float side = std::abs(offset.x * along.y - offset.y * along.x);
                if (run >= 0 && run <= jetty.length && side <= jetty.width / 2) colour = light.wood;
            }
            picture.SetPixel(x, y, colour.WithAlpha(1));
        }
    }
    return picture;
}

namespace {

SpriteFrame Provide(const std::string& key) {
    for (const std::string& name : LevelBuilder::MapNames()) {
        const MapSO* map = Data().Find<MapSO>("maps/" + name);
        if (!map || (key != map->minimapSprite.key && key != map->mapSprite.key)) continue;
        const Landform land = Landform::LoadFile(MapDownloads::LandformFile(name));
        // The world map's picture shows the whole lake and the land round it; the minimap, the shores walked.
        const float halfSpan = key == map->minimapSprite.key ? kMinimapHalfSpan : land.forestRadius * 0.75f;
        return Sprites().Add(DrawMapPicture(land, halfSpan));
    }
    return {};
}

}  // namespace

void RegisterMapPictures() { Sprites().AddProvider(Provide); }

}  // namespace sw::content
