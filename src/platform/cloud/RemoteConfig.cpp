/*
 * Reads one JSON object from the backend and keeps each member's value as JSON text, which callers
 * then look up by key without a request.
 */
#include "platform/cloud/RemoteConfig.h"

#include "platform/cloud/CloudServices.h"

namespace sw {

Task<> RemoteConfig::FetchConfigs() {
    const std::string reply = co_await cloud.Send({.path = "cloud/remote-config"});
    // Filled apart from the member, so that a reply that turns out broken changes nothing.
    std::map<std::string, std::string> read;
    try {
        const JsonDocument document(reply);
        if (document.GetRoot().GetKind() != JsonNode::Kind::Object) throw JsonError("not an object");
        document.GetRoot().ForEachMember([&](const std::string& key, JsonNode value) { read[key] = value.Dump(); });
    } catch (const JsonError& error) {
        throw CloudError(fmt::format("The remote configuration could not be read: {}", error.what()));
    }
    // Replaces the whole map: a key that the backend no longer sends is gone.
    values = std::move(read);
    fetched = true;
}

std::vector<std::string> RemoteConfig::GetKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : values) keys.push_back(key);
    return keys;
}

std::string RemoteConfig::GetJson(std::string_view key, std::string fallback) const {
    const auto value = values.find(std::string(key));
    return value == values.end() ? std::move(fallback) : value->second;
}

}  // namespace sw
