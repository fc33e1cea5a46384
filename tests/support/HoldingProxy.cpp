/*
 * Forwards HTTP requests to the backend and, on a test's orders, delays, refuses or cuts off
 * single answers. Each request is recorded, takes at most one queued rule, and is sent on by a
 * client of its own. HoldNext and FailNext queue the rules, and Release frees the requests then
 * waiting. The mutex guards the rules, the record and the counters, and is let go while the
 * backend answers, so that other requests and the test can go on.
 */
#include "HoldingProxy.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include <fmt/format.h>
#include <httplib.h>

namespace sw {
namespace {

// Sends the status line and headers, then ends the connection where the body should have come.
void CutOff(httplib::Response& response) {
    response.status = 200;
    // One byte is promised and the provider gives up without writing it, so the client sees a
    // broken transfer, not an empty success.
    response.set_content_provider(1, "application/json",
                                  [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
}

}  // namespace

HoldingProxy::HoldingProxy(int backendPort) : backendPort(backendPort), server(std::make_unique<httplib::Server>()) {
    server->set_payload_max_length(8 << 20);
    auto pass = [this](const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        seen.push_back({request.method, request.path, request.get_header_value("Content-Type"),
                        request.get_header_value("Authorization"), request.body});
        std::optional<Rule> rule;
        // The oldest matching rule with no skips left is taken and erased, so it serves one
        // request. With nth = 3, skip starts at 2: two matching requests bring it to 0 and the
        // third takes the rule. Rules behind the taken one are not counted down by that request.
        for (auto it = rules.begin(); it != rules.end(); ++it) {
            if (it->method != request.method || !request.path.starts_with(it->path)) continue;
            if (it->skip > 0) {
                --it->skip;
                continue;
            }
            rule = *it;
            rules.erase(it);
            break;
        }
        auto wait = [&] {
            // A waiter remembers the release count and leaves once it differs, so a spurious
            // wake-up does not free it. Two requests held at count 3 both leave when it becomes 4;
            // one held after that waits for 5. The lock must be held on entry.
            const std::uint64_t release = releases;
            ++held;
            released.wait(lock, [&] { return stopping || releases != release; });
            --held;
        };
        const std::optional<Fault> fault = rule ? rule->fault : std::nullopt;
        if (fault == Fault::Refused) {
            response.status = 503;
            return;
        }
        // As with a refusal, the backend never sees this request, though it is already in the
        // record.
        if (fault == Fault::Dropped) {
            CutOff(response);
            return;
        }
        // Taken from the rules but not yet waiting, while the backend answers: the hold still counts.
        struct Engaged {
            std::atomic<int>& count;
            explicit Engaged(std::atomic<int>& count) : count(count) { ++count; }
            ~Engaged() { --count; }
        };
        std::optional<Engaged> engaged;
        const bool holding = rule && !fault;
        // Counted before the mutex is let go, so Holding() finds no gap between the erased rule
        // and this count. The count is atomic because it can drop after the mutex was released.
        if (holding) engaged.emplace(holds);
        if (holding && rule->when == Hold::BeforePassing) wait();
        lock.unlock();

        httplib::Client client("127.0.0.1", this->backendPort);
        // The target is already encoded; doing it again would turn %20 into %2520.
        client.set_url_encode(false);
        client.set_read_timeout(60);
        httplib::Request forwarded;
        forwarded.method = request.method;
        forwarded.path = request.target;  // as sent, escapes and all
        forwarded.body = request.body;
        for (const auto& [name, value] : request.headers) {
            // These belong to the connection with the proxy or were added by its server; the
            // client sets its own for the next hop.
            if (name == "Host" || name == "Content-Length" || name == "Connection" || name == "REMOTE_ADDR" ||
                name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT") {
                continue;
            }
            forwarded.headers.emplace(name, value);
        }
        const httplib::Result result = client.send(forwarded);
        if (!result) {
            response.status = 502;
            return;
        }
        // By now the backend has handled the request, so only the answer is missing.
        if (fault == Fault::Lost) {
            CutOff(response);
            return;
        }
        response.status = result->status;
        response.body = result->body;
        for (const auto& [name, value] : result->headers) {
            if (name != "Content-Length" && name != "Connection" && name != "Keep-Alive") {
                response.headers.emplace(name, value);
            }
        }

        if (holding && rule->when == Hold::AfterAnswer) {
            // The answer is already copied, so the caller later receives the state from before the
            // hold.
            lock.lock();
            wait();
        }
    };
    const char* everything = R"(/.*)";
    server->Get(everything, pass);
    server->Post(everything, pass);
    server->Put(everything, pass);
    server->Patch(everything, pass);
    server->Delete(everything, pass);
    server->Options(everything, pass);
    port = server->bind_to_any_port("127.0.0.1");
    if (port <= 0) throw std::runtime_error("The proxy could not listen");
    thread = std::thread([this] { server->listen_after_bind(); });
    while (!server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

HoldingProxy::~HoldingProxy() {
    {
        // Set under the mutex so that a request about to sleep cannot miss it. Waiting handlers
        // must be freed before the join, or the server's thread could not finish.
        const std::scoped_lock lock(mutex);
        stopping = true;
        rules.clear();
    }
    released.notify_all();
    server->stop();
    thread.join();
}

std::string HoldingProxy::Url() const { return fmt::format("http://127.0.0.1:{}", port); }

void HoldingProxy::SetBackendPort(int port) { backendPort = port; }

void HoldingProxy::HoldNext(std::string method, std::string path, Hold when, int nth) {
    const std::scoped_lock lock(mutex);
    rules.push_back({std::move(method), std::move(path), std::nullopt, when, nth - 1});
}

void HoldingProxy::FailNext(std::string method, std::string path, Fault fault, int nth) {
    const std::scoped_lock lock(mutex);
    // The hold value is a filler: a rule with a fault never waits.
    rules.push_back({std::move(method), std::move(path), fault, Hold::BeforePassing, nth - 1});
}

void HoldingProxy::Release() {
    {
        const std::scoped_lock lock(mutex);
        // Frees those waiting now. Queued rules stay, and a request that starts waiting later
        // needs another release.
        ++releases;
    }
    released.notify_all();
}

int HoldingProxy::Held() const {
    const std::scoped_lock lock(mutex);
    return held;
}

bool HoldingProxy::Holding() const {
    const std::scoped_lock lock(mutex);
    // True from the moment a hold is queued until its request is finished; fault rules delay
    // nobody and do not count.
    return holds > 0 || std::ranges::any_of(rules, [](const Rule& rule) { return !rule.fault; });
}

bool HoldingProxy::Spent() const {
    const std::scoped_lock lock(mutex);
    return rules.empty();
}

// Counts arrivals, including refused and cut-off ones. The path is a prefix, so "/cloud" also
// counts "/cloud/remote-config".
int HoldingProxy::Count(const std::string& method, const std::string& path) const {
    const std::scoped_lock lock(mutex);
    return static_cast<int>(std::ranges::count_if(
        seen, [&](const Seen& request) { return request.method == method && request.path.starts_with(path); }));
}

std::vector<HoldingProxy::Seen> HoldingProxy::Requests() const {
    const std::scoped_lock lock(mutex);
    return seen;
}

}  // namespace sw
