#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "common/Clock.h"
#include "platform/math/Math.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Interface.h"

namespace sw {

// How the game runs: in a window, or headless for the driver and tests.
struct RuntimeOptions {
    Vec2i windowSize{1280, 720};
    // No window: the game runs on a simulated clock and draws only when asked.
    bool headless = false;
    // 0 to 3; below 0 the saved setting, or the device's default.
    int quality = -1;
    std::filesystem::path dataDirectory;
    std::uint64_t seed = 0;
    // A date that moves only when told, instead of the system's.
    std::optional<DateTime> simulatedStart;
};

// The engine with all its modules, and the loop that feeds it frames.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();

    const RuntimeOptions& GetOptions() const { return options; }
    Engine& GetEngine() { return engine; }
    Interface& GetInterface() { return interface; }
    Clock& GetClock() { return clock; }

    // One frame of the given length; drawn only when asked.
    void Frame(double seconds, bool draw);
    // Runs frames in the window until the game quits; gives the exit status.
    int Run();

    // Touches, keys and the application's state, as the window or the driver reports them.
    void TouchDown(int finger, Vec2 position);
    void TouchMove(int finger, Vec2 position);
    void TouchUp(int finger, Vec2 position);
    void Pause(bool paused);

private:
    RuntimeOptions options;
    Clock clock;
    Engine engine;
    Interface interface;
    Runtime* previous = nullptr;
};

}  // namespace sw
