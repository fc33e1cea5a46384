/*
 * Keeps lists of the enabled components and drives each frame over them: LateUpdate runs the
 * camera brains, Render draws the cameras through Gpu, and EndOfFrame finishes the interface and
 * publishes the counts. Render sets frameOpen, which tells EndOfFrame that there is a drawn frame
 * to close. Counts gather in frameStats and are copied to stats when complete, so GetStats doesn't
 * show a half-drawn frame. The lists hold plain pointers and own nothing, so a component must be
 * removed before it is destroyed.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <stdexcept>

#include "common/Clock.h"
#include "common/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Drawable.h"
#include "platform/render/Gl.h"
#include "platform/render/GpuState.h"
#include "platform/render/InstanceBuffer.h"
#include "platform/render/InterfaceBatch.h"
#include "platform/render/Light.h"
#include "platform/render/LodGroup.h"
#include "platform/render/PlanarReflection.h"
#include "platform/render/Program.h"
#include "platform/render/RenderFeature.h"
#include "platform/render/VirtualCamera.h"
#include "platform/scene/Object.h"
#include "platform/window/Window.h"

namespace sw {
namespace {

// The renderer made last. Each one remembers its predecessor and puts it back when destroyed, so
// nested renderers must go in the reverse order of their making.
Renderer* current = nullptr;

double NowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

template <class T>
void AddOnce(std::vector<T*>& list, T& item) {
    // A component may come both from the constructor's scan and from its own enabling; a second
    // entry would have it handled twice a frame. Appending keeps the order of joining, which
    // Render uses to settle equal camera depths.
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

template <class T>
void RemoveFrom(std::vector<T*>& list, T& item) {
    std::erase(list, &item);
}

}  // namespace

// --- Quality ---

QualitySettings QualitySettings::ForLevel(int level) {
    // Levels outside the range get the nearest preset, so 7 gives that of level 3; SetQuality
    // throws for them instead.
    switch (std::clamp(level, 0, kLevels - 1)) {
        case 0:
            return {.renderScale = 0.75f,
                    .shadowMapSize = 0,
                    .shadowDistance = 0,
                    .reflectionScale = 0,
                    .particleFactor = 0.35f,
                    .lodBias = 0.6f,
                    .msaaSamples = 1};
        case 1:
            return {.renderScale = 0.85f,
                    .shadowMapSize = 0,
                    .shadowDistance = 0,
                    .reflectionScale = 0.25f,
                    .particleFactor = 0.6f,
                    .lodBias = 0.8f,
                    .msaaSamples = 1};
        case 2:
            return {.renderScale = 1,
                    .shadowMapSize = 1024,
                    .shadowDistance = 35,
                    .reflectionScale = 0.5f,
                    .particleFactor = 0.85f,
                    .lodBias = 1,
                    .msaaSamples = 1};
        default:
            return {.renderScale = 1,
                    .shadowMapSize = 2048,
                    .shadowDistance = 60,
                    .reflectionScale = 0.5f,
                    .particleFactor = 1,
                    .lodBias = 1.5f,
                    .msaaSamples = 4};
    }
}

// --- Renderer ---

Renderer::Renderer(Window& window)
    : window(window),
      gpu(std::make_unique<Gpu>()),
      interface(std::make_unique<InterfaceBatch>(*this)),
      previous(current) {
    current = this;
    // What was enabled before the renderer came joins it now.
    if (!Engine::Running()) return;
    Engine::Current().ForEachObject([this](Object& object) {
        for (const auto& component : object.GetAllComponents()) {
            if (!component->IsActiveAndEnabled()) continue;
            Component* each = component.get();
            // Separate tests rather than a chain of else, so a component of several of these types
            // joins each matching list. The cast's type picks the overload of Add.
            if (auto* drawable = dynamic_cast<Drawable*>(each)) Add(*drawable);
            if (auto* camera = dynamic_cast<Camera*>(each)) Add(*camera);
            if (auto* light = dynamic_cast<Light*>(each)) Add(*light);
            if (auto* group = dynamic_cast<LodGroup*>(each)) Add(*group);
            if (auto* virtualCamera = dynamic_cast<VirtualCamera*>(each)) Add(*virtualCamera);
            if (auto* brain = dynamic_cast<CameraBrain*>(each)) Add(*brain);
            if (auto* reflection = dynamic_cast<PlanarReflection*>(each)) Add(*reflection);
        }
    });
}

Renderer::~Renderer() {
    current = previous;
    // Both are released here while the passes, environment and lists still exist; left to member
    // destruction, they would go after those, which are declared later.
    interface.reset();
    gpu.reset();
}

Renderer* Renderer::Find() { return current; }

Renderer& Graphics() {
    Renderer* renderer = Renderer::Find();
    if (!renderer) throw std::logic_error("No renderer is running");
    return *renderer;
}

void Renderer::SetQuality(int level) {
    if (level < 0 || level >= QualitySettings::kLevels) {
        throw std::out_of_range("Quality levels run from 0 to " + std::to_string(QualitySettings::kLevels - 1));
    }
    const bool changed = level != quality;
    quality = level;
    // Loaded even when the level stays the same, which drops any custom settings. The event comes
    // last, so its listeners already read the new level and settings.
    settings = QualitySettings::ForLevel(level);
    if (changed) OnQualityChanged.Raise(level);
}

void Renderer::SetQualitySettings(const QualitySettings& custom) {
    settings = custom;
    // A scale of 0.1 becomes 0.25 and 3 becomes 2; apart from the sample count below, the other
    // fields are taken as given.
    settings.renderScale = std::clamp(settings.renderScale, 0.25f, 2.f);
    settings.msaaSamples = std::max(settings.msaaSamples, 1);
}

FullScreenPass& Renderer::AddPass(FullScreenPass pass) {
    if (!pass.material) throw std::invalid_argument("A full-screen pass needs a material");
    passes.push_back(std::move(pass));
    return passes.back();
}

FullScreenPass* Renderer::FindPass(std::string_view name) {
    for (FullScreenPass& pass : passes) {
        if (pass.name == name) return &pass;
    }
    return nullptr;
}

void Renderer::RemovePass(std::string_view name) {
    // Names need not be unique: all passes of this name go, while FindPass gives the first.
    // Pointers and references to them end here.
    std::erase_if(passes, [&](const FullScreenPass& pass) { return pass.name == name; });
}

Vec2i Renderer::GetScreenSize() const { return window.GetSize(); }

void Renderer::Add(Drawable& drawable) { AddOnce(drawables, drawable); }
void Renderer::Remove(Drawable& drawable) { RemoveFrom(drawables, drawable); }
void Renderer::Add(Camera& camera) { AddOnce(cameras, camera); }
void Renderer::Remove(Camera& camera) { RemoveFrom(cameras, camera); }
void Renderer::Add(Light& light) { AddOnce(lights, light); }
void Renderer::Remove(Light& light) { RemoveFrom(lights, light); }
void Renderer::Add(LodGroup& group) { AddOnce(lodGroups, group); }
void Renderer::Remove(LodGroup& group) { RemoveFrom(lodGroups, group); }
void Renderer::Add(VirtualCamera& camera) { AddOnce(virtualCameras, camera); }
void Renderer::Remove(VirtualCamera& camera) { RemoveFrom(virtualCameras, camera); }
void Renderer::Add(CameraBrain& brain) { AddOnce(brains, brain); }
void Renderer::Remove(CameraBrain& brain) { RemoveFrom(brains, brain); }
void Renderer::Add(PlanarReflection& reflection) { AddOnce(reflections, reflection); }
void Renderer::Remove(PlanarReflection& reflection) { RemoveFrom(reflections, reflection); }

void Renderer::LateUpdate() {
    if (brains.empty()) return;
    const FrameTime& time = Time();
    // Runs over a copy, so a brain that joins or leaves during an update can't invalidate the
    // loop.
    for (CameraBrain* brain : std::vector(brains)) {
        brain->UpdateCamera(brain->ignoreTimeScale ? time.unscaledDeltaTime : time.deltaTime);
    }
}

void Renderer::Render() {
    // Leaves frameOpen false, so EndOfFrame takes its short path and stats keeps the last drawn
    // frame.
    if (!drawing) return;
    const double start = NowMs();
    const double cpuStart = ThreadCpuMilliseconds();
    frameStats = {};
    frameOpen = true;
    gpu->BeginFrame(window.GetSize(), true);

    std::vector<Camera*> order = cameras;
    // Lower depth first, then order of joining: A, B and C at depths 0, 1 and 0 are drawn as A, C,
    // B. std::sort doesn't keep equal items in place, and the search needs the untouched list, not
    // the one being sorted.
    std::sort(order.begin(), order.end(), [this](const Camera* a, const Camera* b) {
        if (a->depth != b->depth) return a->depth < b->depth;
        return std::find(cameras.begin(), cameras.end(), a) < std::find(cameras.begin(), cameras.end(), b);
    });
    // Reflections and pictures first, so that cameras of the screen can show them.
    for (PlanarReflection* reflection : std::vector(reflections)) gpu->DrawReflection(*this, *reflection);
    for (Camera* camera : order) {
        if (camera->targetTexture) gpu->DrawCamera(*this, *camera);
    }
    bool anyOnScreen = false;
    for (Camera* camera : order) {
        if (camera->targetTexture) continue;
        // Emptied for each camera, or the passes queued for one would also be there for the next.
        featurePasses.Clear();
        if (camera->applyPasses) GetGraphicsSettings().QueuePasses(quality, featurePasses, *camera);
        // The screen is begun once, before its first camera, and ended once after the last; with
        // only texture cameras neither call is made.
        if (!anyOnScreen) gpu->BeginScreen(*this);
        anyOnScreen = true;
        gpu->DrawCamera(*this, *camera);
    }
    // Leaves no pointers to the features' passes behind once the cameras are done.
    featurePasses.Clear();
    if (anyOnScreen) gpu->EndScreen(*this);
    frameStats.cameras = static_cast<int>(order.size());
    frameStats.glMilliseconds += NowMs() - start;
    frameStats.glCpuMilliseconds += ThreadCpuMilliseconds() - cpuStart;
}

void Renderer::EndOfFrame() {
    if (!frameOpen) {
        interface->EndFrame(false);
        return;
    }
    interface->EndFrame(true);
    const double start = NowMs();
    const double cpuStart = ThreadCpuMilliseconds();
    if (finishEachFrame) glFinish();
    // The interface's own time is added separately because its EndFrame ran before the clock was
    // started. The wait in glFinish falls inside the measured span.
    frameStats.glMilliseconds += NowMs() - start + interface->TakeMilliseconds();
    frameStats.glCpuMilliseconds += ThreadCpuMilliseconds() - cpuStart + interface->TakeCpuMilliseconds();
    frameOpen = false;
    stats = frameStats;
    try {
        gl::CheckErrors("the frame");
    } catch (const std::exception& error) {
        // A GL error is logged and goes no further, after the frame is closed and its stats are
        // published.
        Log::Error("{}", error.what());
    }
}

void Renderer::RenderCamera(Camera& camera) {
    // Inside an open frame the draws add to that frame's counts, which EndOfFrame publishes.
    // Outside one the counts start from zero and are published at once, and frameOpen stays false.
    const bool wasOpen = frameOpen;
    if (!wasOpen) frameStats = {};
    gpu->BeginFrame(window.GetSize(), false);
    if (camera.targetTexture) {
        gpu->DrawCamera(*this, camera);
    } else {
        gpu->BeginScreen(*this);
        gpu->DrawCamera(*this, camera);
        gpu->EndScreen(*this);
    }
    if (!wasOpen) stats = frameStats;
}

Bitmap Renderer::ReadScreen() const {
    const Vec2i size = window.GetSize();
    Bitmap image(size);
    gl::ReadPixels(0, size.x, size.y, image.pixels.data());
    // Four bytes a pixel with alpha last, so indices 3, 7, 11 and on are set, making the picture
    // opaque whatever alpha the screen held.
    for (std::size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
    return image;
}

void Renderer::SaveScreenshot(const std::filesystem::path& path) const { ReadScreen().SavePng(path); }

}  // namespace sw
