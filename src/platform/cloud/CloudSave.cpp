/*
 * Loads and stores the player's records as JSON POSTs through CloudServices::Send, which handles
 * the token, its renewal and the repeat after a lost answer.
 */
#include "platform/cloud/CloudSave.h"

#include "platform/cloud/CloudServices.h"

namespace sw {
namespace {

// Gives the request its shape, such as {"keys": ["a", "b"]}.
struct LoadRequest {
    std::vector<std::string> keys;
};
BOOST_DESCRIBE_STRUCT(LoadRequest, (), (keys))

}  // namespace

Task<std::map<std::string, std::string>> CloudSave::LoadAsync(std::vector<std::string> keys) {
    const std::string body = ToJson(LoadRequest{std::move(keys)}, JsonMode::Plain);
    const std::string reply = co_await cloud.Send({.method = "POST", .path = "cloud/save/load", .body = body});
    try {
        co_return FromJson<std::map<std::string, std::string>>(reply, JsonMode::Plain);
    } catch (const JsonError& error) {
        // Rethrown as a CloudError, so callers need not catch JsonError as well.
        throw CloudError(fmt::format("The cloud save's answer could not be read: {}", error.what()));
    }
}

Task<> CloudSave::ForceSaveAsync(std::map<std::string, std::string> entries) {
    co_await cloud.Send({.method = "POST", .path = "cloud/save/save", .body = ToJson(entries, JsonMode::Plain)});
}

}  // namespace sw
