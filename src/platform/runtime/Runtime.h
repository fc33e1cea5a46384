#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "common/Clock.h"
#include "platform/math/Math.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Interface.h"

namespace sw {

class Animators;
class AdMediation;
class AnalyticsService;
class AssetCatalog;
class AudioSystem;
class BatchPainter;
class CloudServices;
struct AdUnits;
class FontTextEngine;
class DataLibrary;
class DeviceServices;
class HttpClient;
class InputSystem;
class LocalSave;
class PhysicsWorld;
class Renderer;
class StringTables;
class Tweens;
class Window;

// How the game runs: in a window, or headless for the driver and tests.
struct RuntimeOptions {
    Vec2i windowSize{1280, 720};
    // No window: the game runs on a simulated clock, draws only when asked and plays no sound.
    bool headless = false;
    // 0 to 3; below 0 the saved setting, or the device's default.
    int quality = -1;
    // Where the player's saves go; the user's data folder when empty.
    std::filesystem::path dataDirectory;
    // Where the shipped assets are; next to the program when empty.
    std::filesystem::path assetsDirectory;
    std::uint64_t seed = 0;
    // A date that moves only when told, instead of the system's.
    std::optional<DateTime> simulatedStart;
};

// The engine with all its modules, and the loop that feeds it frames. Modules are made in the order they depend on
// each other and go before the engine does.
class Runtime {
public:
    // Takes the data folder (the save refuses a second game on it with DataDirectoryInUse) and starts every module.
    explicit Runtime(RuntimeOptions options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();

    const RuntimeOptions& GetOptions() const { return options; }
    const std::filesystem::path& GetDataDirectory() const { return options.dataDirectory; }
    Engine& GetEngine() { return engine; }
    Clock& GetClock() { return clock; }
    Interface& GetInterface() { return *interface; }
    InputSystem& GetInput() { return *input; }
    LocalSave& GetSaves() { return *saves; }
    DataLibrary& GetData() { return *data; }
    StringTables& GetStrings() { return *strings; }
    AssetCatalog& GetAssets() { return *assets; }
    Window& GetWindow() { return *window; }
    Renderer& GetRenderer() { return *renderer; }

    // Reads the string tables, and the data files through the game's own loading, which registers its kinds of data
    // first. A broken file throws DataError, naming file, line and field.
    void LoadContent(const std::function<void(DataLibrary&)>& loadData);
    // Connects the game-services client to a backend, and starts the ads and analytics services; once.
    void ConnectServices(const std::string& serverUrl, const std::string& serverName, const AdUnits& adUnits);

    // One frame of the given length. A headless game draws it only when asked; a windowed one always does.
    void Frame(double seconds, bool draw);
    // Runs frames in the window, at its frame rate, until the game quits; gives the exit status.
    int Run();
    // Draws one frame of the given length and writes it to a PNG file.
    void Shot(double seconds, const std::filesystem::path& file);

private:
    void ConnectInterfaceToInput();

    RuntimeOptions options;
    Clock clock;
    Engine engine;
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<FontTextEngine> textEngine;
    std::unique_ptr<BatchPainter> painter;
    std::unique_ptr<LocalSave> saves;
    std::unique_ptr<DataLibrary> data;
    std::unique_ptr<StringTables> strings;
    std::unique_ptr<DeviceServices> device;
    std::unique_ptr<InputSystem> input;
    std::unique_ptr<Interface> interface;
    std::unique_ptr<HttpClient> http;
    std::unique_ptr<AssetCatalog> assets;
    std::unique_ptr<CloudServices> cloud;
    std::unique_ptr<AdMediation> ads;
    std::unique_ptr<AnalyticsService> analytics;
    std::unique_ptr<PhysicsWorld> physics;
    std::unique_ptr<AudioSystem> audio;
    std::unique_ptr<Tweens> tweens;
    std::unique_ptr<Animators> animators;
    std::vector<Subscription> subscriptions;
    Runtime* previous = nullptr;
};

}  // namespace sw
