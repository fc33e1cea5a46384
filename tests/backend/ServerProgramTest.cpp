/*
 * Runs the server program's operator commands as separate processes on a data directory made by a
 * test backend. The backend is stopped while they run and then restarted to show what they
 * changed.
 */
#include <cstdio>

#include <gtest/gtest.h>

#include "TestBackend.h"

namespace sw::test {
namespace {

// Starts the server lying beside the test executable and returns its standard output; error output
// is dropped. The status is the raw one of pclose, so zero means a normal exit with code 0.
// Arguments pass through the shell, so a name with a space needs quotes.
std::string RunServer(const std::string& arguments, int* status) {
    const std::string server =
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "stillwater-server").string();
    FILE* pipe = popen((server + " " + arguments + " 2>/dev/null").c_str(), "r");
    std::string out;
    char buffer[256];
    while (fgets(buffer, sizeof(buffer), pipe)) out += buffer;
    *status = pclose(pipe);
    return out;
}

TEST(ServerProgram, TheOperatorsCommandsWorkOnADataDirectory) {
    // The commands see the system's clock, so the backend must use it too, or the VIP end would be
    // judged by another time.
    TestBackend backend(true);
    Player player = backend.NewPlayer();
    player.Post("/api/users/register", Json{{"UnityId", player.playerId}, {"Nickname", "Operator Test"}});
    backend.Stop();
    const std::string data = backend.DataDirectory().string();
    int status = 0;
    RunServer("seed --data-dir " + data + " 250", &status);
    EXPECT_EQ(status, 0);
    const std::string until = RunServer("vip --data-dir " + data + " \"Operator Test\" 3", &status);
    EXPECT_EQ(status, 0);
    // The first line of output is the end of the VIP time; the line break is cut off before
    // parsing.
    EXPECT_TRUE(ParseIso8601(until.substr(0, until.find('\n'))).has_value()) << until;
    RunServer("vip --data-dir " + data + " nobody 3", &status);
    EXPECT_NE(status, 0);
    RunServer("end --data-dir " + data + " season", &status);
    EXPECT_EQ(status, 0);
    RunServer("end --data-dir " + data + " everything", &status);
    EXPECT_NE(status, 0);
    backend.Restart();
    EXPECT_EQ(player.Get("/cloud/account").body["isVip"], true);
    // Ending the first season opened the second, and its ranking holds none of the seeded players.
    EXPECT_EQ(player.Get("/api/seasons/season-info").body["SeasonNumber"], 2);
    EXPECT_EQ(player.Get("/api/seasons/global-ranking").body, Json::array());  // the season began again
}

}  // namespace
}  // namespace sw::test
