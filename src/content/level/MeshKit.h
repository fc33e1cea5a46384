#pragma once

#include <memory>

#include "platform/math/Color.h"
#include "platform/math/Math.h"
#include "platform/render/Mesh.h"

namespace sw::content {

// Builds a low-poly mesh of flat-shaded faces, each triangle with its own vertices and colour, from simple shapes
// placed by a matrix: the level's props are put together from these.
class MeshKit {
public:
    // One face; corners wind clockwise seen from the front.
    void Triangle(Vec3 a, Vec3 b, Vec3 c, Color color);
    void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color);
    // A box of the given size, centred on the place.
    void Box(const Mat4& place, Vec3 size, Color color);
    // A cone (or a frustum when the top has a radius) standing on the place's origin, along its y axis.
    void Cone(const Mat4& place, float bottomRadius, float topRadius, float height, int sides, Color color,
              bool cap = false);
    // A rough ball of a few faces, its points pushed in and out by the jitter.
    void Rock(const Mat4& place, float radius, float jitter, unsigned seed, Color color);

    bool Empty() const { return mesh->positions.empty(); }
    std::shared_ptr<Mesh> Finish();

private:
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
};

// A place as a matrix: where, turned about y by degrees, and scaled.
Mat4 Place(Vec3 position, float yawDegrees = 0, Vec3 scale = Vec3{1});

}  // namespace sw::content
