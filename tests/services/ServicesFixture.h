#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/Backend.h"
#include "common/Clock.h"
#include "platform/cloud/CloudServices.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/Engine.h"
#include "platform/storage/LocalSave.h"
#include "services/ServerSettings.h"
#include "support/HoldingProxy.h"
#include "support/TemporaryDirectory.h"

namespace sw {

// One installation of the game: its data folder, its local save and its cloud client. Only one lives at a time, the
// current one for Saves() and Cloud().
struct Device {
    std::filesystem::path dataDirectory;
    std::unique_ptr<LocalSave> save;
    std::unique_ptr<CloudServices> cloud;
};

// The real backend, in this process on a simulated clock that the engine shares, reached through a HoldingProxy; an
// engine with its HTTP client; the game server's settings pointing at the proxy; and one device, not signed in.
struct ServicesFixture : testing::Test {
    static DateTime Start() { return FromUnixMilliseconds(1'772'445'600'000); }  // 2026-03-02 10:00 UTC, a Monday

    ServicesFixture();
    ~ServicesFixture() override;

    // Runs frames of 1/60 s, letting the answers of the requests in flight arrive between them, until the condition
    // holds or `seconds` of the engine's real time have passed. Tells whether it held.
    bool RunUntil(const std::function<bool()>& done, double seconds = 10);
    void Frames(double seconds) {
        RunUntil([] { return false; }, seconds);
    }
    template <class T>
    const T& Await(const Task<T>& task, double seconds = 10) {
        RunUntil([&] { return task.Done(); }, seconds);
        EXPECT_TRUE(task.Done()) << "the task did not end in time";
        return task.Result();
    }
    void Await(const Task<>& task, double seconds = 10) {
        RunUntil([&] { return task.Done(); }, seconds);
        ASSERT_TRUE(task.Done()) << "the task did not end in time";
        task.Result();
    }
    // Moves the date for the game and the backend alike.
    void Advance(std::chrono::seconds seconds);

    // The device is started again on its data folder, as after the game was closed; or a new one replaces it.
    Device& RestartDevice();
    Device& NewDevice();
    // Signs the device's cloud client in.
    void SignIn();

    // Starts the backend again on its data folder and port with another catalogue folder.
    void RestartBackend(const std::filesystem::path& catalogue);
    // A copy of the shipped catalogue whose remote-config.yaml holds these extra values, in YAML.
    std::filesystem::path CatalogueWithRemoteValues(const std::string& valuesYaml);

    std::string GameServerUrl() const { return proxy->Url() + "/"; }

    TemporaryDirectory folder;
    Clock clock{Start()};
    std::unique_ptr<Backend> backend;  // stops last, once the game's connections to it have closed
    int backendPort = 0;
    std::unique_ptr<HoldingProxy> proxy;
    Engine engine;
    HttpClient http{engine};
    GameServerSettingsAsset serverSettings;
    Device device;
    int devices = 0;
    int catalogues = 0;
};

}  // namespace sw
