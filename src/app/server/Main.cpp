// stillwater-server: the backend alone, and the operator's commands on its data directory.
//
// - serve --data-dir D --port P [--host H] [--admin-secret S] [--clock-start ISO] [--exit-with-parent]
// - vip --data-dir D PLAYER DAYS
// - end --data-dir D competition|season
// - seed --data-dir D N
//
// serve prints the port it listens on as one line on standard output (the chosen one for --port 0), so that a parent
// process can read it; the log goes to standard error.

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <thread>

#include <CLI/CLI.hpp>
#include <unistd.h>

#include "backend/Backend.h"
#include "common/Log.h"

int main(int argc, char** argv) {
    CLI::App app{"The Stillwater backend: game-services cloud and game server"};
    app.require_subcommand(1);
    sw::Backend::Options options;
    std::string dataDirectory;
    std::string catalogue;

    auto addCommon = [&](CLI::App* command) {
        command->add_option("--data-dir", dataDirectory, "The folder of the database and the signing key")->required();
        command->add_option("--assets", catalogue, "The folder of the backend's catalogue (assets/backend)");
    };

    CLI::App* serve = app.add_subcommand("serve", "Serve the backend");
    addCommon(serve);
    serve->add_option("--port", options.port, "The port; 0 picks a free one")->required();
    serve->add_option("--host", options.host, "The address to listen on")->capture_default_str();
    std::string clockStart;
    serve->add_option("--admin-secret", options.adminSecret,
                      "Enables the operator routes admin/... for this secret (also $STILLWATER_ADMIN_SECRET)");
    serve->add_option("--clock-start", clockStart,
                      "Run on a simulated clock from this ISO 8601 date, moved only by POST admin/clock");
    serve->add_option("--threads", options.threads, "Request threads")->capture_default_str();
    bool exitWithParent = false;
    serve->add_flag("--exit-with-parent", exitWithParent,
                    "Stop when the process that started the server ends (the game's own backend)");

    CLI::App* vip = app.add_subcommand("vip", "Make a player VIP for DAYS more days and grant the VIP boat");
    addCommon(vip);
    std::string player;
    std::int64_t days = 0;
    vip->add_option("PLAYER", player, "Player id or nickname")->required();
    vip->add_option("DAYS", days, "Days of VIP status to add")->required();

    CLI::App* end = app.add_subcommand("end", "End the current competition or season now and write its rewards");
    addCommon(end);
    std::string what;
    end->add_option("WHAT", what, "competition or season")->required()->check(CLI::IsMember({"competition", "season"}));

    CLI::App* seed = app.add_subcommand("seed", "Add N made-up players, for trials and benchmarks");
    addCommon(seed);
    std::int64_t count = 0;
    seed->add_option("N", count, "How many players")->required();

    CLI11_PARSE(app, argc, argv);
    options.dataDirectory = dataDirectory;
    options.catalogueDirectory = catalogue;

    try {
        if (*vip) {
            std::cout << sw::operators::GrantVip(options, player, days) << std::endl;
        } else if (*end) {
            what == "competition" ? sw::operators::EndCompetition(options) : sw::operators::EndSeason(options);
        } else if (*seed) {
            sw::operators::Seed(options, count);
        } else {
            if (options.adminSecret.empty()) {
                if (const char* secret = std::getenv("STILLWATER_ADMIN_SECRET")) options.adminSecret = secret;
            }
            std::optional<sw::Clock> simulated;
            sw::Clock system;
            if (!clockStart.empty()) {
                const auto start = sw::ParseIso8601(clockStart);
                if (!start) throw std::runtime_error("--clock-start must be an ISO 8601 date");
                simulated.emplace(*start);
            }
            // SIGINT and SIGTERM stop the server cleanly; they are taken by a thread of their own.
            sigset_t signals;
            sigemptyset(&signals);
            sigaddset(&signals, SIGINT);
            sigaddset(&signals, SIGTERM);
            pthread_sigmask(SIG_BLOCK, &signals, nullptr);
            sw::Backend backend(options, simulated ? *simulated : system);
            const int port = backend.Start();
            std::cout << port << std::endl;
            std::thread([&] {
                int signal = 0;
                sigwait(&signals, &signal);
                backend.Stop();
            }).detach();
            if (exitWithParent) {
                // A game that crashed leaves no server behind: once it is gone, the server is handed to another
                // parent, and stops.
                const pid_t parent = getppid();
                std::thread([&backend, parent] {
                    while (getppid() == parent) std::this_thread::sleep_for(std::chrono::milliseconds(500));
                    backend.Stop();
                }).detach();
            }
            backend.Wait();
            backend.Stop();
        }
    } catch (const std::exception& error) {
        sw::Log::Error("{}", error.what());
        return 1;
    }
    return 0;
}
