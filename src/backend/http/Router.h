#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "backend/http/ApiError.h"
#include "protocol/Wire.h"

namespace sw::backend {

using Json = nlohmann::ordered_json;

class ReplyStore;
class TokenSigner;

// Who may call a route.
enum class Access {
    Public,  // sign-in and health
    Player,  // a valid access token; the handler acts for its player alone
    Admin,   // loopback and the per-run admin secret
};

// One request as a handler sees it.
class Call {
public:
    Call(const httplib::Request& request, httplib::Response& response) : request(request), response(response) {}

    // The path parameter of a pattern's group, 1-based.
    std::string Param(std::size_t index) const { return request.matches[index]; }
    // The body as a JSON value; refuses what does not parse.
    Json Body() const;
    // The body as a JSON object; an empty body reads as {}.
    Json BodyObject() const;
    // The body as a game-server record, member names read ignoring letter case.
    template <class T>
    T BodyRecord() const {
        return ReadGameServerJson<T>(request.body.empty() ? std::string_view("null") : std::string_view(request.body));
    }
    std::string Query(const std::string& name, const std::string& fallback = {}) const;

    void Reply(const Json& body, int status = 200);
    void ReplyText(std::string text, int status = 200);
    void ReplyEmpty(int status) { response.status = status; }

    const httplib::Request& request;
    httplib::Response& response;
    std::string playerId;  // the caller, for Access::Player
};

// The routes of the server. Each handler runs behind the access check of its route, and every refusal or failure
// becomes the one error shape: ApiError as given, a WireError or a JSON error as 400, anything else as 500. A player's
// change that carries an idempotency key is made once per key: sent again, it gets the answer it had (ReplyStore).
class Router {
public:
    using Handler = std::function<void(Call&)>;

    Router(httplib::Server& server, const TokenSigner& signer, std::string adminSecret, ReplyStore* replies = nullptr)
        : server(server), signer(signer), adminSecret(std::move(adminSecret)), replies(replies) {}

    void Get(const std::string& pattern, Access access, Handler handler);
    void Post(const std::string& pattern, Access access, Handler handler);
    void Put(const std::string& pattern, Access access, Handler handler);
    void Patch(const std::string& pattern, Access access, Handler handler);
    void Delete(const std::string& pattern, Access access, Handler handler);

    // Writes the error shape on a response.
    static void WriteError(httplib::Response& response, int status, std::int32_t code, std::string_view kind,
                           std::string_view message);

private:
    httplib::Server::Handler Wrap(Access access, Handler handler) const;
    // Runs the work, writing any refusal or failure on the response; tells whether it ran through.
    static bool Answer(Call& call, const std::function<void()>& work);
    void Admit(Access access, Call& call) const;

    httplib::Server& server;
    const TokenSigner& signer;
    std::string adminSecret;
    ReplyStore* replies;
};

// Helpers that read members of a JSON argument object strictly, naming the member in the refusal.
namespace args {
bool Bool(const Json& object, const char* name);
std::int64_t Integer(const Json& object, const char* name, std::int64_t min, std::int64_t max);
std::string Text(const Json& object, const char* name, std::size_t maxLength);
double Number(const Json& object, const char* name, double min, double max);
}  // namespace args

}  // namespace sw::backend
