#pragma once

#include <memory>

#include "content/models/FishProfile.h"

namespace sw {
class AnimatorController;
class Material;
class Mesh;
class Object;
}  // namespace sw

namespace sw::content {

// How a model of a fish is posed and animated: hanging by the jaw on the catch panel, held across the hands,
// thrashing in the fast-tap interlude, or swimming under water.
enum class FishPose { Hanging, InHands, FastTap, Underwater };

// Lofts fish from their profiles: a skinned body bent by a chain of spine bones, with fins, eyes, barbels and a
// lower jaw that opens, wearing a skin painted from the profile's pattern. The body lies along +z, snout forward.
class FishBuilder {
public:
    static constexpr int kSpineBones = 6;

    explicit FishBuilder(const FishProfile& profile) : profile(profile) {}

    // The whole model for a pose under a parent: its root carries the animator. The hanging model's root is the
    // point of the jaw that the line holds, with the fish below it; the others are centred on the body.
    Object& Build(FishPose pose, Object* parent) const;

    // The parts, for pictures and tests. Detail 0 is the full model, 1 the far one.
    std::shared_ptr<Mesh> MakeMesh(int detail) const;
    std::shared_ptr<Material> MakeMaterial() const;
    std::shared_ptr<AnimatorController> MakeController(FishPose pose) const;
    // The body's length in the model, in metres.
    float GetLength() const;

private:
    const FishProfile& profile;
};

}  // namespace sw::content
