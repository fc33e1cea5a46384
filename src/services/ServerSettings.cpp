#include "services/ServerSettings.h"

#include <stdexcept>

#include "platform/data/DataLibrary.h"

namespace sw {

void GameServerSettingsAsset::Validate(const DataCheck& check) const {
    auto slashed = [&](const std::string& url, const char* field) {
        check.Require(url.empty() || url.ends_with('/'), field, "a server address ends with \"/\"");
    };
    slashed(LocalServerUrl, "LocalServerUrl");
    slashed(TestServerUrl, "TestServerUrl");
    slashed(ProductionServerUrl, "ProductionServerUrl");
}

std::string ApiServerSettingsContainer::GetServerUrl() {
    if (!settingsObject) settingsObject = &Data().Get<GameServerSettingsAsset>(kSettingsKey);
    switch (settingsObject->CurrentServerType) {
        case ServerType::Local: return settingsObject->LocalServerUrl;
        case ServerType::Production: return settingsObject->ProductionServerUrl;
        case ServerType::Test: return settingsObject->TestServerUrl;
    }
    throw std::invalid_argument("Wrong server type specified");
}

}  // namespace sw
