#pragma once

#include <cstdint>
#include <string>

#include "platform/data/DataAsset.h"

namespace sw {

// Which of the game server's installations the game talks to.
enum class ServerType : std::int32_t { Local = 0, Production = 1, Test = 2 };
BOOST_DESCRIBE_ENUM(ServerType, Local, Production, Test)

// The game server's addresses, one per installation, and the one in use. Every address ends with "/": the calls
// append their paths to it as they are.
class GameServerSettingsAsset : public DataAsset {
public:
    std::string LocalServerUrl;  // a developer's server, or the backend that the game starts for itself
    std::string TestServerUrl;
    std::string ProductionServerUrl;
    ServerType CurrentServerType = ServerType::Local;

protected:
    void Validate(const DataCheck& check) const override;
};
BOOST_DESCRIBE_STRUCT(GameServerSettingsAsset, (DataAsset),
                      (LocalServerUrl, TestServerUrl, ProductionServerUrl, CurrentServerType))

// Where the game server is: the settings asset, found among the data assets on first use and kept for the process.
// The game that starts its own backend writes that backend's address into LocalServerUrl; tests set settingsObject.
class ApiServerSettingsContainer {
public:
    // The settings' key among the data assets.
    static constexpr const char* kSettingsKey = "settings/ServerSettings";

    // Held weakly: it reads as empty once the data library that held it has gone, and is then found again.
    static inline DataRef<GameServerSettingsAsset> settingsObject;

    // The base address of the server in use. Throws std::invalid_argument "Wrong server type specified" for a
    // server type outside the three.
    static std::string GetServerUrl();
    // Makes the game talk to the backend that it started for itself, at that address ("http://127.0.0.1:PORT").
    static void UseLocalServer(std::string serverUrl);
};

}  // namespace sw
