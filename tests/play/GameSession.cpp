/*
 * Plays the game inside the test process through text commands. The constructor registers a level
 * scene and calls Restart, which builds the Driver; from then on each command goes through Run,
 * which records a test failure if the answer is not ok. The lookups read the list of shown
 * elements that the ui command gives, and Tap turns a found element into screen coordinates.
 * Restart replaces the driver but keeps the data directory and the proxy, so saved progress
 * carries over.
 */
#include "GameSession.h"

#include "content/level/LevelScene.h"
#include "core/data/FishingDataSO.h"
#include "core/data/MapSO.h"
#include "platform/data/DataLibrary.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Kit.h"
#include "support/GraphicsDriver.h"

namespace sw {

void RegisterSmallFirstLevel() {
    const AssetReferenceScene key{"levels/forest-lake/day"};
    // Each session's constructor comes here, so a key that is already taken is left as it is.
    if (SceneManager::IsRegistered(key)) return;
    SceneManager::Register(key, [](Scene& scene) {
        Engine& engine = Engine::Current();
        Object& root = engine.CreateObject("ROOT");
        Object& player = engine.CreateObject("Player", &root);
        player.SetTag("Player");
        Object& casting = engine.CreateObject("CastingData", &player);
        Object& hand = engine.CreateObject("RodHand", &player);
        Object& camera = engine.CreateObject("Camera", &player);
        camera.SetTag("MainCamera");
        Object& hud = ui::Screen("HUD", 0).Build();
        MapSO& map = *Data().Get<FishingDataSO>("fishing-data").GetMap();
        content::LevelScene level{scene, map, map.GetTimeOfDay(), root, player, casting, hand, camera, hud};
        content::FurnishLevel(level);
    });
}

GameSession::GameSession(std::string account, Way way) : account(std::move(account)), way(way) {
    RegisterSmallFirstLevel();
    Restart();
}

void GameSession::Restart() {
    if (driver) KeepGraphicsDriverLoaded();
    // Held answers go first, so that nothing waits on the proxy while the game shuts down.
    if (proxy) proxy->Release();
    // The old driver has to be gone before the new one is made: the assignment below alone would
    // build the new one first, with both on one data directory.
    driver.reset();
    Driver::Options options{.runtime = {.windowSize = {1280, 720},
                                        .headless = true,
                                        .dataDirectory = data.Path(),
                                        .seed = 3,
                                        .simulatedStart = FromUnixMilliseconds(1'798'761'600'000)},
                            .account = account};
    if (way == Way::ThroughProxy) {
        // The first start makes the proxy; a later one only points it at the new backend's port,
        // so the same proxy serves across restarts.
        options.reachBackend = [this](int port) {
            if (proxy) {
                proxy->SetBackendPort(port);
            } else {
                proxy = std::make_unique<HoldingProxy>(port);
            }
            return proxy->Url() + "/";
        };
        // Needs the proxy, which exists only once reachBackend has been called.
        options.answersHeld = [this] { return proxy->Holding(); };
    }
    driver = std::make_unique<Driver>(std::move(options));
}

// The graphics driver loads parts of itself as the game runs; all of them are loaded by now.
GameSession::~GameSession() {
    KeepGraphicsDriverLoaded();
    if (proxy) proxy->Release();
    driver.reset();
}

nlohmann::ordered_json GameSession::Run(const std::string& command) {
    auto answer = driver->Execute(command);
    EXPECT_TRUE(answer["ok"].get<bool>()) << command << ": " << answer.dump();
    return answer;
}

nlohmann::ordered_json GameSession::Element(const std::string& pathEnd) {
    const auto answer = Run("ui");
    for (const auto& element : answer["elements"]) {
        const std::string path = element["path"];
        if (path.ends_with(pathEnd)) return element;
    }
    return nullptr;
}

void GameSession::Tap(const std::string& pathEnd) {
    const auto element = Element(pathEnd);
    // A failure here ends only Tap itself; the calling test goes on.
    ASSERT_FALSE(element.is_null()) << pathEnd << " is not shown";
    // The rectangle is left, top, width, height, and the tap goes to its middle: 100, 40, 60, 20
    // is tapped at 130, 50.
    const float x = element["rect"][0].get<float>() + element["rect"][2].get<float>() / 2;
    const float y = element["rect"][1].get<float>() + element["rect"][3].get<float>() / 2;
    Run(fmt::format("tap {} {}", x, y));
}

bool GameSession::OpenTab(const std::string& label) { return OpenTabOf(*this, label); }

nlohmann::ordered_json GameSession::BuyButtonOf(const std::string& partName) {
    const auto shown = Run("ui")["elements"];
    nlohmann::ordered_json name = nullptr, best = nullptr;
    for (const auto& element : shown) {
        if (std::string(element["path"]).ends_with("Parts/Name") && element["text"] == partName) {
            name = element;
            break;
        }
    }
    if (name.is_null()) return nullptr;
    const auto& at = name["rect"];
    for (const auto& element : shown) {
        if (!std::string(element["path"]).ends_with("Parts/Buy")) continue;
        const auto& rect = element["rect"];
        // Keeps to buttons with exactly the name's left edge and not above it; the nearest wins.
        // For a name at 40, 100, buttons at 40, 60 and 300, 120 are passed over, and 40, 180 beats
        // 40, 400.
        if (rect[0] != at[0] || rect[1].get<float>() < at[1].get<float>()) continue;
        if (best.is_null() || rect[1].get<float>() < best["rect"][1].get<float>()) best = element;
    }
    return best;
}

bool GameSession::HasLiveTemplate(const std::string& key) {
    const auto state = State();
    for (const auto& live : state["templates"]) {
        if (live == key) return true;
    }
    return false;
}

}  // namespace sw
