#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/async/Task.h"
#include "platform/scene/Engine.h"

namespace sw {

// Why a request got no answer from the server.
enum class HttpError {
    None,               // the server answered, whatever its status
    TimedOut,           // no whole answer within the request's time-out
    ConnectionRefused,  // nothing listens at that address
    HostNotFound,       // the name does not resolve
    ConnectionFailed,   // the connection could not be made or broke off
    TooManyRedirects,
    BadUrl,      // not an http or https address
    FileFailed,  // a download's file could not be written
    Other,
};
std::string_view ToString(HttpError error);

// One request: what to send and how long to wait for it.
struct HttpRequest {
    std::string method = "GET";  // GET, POST, PUT, PATCH, DELETE, HEAD
    std::string url;             // http or https only
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;            // sent as it is; a POST without a body sends an empty one
    double timeoutSeconds = 30;  // real seconds for the whole exchange; 0 waits while data still flows
    double connectTimeoutSeconds = 10;
    int maxRedirects = 5;  // 0 follows none
    // A download writes the body to this file instead of memory; the file is removed when the request fails.
    std::filesystem::path downloadTo;
    // Told on the main thread, between frames, how much of the body has come: received and expected bytes (0 when
    // the server does not say).
    std::function<void(std::uint64_t received, std::uint64_t expected)> onProgress;

    void SetHeader(std::string name, std::string value);
};

// What came back. Transport failures are answers too: error tells them apart from the server's statuses.
struct HttpResponse {
    int status = 0;  // 0 when the server did not answer
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    HttpError error = HttpError::None;
    std::string errorText;  // the transport's words for the error, empty when there is none
    std::string url;        // where the request went, after any redirect

    bool Answered() const { return error == HttpError::None; }
    // Answered with a status below 400.
    bool Succeeded() const { return Answered() && status > 0 && status < 400; }
    // A header by name, ignoring letter case, or null.
    const std::string* FindHeader(std::string_view name) const;
};

// Sends HTTP requests without blocking the game: one worker thread drives them all through libcurl, and every answer
// comes back on the main thread, between frames, as the result of the request's task. Any number of requests may be
// in flight. A request whose owner is destroyed before its answer is cancelled, and its task is abandoned, so the
// callbacks and coroutines waiting for it never run (their memory is freed). When the client goes, with its engine,
// every request still in flight is abandoned in the same way.
//
// Answers that arrive together are handed over in the order the requests were sent, so a game that waits for them
// between frames (WaitForIdle) runs the same way every time.
class HttpClient : public EngineModule {
public:
    // Joins the engine's modules; it must go before the engine does.
    explicit HttpClient(Engine& engine);
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    static HttpClient& Current();

    // Sends a request; the answer comes between frames. The owner's destruction cancels it.
    Task<HttpResponse> Send(HttpRequest request, Guard owner = Guard::Always());
    Task<HttpResponse> Get(std::string url, Guard owner = Guard::Always());
    // Downloads to a file, reporting progress from 0 to 1 on the main thread.
    Task<HttpResponse> Download(std::string url, std::filesystem::path file, std::function<void(float)> onProgress,
                                Guard owner = Guard::Always());

    // Requests sent whose answers have not been handed over yet.
    std::size_t GetInFlight() const;
    // Blocks until every request in flight has its answer waiting to be handed over at the next frame, or until the
    // real seconds have passed; tells whether it got there. The driver calls it between frames.
    bool WaitForIdle(double timeoutSeconds);

private:
    struct Shared;
    struct Pending;

    void BeginFrame() override;
    void HandOver();
    void CancelOrphans();

    Engine& engine;
    std::shared_ptr<Shared> shared;
    std::vector<std::unique_ptr<Pending>> pending;  // main thread only: what each request in flight answers to
    HttpClient* previous = nullptr;
};

// The HTTP client of the running game.
inline HttpClient& Http() { return HttpClient::Current(); }

}  // namespace sw
