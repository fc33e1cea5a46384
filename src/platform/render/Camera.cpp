/*
 * Gives a camera its matrices and converts between world points and pixels of its picture.
 * GetPixelSize decides the size, and through it the aspect, that both conversions use, so they
 * agree with each other. An enabled camera is registered with the renderer, and Main searches just
 * the registered ones.
 */
#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Renderer.h"
#include "platform/scene/Object.h"

namespace sw {

Camera* Camera::Main() {
    const Renderer* renderer = Renderer::Find();
    if (!renderer) return nullptr;
    Camera* first = nullptr;
    for (Camera* camera : renderer->GetCameras()) {
        // A tagged camera wins even when it draws into a texture; the fallback must draw to the
        // screen.
        if (camera->GetObject().CompareTag("MainCamera")) return camera;
        if (!first && !camera->targetTexture) first = camera;
    }
    return first;
}

Vec2i Camera::GetPixelSize() const {
    Vec2i full{1280, 720};
    if (targetTexture) {
        full = targetTexture->GetSize();
    } else if (const Renderer* renderer = Renderer::Find()) {
        full = renderer->GetScreenSize();
    }
    // At least one pixel a side, so that GetAspect does not divide by zero. Half the width of a
    // 1280 × 720 screen gives 640 × 720.
    return glm::max(Vec2i(glm::round(Vec2(full) * Vec2(viewport.width, viewport.height))), Vec2i{1});
}

float Camera::GetAspect() const {
    const Vec2 size = GetPixelSize();
    return size.x / size.y;
}

Mat4 Camera::GetViewMatrix() const {
    const Object& object = GetObject();
    const Vec3 eye = object.GetPosition();
    return glm::lookAtLH(eye, eye + object.Forward(), object.Up());
}

Mat4 Camera::GetProjectionMatrix(float aspect) const {
    if (orthographic) {
        const float halfWidth = orthographicSize * aspect;
        return glm::orthoLH_NO(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClip, farClip);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec2 size = GetPixelSize();
    const Vec4 clip = GetProjectionMatrix() * GetViewMatrix() * Vec4(world, 1);
    const Vec3 local = GetObject().InverseTransformPoint(world);
    // Keeps the division finite for a point in the camera's own plane.
    const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    const Vec2 ndc = Vec2(clip) / w;
    // Rows count from the top while ndc.y points up, hence the flip: ndc (0, 0) on 1280 × 720
    // gives (640, 360).
    return {(ndc.x * 0.5f + 0.5f) * size.x, (0.5f - ndc.y * 0.5f) * size.y, local.z};
}

ScreenRay Camera::ScreenPointToRay(Vec2 pixel) const {
    const Vec2 size = GetPixelSize();
    const Vec2 ndc{pixel.x / size.x * 2 - 1, 1 - pixel.y / size.y * 2};
    const Mat4 inverse = glm::inverse(GetProjectionMatrix() * GetViewMatrix());
    // Depth -1 is the near plane and 1 the far one, as the projections above set it, so the ray
    // starts on the near plane.
    const Vec4 nearPoint = inverse * Vec4(ndc, -1, 1);
    const Vec4 farPoint = inverse * Vec4(ndc, 1, 1);
    const Vec3 from = Vec3(nearPoint) / nearPoint.w;
    const Vec3 to = Vec3(farPoint) / farPoint.w;
    return {from, Normalized(to - from)};
}

void Camera::Render() { Graphics().RenderCamera(*this); }

void Camera::OnEnable() {
    if (Renderer* renderer = Renderer::Find()) renderer->Add(*this);
}

void Camera::OnDisable() {
    if (Renderer* renderer = Renderer::Find()) renderer->Remove(*this);
}

}  // namespace sw
