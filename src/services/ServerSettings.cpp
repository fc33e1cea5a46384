/*
 * Picks the game server's base address from one shared settings asset. Both public calls reach it
 * through Settings, which looks it up when settingsObject is empty, so an address written by
 * UseLocalServer is what GetServerUrl then returns.
 */
#include "services/ServerSettings.h"

#include <stdexcept>

#include "platform/data/DataLibrary.h"

namespace sw {

void GameServerSettingsAsset::Validate(const DataCheck& check) const {
    auto slashed = [&](const std::string& url, const char* field) {
        // An empty address passes, so an installation may be left without one.
        check.Require(url.empty() || url.ends_with('/'), field, "a server address ends with \"/\"");
    };
    slashed(LocalServerUrl, "LocalServerUrl");
    slashed(TestServerUrl, "TestServerUrl");
    slashed(ProductionServerUrl, "ProductionServerUrl");
}

namespace {

GameServerSettingsAsset& Settings() {
    if (!ApiServerSettingsContainer::settingsObject) {
        ApiServerSettingsContainer::settingsObject =
            Data().Get<GameServerSettingsAsset>(ApiServerSettingsContainer::kSettingsKey);
    }
    return *ApiServerSettingsContainer::settingsObject;
}

}  // namespace

void ApiServerSettingsContainer::UseLocalServer(std::string serverUrl) {
    // An address ending in ":8080" becomes ":8080/", while one that already ends with a slash is
    // kept.
    if (!serverUrl.ends_with('/')) serverUrl += '/';
    Settings().LocalServerUrl = std::move(serverUrl);
    Settings().CurrentServerType = ServerType::Local;
}

std::string ApiServerSettingsContainer::GetServerUrl() {
    const GameServerSettingsAsset& settings = Settings();
    switch (settings.CurrentServerType) {
        case ServerType::Local: return settings.LocalServerUrl;
        case ServerType::Production: return settings.ProductionServerUrl;
        case ServerType::Test: return settings.TestServerUrl;
    }
    // Reached when the stored number matches no enumerator, such as 3.
    throw std::invalid_argument("Wrong server type specified");
}

}  // namespace sw
