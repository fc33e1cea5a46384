#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace sw {

// Stands between the game and the backend on loopback and passes every request on, except that a test may hold a
// request of a route, before or after the backend has answered it, or make it go wrong: slow, refused and lost
// answers in an order of the test's choosing. It counts the requests of each route.
class HoldingProxy {
public:
    enum class Hold { BeforePassing, AfterAnswer };
    // How a request goes wrong: answered 503 without reaching the backend; its connection cut before it reaches the
    // backend; or passed on and carried out by the backend, whose answer is then cut off on its way back.
    enum class Fault { Refused, Dropped, Lost };

    explicit HoldingProxy(int backendPort);
    ~HoldingProxy();
    HoldingProxy(const HoldingProxy&) = delete;
    HoldingProxy& operator=(const HoldingProxy&) = delete;

    std::string Url() const;
    // Points the proxy at a backend started again elsewhere.
    void SetBackendPort(int port);

    // The nth request from now (1: the next one) of that method whose path starts so is held until Release.
    void HoldNext(std::string method, std::string path, Hold when, int nth = 1);
    // The nth request from now of that method whose path starts so goes wrong in that way.
    void FailNext(std::string method, std::string path, Fault fault = Fault::Refused, int nth = 1);
    void Release();
    // Requests held now, and whether a hold is armed or held.
    int Held() const;
    bool Holding() const;
    // Whether every rule armed has met its request.
    bool Spent() const;
    // Requests seen of that method whose path starts so.
    int Count(const std::string& method, const std::string& path) const;
    struct Seen {
        std::string method;
        std::string path;  // decoded
        std::string contentType;
        std::string authorization;
        std::string body;
    };
    std::vector<Seen> Requests() const;

private:
    struct Rule {
        std::string method;
        std::string path;
        std::optional<Fault> fault;
        Hold when = Hold::BeforePassing;
        int skip = 0;  // matching requests still to let by before this one
    };

    std::atomic<int> backendPort;
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    int port = 0;
    mutable std::mutex mutex;
    std::condition_variable released;
    std::vector<Rule> rules;
    std::vector<Seen> seen;
    int held = 0;                // requests waiting for a release
    std::atomic<int> holds = 0;  // requests taken by a hold, from their arrival until they are answered
    std::uint64_t releases = 0;
    bool stopping = false;
};

}  // namespace sw
