#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "common/Log.h"
#include "platform/runtime/Runtime.h"

namespace sw {

class Backend;

// Plays the whole game without a window, on a simulated clock, by commands of one line each, and answers each with a
// JSON object that has "ok" and, when that is false, "error". The same seed and commands give the same answers.
// Whole-game tests use it directly; stillwater-drive reads its commands from standard input.
class Driver {
public:
    struct Options {
        RuntimeOptions runtime;
        // The scene to start in, by key; the game's first scene when empty.
        std::string scene;
        // A backend elsewhere; without it the driver runs one of its own, on the game's simulated clock.
        std::string serverUrl;
        // "new": a player who has never started the game; "veteran": a top-level, rich player who has consented,
        // holds a licence and has seen the tutorials, made on a fresh data directory.
        std::string account = "new";
        // Given the port of the driver's own backend, the address that the game reaches it by instead, such as a
        // test's proxy in front of it.
        std::function<std::string(int backendPort)> reachBackend;
        // Whether the way to the backend is holding a request: frames then go on without waiting for the answers.
        std::function<bool()> answersHeld;
    };
    explicit Driver(Options options);
    ~Driver();

    // Runs one command line and gives its answer.
    nlohmann::ordered_json Execute(std::string_view line);

    Runtime& GetRuntime() { return *runtime; }
    // Runs frames of 1/60 s for about that long.
    void Step(double seconds);
    // Runs frames until the condition holds, or fails after that many seconds.
    void StepUntil(const std::function<bool()>& done, double seconds, const std::string& what);
    int GetErrorCount() const { return errors; }

    // What one drawn frame cost, as measured when it is finished.
    struct FrameCost {
        double milliseconds = 0;
        double logicMilliseconds = 0;  // all but the GL work
        double logicCpuMilliseconds =
            0;  // the time that the main thread ran for it, which a busy machine does not lengthen
        int drawCalls = 0;
        long long triangles = 0;
    };
    // While set, every frame that the driver runs (or only those before which `when` holds) is drawn to completion and
    // its cost told here, so that the frames of a command (a fish's tow, a scroll) can be measured. Empty to stop.
    void SetFrameWatcher(std::function<void(const FrameCost&)> watcher, std::function<bool()> when = {});
    // The figures of the `profile` command for these frames: "frames", "frameMsMedian", "frameMsP99", "logicMsP99",
    // "logicCpuMsP99", and the largest "drawCalls" and "triangles".
    static nlohmann::ordered_json Summarise(const std::vector<FrameCost>& frames);

private:
    nlohmann::ordered_json Run(const std::string& command, std::istringstream& arguments);
    nlohmann::ordered_json Profile(double seconds);
    nlohmann::ordered_json DescribeInterface() const;
    nlohmann::ordered_json DescribeState();
    nlohmann::ordered_json Settle();
    nlohmann::ordered_json Travel(int mapId, const std::string& timeOfDay);
    nlohmann::ordered_json Menu();
    // Jumps to a fast-travel point of the level by touch, through the minimap.
    nlohmann::ordered_json Jump(int point);
    // Taps the visible control whose path ends in that name; false when there is none.
    bool TapElement(std::string_view leaf);
    bool Visible(std::string_view leaf) const;
    void MakeVeteran();
    // Lets the answers of the requests in flight arrive before the next frame, unless one is being held.
    void AwaitAnswers();

    void Frame();

    int errors = 0;
    std::function<void(const FrameCost&)> frameWatcher;
    std::function<bool()> watchWhen;
    Log::Listener errorCounter;
    std::function<bool()> answersHeld;
    std::unique_ptr<Runtime> runtime;
    std::unique_ptr<Backend> backend;
};

}  // namespace sw
