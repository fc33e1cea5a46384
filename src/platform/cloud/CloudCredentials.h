#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <boost/describe.hpp>

namespace sw {

// Who this data folder is at its backend: the secret that signs the same player in again, and which backend it
// belongs to. Kept in a file of the data folder that only its owner may read or write, replaced whole on each save.
struct CloudCredentials {
    std::string server;          // the name of the backend, as the settings give it
    std::string installationId;  // the backend's own id, which its health check tells
    std::string playerId;
    std::string sessionToken;  // never logged or shown
    std::string pushToken;     // this device's push-notification token, once registered

    static std::filesystem::path FileIn(const std::filesystem::path& dataDirectory);
    // The credentials of the file, or none when there is no file. Throws CloudError for one that cannot be read,
    // which is never overwritten: it may hold the only way back to a player.
    static std::optional<CloudCredentials> Load(const std::filesystem::path& file);
    // Writes the file with owner-only permissions, through a file beside it, so that it is either whole or as before.
    void Save(const std::filesystem::path& file) const;
};
BOOST_DESCRIBE_STRUCT(CloudCredentials, (), (server, installationId, playerId, sessionToken, pushToken))

}  // namespace sw
