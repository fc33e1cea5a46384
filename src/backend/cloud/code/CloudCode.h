#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>

#include <nlohmann/json.hpp>

namespace sw::backend {

class Router;
struct Context;

// The cloud-code service: "POST cloud/code/NAME" runs the script NAME with the body as its argument dictionary and
// answers its reply. The seventeen scripts are the chests', the licences' and the free claims'.
//
// Failures keep the cloud-code error codes: 9002 (HTTP 404) for an unknown script, 50 (HTTP 429) when a player calls
// faster than the rate limit, and 9009 (HTTP 422) when a script refuses its arguments; then the message embeds
// {"status": 400, "name", "message", "retryAfter", "details"}.
class CloudCode {
public:
    using Script = std::function<nlohmann::ordered_json(Context&, const std::string& playerId,
                                                        const nlohmann::ordered_json& arguments)>;
    static constexpr int kCallsPerSecond = 60;

    explicit CloudCode(Context& context);
    void AddRoutes(Router& router);

private:
    bool TakeRateToken(const std::string& playerId);

    Context& context;
    std::map<std::string, Script, std::less<>> scripts;
    std::mutex rateMutex;
    std::unordered_map<std::string, std::pair<std::int64_t, int>> calls;  // player: (second, calls in it)
};

// The scripts, by topic.
void AddChestScripts(std::map<std::string, CloudCode::Script, std::less<>>& scripts);
void AddLicenceScripts(std::map<std::string, CloudCode::Script, std::less<>>& scripts);
void AddFreeClaimScripts(std::map<std::string, CloudCode::Script, std::less<>>& scripts);

}  // namespace sw::backend
