#include "platform/runtime/Runtime.h"

#include <stdexcept>

#include "common/Paths.h"
#include "platform/animation/Animator.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/audio/AudioSystem.h"
#include "platform/data/DataLibrary.h"
#include "platform/device/DeviceServices.h"
#include "platform/input/InputSystem.h"
#include "platform/math/Random.h"
#include "platform/net/HttpClient.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/storage/LocalSave.h"
#include "platform/strings/StringTables.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Kit.h"

namespace sw {
namespace {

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

}  // namespace

Runtime::Runtime(RuntimeOptions chosen)
    : options(Complete(std::move(chosen))), clock(MakeClock(options)), previous(current) {
    current = this;
    engine.SetClock(clock);
    if (options.seed != 0) Random::Shared().Seed(options.seed);

    saves = std::make_unique<LocalSave>(options.dataDirectory);  // first: it locks the data folder
    data = std::make_unique<DataLibrary>(options.assetsDirectory / "data");
    strings = std::make_unique<StringTables>(options.assetsDirectory / "strings");
    device = std::make_unique<DeviceServices>();
    input = std::make_unique<InputSystem>(engine);
    input->SetWindowSize(options.windowSize);
    interface = std::make_unique<Interface>();
    engine.AddModule(*interface);
    interface->SetScreenSize(Vec2(options.windowSize));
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
    subscriptions.clear();
    ui::SetTranslator(nullptr);
    Button::SetSoundPlayer(nullptr);
    // The scenes go first, while every module their objects use is still there.
    for (Scene* scene : engine.GetScenes().GetLoaded()) {
        for (const auto& root : std::vector(scene->GetRoots())) engine.Destroy(*root);
    }
    engine.Frame(0);
    animators.reset();
    tweens.reset();
    audio.reset();
    physics.reset();
    assets.reset();
    http.reset();
    engine.RemoveModule(*interface);
    interface.reset();
    input.reset();
    current = previous;
}

Runtime& Runtime::Current() {
    if (!current) throw std::logic_error("The game is not running");
    return *current;
}

void Runtime::LoadContent() {
    data->Load();
    strings->Load();
}

void Runtime::ConnectInterfaceToInput() {
    // Fingers reach the interface before the world, which leaves alone those that landed on it.
    subscriptions.push_back(input->OnFingerForInterface.Subscribe([this](Finger& finger) {
        switch (finger.phase) {
            case FingerPhase::Began:
                interface->PointerDown(finger.id, finger.position);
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
    }));
}

void Runtime::Frame(double seconds, bool) { engine.Frame(seconds); }

int Runtime::Run() {
    while (!engine.QuitRequested()) Frame(1.0 / 60, true);
    return 0;
}

}  // namespace sw
