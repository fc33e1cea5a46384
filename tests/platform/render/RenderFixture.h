#pragma once

#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Object.h"
#include "platform/window/Window.h"
#include "support/GraphicsDriver.h"

namespace sw {

// An engine drawing into an offscreen window: a camera at z = -10 looking along +z, and a sun over its shoulder.
struct RenderFixture : testing::Test {
    Engine engine;
    Window window{WindowOptions{.size = {320, 180}, .verticalSync = false}};
    Renderer renderer{window};
    Camera* camera = nullptr;

    RenderFixture() {
        KeepGraphicsDriverLoaded();
        engine.AddModule(renderer);
        // Exact pixels: no scaling, shadows or multisampling unless a test asks.
        renderer.SetQualitySettings({.renderScale = 1, .shadowMapSize = 0, .msaaSamples = 1});
        renderer.GetEnvironment().fog.enabled = false;
        Object& eye = engine.CreateObject("camera");
        eye.SetPosition({0, 0, -10});
        camera = &eye.AddComponent<Camera>();
        Object& sun = engine.CreateObject("sun");
        sun.SetEulerAngles({40, 30, 0});
        sun.AddComponent<Light>();
    }
    ~RenderFixture() override { engine.RemoveModule(renderer); }

    Object& Add(const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& material, Vec3 position) {
        Object& object = engine.CreateObject("model");
        object.SetPosition(position);
        object.AddComponent<MeshRenderer>(mesh, material);
        return object;
    }
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) engine.Frame(1.0 / 60);
    }
    // Pixels of a column of the screen for which a test holds.
    template <class Test>
    int CountColumn(const Bitmap& image, int x, Test test) const {
        int count = 0;
        for (int y = 0; y < image.size.y; ++y) count += test(image.GetPixel(x, y)) ? 1 : 0;
        return count;
    }
    template <class Test>
    int CountAll(const Bitmap& image, Test test) const {
        int count = 0;
        for (int y = 0; y < image.size.y; ++y) {
            for (int x = 0; x < image.size.x; ++x) count += test(image.GetPixel(x, y)) ? 1 : 0;
        }
        return count;
    }
};

inline bool Reddish(Color c) { return c.r > 0.3f && c.r > c.g * 2 && c.r > c.b * 2; }

}  // namespace sw
