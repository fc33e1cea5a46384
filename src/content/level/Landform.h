#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "common/json/FieldTraits.h"
#include "platform/math/Color.h"
#include "platform/math/Math.h"

namespace sw::content {

// One wave of a lake's outline: the shore moves out and in `count` times round the lake.
struct ShoreWave {
    float count = 2;
    float amplitude = 0;  // metres
    float phase = 0;      // radians
};
BOOST_DESCRIBE_STRUCT(ShoreWave, (), (count, amplitude, phase))

// A round hill on the land.
struct Hill {
    Vec2 at{0};
    float radius = 30;
    float height = 8;
};
BOOST_DESCRIBE_STRUCT(Hill, (), (at, radius, height))

// Things scattered in a band of distances from the shore (negative is in the water).
struct Scatter {
    int count = 0;
    Vec2 band{0, 10};
    Vec2 scale{0.8f, 1.2f};
};
BOOST_DESCRIBE_STRUCT(Scatter, (), (count, band, scale))

// A jetty that runs from the shore into the water, at an angle round the lake.
struct Jetty {
    float angle = 0;  // degrees round the lake, from +x towards +z
    float length = 14;
    float width = 2.4f;
};
BOOST_DESCRIBE_STRUCT(Jetty, (), (angle, length, width))

// The light, sky and colours of one time of day.
struct Lighting {
    Vec3 sunAngles{40, -30, 0};  // Euler degrees of the sun's (or the moon's) light
    Color sunColor = Rgb(0xFFF1DC);
    float sunIntensity = 1;
    float discSize = 1;
    float moon = 0;  // 1 draws the disc as the moon
    Color skyTop = Rgb(0x3F7FB8);
    Color skyHorizon = Rgb(0xC4E2EC);
    Color ground = Rgb(0x5E6B55);
    float ambient = 1;
    Color fog = Rgb(0xBFD9E0);
    Vec2 fogRange{40, 420};     // where the plain distance fog begins and ends, in metres
    float fogDensity = 0.003f;  // the atmospheric fog's thickness per metre
    float fogSkyHaze = 0.5f;    // how much of it lies over the sky low on the horizon
    float clouds = 0.5f;
    Color cloudColor = kWhite;
    Color cloudShade = Rgb(0xB8C4D2);
    float stars = 0;
    float lanterns = 0;  // how brightly the jetties' lanterns glow
    Color shallowWater = Rgb(0x4E9A8E);
    Color deepWater = Rgb(0x12404E);
    Color foam = Rgb(0xF2F4EE);
    float glitter = 1;
    Color grass = Rgb(0x6F9450);
    Color darkGrass = Rgb(0x4F7541);
    Color sand = Rgb(0xC9B58A);
    Color lakeBed = Rgb(0x6E6650);
    Color rock = Rgb(0x8A8478);
    Color pine = Rgb(0x2F5B3A);
    Color leaf = Rgb(0x5E8A3A);
    Color trunk = Rgb(0x6B4A32);
    Color reed = Rgb(0x8D9A4A);
    Color wood = Rgb(0x9A7048);
    Color farForest = Rgb(0x2E4E3E);
    Color farHills = Rgb(0x5E7F86);
};
BOOST_DESCRIBE_STRUCT(Lighting, (),
                      (sunAngles, sunColor, sunIntensity, discSize, moon, skyTop, skyHorizon, ground, ambient, fog,
                       fogRange, fogDensity, fogSkyHaze, clouds, cloudColor, cloudShade, stars, lanterns, shallowWater,
                       deepWater, foam, glitter, grass, darkGrass, sand, lakeBed, rock, pine, leaf, trunk, reed, wood,
                       farForest, farHills))

// The shape of a map's land round its lake, read from assets/maps/NAME.yaml: the outline of the shore, the lake's
// depth, the banks and hills, what grows and lies about, the jetties, and the light by day and by night. The land's
// height comes from here alone, so the mesh, its collider and everything placed on it agree.
struct Landform {
    float size = 400;  // the side of the square of land, metres
    int cells = 64;    // cells along a side
    float waterLevel = 0;
    float shoreRadius = 60;
    std::vector<ShoreWave> shoreWaves;
    float lakeDepth = 7;
    float shelfWidth = 30;  // metres from the shore over which the bed falls to the full depth
    float bankHeight = 2;
    float bankWidth = 16;
    std::vector<Hill> hills;
    Scatter rocks;
    Scatter reeds;
    Scatter pines;
    Scatter leafTrees;
    std::vector<Jetty> jetties;
    int spawnJetty = 0;        // the first spawn stands at the end of this jetty
    float forestRadius = 185;  // the far ring of forest
    float hillsRadius = 300;   // the far ring of hills
    std::uint32_t seed = 1;
    // A river's water stands higher upstream: points along its course, each with the water's height there above
    // `waterLevel`. Ten or more make the water follow the angler along it; none keep it still.
    std::vector<Vec3> riverCourse;
    Lighting day;
    Lighting night;

    // Reads a map's landform file, assets/maps/NAME.yaml, or any other; throws DataError naming the file, the line
    // and the field.
    static Landform Load(const std::string& name);
    static Landform LoadFile(const std::filesystem::path& file);

    // The shore's distance from the lake's centre in a direction (radians from +x towards +z).
    float ShoreRadius(float angle) const;
    // How far a place lies from the shore: below 0 in the lake.
    float ShoreDistance(Vec2 place) const;
    // The land's (or the lake bed's) height.
    float HeightAt(Vec2 place) const;
    // The distance from the shore line at which the ground meets the water, along the lake's radius (below 0).
    float WaterlineDistance() const;
    // A jetty's start on the bank and its end over the water.
    Vec2 JettyRoot(const Jetty& jetty) const;
    Vec2 JettyEnd(const Jetty& jetty) const;
    float DeckHeight() const { return waterLevel + 0.55f; }
};
BOOST_DESCRIBE_STRUCT(Landform, (),
                      (size, cells, waterLevel, shoreRadius, shoreWaves, lakeDepth, shelfWidth, bankHeight, bankWidth,
                       hills, rocks, reeds, pines, leafTrees, jetties, spawnJetty, forestRadius, hillsRadius, seed,
                       riverCourse, day, night))

}  // namespace sw::content
