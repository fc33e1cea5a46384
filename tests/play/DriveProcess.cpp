/*
 * Starts a game as a child process and talks with it line by line: a command goes down one pipe to
 * its standard input, and one line of JSON comes back through another from its standard output.
 * Try does the writing and reading, Run adds the test's expectations, and the calls that look, tap
 * and type are built on Run. Each call blocks until the game answers or ends, so commands and
 * answers stay paired.
 */
#include "DriveProcess.h"

#include <csignal>
#include <stdexcept>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace sw {

DriveProcess::DriveProcess(const std::string& serverUrl, const std::filesystem::path& dataDirectory,
                           const std::string& account, const std::string& size) {
    // A write to a game that has ended then fails, rather than ending the tests.
    std::signal(SIGPIPE, SIG_IGN);
    // The link leads to the running test program, so the game is found beside it whatever the
    // working directory is.
    const std::filesystem::path program =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "stillwater-drive";
    std::filesystem::create_directories(dataDirectory);
    int toChild[2];
    int fromChild[2];
    if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0) throw std::runtime_error("No pipes for the game");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    // The child must not keep the test's ends: with its own copy of toChild[1] open, it would
    // never see its input end.
    posix_spawn_file_actions_addclose(&actions, toChild[1]);
    posix_spawn_file_actions_addclose(&actions, fromChild[0]);
    // The game's log goes beside its data, out of the test's own output.
    const std::string log = (dataDirectory.parent_path() / (dataDirectory.filename().string() + ".log")).string();
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> arguments{
        program.string(), "--server", serverUrl, "--data-dir", dataDirectory.string(), "--account", account,
        "--size",         size,       "--seed",  "3"};
    // These pointers lead into the strings of arguments, which must stay unchanged until the
    // spawn.
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    // The inherited values of these two are left out below, so each name stands once in the
    // child's environment.
    std::vector<std::string> variables{"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"};
    for (char** each = environ; *each; ++each) {
        const std::string_view variable = *each;
        if (!variable.starts_with("SDL_VIDEODRIVER=") && !variable.starts_with("SDL_AUDIODRIVER="))
            variables.emplace_back(variable);
    }
    std::vector<char*> envp;
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(toChild[0]);
    ::close(fromChild[1]);
    if (spawned != 0) {
        ::close(toChild[1]);
        ::close(fromChild[0]);
        child = -1;
        throw std::runtime_error("Cannot start " + program.string());
    }
    in = fdopen(toChild[1], "w");
    out = fdopen(fromChild[0], "r");
}

DriveProcess::~DriveProcess() {
    // Closing its input ends the game's command loop.
    if (in) std::fclose(in);
    if (out) std::fclose(out);
    if (child > 0) waitpid(child, nullptr, 0);
}

// The command must hold no newline: the game would read two commands, and later answers would be
// off by one.
std::optional<nlohmann::ordered_json> DriveProcess::Try(const std::string& command) {
    std::fprintf(in, "%s\n", command.c_str());
    std::fflush(in);
    std::string line;
    char buffer[4096];
    // An answer longer than the buffer comes in pieces, joined until the newline.
    while (std::fgets(buffer, sizeof(buffer), out)) {
        line += buffer;
        if (line.ends_with('\n')) break;
    }
    // Without its newline the answer was cut off by the game's end, so it is not parsed.
    if (!line.ends_with('\n')) return std::nullopt;
    return nlohmann::ordered_json::parse(line);
}

nlohmann::ordered_json DriveProcess::Run(const std::string& command) {
    const auto answer = Try(command);
    if (!answer) {
        ADD_FAILURE() << command << ": the game ended";
        return {{"ok", false}};
    }
    EXPECT_TRUE((*answer)["ok"].get<bool>()) << command << ": " << answer->dump();
    return *answer;
}

// Leaves child set, so that the destructor still reaps the process.
void DriveProcess::Kill() {
    if (child > 0) ::kill(child, SIGKILL);
}

nlohmann::ordered_json DriveProcess::Element(const std::string& pathEnd) {
    const auto answer = Run("ui");
    for (const auto& element : answer["elements"]) {
        if (element["path"].get<std::string>().ends_with(pathEnd)) return element;
    }
    return nullptr;
}

void DriveProcess::Tap(const std::string& pathEnd) {
    const auto element = Element(pathEnd);
    ASSERT_FALSE(element.is_null()) << pathEnd << " is not shown";
    // The rect is left, top, width, height: [100, 40, 60, 20] is tapped at 130, 50.
    const float x = element["rect"][0].get<float>() + element["rect"][2].get<float>() / 2;
    const float y = element["rect"][1].get<float>() + element["rect"][3].get<float>() / 2;
    Run("tap " + std::to_string(x) + " " + std::to_string(y));
}

void DriveProcess::Type(const std::string& field, const std::string& text) {
    Tap(field);
    Run("type " + text);
}

bool DriveProcess::StepUntilShown(const std::string& pathEnd, const std::string& text, double seconds) {
    // Looks before it steps: 20 seconds give 41 looks, from 0 to 20.
    for (double waited = 0; waited <= seconds; waited += 0.5) {
        const auto element = Element(pathEnd);
        if (!element.is_null() && (text.empty() || element["text"] == text)) return true;
        Run("step 0.5");
    }
    return false;
}

}  // namespace sw
