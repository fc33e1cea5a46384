/*
 * Plays each fuzz input as a raw HTTP request against an in-process backend, and throws
 * FuzzFailure when a non-empty answer has no HTTP status or the status is 500 or more. The first
 * input builds the server and signs an anonymous player in; later ones share it, so what one
 * request changes the next can meet. Placeholders are filled in before the request goes out, and a
 * refusal such as 404 counts as handled.
 */
#include <charconv>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "FuzzTargets.h"
#include "backend/Backend.h"
#include "common/Clock.h"
#include "common/Paths.h"
#include "support/TemporaryDirectory.h"

namespace sw::fuzz {
namespace {

constexpr const char* kAdminSecret = "fuzz-admin-secret";

// The status of an answer's first line, or 0 when it has none.
int StatusOf(std::string_view answer) {
    // The prefix takes 9 characters and the code the next 3, hence the minimum of 12: "HTTP/1.1
    // 404" gives 404. Without a leading digit from_chars leaves the 0.
    if (!answer.starts_with("HTTP/1.1 ") || answer.size() < 12) return 0;
    int status = 0;
    std::from_chars(answer.data() + 9, answer.data() + 12, status);
    return status;
}

std::string BodyOf(const std::string& answer) {
    const std::size_t end = answer.find("\r\n\r\n");
    return end == std::string::npos ? std::string() : answer.substr(end + 4);
}

void ReplaceAll(std::string& text, std::string_view placeholder, std::string_view value) {
    // The search goes on behind the inserted value, so a value that held the placeholder would not
    // be expanded again.
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
}

// One backend for the whole run, on a clock that stands still, with a player signed in.
struct Server {
    Server() {
        Backend::Options options;
        options.dataDirectory = folder.Path() / "data";
        options.catalogueDirectory = AssetsDirectory() / "backend";
        options.adminSecret = kAdminSecret;
        backend = std::make_unique<Backend>(options, clock);
        const std::string answer = backend->Answer(
            "POST /cloud/auth/anonymous HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
            "Content-Length: 2\r\n\r\n{}");
        if (StatusOf(answer) != 200) throw FuzzFailure("The fuzzer's player cannot sign in: " + answer);
        token = nlohmann::json::parse(BodyOf(answer)).at("accessToken").get<std::string>();
    }

    // Members are destroyed in reverse order, so the backend goes before the clock and the folder
    // it was built with.
    TemporaryDirectory folder;
    Clock clock{FromUnixMilliseconds(1'772'445'600'000)};
    std::unique_ptr<Backend> backend;
    std::string token;
};

}  // namespace

void FuzzBackendRequests(const std::uint8_t* data, std::size_t size) {
    static Server server;
    std::string request(reinterpret_cast<const char*>(data), size);
    // A long poll of the friends' events holds its request for the seconds asked, as it should.
    if (request.find("wait=") != std::string::npos) return;
    // A Content-Length in the input is not adjusted to the text that replaces the placeholders.
    ReplaceAll(request, "$TOKEN", server.token);
    ReplaceAll(request, "$ADMIN", kAdminSecret);
    const std::string answer = server.backend->Answer(request);
    const int status = StatusOf(answer);
    if (status == 0 && !answer.empty()) throw FuzzFailure("The backend's answer is not HTTP: " + answer);
    if (status >= 500) throw FuzzFailure("The backend failed to answer: " + answer.substr(0, answer.find("\r\n")));
}

}  // namespace sw::fuzz
