/*
 * Copies the fetched remote configuration into settings and pushes competition records on to the
 * competition assets. FetchConfigs awaits the cloud, then reads the licences and after them the
 * competitions, so a competition list that cannot be read leaves the new licences in place. For a
 * competition, just the id is decoded here; it leads to the asset, whose score rule must agree
 * with the list entry before the asset gets the whole record text to decode itself.
 */
#include "services/RemoteConfigManager.h"

#include "common/Log.h"
#include "common/json/Json.h"
#include "platform/cloud/CloudServices.h"
#include "protocol/Wire.h"

namespace sw {
namespace {

// The part of a competition record that says which competition it is for.
struct RemoteCompetitionId {
    std::int32_t id = 0;
};
BOOST_DESCRIBE_STRUCT(RemoteCompetitionId, (), (id))

struct RemoteCompetitionHeader {
    // The member's name is the JSON key it is read from, so it has to stay as the record spells
    // it.
    RemoteCompetitionId competitionData;
};
BOOST_DESCRIBE_STRUCT(RemoteCompetitionHeader, (), (competitionData))

}  // namespace

void RemoteConfigManager::OnCreate() {
    // A second component removes itself and leaves the first one registered.
    if (instance && instance.Get() != this) {
        Engine::Current().Destroy(*this);
        return;
    }
    instance = Ref<RemoteConfigManager>(this);
    if (!GetObject().GetParent()) Engine::Current().MakePersistent(GetObject());
}

void RemoteConfigManager::OnDestroy() {
    // The duplicate that OnCreate destroys may pass through here too; the comparison keeps it from
    // clearing the survivor's reference.
    if (instance.Get() == this) instance = nullptr;
}

Task<> RemoteConfigManager::FetchConfigs() {
    try {
        co_await Cloud().remoteConfig.FetchConfigs();
        // The component can be destroyed while the fetch is awaited, so no member may be touched
        // before this check.
        if (IsDestroyed()) co_return;
        GetLicenses();
        GetCompetitionData();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

LicenseData RemoteConfigManager::GetLicenseData(std::string_view license) const {
    const auto found = settings.licenses.find(std::string(license));
    return found == settings.licenses.end() ? LicenseData{} : found->second;
}

void RemoteConfigManager::GetLicenses() {
    settings.licenses.clear();
    for (const char* key : {LICENSE_STANDARD, LICENSE_STANDARD_VIP, LICENSE_PREMIUM, LICENSE_PREMIUM_VIP}) {
        // The value is read before the map entry is made: if the third key throws, the map holds
        // the first two licences and no entry for the third.
        settings.licenses[key] = ReadPlainJson<LicenseData>(Cloud().remoteConfig.GetJson(key));
    }
}

void RemoteConfigManager::GetCompetitionData() {
    const RemoteConfig& remote = Cloud().remoteConfig;
    settings.competitionRemoteData =
        FromJson<CompetitionRemoteDataRoot>(remote.GetJson(COMPETITION_LIST), JsonMode::Plain);
    for (const CompetitionRemoteData& entry : settings.competitionRemoteData.remoteData) {
        const auto tag = static_cast<std::int32_t>(entry.scoreType);
        // The score type arrives as a number and may lie outside the enum; SumBasedLimitedNumber
        // is taken as the highest value.
        if (tag < 0 || tag > static_cast<std::int32_t>(CompetitionScoreSystemTypes::SumBasedLimitedNumber)) {
            Log::Warning("The remote competition {} has the unknown score type {}", entry.remoteName, tag);
            continue;
        }
        // A missing key would read as an empty record, which would wipe the competition of id 0.
        if (!remote.HasKey(entry.remoteName)) {
            Log::Error("The remote configuration lists the competition {} but holds no value under that key",
                       entry.remoteName);
            continue;
        }
        const std::string record = remote.GetJson(entry.remoteName);
        std::int32_t id = 0;
        try {
            id = FromJson<RemoteCompetitionHeader>(record, JsonMode::Plain).competitionData.id;
        } catch (const JsonError& error) {
            // Rethrowing adds the key to the message and ends the loop: if the second of three
            // records is unreadable, the first stays applied and the third is not tried.
            throw JsonError(
                fmt::format("The remote competition {} cannot be read: {}", entry.remoteName, error.what()));
        }
        RemoteCompetition* competition = FindCompetition(id);
        if (!competition) {
            Log::Warning("The remote competition {} names the competition {}, which the game does not have",
                         entry.remoteName, id);
            continue;
        }
        // A record of one rule read as another's would give the competition fields of the wrong kind.
        if (competition->GetScoreSystemType() != entry.scoreType) {
            Log::Error("The remote competition {} of score type {} names the competition {}, whose score type is {}",
                       entry.remoteName, tag, id, static_cast<std::int32_t>(competition->GetScoreSystemType()));
            continue;
        }
        competition->OverrideFromRemote(record);
    }
}

void RemoteConfigManager::GetConfigValues() {
    GetLicenses();
    GetCompetitionData();
}

RemoteCompetition* RemoteConfigManager::FindCompetition(std::int32_t id) const {
    if (!competitionsData) return nullptr;
    for (const DataRef<CompetitionBaseSO>& asset : competitionsData->competitions) {
        // An asset that does not implement RemoteCompetition casts to null and is passed over.
        // With duplicate ids the first in the list wins.
        auto* competition = dynamic_cast<RemoteCompetition*>(asset.Get());
        if (competition && competition->GetRemoteCompetitionId() == id) return competition;
    }
    return nullptr;
}

}  // namespace sw
