/*
 * Kills a real server process while sixteen clients write to it, starts another on the same data
 * and checks that what was acknowledged is still there. The clients note a write only after its
 * 200 reply, under a mutex, so the notes never claim more than the server confirmed. The first
 * server must be dead and the threads joined before the second starts and the notes are read.
 */
#include <atomic>
#include <cstdio>
#include <mutex>
#include <set>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TestBackend.h"

namespace sw::test {
namespace {

// stillwater-server as a child process, whose port it reads from the child's first line of output.
class ServerProcess {
public:
    explicit ServerProcess(const std::filesystem::path& dataDirectory) {
        int out[2];
        if (pipe(out) != 0) throw std::runtime_error("pipe");
        pid = fork();
        if (pid == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            // The server binary is looked for beside the running test, through Linux's /proc.
            const std::string server =
                (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "stillwater-server").string();
            const std::string data = dataDirectory.string();
            // Port 0 asks for a free port, so runs side by side do not collide; the number comes
            // back through the pipe.
            execl(server.c_str(), server.c_str(), "serve", "--data-dir", data.c_str(), "--port", "0", nullptr);
            // Reached only if execl failed. _exit skips the exit handlers and buffers copied from
            // the parent, which then reads end of file and throws.
            _exit(127);
        }
        // The parent's copy of the write end has to be closed, or fgets would wait forever for a
        // child that died silently.
        close(out[1]);
        FILE* stream = fdopen(out[0], "r");
        char line[64] = {};
        if (!fgets(line, sizeof(line), stream)) throw std::runtime_error("The server printed no port");
        port = std::atoi(line);
        fclose(stream);
    }
    ~ServerProcess() { Kill(); }

    void Kill() {
        // Makes a second call harmless, as when the destructor follows an explicit Kill. It also
        // keeps -1 from reaching kill, where it would address every process that may be signalled.
        if (pid <= 0) return;
        kill(pid, SIGKILL);
        // Waits until the process is really gone, which also frees its entry in the process table.
        waitpid(pid, nullptr, 0);
        pid = -1;
    }

    pid_t pid = -1;
    int port = 0;
};

TEST(Durability, EveryAcknowledgedWriteSurvivesKillNineUnderLoad) {
    TemporaryDirectory directory;
    const auto data = directory.Path() / "data";
    std::vector<std::string> sessions;
    std::mutex mutex;
    std::set<std::pair<std::string, std::string>> saved;  // (session, key) acknowledged
    std::map<std::string, std::int64_t> spent;            // session: gold acknowledged as spent
    {
        ServerProcess server(data);
        ASSERT_GT(server.port, 0);
        // The accounts are made before the load begins, so each session is known to the test
        // whatever the kill interrupts.
        for (int i = 0; i < 16; ++i) sessions.push_back(Player(server.port).sessionToken);
        std::atomic<bool> stop = false;
        std::vector<std::thread> threads;
        for (int i = 0; i < 16; ++i) {
            threads.emplace_back([&, i] {
                try {
                    Player player(server.port, {{"sessionToken", sessions[static_cast<std::size_t>(i)]}});
                    for (int n = 0; !stop; ++n) {
                        const std::string key = "KEY" + std::to_string(n);
                        if (player.Post("/cloud/save/save", Json{{key, "value"}}).status == 200) {
                            const std::scoped_lock lock(mutex);
                            saved.insert({player.sessionToken, key});
                        }
                        if (player.Post("/cloud/economy/balances/CURRENCY/decrement", Json{{"amount", 1}}).status ==
                            200) {
                            const std::scoped_lock lock(mutex);
                            ++spent[player.sessionToken];
                        }
                        // Bounds each client to 61 rounds should the kill come late.
                        if (n == 60) break;
                    }
                } catch (const std::exception&) {
                    // The server was killed in the middle of a request: that request was not acknowledged.
                }
            });
        }
        // Gives the clients time to get some writes acknowledged before the kill.
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        server.Kill();
        stop = true;
        for (auto& thread : threads) thread.join();
    }
    // With nothing acknowledged, the checks below would pass without proving anything.
    ASSERT_FALSE(saved.empty());
    ServerProcess again(data);
    for (const std::string& session : sessions) {
        Player player(again.port, {{"sessionToken", session}});
        std::vector<std::string> keys;
        for (const auto& [owner, key] : saved) {
            if (owner == session) keys.push_back(key);
        }
        if (!keys.empty()) {
            const Json loaded = player.Post("/cloud/save/load", Json{{"keys", keys}}).body;
            for (const std::string& key : keys) EXPECT_TRUE(loaded.contains(key)) << key;
        }
        // At most, not equal: a payment may have been stored although its reply was lost. After 40
        // acknowledged payments 960 is right and 959 is allowed, but 961 means that one was
        // forgotten.
        EXPECT_LE(player.Balance("CURRENCY"), 1000 - spent[session]);
    }
}

}  // namespace
}  // namespace sw::test
