#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>
#include <sys/types.h>

#include "app/BackendProcess.h"
#include "support/TemporaryDirectory.h"

namespace sw {

// A whole game in a process of its own, played by the driver's commands over its standard input, so that several
// games can play against one backend at once.
class DriveProcess {
public:
    DriveProcess(const std::string& serverUrl, const std::filesystem::path& dataDirectory,
                 const std::string& account = "veteran", const std::string& size = "1280x720");
    ~DriveProcess();
    DriveProcess(const DriveProcess&) = delete;
    DriveProcess& operator=(const DriveProcess&) = delete;

    // Runs a command and gives its answer; a command that fails fails the test.
    nlohmann::ordered_json Run(const std::string& command);
    // Runs a command and gives its answer, or nothing when the game has ended before answering.
    std::optional<nlohmann::ordered_json> Try(const std::string& command);
    // Ends the game at once, as the system kills an app, from any thread; the destructor waits for it.
    void Kill();
    // The visible element whose path ends so, or null.
    nlohmann::ordered_json Element(const std::string& pathEnd);
    void Tap(const std::string& pathEnd);
    // Taps a text field and types into it.
    void Type(const std::string& field, const std::string& text);
    // Steps until an element whose path ends so shows (and holds the text, when one is given); false after that
    // many seconds of the game's clock.
    bool StepUntilShown(const std::string& pathEnd, const std::string& text = "", double seconds = 20);

private:
    pid_t child = -1;
    FILE* in = nullptr;
    FILE* out = nullptr;
};

// One backend and several games on it, each with a data directory of its own.
struct SharedServer {
    TemporaryDirectory folder;
    BackendProcess backend{folder.Path() / "server"};

    std::unique_ptr<DriveProcess> StartGame(const std::string& name, const std::string& account = "veteran") {
        return std::make_unique<DriveProcess>(backend.GetUrl(), folder.Path() / name, account);
    }
};

}  // namespace sw
