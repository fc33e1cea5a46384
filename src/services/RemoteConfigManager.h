#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/data/CompetitionsDataSO.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "protocol/CloudCodeRecords.h"
#include "services/RemoteCompetition.h"

namespace sw {

// What remote configuration said at its last fetch.
struct SettingsConfig {
    std::map<std::string, LicenseData> licenses;  // by key; empty until a fetch succeeds
    CompetitionRemoteDataRoot competitionRemoteData;
};

// Values tuned on the game-services cloud without a new build: the terms of the four licence offers, kept for the
// licence popup, and new definitions of competitions, handed to the competition assets. Fetched once at start-up.
// One lives at a time; it outlives scene loads.
class RemoteConfigManager : public Component {
public:
    static constexpr const char* LICENSE_STANDARD = "LICENSE_STANDARD";
    static constexpr const char* LICENSE_STANDARD_VIP = "LICENSE_STANDARD_VIP";
    static constexpr const char* LICENSE_PREMIUM = "LICENSE_PREMIUM";
    static constexpr const char* LICENSE_PREMIUM_VIP = "LICENSE_PREMIUM_VIP";
    static constexpr const char* COMPETITION_LIST = "COMPETITION_LIST";

    static inline Ref<RemoteConfigManager> instance;

    SettingsConfig settings;
    DataRef<CompetitionsDataSO> competitionsData;  // whose competitions take the overrides

    // Fetches, then reads the licences and the competitions. Never fails: a failure is logged, and what was read
    // before it stays.
    Task<> FetchConfigs();
    // The terms under a licence key; zero terms for a key not read, also before any fetch.
    LicenseData GetLicenseData(std::string_view license) const;

    // The readings of the last fetch. A value that is not JSON of its record stops the reading there, throwing
    // JsonError or WireError.
    void GetLicenses();
    // Each entry of "COMPETITION_LIST" in order: its record goes to the competition it names, when that competition
    // follows the entry's rule. An entry of an unknown rule, of a key that is missing, of a competition not known, or
    // of a competition of another rule, is skipped, with an error for the two that mean a broken configuration.
    void GetCompetitionData();
    void GetConfigValues();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    RemoteCompetition* FindCompetition(std::int32_t id) const;
};

}  // namespace sw
