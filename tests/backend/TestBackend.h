#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "backend/Backend.h"
#include "common/Clock.h"
#include "common/Paths.h"
#include "support/TemporaryDirectory.h"

namespace sw::test {

using Json = nlohmann::ordered_json;

// An answer of the backend: its status, and its body as JSON (null when it is not JSON).
struct Reply {
    int status = 0;
    Json body;
    std::string text;
    httplib::Headers headers;

    std::int64_t Code() const {
        return body.is_object() && body.contains("error") ? body["error"]["code"].get<std::int64_t>() : 0;
    }
};

// A signed-in player talking to a backend over real HTTP.
class Player {
public:
    Player(int port, Json signIn = Json::object());

    Reply Get(const std::string& path, const httplib::Headers& extra = {});
    Reply Post(const std::string& path, const std::string& body);
    Reply Post(const std::string& path, const Json& body) { return Post(path, body.dump()); }
    Reply Put(const std::string& path, const Json& body = nullptr);
    Reply Patch(const std::string& path, const Json& body = nullptr);
    Reply Delete(const std::string& path);
    // A cloud-code call; expects success and gives the reply.
    Json Code(const std::string& name, const Json& arguments);
    std::int64_t Balance(const std::string& currency);

    std::string playerId;
    std::string accessToken;
    std::string sessionToken;

private:
    httplib::Headers Headers() const { return {{"Authorization", "Bearer " + accessToken}}; }
    static Reply Make(const httplib::Result& result);
    Reply Send(const std::function<httplib::Result()>& send);
    std::unique_ptr<httplib::Client> client;
};

// A backend in a temporary data directory on a simulated clock, serving on a free loopback port.
class TestBackend {
public:
    static constexpr const char* kAdminSecret = "test-admin-secret";
    static DateTime Start() { return FromUnixMilliseconds(1'772'445'600'000); }  // 2026-03-02 10:00 UTC, a Monday

    // On a simulated clock from Start(), or on the system's clock, as an operator's command sees it.
    explicit TestBackend(bool systemClock = false) : clock(systemClock ? Clock() : Clock(Start())) { Restart(); }

    // Starts a backend again on the same data directory and clock.
    void Restart() {
        backend.reset();
        Backend::Options options;
        options.dataDirectory = directory.Path() / "data";
        options.catalogueDirectory = AssetsDirectory() / "backend";
        options.adminSecret = kAdminSecret;
        options.threads = 48;
        options.port = port;  // the same port again after a restart
        backend = std::make_unique<Backend>(options, clock);
        port = backend->Start();
    }
    void Stop() { backend.reset(); }
    void Advance(std::chrono::seconds seconds) {
        clock.Advance(seconds);
        backend->Roll();
    }
    Player NewPlayer() { return Player(port); }
    std::filesystem::path DataDirectory() const { return directory.Path() / "data"; }

    TemporaryDirectory directory;
    Clock clock;
    std::unique_ptr<Backend> backend;
    int port = 0;
};

}  // namespace sw::test

namespace sw::test {

// Runs a function on many threads at once; a failure in one is a test failure, not a crash.
template <class Work>
void RunTogether(int count, Work work) {
    std::vector<std::thread> threads;
    for (int i = 0; i < count; ++i) {
        threads.emplace_back([&work, i] {
            try {
                work(i);
            } catch (const std::exception& error) {
                ADD_FAILURE() << "Thread " << i << " failed: " << error.what();
            }
        });
    }
    for (auto& thread : threads) thread.join();
}

}  // namespace sw::test
