#pragma once

#include <optional>
#include <vector>

#include "common/DateTime.h"
#include "platform/async/Event.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "protocol/CloudCodeRecords.h"

namespace sw {

// When a licence ends, from its expireTime (Unix-epoch milliseconds); for both kinds of licence record.
namespace LicenseTimes {
DateTime GetExpireTime(std::int64_t expireTime);
// Whole seconds from now, cut toward zero, never below 0.
int GetSecondsToLicenseEnd(std::int64_t expireTime);
inline bool IsActive(std::int64_t expireTime) { return GetSecondsToLicenseEnd(expireTime) > 0; }
}  // namespace LicenseTimes

// The static client of the licence endpoints. A refusal of the cloud code is never thrown: a purchase gives a record
// whose only set field is connectionError, a read an all-default record.
class LicensesCloudManager {
public:
    static Task<LicenseUniversalStateData> CallAddLicenseUniversalEndpoint(LicenseType licenseType, bool isVip);
    static Task<LicenseUniversalStateData> CallGetLicenseUniversalEndpoint(bool isVip);
    // The per-map licences, which the game does not use.
    static Task<LicenseStateData> CallAddLicenseEndpoint(int mapId, LicenseType licenseType, bool isVip);
    static Task<LicenseStateData> CallGetLicenseEndpoint(int mapId, bool isVip);
    // A refusal is logged; it and an empty or unreadable reply give none.
    static Task<LicensesStateData> CallGetAllLicensesEndpoint(int mapCount, bool isVip);
};

// Raised with the stored licence whenever it changes.
using LicenseDelegate = Event<const LicenseUniversalStateData&>;

// The player's fishing licence, valid on all maps for a time: a copy of the backend's, checked for its end on each
// physics step every updateFrequency seconds and announced on every change. A purchase that was refused or failed
// is answered to its caller but does not replace a licence that still runs.
class LicensesManager : public Component {
public:
    static inline LicensesManager* instance = nullptr;
    static inline LicenseDelegate OnLicenseStateChanged;

    float updateFrequency = 1;  // seconds between the checks of the end
    LicenseUniversalStateData license;

    // Reads the licence with the player's VIP status.
    Task<> Initialize();
    LicenseUniversalStateData GetLocalLicenseUniversal() const { return license; }
    Task<LicenseUniversalStateData> AddLicenseUniversal(LicenseType licenseType, bool isVip);
    Task<LicenseUniversalStateData> GetLicenseUniversal(bool isVip);
    void UpdateLicenseUniversal(const LicenseUniversalStateData& licenseStateData);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnPhysicsStep() override;

    float updateTimer = 0;
};

}  // namespace sw
