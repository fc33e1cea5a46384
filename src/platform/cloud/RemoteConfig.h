#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/async/Task.h"

namespace sw {

class CloudServices;

// Values tuned on the backend without a new build: one JSON value per key, read after a fetch.
class RemoteConfig {
public:
    explicit RemoteConfig(CloudServices& cloud) : cloud(cloud) {}

    // Reads every value again. A failed fetch keeps the values of the last one.
    Task<> FetchConfigs();
    bool HasFetched() const { return fetched; }

    bool HasKey(std::string_view key) const { return values.contains(std::string(key)); }
    std::vector<std::string> GetKeys() const;
    // The JSON text of a key's value, or the fallback for a key that the last fetch did not have.
    std::string GetJson(std::string_view key, std::string fallback = "{}") const;

private:
    CloudServices& cloud;
    std::map<std::string, std::string> values;
    bool fetched = false;
};

}  // namespace sw
