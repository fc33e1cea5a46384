/*
 * Runs the server program as a child process and learns its address from the port number it
 * prints. The constructor returns only once that number has come through a pipe, so a constructed
 * object has its address; the destructor ends the child and reaps it.
 */
#include "app/BackendProcess.h"

#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/Log.h"

extern char** environ;

namespace sw {

BackendProcess::BackendProcess(const std::filesystem::path& dataDirectory) {
    const std::filesystem::path program =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "stillwater-server";
    const std::filesystem::path folder = dataDirectory / "backend";
    std::filesystem::create_directories(folder);

    int pipe[2];
    if (::pipe(pipe) != 0) throw std::runtime_error("Cannot start the backend: no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    // The port is passed as 0, so the one in use has to be read back from the child's output
    // below.
    std::vector<std::string> arguments{program.string(), "serve", "--data-dir",        folder.string(),
                                       "--port",         "0",     "--exit-with-parent"};
    // posix_spawn wants mutable pointers ended by a null. They point into arguments, which must
    // stay unchanged until the call.
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    // The program runs directly, never through a shell.
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    if (spawned != 0) {
        ::close(pipe[0]);
        child = -1;
        throw std::runtime_error("Cannot start the backend " + program.string());
    }

    FILE* output = fdopen(pipe[0], "r");
    int port = 0;
    // The parent's write end is closed by now, so a child that exits without printing ends this
    // read instead of blocking it.
    const bool told = output && std::fscanf(output, "%d", &port) == 1 && port > 0 && port < 65536;
    if (output) std::fclose(output);
    if (!told) {
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
        child = -1;
        throw std::runtime_error("The backend did not start: see the log above");
    }
    url = "http://127.0.0.1:" + std::to_string(port) + "/";
    Log::Info("The backend listens at {}", url);
}

BackendProcess::~BackendProcess() {
    if (child <= 0) return;
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
}

}  // namespace sw
