#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "common/Clock.h"
#include "platform/cloud/CloudServices.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/Engine.h"
#include "support/TemporaryDirectory.h"

namespace sw {

// The real backend, run as the program stillwater-server beside the tests, on a data folder of its own and a
// simulated clock that starts where the game's does.
class ServerProcess {
public:
    static constexpr const char* kAdminSecret = "cloud-test-admin";

    // Whether the program was built beside the tests.
    static bool Available();

    explicit ServerProcess(DateTime clockStart);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    std::string Url() const;
    int Port() const { return port; }
    const std::filesystem::path& DataDirectory() const { return data.Path(); }
    // Moves the backend's clock forward, as the driver does for the embedded one.
    void Advance(std::chrono::seconds seconds);
    // Runs one of the program's operator commands on this backend's data folder; gives its output.
    std::string RunCommand(const std::string& name, const std::vector<std::string>& arguments);
    void Stop();
    // Ends it at once, as a crash or a lost network would: the game's calls find nobody there.
    void Kill();

private:
    TemporaryDirectory data;
    int pid = -1;
    int port = 0;
};

// One installation of the game: its data folder and its cloud client.
struct Device {
    Device(Engine& engine, std::string serverUrl, std::filesystem::path dataDirectory, std::string serverName = {});

    std::filesystem::path dataDirectory;
    std::unique_ptr<CloudServices> cloud;
};

// An engine with its HTTP client on a simulated clock, and the backend, both at the same date.
struct CloudFixture : testing::Test {
    static DateTime Start() { return FromUnixMilliseconds(1'772'445'600'000); }  // 2026-03-02 10:00 UTC

    void SetUp() override;

    // Runs frames of 1/60 s, waiting for the answers of the requests in flight between them, until the task ends or
    // `seconds` of the engine's real time have passed.
    template <class T>
    const T& Await(const Task<T>& task, double seconds = 10) {
        RunUntil([&] { return task.Done(); }, seconds);
        EXPECT_TRUE(task.Done()) << "the task did not end in time";
        return task.Result();
    }
    void Await(const Task<>& task, double seconds = 10);
    // The error that a task failed with; fails the test when it succeeded or failed otherwise.
    template <class Error, class T>
    Error AwaitError(const Task<T>& task) {
        RunUntil([&] { return task.Done(); }, 10);
        try {
            task.Result();
        } catch (const Error& error) {
            return error;
        } catch (const std::exception& error) {
            ADD_FAILURE() << "failed otherwise: " << error.what();
            throw;
        }
        ADD_FAILURE() << "the task succeeded";
        throw std::logic_error("no error");
    }
    void RunUntil(const std::function<bool()>& done, double seconds);
    void Frames(double seconds) {
        RunUntil([] { return false; }, seconds);
    }
    // Moves the date forward for the game and the backend alike.
    void Advance(std::chrono::seconds seconds);

    // A new installation of the game on this backend, or a restart of one on its data folder.
    Device& NewDevice();
    Device& Restart(Device& device);
    // A device signed in, a new player.
    Device& SignedIn();

    TemporaryDirectory folders;
    Clock clock{Start()};
    std::unique_ptr<ServerProcess> backend;  // stops last, once the game's connections to it have closed
    Engine engine;
    HttpClient http{engine};
    std::vector<std::unique_ptr<Device>> devices;
};

}  // namespace sw
