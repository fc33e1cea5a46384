/*
 * Puts admission, error answers and repeat protection around each route handler, and reads checked
 * arguments from JSON. Wrap builds the function that the HTTP server calls: it admits the caller,
 * claims the idempotency key if there is one, runs the handler and stores the answer. Each step
 * that may refuse runs inside Answer, which turns exceptions into error responses. Handlers and
 * the args functions can therefore simply throw.
 */
#include "backend/http/Router.h"

#include <cmath>

#include <openssl/crypto.h>

#include "backend/cloud/identity/TokenSigner.h"
#include "backend/http/ReplyStore.h"
#include "common/Log.h"

namespace sw::backend {

Json Call::Body() const {
    // Caught here so that malformed JSON gets its own message; Answer would report it as a value
    // of the wrong type.
    try {
        return Json::parse(request.body);
    } catch (const Json::exception&) {
        throw BadRequest("The body is not valid JSON");
    }
}

Json Call::BodyObject() const {
    // An empty body counts as an object without members, so a route whose arguments are all
    // optional can be called without one. Body alone would refuse it.
    if (request.body.empty()) return Json::object();
    Json body = Body();
    if (!body.is_object()) throw BadRequest("The body must be a JSON object");
    return body;
}

std::string Call::Query(const std::string& name, const std::string& fallback) const {
    // A parameter that is present but empty gives the empty text, not the fallback.
    return request.has_param(name.c_str()) ? request.get_param_value(name.c_str()) : fallback;
}

void Call::Reply(const Json& body, int status) { ReplyText(body.dump(), status); }

void Call::ReplyText(std::string text, int status) {
    response.status = status;
    response.set_content(std::move(text), "application/json");
}

void Router::WriteError(httplib::Response& response, int status, std::int32_t code, std::string_view kind,
                        std::string_view message) {
    Json error = {{"error", {{"code", code}, {"kind", kind}, {"message", message}}}};
    response.status = status;
    // A message may quote a path or an argument as it came, which need not be UTF-8: the library would throw, out of
    // the request's thread, and end the server.
    response.set_content(error.dump(-1, ' ', false, Json::error_handler_t::replace), "application/json");
}

namespace {

bool IsLoopback(const std::string& address) {
    // The last form is an IPv4 loopback address as an IPv6 socket reports it.
    return address.starts_with("127.") || address == "::1" || address.starts_with("::ffff:127.");
}

// An empty expected secret matches nothing, which closes the operator routes when none is set. The
// sizes must be equal before the comparison, as it reads the same number of bytes from both, in a
// time that does not depend on where they differ.
bool SameSecret(const std::string& given, const std::string& expected) {
    return !expected.empty() && given.size() == expected.size() &&
           CRYPTO_memcmp(given.data(), expected.data(), given.size()) == 0;
}

}  // namespace

// Returns whether the work ended without an exception; on false the response already holds the
// error. The std::exception handler must stay last, since ApiError and Json::exception derive from
// it and would otherwise end as 500. Its details go to the log and not to the caller.
bool Router::Answer(Call& call, const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const ApiError& error) {
        WriteError(call.response, error.status, error.code, error.kind, error.what());
    } catch (const WireError& error) {
        WriteError(call.response, 400, errorcode::kBadRequest, "BadRequest", error.what());
    } catch (const Json::exception& error) {
        WriteError(call.response, 400, errorcode::kBadRequest, "BadRequest", "The body has a value of the wrong type");
    } catch (const std::exception& error) {
        Log::Error("{} {} failed: {}", call.request.method, call.request.path, error.what());
        WriteError(call.response, 500, errorcode::kInternal, "Internal", "The server failed to answer this request");
    }
    return false;
}

void Router::Admit(Access access, Call& call) const {
    const httplib::Request& request = call.request;
    if (access == Access::Player) {
        const std::string header = request.get_header_value("Authorization");
        if (!header.starts_with("Bearer ")) throw Unauthorized("The request needs a bearer access token");
        // 7 is the length of \"Bearer \". The player id that handlers use comes from the token
        // alone, never from the body or the path.
        call.playerId = signer.Verify(header.substr(7));
    } else if (access == Access::Admin) {
        if (!IsLoopback(request.remote_addr)) throw Forbidden("Operator routes answer loopback only");
        if (!SameSecret(request.get_header_value("X-Admin-Secret"), adminSecret)) {
            throw Forbidden("The operator secret is missing or wrong");
        }
    }
}

httplib::Server::Handler Router::Wrap(Access access, Handler handler) const {
    return [this, access, handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
        Call call(request, response);
        // Admission comes before the key is looked at, because kept answers are stored by player
        // id and only Admit fills it in.
        if (!Answer(call, [&] { Admit(access, call); })) return;
        const std::string key = request.get_header_value(ReplyStore::kHeader);
        // Repeat protection needs a reply store, a player, a method other than GET and a key;
        // otherwise the handler simply runs.
        const bool once = replies && access == Access::Player && request.method != "GET" && !key.empty();
        if (!once) {
            Answer(call, [&] { handler(call); });
            return;
        }
        // Stays false when the claim throws or the key was answered before. In both cases the
        // response is already filled in, and the handler must not run.
        bool fresh = false;
        Answer(call, [&] {
            if (key.size() > ReplyStore::kMaxKeyLength) {
                throw BadRequest("The idempotency key is longer than {} characters", ReplyStore::kMaxKeyLength);
            }
            const ReplyStore::Claim claim = replies->Take(call.playerId, key, response);
            if (claim == ReplyStore::Claim::Running) throw Conflict("The same change is being made now");
            fresh = claim == ReplyStore::Claim::Fresh;
        });
        if (!fresh) return;
        Answer(call, [&] { handler(call); });
        try {
            // Runs after a refusal or a failure too, as Answer has written that into the response.
            // Without this call the key would stay claimed, and a repeat would get 409 until the
            // row expires.
            replies->Keep(call.playerId, key, response);
        } catch (const std::exception& error) {
            // The change is made and answered; only a repeat of it would be made again.
            Log::Error("The answer to {} {} was not kept: {}", request.method, request.path, error.what());
        }
    };
}

void Router::Get(const std::string& pattern, Access access, Handler handler) {
    server.Get(pattern, Wrap(access, std::move(handler)));
}
void Router::Post(const std::string& pattern, Access access, Handler handler) {
    server.Post(pattern, Wrap(access, std::move(handler)));
}
void Router::Put(const std::string& pattern, Access access, Handler handler) {
    server.Put(pattern, Wrap(access, std::move(handler)));
}
void Router::Patch(const std::string& pattern, Access access, Handler handler) {
    server.Patch(pattern, Wrap(access, std::move(handler)));
}
void Router::Delete(const std::string& pattern, Access access, Handler handler) {
    server.Delete(pattern, Wrap(access, std::move(handler)));
}

namespace args {

namespace {
// A null member counts as missing. The result refers into the given object, which must outlive its
// use.
const Json& Member(const Json& object, const char* name) {
    if (!object.is_object()) throw BadRequest("The arguments must be a JSON object");
    const auto found = object.find(name);
    if (found == object.end() || found->is_null()) throw BadRequest("The argument \"{}\" is missing", name);
    return *found;
}
}  // namespace

bool Bool(const Json& object, const char* name) {
    const Json& value = Member(object, name);
    if (!value.is_boolean()) throw BadRequest("The argument \"{}\" must be true or false", name);
    return value.get<bool>();
}

std::int64_t Integer(const Json& object, const char* name, std::int64_t min, std::int64_t max) {
    const Json& value = Member(object, name);
    std::int64_t number = 0;
    if (value.is_number_integer()) {
        number = value.get<std::int64_t>();
    } else if (value.is_number_unsigned()) {
        throw BadRequest("The argument \"{}\" must be an integer from {} to {}", name, min, max);
    } else if (value.is_number_float() && std::isfinite(value.get<double>()) &&
               value.get<double>() == std::floor(value.get<double>()) && std::fabs(value.get<double>()) < 9e15) {
        // Whole numbers written as floats are accepted, so 5.0 gives 5 while 5.5 is refused. The
        // bound of 9e15 lies just below 2^53, up to which a double holds each integer exactly, and
        // it keeps the cast in range.
        number = static_cast<std::int64_t>(value.get<double>());
    } else {
        throw BadRequest("The argument \"{}\" must be an integer from {} to {}", name, min, max);
    }
    if (number < min || number > max) {
        throw BadRequest("The argument \"{}\" must be an integer from {} to {}", name, min, max);
    }
    return number;
}

std::string Text(const Json& object, const char* name, std::size_t maxLength) {
    const Json& value = Member(object, name);
    if (!value.is_string()) throw BadRequest("The argument \"{}\" must be a text", name);
    std::string text = value.get<std::string>();
    // The limit counts bytes of UTF-8, so a text with accented letters reaches it with fewer
    // characters.
    if (text.size() > maxLength) throw BadRequest("The argument \"{}\" is longer than {} bytes", name, maxLength);
    return text;
}

double Number(const Json& object, const char* name, double min, double max) {
    const Json& value = Member(object, name);
    // Integers pass as well and are converted; both bounds are inclusive.
    if (!value.is_number()) throw BadRequest("The argument \"{}\" must be a number", name);
    const double number = value.get<double>();
    if (!std::isfinite(number) || number < min || number > max) {
        throw BadRequest("The argument \"{}\" must be a number from {} to {}", name, min, max);
    }
    return number;
}

}  // namespace args

}  // namespace sw::backend
