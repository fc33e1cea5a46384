/*
 * Turns RequestOptions into an HTTP request, sends it with optional retries and reports one
 * outcome to a callback. Request wraps the caller's callback against exceptions and starts Run, a
 * coroutine that builds the request once and loops over the attempts. A failed attempt becomes a
 * RequestError, which either leads to another try or goes to the callback. The default headers and
 * parameters are process-wide maps, read while a request is being built, so a change to them does
 * not reach the retries of a request already built.
 */
#include "services/RestClient.h"

#include <fmt/format.h>

#include "common/Log.h"
#include "platform/async/Scheduler.h"
#include "platform/cloud/CloudServices.h"

namespace sw {
namespace {

// The pairs (a, 1) and (b, 2) give "a=1&b=2". The same form serves the URL's query and a
// url-encoded body.
std::string Query(const std::vector<std::pair<std::string, std::string>>& parameters) {
    std::string query;
    for (const auto& [name, value] : parameters) {
        query += query.empty() ? "" : "&";
        query += EscapeUrlPart(name) + "=" + EscapeUrlPart(value);
    }
    return query;
}

std::string UrlOf(const RequestOptions& options) {
    std::vector<std::pair<std::string, std::string>> parameters(RestClient::DefaultRequestParams().begin(),
                                                                RestClient::DefaultRequestParams().end());
    // Parameters are appended, not merged: a name present in both the defaults and the options is
    // sent twice, the default first.
    parameters.insert(parameters.end(), options.parameters.begin(), options.parameters.end());
    if (parameters.empty()) return options.uri;
    // A URI that already has a query is extended: "users?page=2" with sort=name becomes
    // "users?page=2&sort=name".
    return options.uri + (options.uri.find('?') == std::string::npos ? "?" : "&") + Query(parameters);
}

// HTTP header names ignore case, so "content-type" is found as well. The result points into the
// given list and is valid as long as that list is unchanged.
const std::string* FindHeader(const std::vector<std::pair<std::string, std::string>>& headers, std::string_view name) {
    for (const auto& [key, value] : headers) {
        if (key.size() == name.size() && std::equal(key.begin(), key.end(), name.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            })) {
            return &value;
        }
    }
    return nullptr;
}

HttpRequest Build(const RequestOptions& options) {
    HttpRequest request;
    request.method = options.method;
    request.url = UrlOf(options);
    std::string contentType = options.contentType;
    // The first body present wins, even an empty one: model, then plain text, then form. A form
    // also overrides the content type set in the options.
    if (options.body) {
        request.body = *options.body;
    } else if (options.bodyString) {
        request.body = *options.bodyString;
    } else if (!options.simpleForm.empty()) {
        request.body = Query(options.simpleForm);
        contentType = "application/x-www-form-urlencoded";
    }
    if (contentType.empty()) {
        if (const std::string* given = FindHeader(options.headers, "Content-Type")) {
            contentType = *given;
        } else if (options.defaultContentType) {
            contentType = "application/json";
        }
    }
    if (!contentType.empty()) request.SetHeader("Content-Type", contentType);
    for (const auto& [name, value] : RestClient::DefaultRequestHeaders()) request.SetHeader(name, value);
    for (const auto& [name, value] : options.headers) request.SetHeader(name, value);
    if (options.timeoutSeconds) request.timeoutSeconds = *options.timeoutSeconds;
    if (options.redirectLimit) request.maxRedirects = *options.redirectLimit;
    if (options.progressCallback) {
        request.onProgress = [progress = options.progressCallback](std::uint64_t received, std::uint64_t expected) {
            // An expected size of 0 gives no fraction to report. Otherwise 512 of 2048 bytes
            // reports 0.25.
            if (expected > 0)
                progress(static_cast<float>(static_cast<double>(received) / static_cast<double>(expected)));
        };
    }
    return request;
}

// An answer of status 404 gives a message starting "HTTP/1.1 404 - "; without an answer the
// transport's error text, or failing that the error's name, takes that place.
RequestError ErrorOf(const HttpResponse& response, const std::string& url, bool parsed) {
    const bool answered = response.Answered();
    const std::string transport =
        answered ? fmt::format("HTTP/1.1 {}", response.status)
                 : (response.errorText.empty() ? std::string(ToString(response.error)) : response.errorText);
    const std::string message = transport + " - " + url;
    return RequestError(message, answered && response.status >= 400, !answered, response.status,
                        parsed ? response.body : "body not parsed",
                        response.errorText.empty() ? message : response.errorText);
}

// The parameters are taken by value because the coroutine uses them after it has been suspended.
Task<> Run(RequestOptions options, RestClient::Callback callback, Guard owner) {
    const HttpRequest request = Build(options);
    for (int retry = 0;; ++retry) {
        const HttpResponse response = co_await Http().Send(request, owner);
        const bool succeeded = options.ignoreHttpErrors ? response.Answered() : response.Succeeded();
        if (succeeded) {
            // Reports completion even when the transport gave no progress, as with an unknown
            // size.
            if (options.progressCallback) options.progressCallback(1);
            callback(nullptr, response);
            co_return;
        }
        const RequestError error = ErrorOf(response, request.url, options.parseResponseBody);
        // With retries = 2 there are at most three sends: attempts 0 and 1 may continue, attempt 2
        // reports its error. While retryOnlyOnConnectionErrors is set, a 503 is reported at once.
        if (retry < options.retries && (!options.retryOnlyOnConnectionErrors || error.isNetworkError)) {
            co_await WaitRealSeconds(options.retrySecondsDelay);
            if (options.retryCallback) options.retryCallback(error, retry + 1);
            continue;
        }
        // The error lives in this coroutine, so a callback must copy what it wants to keep.
        callback(&error, response);
        // Under ignoreHttpErrors a 404 counts as a success and returns above, so it raises
        // nothing.
        if (response.status == 404) RestClient::OnNetworkError.Raise();
        co_return;
    }
}

}  // namespace

namespace rest_detail {

bool HasNoContent(const HttpResponse& response) {
    if (response.status == 204) return true;
    const std::size_t start = response.body.find_first_not_of(" \t\r\n");
    if (start == std::string::npos) return true;
    const std::size_t end = response.body.find_last_not_of(" \t\r\n");
    // For " null\n", start is 1 and end is 4, which leaves the four characters "null".
    return std::string_view(response.body).substr(start, end - start + 1) == "null";
}

RequestError ParseError(const HttpResponse& response, const std::string& message) {
    // Both flags are false because the server did answer and the status was accepted; this tells a
    // bad body from the other failures.
    return RequestError(message, false, false, response.status, response.body, message);
}

}  // namespace rest_detail

std::map<std::string, std::string>& RestClient::DefaultRequestHeaders() {
    // Created on first use, so code that runs during static initialisation can already add
    // entries.
    static std::map<std::string, std::string> headers;
    return headers;
}

std::map<std::string, std::string>& RestClient::DefaultRequestParams() {
    static std::map<std::string, std::string> parameters;
    return parameters;
}

void RestClient::Request(RequestOptions options, Callback callback, Guard owner) {
    // The callback belongs to the caller: what it throws is the caller's fault, logged, and the request is done.
    Run(
        std::move(options),
        [callback = std::move(callback)](const RequestError* error, const HttpResponse& response) {
            // Catching here also lets Run go on to raise OnNetworkError for a 404 after a callback
            // that threw.
            try {
                if (callback) callback(error, response);
            } catch (const EmptyRefError&) {
            } catch (const std::exception& failure) {
                Log::Exception(failure);
            }
        },
        std::move(owner))
        .Then(Guard::Always(), [] {}, [](const std::exception& failure) { Log::Exception(failure); });
}

}  // namespace sw
