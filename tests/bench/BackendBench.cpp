// The backend's budget (design.md section 8): with 100,000 players and 32 clients sending the request mix of play,
// 2,000 requests/s at a p99 of 50 ms, and a player's rank in 10 ms.
//
//   backend-bench [--players N] [--clients N] [--seconds S]
//
// Seeds a fresh data directory, serves it on loopback, and drives it from client threads that each play as their own
// player. Only loopback traffic; it stops by itself. BENCH_TRACE=1 lists the requests slower than 50 ms.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "backend/Backend.h"
#include "common/Log.h"
#include "common/Paths.h"

namespace {

using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;

// Takes a copy, so sorting leaves the caller's order alone. The index is share times size, held to
// the last element: 400 values at 0.99 give index 396, and a share of 1 gives the largest value.
// An empty list gives 0.
double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, static_cast<std::size_t>(share * static_cast<double>(values.size())))];
}

// One signed-in player with its own connection and figures. Nothing here is locked, so a client
// belongs to one thread at a time; main reads the figures only after joining the threads.
struct Client {
    // Signs in at once and reads the reply, so the backend must already be listening on the port.
    explicit Client(int port) : http("127.0.0.1", port) {
        http.set_read_timeout(30);
        const auto signIn = http.Post("/cloud/auth/anonymous", "{}", "application/json");
        const Json reply = Json::parse(signIn->body);
        playerId = reply["playerId"];
        headers = {{"Authorization", "Bearer " + reply["accessToken"].get<std::string>()}};
    }

    // One request, timed; gives whether it succeeded.
    bool Send(const char* method, const std::string& path, const std::string& body = {}) {
        const auto began = Clock::now();
        // The first letter picks out GET and the second tells POST and PUT apart; whatever remains
        // is sent as PATCH.
        httplib::Result result = method[0] == 'G'   ? http.Get(path.c_str(), headers)
                                 : method[1] == 'O' ? http.Post(path.c_str(), headers, body, "application/json")
                                 : method[1] == 'U' ? http.Put(path.c_str(), headers, body, "application/json")
                                                    : http.Patch(path.c_str(), headers, body, "application/json");
        // Recorded before the result is looked at, so refused and failed requests count in the
        // percentiles too.
        latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - began).count());
        if (std::getenv("BENCH_TRACE") && latencies.back() > 50)
            std::fprintf(stderr, "%s %s %.1f ms\n", method, path.c_str(), latencies.back());
        // Without a response the text is emptied, so a caller never reads the reply of an earlier
        // request.
        last = result ? result->body : std::string();
        const bool ok = result && result->status < 400;
        if (!ok) ++errors;
        return ok;
    }

    httplib::Client http;
    httplib::Headers headers;
    std::string playerId;
    std::string last;
    std::vector<double> latencies;
    int errors = 0;
};

}  // namespace

// Seeds, serves, loads and then reports. The order is fixed: the data must exist before the
// backend starts, and the set-up must be done before timing begins.
int main(int argc, char** argv) {
    std::int64_t players = 100'000;
    int clients = 32;
    double seconds = 10;
    // Arguments are read in pairs. An unknown name is skipped with its value, and a last name
    // without a value is ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        if (name == "--players") players = std::stoll(argv[i + 1]);
        if (name == "--clients") clients = std::stoi(argv[i + 1]);
        if (name == "--seconds") seconds = std::stod(argv[i + 1]);
    }
    sw::Log::SetThreshold(sw::Log::Level::Warning);

    // The process id keeps simultaneous runs apart, and anything left under the same name is
    // removed so that the data starts fresh.
    const auto directory = std::filesystem::temp_directory_path() / ("stillwater-bench-" + std::to_string(getpid()));
    std::filesystem::remove_all(directory);
    sw::Backend::Options options;
    options.dataDirectory = directory;
    options.catalogueDirectory = sw::AssetsDirectory() / "backend";
    // Scales with the load: the default 32 clients give 48 threads.
    options.threads = clients + 16;
    const auto seeding = Clock::now();
    sw::operators::Seed(options, players);
    std::printf("seeded %lld players in %.1f s\n", static_cast<long long>(players),
                std::chrono::duration<double>(Clock::now() - seeding).count());

    sw::Clock clock;
    sw::Backend backend(options, clock);
    const int port = backend.Start();

    // Each client is a player who has played a little: registered, equipped, with a quest to advance.
    std::vector<std::unique_ptr<Client>> pool;
    // Clients are held by pointer, so their addresses stay the same while the pool grows; the
    // threads below keep those addresses.
    for (int i = 0; i < clients; ++i) {
        auto client = std::make_unique<Client>(port);
        client->Send("POST", "/api/users/register",
                     Json{{"UnityId", client->playerId}, {"Nickname", "Bench-" + std::to_string(i)}}.dump());
        client->Send("POST", "/cloud/economy/purchases", R"({"id":"999999999"})");
        pool.push_back(std::move(client));
    }
    // The first client asks for the quests, and every thread then advances the same quest id, so
    // at least one client is needed.
    const Json quests =
        Json::parse(httplib::Client("127.0.0.1", port).Get("/api/quests/current-quests/2", pool[0]->headers)->body);
    const std::string quest = std::to_string(quests["Quests"][0]["Identifier"].get<int>());
    // Drops the set-up requests from the timings. The error counts stay, so a refusal during
    // set-up still shows in the report.
    for (auto& client : pool) client->latencies.clear();

    // The request mix of one catch and the screens around it: 12 requests, 7 of them writes.
    std::atomic<bool> stop = false;
    std::vector<std::thread> threads;
    const auto began = Clock::now();
    for (auto& client : pool) {
        // The client pointer is copied because the loop variable moves on. The rest is captured by
        // reference, which holds because main joins every thread before those variables go.
        threads.emplace_back([&, c = client.get()] {
            std::mt19937 random(std::random_device{}());
            // The item's id is needed for the durability writes below, so the player must own at
            // least one item by now.
            c->Send("GET", "/cloud/economy/inventory?limit=50");
            const std::string item = Json::parse(c->last)["items"][0]["playersInventoryItemId"];
            // The flag is read only between rounds, so a round that has begun sends all its
            // requests.
            for (int n = 0; !stop; ++n) {
                // Gives weights from 0.5 to 10.49 in steps of 0.01.
                const double weight = 0.5 + static_cast<double>(random() % 1000) / 100.0;
                c->Send("GET", "/api/systemstatus/health");
                c->Send("GET", "/api/competitions/current-info");
                // Keeps four characters of the number: 3.27 becomes "3.270000" and is sent as
                // "3.27", while 10.49 is sent as "10.4".
                c->Send("PATCH", "/api/competitions/score-progress/" + std::to_string(weight).substr(0, 4));
                c->Send("PATCH", "/api/seasons/fish-caught",
                        Json{{"FishId", 1 + n % 40},
                             {"FishCount", n + 1},
                             {"FishWeight", weight},
                             {"FishSpeciesWeightSum", weight * (n + 1)},
                             {"FishType", n % 4},
                             {"FishRankingPoints", 25}}
                            .dump());
                c->Send("POST", "/api/quests/update-progress/" + quest);
                c->Send("POST", "/cloud/economy/balances/CURRENCY/increment", R"({"amount":35})");
                c->Send("POST", "/cloud/code/Chest_AddFish", Json{{"ChestId", n % 4}}.dump());
                // Durability runs from 100 down to 1 and then starts at 100 again, so each write
                // differs from the one before.
                c->Send("PUT", "/cloud/economy/inventory/" + item,
                        Json{{"instanceData", {{"CurrentDurability", 100 - n % 100}}}}.dump());
                // The saved value is itself JSON text, hence the inner dump: the outer object
                // holds a string, not a nested object.
                c->Send("POST", "/cloud/save/save", Json{{"PLAYER", Json{{"experience", n}}.dump()}}.dump());
                c->Send("POST", "/api/competitions/users-ranking", "[]");
                c->Send("GET", "/cloud/economy/balances");
                c->Send("POST", "/cloud/code/Chest_GetStatus", Json{{"ChestId", n % 4}}.dump());
            }
        });
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    stop = true;
    for (auto& thread : threads) thread.join();
    // Taken after the joins, so it covers the rounds that finished after the stop, whose requests
    // are counted as well.
    const double elapsed = std::chrono::duration<double>(Clock::now() - began).count();

    std::vector<double> latencies;
    int errors = 0;
    for (auto& client : pool) {
        latencies.insert(latencies.end(), client->latencies.begin(), client->latencies.end());
        errors += client->errors;
    }
    const double rate = static_cast<double>(latencies.size()) / elapsed;
    const double p99 = Percentile(latencies, 0.99);

    // A player's rank, near the bottom of the table where the most rows lie above.
    Client ranked(port);
    // Runs after the load has ended, so the rank is timed on an otherwise idle backend. Both
    // rankings share one list of 400 timings.
    for (int i = 0; i < 200; ++i) {
        ranked.Send("POST", "/api/seasons/users-ranking", "[]");
        ranked.Send("POST", "/api/competitions/users-ranking", "[]");
    }
    const double rankP99 = Percentile(ranked.latencies, 0.99);
    // Stopped before its directory is removed, so the backend is not serving from files that are
    // being deleted.
    backend.Stop();
    std::filesystem::remove_all(directory);

    std::printf("backend: %lld players, %d clients, %.1f s, %zu requests, %d refused\n",
                static_cast<long long>(players), clients, elapsed, latencies.size(), errors);
    std::printf("backend: %.0f requests/s (budget 2000): %s\n", rate, rate >= 2000 ? "ok" : "OVER BUDGET");
    std::printf("backend: p50 %.2f ms, p99 %.2f ms (budget 50): %s\n", Percentile(latencies, 0.5), p99,
                p99 <= 50 ? "ok" : "OVER BUDGET");
    std::printf("backend: a player's rank, p99 %.2f ms (budget 10): %s\n", rankP99,
                rankP99 <= 10 ? "ok" : "OVER BUDGET");
    // The verdict is only in the printed lines; the exit status is 0 over budget as well.
    return 0;
}
