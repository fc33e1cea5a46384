#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "common/Clock.h"

namespace sw {

// The game-services cloud and the game server in one: an HTTP server over one SQLite database per data directory.
// The game embeds it (in a child process started with "stillwater-server serve --port 0"), and "stillwater-server"
// runs it alone for several players. docs/backend.md lists its routes.
class Backend {
public:
    struct Options {
        std::filesystem::path dataDirectory;
        std::filesystem::path catalogueDirectory;  // assets/backend by default
        std::string host = "127.0.0.1";            // loopback unless told otherwise
        int port = 0;                              // 0: any free port
        std::string adminSecret;                   // enables the operator routes (admin/...) when not empty
        int threads = 64;
    };

    // Opens the data directory (creating the database and the installation's signing key when missing) and loads the
    // catalogue. The clock is the backend's source of the date; it must outlive the backend.
    Backend(Options options, Clock& clock);
    ~Backend();
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    // Binds and starts serving on threads of its own; gives the port, which is the chosen one for port 0.
    int Start();
    // Stops serving and waits for the requests in flight.
    void Stop();
    // Blocks until Stop is called from another thread or a handler.
    void Wait();
    int Port() const;

    // Answers one request given as the bytes of its HTTP message, on the calling thread and without a socket, as a
    // connection over loopback would be answered; gives the bytes of the answer. It needs no Start: tests and the
    // fuzzer feed the request handling through it.
    std::string Answer(std::string_view request);

    // Ends whatever competition or season has run out by the clock, writing its rewards once. Start does it, and the
    // server does it by itself every second.
    void Roll();

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

// The operator's commands, on a data directory that a running server may share.
namespace operators {
// Makes a player VIP for more days and grants the VIP boat when not owned. Gives the new end of the VIP status.
std::string GrantVip(const Backend::Options& options, const std::string& player, std::int64_t days);
// Ends the current competition or season now, writing its rewards and achievements, and starts the next one.
void EndCompetition(const Backend::Options& options);
void EndSeason(const Backend::Options& options);
// Adds made-up players, with levels, ranking points and competition scores, for trials and benchmarks.
void Seed(const Backend::Options& options, std::int64_t count);
}  // namespace operators

}  // namespace sw
