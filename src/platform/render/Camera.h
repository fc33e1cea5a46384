#pragma once

#include <cstdint>
#include <memory>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace sw {

// What a camera's picture starts from.
enum class ClearMode {
    Sky,        // the sky of the environment, behind everything
    Color,      // the clear colour
    DepthOnly,  // what earlier cameras drew, with the depth cleared: hands, tools and overlays
    Nothing,
};

// A line from the camera through a point of its picture, for picking.
struct ScreenRay {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// Draws the scene as seen from its object, looking along the object's forward axis: to the screen, or into a render
// texture. Cameras draw in the order of their depth; the interface is drawn over them all.
class Camera : public Component {
public:
    // Lens.
    float fieldOfView = 60;  // vertical, in degrees
    float nearClip = 0.1f;
    float farClip = 1000;
    bool orthographic = false;
    float orthographicSize = 5;  // half the height that it sees

    // Picture.
    ClearMode clearMode = ClearMode::Sky;
    Color clearColor = Rgb(0x1B3A4B);
    float depth = 0;
    // Where it draws; the screen when null. The game renders pictures of models for the interface this way.
    std::shared_ptr<RenderTexture> targetTexture;
    // The part of its target that it fills, in fractions from the top left.
    Rect viewport{0, 0, 1, 1};
    // The layers of the objects it draws (bit n for layer n).
    std::uint32_t cullingMask = ~0u;
    // Makes _SceneDepth for see-through materials and full-screen passes (screen cameras only).
    bool depthTexture = false;
    // Makes _SceneColor, the picture before see-through things are drawn, for water that bends what lies
    // under it (screen cameras only).
    bool opaqueTexture = false;
    // Whether the renderer's full-screen passes (fog, fades, tints) go over its picture (screen cameras only).
    bool applyPasses = true;

    // The camera tagged "MainCamera", else the first that draws to the screen; null when there is none.
    static Camera* Main();

    // Geometry. Screen points are in pixels of its target from the top left.
    Vec2i GetPixelSize() const;
    float GetAspect() const;
    Mat4 GetViewMatrix() const;
    Mat4 GetProjectionMatrix() const { return GetProjectionMatrix(GetAspect()); }
    Mat4 GetProjectionMatrix(float aspect) const;
    // The point in pixels, with z the distance in front of the camera (negative behind it).
    Vec3 WorldToScreenPoint(Vec3 world) const;
    ScreenRay ScreenPointToRay(Vec2 pixel) const;

    // Draws now into its target, outside the frame: a picture made once. Needs a renderer.
    void Render();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace sw
