/*
 * Runs one game session with no window, as a plain request loop. The command line fills the
 * driver's options, the driver is built from them once, and after that each non-empty input line
 * is executed in order and answered before the next is read. End of input ends the program with
 * code 0. An unreadable size returns 2, and a driver that cannot be built returns 1.
 */
#include <iostream>
#include <memory>
#include <string>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "app/drive/Driver.h"
#include "workshop/WorkshopScenes.h"

// stillwater-drive: the whole game without a window, driven by one command a line on standard input.
int main(int argc, char** argv) {
    CLI::App app{"Plays Stillwater without a window, by commands on standard input, one JSON answer a line."};
    sw::Driver::Options options;
    options.runtime.headless = true;
    // A fixed seed unless --seed gives another, so that two runs draw the same numbers by default.
    options.runtime.seed = 1;
    std::string size = "1280x720";
    std::string dataDirectory;
    app.add_option("--data-dir", dataDirectory, "Where the player's saves go");
    app.add_option("--seed", options.runtime.seed, "The seed of every random draw");
    app.add_option("--size", size, "The screen's size, WxH");
    app.add_option("--scene", options.scene, "A scene to start in, by its key; list names the workshop's scenes");
    app.add_option("--server", options.serverUrl, "A backend's address; without it the driver runs its own");
    app.add_option("--account", options.account, "new, or veteran: a top-level rich player")
        ->check(CLI::IsMember({"new", "veteran"}));
    app.add_option("--quality", options.runtime.quality, "The graphics quality, 0 to 3")->check(CLI::Range(0, 3));
    // The macro returns from main itself on a bad argument or --help, so nothing below runs then.
    CLI11_PARSE(app, argc, argv);
    if (options.scene == "list") {
        std::cout << sw::DescribeWorkshopScenes();
        return 0;
    }
    try {
        options.runtime.windowSize = sw::ReadScreenSize(size);
    } catch (const std::invalid_argument& failure) {
        std::cerr << failure.what() << '\n';
        return 2;
    }
    if (!dataDirectory.empty()) options.runtime.dataDirectory = dataDirectory;
    options.runtime.simulatedStart = sw::FromUnixMilliseconds(1'798'761'600'000);  // 2027-01-01, the same every run

    std::unique_ptr<sw::Driver> made;
    try {
        // The options are moved from here on and must not be read again.
        made = std::make_unique<sw::Driver>(std::move(options));
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
    sw::Driver& driver = *made;
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line.empty()) continue;
        // The flush of std::endl matters: a caller on a pipe waits for this answer before it sends
        // its next command.
        std::cout << driver.Execute(line).dump() << std::endl;
    }
    return 0;
}
