#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/async/Task.h"

namespace sw {

class CloudServices;

// The player's records in the cloud: texts by key. Keys hold letters, digits, '_', '-' and '.'.
class CloudSave {
public:
    explicit CloudSave(CloudServices& cloud) : cloud(cloud) {}

    // The texts stored under those of the keys that exist; keys that do not are absent from the answer.
    Task<std::map<std::string, std::string>> LoadAsync(std::vector<std::string> keys);
    // Replaces what each key holds, all entries or none.
    Task<> ForceSaveAsync(std::map<std::string, std::string> entries);

private:
    CloudServices& cloud;
};

}  // namespace sw
