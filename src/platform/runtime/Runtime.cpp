/*
 * Builds the game's modules around one engine, joins them together, runs frames and takes
 * everything down again. The constructor makes the window before the renderer and both before the
 * interface that is painted with them; cloud, ads and analytics wait for ConnectServices. Input
 * events reach the interface and the engine through subscriptions. Run repeats Frame until the
 * engine is asked to quit, while Shot draws a single frame into a picture file.
 */
#include "platform/runtime/Runtime.h"

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "common/Paths.h"
#include "platform/ads/AdMediation.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/animation/Animator.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/audio/AudioSystem.h"
#include "platform/cloud/CloudServices.h"
#include "platform/data/DataLibrary.h"
#include "platform/device/DeviceServices.h"
#include "platform/input/InputSystem.h"
#include "platform/math/Random.h"
#include "platform/net/HttpClient.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/runtime/InterfaceDrawing.h"
#include "platform/storage/LocalSave.h"
#include "platform/strings/StringTables.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Kit.h"
#include "platform/window/Window.h"

namespace sw {
namespace {

// The runtime made last, or null. Each one remembers its predecessor and puts it back when
// destroyed, so nested runtimes must end in the reverse order of their making.
Runtime* current = nullptr;

Clock MakeClock(const RuntimeOptions& options) {
    return options.simulatedStart ? Clock(*options.simulatedStart) : Clock();
}

RuntimeOptions Complete(RuntimeOptions options) {
    if (options.dataDirectory.empty()) options.dataDirectory = DefaultDataDirectory();
    if (options.assetsDirectory.empty()) options.assetsDirectory = AssetsDirectory();
    std::filesystem::create_directories(options.dataDirectory);
    return options;
}

std::string TranslateWithTables(const LocalizedText& key) { return Strings().Get(key.key); }

Vec2 SpriteSize(const Sprite& sprite) { return Sprites().Get(sprite).size; }

}  // namespace

// The clock is made from the completed options. Members are initialised in the order of their
// declaration, so options has to be declared before clock.
Runtime::Runtime(RuntimeOptions chosen)
    : options(Complete(std::move(chosen))), clock(MakeClock(options)), previous(current) {
    current = this;
    engine.SetClock(clock);
    // A seed of 0 leaves the shared generator as it is.
    if (options.seed != 0) Random::Shared().Seed(options.seed);

    saves = std::make_unique<LocalSave>(options.dataDirectory);  // first: it locks the data folder
    // A headless game still has an OpenGL ES context, offscreen, to draw the frames it is asked for.
    if (options.headless) setenv("SDL_VIDEODRIVER", "offscreen", false);
    // SDL reads the driver variable when its video starts, so it is set before the window is made.
    // The false flag lets a value already in the environment stand.
    window = std::make_unique<Window>(WindowOptions{.size = options.windowSize, .verticalSync = !options.headless});
    // The engine starts from what the window reports; afterwards Frame carries changes the other
    // way, from engine to window.
    engine.SetVerticalSync(window->GetVerticalSync());
    renderer = std::make_unique<Renderer>(*window);
    engine.AddModule(*renderer);
    renderer->SetDrawing(!options.headless);
    if (options.quality >= 0) renderer->SetQuality(options.quality);
    textEngine = std::make_unique<FontTextEngine>();
    // Handed over as a bare pointer, which the destructor clears before it frees the text engine.
    TextEngine::SetCurrent(textEngine.get());
    SetSpriteSizeProvider(SpriteSize);
    data = std::make_unique<DataLibrary>(options.assetsDirectory / "data");
    strings = std::make_unique<StringTables>(options.assetsDirectory / "strings");
    device = std::make_unique<DeviceServices>();
    input = std::make_unique<InputSystem>(engine);
    input->SetWindowSize(options.windowSize);
    interface = std::make_unique<Interface>();
    engine.AddModule(*interface);
    interface->SetScreenSize(Vec2(window->GetSize()));
    interface->SetSafeArea(window->GetSafeArea());
    painter = std::make_unique<BatchPainter>(*renderer);
    interface->SetPainter(painter.get());
    http = std::make_unique<HttpClient>(engine);
    assets = std::make_unique<AssetCatalog>(engine, options.dataDirectory / "content");
    physics = std::make_unique<PhysicsWorld>(engine);
    AudioSystem::Options audioOptions;
    // A headless game keeps to the simulated clock, which a real device's playback would not.
    audioOptions.openDevice = !options.headless;
    audio = std::make_unique<AudioSystem>(engine, audioOptions);
    tweens = std::make_unique<Tweens>(engine);
    animators = std::make_unique<Animators>(engine);

    ui::SetTranslator(TranslateWithTables);
    Button::SetSoundPlayer([](const SoundEvent& sound) { Audio().Play(sound); });
    ConnectInterfaceToInput();
}

Runtime::~Runtime() {
    // The handlers capture this and use the interface, the window and the engine, so they go
    // before any of these.
    subscriptions.clear();
    ui::SetTranslator(nullptr);
    Button::SetSoundPlayer(nullptr);
    // The scenes go first, while every module their objects use is still there.
    for (Scene* scene : engine.GetScenes().GetLoaded()) {
        // Loops over a copy of the roots, since destroying one may change the scene's own list.
        for (const auto& root : std::vector(scene->GetRoots())) engine.Destroy(*root);
    }
    // A frame of zero seconds after the Destroy calls, with the modules still alive, so that work
    // the engine leaves for a frame still finds them.
    engine.Frame(0);
    animators.reset();
    tweens.reset();
    audio.reset();
    physics.reset();
    // These three are null if ConnectServices never ran, and reset then does nothing.
    analytics.reset();
    ads.reset();
    cloud.reset();
    assets.reset();
    http.reset();
    // Removed first, so that the engine is not left with a module that is gone. The painter is
    // freed after the interface, which was given a bare pointer to it.
    engine.RemoveModule(*interface);
    interface.reset();
    input.reset();
    painter.reset();
    SetSpriteSizeProvider(nullptr);
    TextEngine::SetCurrent(nullptr);
    textEngine.reset();
    engine.RemoveModule(*renderer);
    renderer.reset();
    window.reset();
    current = previous;
}

Runtime& Runtime::Current() {
    if (!current) throw std::logic_error("The game is not running");
    return *current;
}

void Runtime::LoadContent(const std::function<void(DataLibrary&)>& loadData) {
    strings->Load();
    loadData(*data);
}

void Runtime::ConnectServices(const std::string& serverUrl, const std::string& serverName, const AdUnits& adUnits) {
    // The cloud pointer marks that the services exist, so a second call throws before it replaces
    // any of them.
    if (cloud) throw std::logic_error("The game's services are connected already");
    cloud = std::make_unique<CloudServices>(
        engine,
        CloudSettings{.serverUrl = serverUrl, .serverName = serverName, .dataDirectory = options.dataDirectory});
    ads = std::make_unique<AdMediation>(engine, adUnits);
    analytics = std::make_unique<AnalyticsService>(engine, options.dataDirectory);
}

void Runtime::ConnectInterfaceToInput() {
    // Fingers reach the interface before the world, which leaves alone those that landed on it.
    subscriptions.push_back(input->OnFingerForInterface.Subscribe([this](Finger& finger) {
        switch (finger.phase) {
            case FingerPhase::Began:
                interface->PointerDown(finger.id, finger.position);
                // Asked after PointerDown has told the interface of the touch. When the finger
                // lifts, overInterface is cleared below but startedOverInterface keeps its value.
                finger.overInterface = finger.startedOverInterface = interface->IsFingerOverInterface(finger.id);
                break;
            case FingerPhase::Moved:
            case FingerPhase::Stationary: interface->PointerMove(finger.id, finger.position); break;
            case FingerPhase::Ended:
                interface->PointerUp(finger.id, finger.position);
                finger.overInterface = false;
                break;
        }
    }));
    subscriptions.push_back(input->OnText.Subscribe([](const std::string& text) {
        if (TextInput* focused = TextInput::Focused()) focused->Type(text);
    }));
    subscriptions.push_back(input->OnKey.Subscribe([](Key key, bool down) {
        TextInput* focused = TextInput::Focused();
        if (!focused || !down) return;
        if (key == Key::Backspace) focused->Erase();
        if (key == Key::Enter) focused->Unfocus();
    }));
    subscriptions.push_back(input->OnPause.Subscribe([this](bool paused) { engine.SetPaused(paused); }));
    subscriptions.push_back(input->OnQuit.Subscribe([this] { engine.Quit(); }));
    subscriptions.push_back(input->OnWindowResized.Subscribe([this](Vec2i size) {
        options.windowSize = size;
        interface->SetScreenSize(Vec2(size));
        interface->SetSafeArea(window->GetSafeArea());
    }));
}

// A headless game with draw false moves on without drawing or swapping. A game with a window draws
// every frame, whatever draw says.
void Runtime::Frame(double seconds, bool draw) {
    const bool drawing = draw || !options.headless;
    renderer->SetDrawing(drawing);
    // The engine's setting wins, and the window is touched only when the two differ. Headless
    // games never turn vertical sync on here.
    if (window->GetVerticalSync() != engine.GetVerticalSync() && !options.headless) {
        window->SetVerticalSync(engine.GetVerticalSync());
    }
    engine.Frame(seconds);
    if (drawing) window->Swap();
}

void Runtime::Shot(double seconds, const std::filesystem::path& file) {
    renderer->SetDrawing(true);
    engine.Frame(seconds);
    // Saved before the swap, after which the content of the back buffer is undefined.
    renderer->SaveScreenshot(file);
    window->Swap();
    renderer->SetDrawing(!options.headless);
}

int Runtime::Run() {
    using Clock = std::chrono::steady_clock;
    input->SetReadsWindowEvents(true);
    auto last = Clock::now();
    while (!engine.QuitRequested()) {
        const auto start = Clock::now();
        // The time from the start of the last frame to the start of this one, so the wait below
        // counts too. The first frame gets almost zero.
        Frame(std::chrono::duration<double>(start - last).count(), true);
        last = start;
        // Without vertical sync the frame rate is capped by waiting out the rest of the frame.
        const int rate = engine.GetTargetFrameRate();
        // At a rate of 60, the next frame starts about 16.7 ms after this one: a frame that took 6
        // ms waits about 10.7, and one that took longer does not wait. A rate of zero or less sets
        // no cap.
        if (rate > 0 && !engine.GetVerticalSync()) {
            std::this_thread::sleep_until(start + std::chrono::duration<double>(1.0 / rate));
        }
    }
    return 0;
}

}  // namespace sw
