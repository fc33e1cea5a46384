#pragma once

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/drive/Driver.h"
#include "support/TemporaryDirectory.h"

namespace sw {

// A small level under the key of the first map's day scene, for as long as no real level is registered there: the
// angler's stand and the interface canvas, furnished like every level.
void RegisterSmallFirstLevel();

// The whole game on a fresh data directory, played by the driver's commands.
struct GameSession : testing::Test {
    explicit GameSession(std::string account = "new");
    ~GameSession() override;

    nlohmann::ordered_json Run(const std::string& command);
    // Quits the game and starts it again on the same data.
    void Restart();
    nlohmann::ordered_json State() { return Run("state"); }
    // The visible element whose path ends so, or null.
    nlohmann::ordered_json Element(const std::string& pathEnd);
    void Tap(const std::string& pathEnd);
    // Taps the tab of the open bar that bears this label, dragging the strip of tabs along until the tab shows clear
    // of the player's panel. Tells whether it found one.
    bool OpenTab(const std::string& label);
    bool HasLiveTemplate(const std::string& key);

    std::string account;
    TemporaryDirectory data;
    std::unique_ptr<Driver> driver;
};

struct VeteranSession : GameSession {
    VeteranSession() : GameSession("veteran") {}
};

}  // namespace sw
