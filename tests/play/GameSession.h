#pragma once

#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/drive/Driver.h"
#include "platform/async/Task.h"
#include "support/HoldingProxy.h"
#include "support/TemporaryDirectory.h"

namespace sw {

// A small level under the key of the first map's day scene, for as long as no real level is registered there: the
// angler's stand and the interface canvas, furnished like every level.
void RegisterSmallFirstLevel();

// Taps the tab of the open bar that bears this label in any game the driver's commands reach, dragging the strip of
// tabs along until the tab shows clear of the player's panel. Tells whether it found one.
template <class Game>
bool OpenTabOf(Game& game, const std::string& label) {
    for (int drag = 0; drag < 6; ++drag) {
        const auto shown = game.Run("ui");
        for (const auto& tab : shown["elements"]) {
            const std::string path = tab["path"];
            if (!path.ends_with("Strip/Content/Tab") || tab["text"] != label || !tab["tappable"]) continue;
            const float x = tab["rect"][0].template get<float>() + tab["rect"][2].template get<float>() / 2;
            if (x < 0 || x > 1180) continue;
            game.Run(fmt::format("tap {} {}", x,
                                 tab["rect"][1].template get<float>() + tab["rect"][3].template get<float>() / 2));
            game.Run("step 2");
            return true;
        }
        // Three drags toward the strip's end, then back, on its left part, which the player's panel never covers.
        const bool along = drag < 3;
        const float from = along ? 420.f : 20.f;
        game.Run(fmt::format("down 0 {} 40", from));
        for (int k = 1; k <= 4; ++k) {
            game.Run(fmt::format("move 0 {} 40", from + (along ? -100.f : 100.f) * static_cast<float>(k)));
            game.Run("step 0.05");
        }
        game.Run("up 0");
        game.Run("step 1");
    }
    return false;
}

// The whole game on a fresh data directory, played by the driver's commands. A session through a proxy reaches its
// backend by a HoldingProxy, which outlives restarts, so that a test can make requests go wrong.
struct GameSession : testing::Test {
    enum class Way { Direct, ThroughProxy };
    explicit GameSession(std::string account = "new", Way way = Way::Direct);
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
    // The buy button of the shop's tile that names this part: the one just below the name in its column, or null.
    nlohmann::ordered_json BuyButtonOf(const std::string& partName);
    bool HasLiveTemplate(const std::string& key);
    // Steps the game until the task ends, for ten seconds at most, and gives its result.
    template <class T>
    T Await(Task<T> task) {
        for (int i = 0; i < 100 && !task.Done(); ++i) Run("step 0.1");
        EXPECT_TRUE(task.Done());
        return task.Result();
    }
    void Await(Task<> task) {
        for (int i = 0; i < 100 && !task.Done(); ++i) Run("step 0.1");
        ASSERT_TRUE(task.Done());
        task.Result();
    }

    std::string account;
    Way way;
    TemporaryDirectory data;
    std::unique_ptr<HoldingProxy> proxy;
    std::unique_ptr<Driver> driver;
};

struct VeteranSession : GameSession {
    VeteranSession() : GameSession("veteran") {}
};

}  // namespace sw
