#pragma once

#include <span>
#include <vector>

#include "platform/render/Drawable.h"

namespace sw {

// A polyline drawn as a ribbon that faces the camera: the fishing line, ropes, trails. Its width runs from the start
// to the end, and never drops below about a pixel and a half; a thinner line fades instead, so that it does not
// flicker.
class LineRenderer : public Drawable {
public:
    LineRenderer();

    bool useWorldSpace = true;  // points in the world; else in this object's space
    float startWidth = 0.02f;
    float endWidth = 0.02f;
    Color startColor = kWhite;
    Color endColor = kWhite;
    bool loop = false;  // joins the last point to the first
    // See-through by default, on the layer's line shader.
    std::shared_ptr<Material> material;

    // Points.
    int GetPositionCount() const { return static_cast<int>(points.size()); }
    void SetPositionCount(int count);
    Vec3 GetPosition(int index) const;
    void SetPosition(int index, Vec3 position);
    void SetPositions(std::span<const Vec3> positions);
    void SetWidth(float width) { startWidth = endWidth = width; }

    Bounds GetWorldBounds() const override;
    void Collect(DrawList& list, const DrawView& view) override;

private:
    void Rebuild();

    std::vector<Vec3> points;
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
};

}  // namespace sw
