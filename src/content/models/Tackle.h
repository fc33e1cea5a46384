#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color.h"

namespace sw {
class Material;
class Mesh;
class Object;
}  // namespace sw

namespace sw::content {

// How a rod looks: the colour of its blank, under "materials/rods/NAME". The cork handle and the rings are the same
// on every rod.
struct RodLook {
    std::string name;
    Color blank;
};

// How a reel looks: the colour of its body, under "materials/reels/NAME".
struct ReelLook {
    std::string name;
    Color body;
};

// How a float looks: its outline as (radius, height) pairs from the bottom up in millimetres, the height where its
// coloured tip begins, the colours of its body, band and tip, and whether the tip glows.
struct FloatLook {
    std::string name;
    std::vector<Vec2> outline;
    float tipFrom = 0;
    Color body, band, tip;
    bool glows = false;
};

const std::vector<RodLook>& RodLooks();
const std::vector<ReelLook>& ReelLooks();
const std::vector<FloatLook>& FloatLooks();

// The rod's length and its bones, butt to tip.
inline constexpr float kRodLength = 2.4f;
inline constexpr int kRodBones = 8;
// Where the reel's seat is, as a share of the rod's length.
inline constexpr float kReelSeatAt = 0.12f;

// Models of the tackle. The rod lies along +y from its butt, its rings on the +z side, bent by its bones; the reel
// hangs from its foot on the same side.
std::shared_ptr<Mesh> MakeRodMesh();
std::shared_ptr<Material> MakeRodMaterial(const RodLook& look);
std::shared_ptr<Mesh> MakeReelMesh();
std::shared_ptr<Material> MakeReelMaterial(const ReelLook& look);
// A float standing upright, its line point at the top; the template is "equipment/floats/NAME".
Object& BuildFloat(const FloatLook& look, Object* parent);

// Registers the rod and reel materials and the float templates.
void RegisterTackle();

}  // namespace sw::content
