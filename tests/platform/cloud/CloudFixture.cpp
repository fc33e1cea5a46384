/*
 * Starts and steers the backend program for the cloud tests, and drives the game's side of each
 * exchange. ServerProcess forks the program, learns its port from the first line it prints, and
 * ends and reaps it. The fixture gives the engine and the backend the same starting date, then
 * runs frames until a task is done, waiting for the requests in flight before each frame. Devices
 * are data folders with a client on top, so a client can be replaced while its folder stays.
 */
#include "CloudFixture.h"

#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <fmt/ranges.h>
#include <httplib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sw {
namespace {

// Goes by the running test program's own path, so the working directory does not matter.
std::filesystem::path ServerProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "stillwater-server";
}

}  // namespace

bool ServerProcess::Available() { return std::filesystem::exists(ServerProgram()); }

ServerProcess::ServerProcess(DateTime clockStart) {
    const std::string program = ServerProgram().string();
    const std::string folder = (data.Path() / "backend").string();
    const std::string start = ToIso8601(clockStart);
    std::vector<std::string> arguments = {
        program,     "serve",         "--data-dir", folder,           "--port",     "0",         "--host",
        "127.0.0.1", "--clock-start", start,        "--admin-secret", kAdminSecret, "--threads", "8"};
    // The pointers lead into the strings of arguments, which must not change until the exec. The
    // list is built before the fork because the child should not allocate memory, and execv needs
    // the null at its end.
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("No pipe for the backend");
    const pid_t parent = getpid();
    pid = fork();
    if (pid == 0) {
        // The server goes with the tests, even when they crash. Only calls that are safe after a fork, up to exec.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the parent died before the death signal was set, that signal would never come; a
        // changed parent id shows it.
        if (getppid() != parent) _exit(1);
        dup2(out[1], STDOUT_FILENO);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDERR_FILENO);
        close(out[0]);
        execv(program.c_str(), argv.data());
        // Reached only when the exec failed. The exit closes the pipe, and the parent finds no
        // port to read.
        _exit(127);
    }
    // With its own copy of the write end open, the parent would wait forever in fgets for a child
    // that ended without printing.
    close(out[1]);
    if (pid < 0) {
        close(out[0]);
        throw std::runtime_error("The backend could not be started");
    }
    FILE* output = fdopen(out[0], "r");
    char line[64] = {};
    const bool read = fgets(line, sizeof line, output) != nullptr;
    fclose(output);
    // Text that is no number gives 0 as well, so silence and a wrong first line both end in the
    // error below.
    port = read ? std::atoi(line) : 0;
    if (port <= 0) {
        // A constructor that throws gets no destructor call, so the child has to be ended here.
        Stop();
        throw std::runtime_error("The backend did not say its port");
    }
}

ServerProcess::~ServerProcess() { Stop(); }

// Asks the program to end and waits until it has, which also reaps it. The pid of -1 makes a later
// Stop or Kill, or the destructor, do nothing.
void ServerProcess::Stop() {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    pid = -1;
}

void ServerProcess::Kill() {
    if (pid <= 0) return;
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    pid = -1;
}

std::string ServerProcess::Url() const { return fmt::format("http://127.0.0.1:{}", port); }

void ServerProcess::Advance(std::chrono::seconds seconds) {
    httplib::Client client("127.0.0.1", port);
    // The doubled braces are literal ones to fmt: 90 seconds are sent as {"advanceSeconds": 90}.
    const auto result = client.Post("/admin/clock", {{"X-Admin-Secret", kAdminSecret}},
                                    fmt::format(R"({{"advanceSeconds": {}}})", seconds.count()), "application/json");
    if (!result || result->status != 200) throw std::runtime_error("The backend's clock did not move");
}

std::string ServerProcess::RunCommand(const std::string& name, const std::vector<std::string>& arguments) {
    const std::string command = fmt::format("{} {} --data-dir {} -- {} 2>/dev/null", ServerProgram().string(), name,
                                            (data.Path() / "backend").string(), fmt::join(arguments, " "));
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
    // The exit status is known once the pipe is closed, so the output is given back only after
    // that check.
    if (pclose(pipe) != 0) throw std::runtime_error("The command failed: " + name);
    return out;
}

Device::Device(Engine& engine, std::string serverUrl, std::filesystem::path folder, std::string serverName)
    : dataDirectory(std::move(folder)) {
    CloudSettings settings;
    settings.serverUrl = std::move(serverUrl);
    settings.serverName = std::move(serverName);
    settings.dataDirectory = dataDirectory;
    settings.timeoutSeconds = 10;
    cloud = std::make_unique<CloudServices>(engine, std::move(settings));
}

void CloudFixture::SetUp() {
    // The skip returns from SetUp and keeps the test body from running, so no test meets a null
    // backend.
    if (!ServerProcess::Available()) GTEST_SKIP() << "stillwater-server is not built beside the tests";
    engine.SetClock(clock);
    backend = std::make_unique<ServerProcess>(Start());
}

// Counts frame time, not the time spent waiting for the network: 10 seconds are about 600 frames,
// however slow the answers. The condition is tested before each frame, so a task that is already
// done runs none.
void CloudFixture::RunUntil(const std::function<bool()>& done, double seconds) {
    for (double passed = 0; passed < seconds && !done(); passed += 1.0 / 60) {
        http.WaitForIdle(10);
        engine.Frame(1.0 / 60);
    }
}

void CloudFixture::Await(const Task<>& task, double seconds) {
    RunUntil([&] { return task.Done(); }, seconds);
    // Leaves this helper alone when it fails, so an unfinished task is not asked for its result.
    // For a finished one, Result throws the error that the task failed with.
    ASSERT_TRUE(task.Done()) << "the task did not end in time";
    task.Result();
}

void CloudFixture::Advance(std::chrono::seconds seconds) {
    clock.Advance(seconds);
    backend->Advance(seconds);
}

Device& CloudFixture::NewDevice() {
    const auto folder = folders.Path() / fmt::format("device-{}", devices.size());
    // Each Device is allocated on its own, so references given out earlier stay good when the list
    // grows.
    devices.push_back(std::make_unique<Device>(engine, backend->Url(), folder));
    return *devices.back();
}

Device& CloudFixture::Restart(Device& device) {
    // The address is copied before the reset, because the settings go with the client. The old
    // client is gone before the new one opens the same folder.
    const std::string url = device.cloud ? device.cloud->GetSettings().serverUrl : backend->Url();
    device.cloud.reset();
    device.cloud = std::make_unique<CloudServices>(engine, CloudSettings{url, {}, device.dataDirectory, 10});
    return device;
}

Device& CloudFixture::SignedIn() {
    Device& device = NewDevice();
    Await(device.cloud->SignInAnonymously());
    return device;
}

}  // namespace sw
