/*
 * Finds the named script, applies the player's rate limit, and runs it with the request's JSON
 * body. Errors are turned into the service's own codes on the way out. The scripts are registered
 * in the constructor and not changed afterwards, so requests look them up without a lock; the rate
 * counters change with each call and need one.
 */
#include "backend/cloud/code/CloudCode.h"

#include <chrono>

#include "backend/Context.h"
#include "backend/http/Router.h"
#include "protocol/CloudRecords.h"

namespace sw::backend {

CloudCode::CloudCode(Context& context) : context(context) {
    AddChestScripts(scripts);
    AddLicenceScripts(scripts);
    AddFreeClaimScripts(scripts);
}

bool CloudCode::TakeRateToken(const std::string& playerId) {
    // Uses the steady clock, so moving the backend's clock does not affect the limit.
    const std::int64_t second =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
    const std::scoped_lock lock(rateMutex);
    // Bounds the memory used; clearing also restarts the current second's counts.
    if (calls.size() > 100'000) calls.clear();
    auto& [window, count] = calls[playerId];
    if (window != second) {
        window = second;
        count = 0;
    }
    // The 60th call within a second passes and the 61st is refused. Refused calls are counted too.
    return ++count <= kCallsPerSecond;
}

void CloudCode::AddRoutes(Router& router) {
    router.Post(R"(/cloud/code/([A-Za-z0-9_]{1,64}))", Access::Player, [this](Call& call) {
        const auto script = scripts.find(call.Param(1));
        if (script == scripts.end()) {
            throw ApiError(404, errorcode::kMissingScript, "MissingScript",
                           fmt::format("There is no cloud-code script \"{}\"", call.Param(1)));
        }
        if (!TakeRateToken(call.playerId)) {
            throw ApiError(429, errorcode::kRateLimited, "RateLimited", "Rate limit exceeded; try again in a second");
        }
        Json arguments;
        try {
            arguments = call.BodyObject();
        } catch (const ApiError& error) {
            // Null marks an unreadable body, so that it is refused below in the same form as a
            // script's own refusal.
            arguments = nullptr;
        }
        try {
            if (arguments.is_null()) throw BadRequest("The arguments must be a JSON object");
            call.Reply(script->second(context, call.playerId, arguments));
        } catch (const ApiError& error) {
            // Only a 400 becomes a script error; other statuses pass through unchanged.
            if (error.status != 400) throw;
            const Json custom = {{"status", 400},
                                 {"name", "ScriptError"},
                                 {"message", error.what()},
                                 {"retryAfter", nullptr},
                                 {"details", Json::array({error.what()})}};
            throw ApiError(422, errorcode::kScriptError, "ScriptError", "Unprocessable Entity: " + custom.dump());
        }
    });
}

}  // namespace sw::backend
