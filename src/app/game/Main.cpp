#include <iostream>
#include <memory>
#include <string>

#include <CLI/CLI.hpp>

#include "app/BackendProcess.h"
#include "app/Game.h"
#include "platform/runtime/Runtime.h"
#include "workshop/WorkshopScenes.h"

// stillwater: the game in a window. It starts its own backend on loopback unless it is told of one.
int main(int argc, char** argv) {
    CLI::App app{"Stillwater, a fishing game. The mouse is one finger, Escape is the back key."};
    sw::RuntimeOptions options;
    std::string server, size = "1280x720", dataDirectory, scene;
    app.add_option("--server", server, "The backend's address; without it the game starts its own");
    app.add_option("--data-dir", dataDirectory, "Where the player's saves go");
    app.add_option("--size", size, "The window's size, WxH");
    app.add_option("--scene", scene, "A scene to start in, by its key; list names the workshop's scenes");
    app.add_option("--quality", options.quality, "The graphics quality, 0 to 3")->check(CLI::Range(0, 3));
    CLI11_PARSE(app, argc, argv);
    if (scene == "list") {
        std::cout << sw::DescribeWorkshopScenes();
        return 0;
    }
    try {
        options.windowSize = sw::ReadScreenSize(size);
    } catch (const std::invalid_argument& failure) {
        std::cerr << failure.what() << '\n';
        return 2;
    }
    if (!dataDirectory.empty()) options.dataDirectory = dataDirectory;

    try {
        std::unique_ptr<sw::BackendProcess> backend;
        sw::Runtime runtime(options);
        // The game's own backend gets a new port at every start; its credentials go by a name that stays.
        std::string serverName = server;
        if (server.empty()) {
            backend = std::make_unique<sw::BackendProcess>(runtime.GetDataDirectory());
            server = backend->GetUrl();
            serverName = "embedded";
        }
        sw::StartGame(runtime, server, serverName, scene);
        return runtime.Run();
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
