#include "app/drive/Driver.h"

#include <chrono>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "backend/Backend.h"
#include "platform/input/InputSystem.h"
#include "platform/net/HttpClient.h"
#include "platform/render/Renderer.h"

namespace sw {
namespace {

constexpr double kFrame = 1.0 / 60;

struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class T>
T Read(std::istringstream& arguments, const char* what) {
    T value{};
    if (!(arguments >> value)) throw CommandError(std::string("Expected ") + what);
    return value;
}

}  // namespace

Driver::Driver(Options options)
    : errorCounter([this](Log::Level level, std::string_view) { errors += level == Log::Level::Error; }),
      runtime(std::make_unique<Runtime>(std::move(options.runtime))) {
    std::string serverUrl = options.serverUrl;
    std::string serverName = serverUrl;
    if (serverUrl.empty()) {
        // The backend runs beside the game on the same simulated clock, so that one clock command moves both.
        Backend::Options backendOptions;
        backendOptions.dataDirectory = runtime->GetDataDirectory() / "backend";
        backendOptions.catalogueDirectory = runtime->GetOptions().assetsDirectory / "backend";
        backend = std::make_unique<Backend>(backendOptions, runtime->GetClock());
        serverUrl = fmt::format("http://127.0.0.1:{}/", backend->Start());
        serverName = "embedded";
    }
    StartGame(*runtime, serverUrl, serverName, options.scene);
}

Driver::~Driver() {
    // The game goes first, while its backend still answers.
    runtime.reset();
    if (backend) backend->Stop();
}

void Driver::Step(double seconds) {
    const int frames = std::max(1, static_cast<int>(seconds / kFrame + 0.5));
    for (int i = 0; i < frames; ++i) {
        // Answers to requests in flight arrive between frames, whatever the speed of the simulated clock.
        Http().WaitForIdle(10);
        runtime->Frame(kFrame, false);
    }
}

nlohmann::ordered_json Driver::Execute(std::string_view line) {
    std::istringstream arguments{std::string(line)};
    std::string command;
    arguments >> command;
    try {
        nlohmann::ordered_json answer = Run(command, arguments);
        nlohmann::ordered_json result{{"ok", true}};
        for (auto& [key, value] : answer.items()) result[key] = value;
        return result;
    } catch (const std::exception& failure) {
        return {{"ok", false}, {"error", failure.what()}};
    }
}

nlohmann::ordered_json Driver::Run(const std::string& command, std::istringstream& arguments) {
    if (command == "step") {
        const double seconds = Read<double>(arguments, "a number of seconds");
        if (!(seconds >= 0) || seconds > 24 * 3600) throw CommandError("The seconds must lie between 0 and a day");
        Step(seconds);
        return nlohmann::ordered_json::object();
    }
    if (command == "tap") {
        const Vec2 at{Read<float>(arguments, "x"), Read<float>(arguments, "y")};
        Input().TouchDown(0, at);
        Step(kFrame);
        Input().TouchUp(0);
        Step(kFrame);
        return nlohmann::ordered_json::object();
    }
    if (command == "down" || command == "move") {
        const int finger = Read<int>(arguments, "a finger");
        const Vec2 at{Read<float>(arguments, "x"), Read<float>(arguments, "y")};
        command == "down" ? Input().TouchDown(finger, at) : Input().TouchMove(finger, at);
        return nlohmann::ordered_json::object();
    }
    if (command == "up") {
        const int finger = Read<int>(arguments, "a finger");
        Input().TouchUp(finger);
        return nlohmann::ordered_json::object();
    }
    if (command == "pause" || command == "resume") {
        Input().Pause(command == "pause");
        Step(kFrame);
        return nlohmann::ordered_json::object();
    }
    if (command == "type") {
        std::string text;
        std::getline(arguments >> std::ws, text);
        Input().TypeText(text);
        Step(kFrame);
        return nlohmann::ordered_json::object();
    }
    if (command == "back") {
        Input().PressBack();
        Step(kFrame);
        return nlohmann::ordered_json::object();
    }
    if (command == "clock") {
        const double seconds = Read<double>(arguments, "a number of seconds");
        if (!(seconds >= 0)) throw CommandError("The clock only moves forward");
        runtime->GetClock().Advance(std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(seconds)));
        return nlohmann::ordered_json::object();
    }
    if (command == "shot") {
        std::string file;
        std::getline(arguments >> std::ws, file);
        if (file.empty()) throw CommandError("Expected a file name");
        Http().WaitForIdle(10);
        runtime->Shot(kFrame, file);
        return {{"file", file}};
    }
    if (command == "profile") {
        const double seconds = Read<double>(arguments, "a number of seconds");
        if (!(seconds > 0) || seconds > 600) throw CommandError("The seconds must lie between 0 and 600");
        return Profile(seconds);
    }
    if (command == "ui") return {{"elements", DescribeInterface()}};
    if (command == "state") return DescribeState();
    throw CommandError(command.empty() ? "No command was given" : "Unknown command: " + command);
}

nlohmann::ordered_json Driver::Profile(double seconds) {
    using Clock = std::chrono::steady_clock;
    Renderer& renderer = runtime->GetRenderer();
    renderer.SetFinishEachFrame(true);
    std::vector<double> frames, logic;
    int drawCalls = 0;
    long long triangles = 0;
    const int count = std::max(1, static_cast<int>(seconds / kFrame + 0.5));
    for (int i = 0; i < count; ++i) {
        Http().WaitForIdle(10);
        const auto start = Clock::now();
        runtime->Frame(kFrame, true);
        const double milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        const RenderStats& stats = renderer.GetStats();
        frames.push_back(milliseconds);
        logic.push_back(std::max(0.0, milliseconds - stats.glMilliseconds));
        drawCalls = std::max(drawCalls, stats.drawCalls);
        triangles = std::max(triangles, stats.triangles);
    }
    renderer.SetFinishEachFrame(false);
    const auto percentile = [](std::vector<double> values, double share) {
        std::ranges::sort(values);
        return values[std::min(values.size() - 1,
                               static_cast<std::size_t>(share * static_cast<double>(values.size())))];
    };
    return {{"frames", count},
            {"frameMsMedian", percentile(frames, 0.5)},
            {"frameMsP99", percentile(frames, 0.99)},
            {"logicMsP99", percentile(logic, 0.99)},
            {"drawCalls", drawCalls},
            {"triangles", triangles}};
}

nlohmann::ordered_json Driver::DescribeInterface() const {
    nlohmann::ordered_json elements = nlohmann::ordered_json::array();
    for (const Interface::ElementInfo& element : runtime->GetInterface().DescribeVisible()) {
        elements.push_back({{"path", element.path},
                            {"text", element.text},
                            {"rect", {element.rect.x, element.rect.y, element.rect.width, element.rect.height}},
                            {"tappable", element.tappable},
                            {"overflow", element.overflow}});
    }
    return elements;
}

nlohmann::ordered_json Driver::DescribeState() const {
    Engine& engine = runtime->GetEngine();
    int objects = 0;
    engine.ForEachObject([&](Object&) { ++objects; });
    return {{"scene", engine.GetScenes().GetActive().GetName()},
            {"timeScale", engine.GetTime().timeScale},
            {"objects", objects},
            {"errors", errors}};
}

}  // namespace sw
