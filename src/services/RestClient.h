#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/async/Event.h"
#include "platform/async/Task.h"
#include "platform/net/HttpClient.h"
#include "protocol/Wire.h"

namespace sw {

// Why a request to the game server failed: no answer (isNetworkError), an HTTP error status (isHttpError), or an
// answer whose body is not the model asked for. The message is the transport's words, " - ", and the request's URL.
class RequestError : public std::runtime_error {
public:
    RequestError(const std::string& message, bool isHttpError, bool isNetworkError, int statusCode,
                 std::string response, std::string serverMessage)
        : std::runtime_error(message),
          isHttpError(isHttpError),
          isNetworkError(isNetworkError),
          statusCode(statusCode),
          response(std::move(response)),
          serverMessage(std::move(serverMessage)) {}

    bool isHttpError = false;
    bool isNetworkError = false;
    int statusCode = 0;         // 0 when the server did not answer
    std::string response;       // the answer's body, or "body not parsed"
    std::string serverMessage;  // the transport's error text, or the message when it has none
};

// One request to the game server. The defaults are what every call of the game sends: one attempt, the transport's
// time-out, a JSON content type.
struct RequestOptions {
    std::string uri;
    std::string method = "GET";
    std::optional<std::string> body;                              // the JSON of a body model (SetBody)
    std::optional<std::string> bodyString;                        // a body of plain text, when there is no model
    std::vector<std::pair<std::string, std::string>> simpleForm;  // sent url-encoded when there is no body at all
    std::optional<double> timeoutSeconds;                         // real seconds; the transport's own when none
    std::string contentType;  // else a "Content-Type" among the headers, else application/json
    bool defaultContentType = true;
    int retries = 0;
    double retrySecondsDelay = 0;  // real seconds
    bool retryOnlyOnConnectionErrors = true;
    std::function<void(const RequestError& error, int retry)> retryCallback;
    std::function<void(float progress)> progressCallback;  // 0 to 1, and 1 at the end
    std::optional<int> redirectLimit;
    bool ignoreHttpErrors = false;  // an HTTP error status succeeds too
    std::vector<std::pair<std::string, std::string>> headers;
    std::vector<std::pair<std::string, std::string>> parameters;  // appended to the URI as a query
    bool parseResponseBody = true;

    template <class Model>
    void SetBody(const Model& model) {
        body = WriteJson(model);
    }
};

namespace rest_detail {

// Reads a typed result from a successful answer. An answer without content (204, an empty body or null) gives the
// empty value: no model, or no rows.
template <class T>
struct ResponseReader {
    static T Read(const std::string& body) { return ReadGameServerJson<T>(body); }
};
template <class Model>
struct ResponseReader<std::optional<Model>> {
    static std::optional<Model> Read(const std::string& body) { return ReadGameServerJson<Model>(body); }
};
bool HasNoContent(const HttpResponse& response);
RequestError ParseError(const HttpResponse& response, const std::string& message);

template <class T>
T ReadResponse(const HttpResponse& response, bool parse) {
    if constexpr (std::is_same_v<T, HttpResponse>) {
        return response;
    } else {
        if (!parse || HasNoContent(response)) return T{};
        try {
            return ResponseReader<T>::Read(response.body);
        } catch (const WireError& error) {
            throw ParseError(response, error.what());
        }
    }
}

}  // namespace rest_detail

// The client side of the game server's REST interface: builds one request from its options, sends it through the
// engine's HTTP client and hands the outcome to its caller. Requests are not tied to a scene: they finish across scene
// loads, unless their owner is destroyed first, which cancels them.
//
// Every request carries "Content-Type" (application/json unless told otherwise), then the default headers (where the
// sign-in keeps "Authorization"), then its own headers, a later value replacing an earlier one. A request succeeds
// when the server answered with a status below 400. A request that finally fails with status 404 raises
// OnNetworkError after its caller has heard of the failure; no other failure does, a lost connection included.
//
//     RestClient::Get<std::optional<UserViewModel>>({.uri = url}).Then(guard, onUser, onError);
class RestClient {
public:
    // Hears the outcome: no error and the answer, or the error and whatever answer there was.
    using Callback = std::function<void(const RequestError* error, const HttpResponse& response)>;

    // State shared by every request.
    static std::map<std::string, std::string>& DefaultRequestHeaders();
    static std::map<std::string, std::string>& DefaultRequestParams();
    static inline Event<> OnNetworkError;

    // Sends a request; the callback runs once, on the main thread, unless the owner is destroyed first.
    static void Request(RequestOptions options, Callback callback, Guard owner = Guard::Always());

    // The same as a task: of the answer itself (T = HttpResponse), or of the answer's body read as T, a model or a
    // list of models of the game server (an empty answer reads as no model or no rows). A body that does not read
    // fails the task with a RequestError that carries the reader's message.
    template <class T = HttpResponse>
    static Task<T> Send(RequestOptions options, Guard owner = Guard::Always());
    template <class T = HttpResponse>
    static Task<T> Get(RequestOptions options, Guard owner = Guard::Always()) {
        return Send<T>(WithMethod(std::move(options), "GET"), std::move(owner));
    }
    template <class T = HttpResponse>
    static Task<T> Post(RequestOptions options, Guard owner = Guard::Always()) {
        return Send<T>(WithMethod(std::move(options), "POST"), std::move(owner));
    }
    template <class T = HttpResponse>
    static Task<T> Put(RequestOptions options, Guard owner = Guard::Always()) {
        return Send<T>(WithMethod(std::move(options), "PUT"), std::move(owner));
    }
    template <class T = HttpResponse>
    static Task<T> Patch(RequestOptions options, Guard owner = Guard::Always()) {
        return Send<T>(WithMethod(std::move(options), "PATCH"), std::move(owner));
    }
    template <class T = HttpResponse>
    static Task<T> Delete(RequestOptions options, Guard owner = Guard::Always()) {
        return Send<T>(WithMethod(std::move(options), "DELETE"), std::move(owner));
    }
    template <class T = HttpResponse>
    static Task<T> Head(RequestOptions options, Guard owner = Guard::Always()) {
        return Send<T>(WithMethod(std::move(options), "HEAD"), std::move(owner));
    }

private:
    static RequestOptions WithMethod(RequestOptions options, const char* method) {
        options.method = method;
        return options;
    }
};

// Turns an operation that reports through a success and an error callback into a task of the success value. A
// failure goes to the caller's error callback and then fails the task, so that nobody waits for ever.
//
//     const UserViewModel user = *co_await ApiClientExtensions::GenerateWaitingApiResponseTask<
//         std::optional<UserViewModel>>([](auto onUser, auto onError) { UsersApiService::AdvanceUserLevel(onUser,
//         onError); });
class ApiClientExtensions {
public:
    template <class T>
    using Operation = std::function<void(std::function<void(const T&)>, std::function<void(const RequestError&)>)>;

    template <class T>
    static Task<T> GenerateWaitingApiResponseTask(Operation<T> operation,
                                                  std::function<void(const RequestError&)> errorCallback = {});
    template <class T, class Argument>
    static Task<T> GenerateWaitingApiResponseTask(
        std::function<void(Argument, std::function<void(const T&)>, std::function<void(const RequestError&)>)>
            operation,
        Argument argument, std::function<void(const RequestError&)> errorCallback = {}) {
        return GenerateWaitingApiResponseTask<T>(
            [operation = std::move(operation), argument = std::move(argument)](auto onSuccess, auto onError) {
                operation(argument, std::move(onSuccess), std::move(onError));
            },
            std::move(errorCallback));
    }
};

// --- Templates ---

template <class T>
Task<T> RestClient::Send(RequestOptions options, Guard owner) {
    auto source = std::make_shared<TaskSource<T>>();
    const bool parse = options.parseResponseBody;
    Request(
        std::move(options),
        [source, parse](const RequestError* error, const HttpResponse& response) {
            if (error) {
                source->SetError(*error);
                return;
            }
            try {
                source->SetResult(rest_detail::ReadResponse<T>(response, parse));
            } catch (const RequestError& failure) {
                source->SetError(failure);
            }
        },
        std::move(owner));
    return source->GetTask();
}

template <class T>
Task<T> ApiClientExtensions::GenerateWaitingApiResponseTask(Operation<T> operation,
                                                            std::function<void(const RequestError&)> errorCallback) {
    auto source = std::make_shared<TaskSource<T>>();
    operation([source](const T& value) { source->SetResult(value); },
              [source, errorCallback = std::move(errorCallback)](const RequestError& error) {
                  if (errorCallback) errorCallback(error);
                  source->SetError(error);
              });
    return source->GetTask();
}

}  // namespace sw
