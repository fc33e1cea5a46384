#pragma once

#include <filesystem>
#include <string>

#include <sys/types.h>

namespace sw {

// The backend that the game starts for itself: stillwater-server in a process of its own, on loopback, with its data
// under the game's. It is stopped when this goes.
class BackendProcess {
public:
    // Starts the server program that lies next to this one and waits for it to say its port. Throws when it cannot.
    explicit BackendProcess(const std::filesystem::path& dataDirectory);
    ~BackendProcess();
    BackendProcess(const BackendProcess&) = delete;
    BackendProcess& operator=(const BackendProcess&) = delete;

    // The address of the backend, such as "http://127.0.0.1:40123/".
    const std::string& GetUrl() const { return url; }

private:
    pid_t child = -1;
    std::string url;
};

}  // namespace sw
