/*
 * Buys and reads fishing licences through cloud code and keeps a local copy of the universal one.
 * The cloud client turns refusals into plain records, so the manager decides by the expire time in
 * a record whether to store it. Storing goes through one method that also raises the change event,
 * and a timer on the physics step raises the same event when the stored licence runs out.
 * Initialize puts a blank licence in place first and then reads the real one.
 */
#include "economy/licences/LicensesManager.h"

#include "common/Log.h"
#include "core/data/EquipmentEconomy.h"
#include "platform/cloud/CloudServices.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Object.h"

namespace sw {
namespace {

// Turns a CloudCodeError into onRefusal; other exceptions pass on to whoever awaits the task. The
// endpoint is a view, so its text has to live until the body has copied it into a string.
template <class Reply>
Task<Reply> Call(std::string_view endpoint, CloudArguments arguments, Reply onRefusal) {
    try {
        co_return co_await Cloud().code.Call<Reply>(std::string(endpoint), std::move(arguments));
    } catch (const CloudCodeError&) {
        co_return onRefusal;
    }
}

template <class Record>
Record ConnectionError() {
    Record record;
    record.connectionError = true;
    return record;
}

}  // namespace

DateTime LicenseTimes::GetExpireTime(std::int64_t expireTime) { return FromUnixMilliseconds(expireTime); }

int LicenseTimes::GetSecondsToLicenseEnd(std::int64_t expireTime) {
    // The cut toward zero ends a licence up to a second early: 1900 ms left gives 1 and is active,
    // 900 ms left gives 0 and is not.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(GetExpireTime(expireTime) - UtcNow()).count();
    return seconds < 0 ? 0 : static_cast<int>(seconds);
}

Task<LicenseUniversalStateData> LicensesCloudManager::CallAddLicenseUniversalEndpoint(LicenseType licenseType,
                                                                                      bool isVip) {
    return Call(cloudcode::kLicenseAddUniversal, CloudArguments().Add("is_vip", isVip).Add("license_type", licenseType),
                ConnectionError<LicenseUniversalStateData>());
}

Task<LicenseUniversalStateData> LicensesCloudManager::CallGetLicenseUniversalEndpoint(bool isVip) {
    return Call(cloudcode::kLicenseGetUniversal, CloudArguments().Add("is_vip", isVip), LicenseUniversalStateData{});
}

Task<LicenseStateData> LicensesCloudManager::CallAddLicenseEndpoint(int mapId, LicenseType licenseType, bool isVip) {
    return Call(cloudcode::kLicenseAdd,
                CloudArguments().Add("is_vip", isVip).Add("license_type", licenseType).Add("map_id", mapId),
                ConnectionError<LicenseStateData>());
}

Task<LicenseStateData> LicensesCloudManager::CallGetLicenseEndpoint(int mapId, bool isVip) {
    return Call(cloudcode::kLicenseGet, CloudArguments().Add("is_vip", isVip).Add("map_id", mapId), LicenseStateData{});
}

Task<LicensesStateData> LicensesCloudManager::CallGetAllLicensesEndpoint(int mapCount, bool isVip) {
    std::string reply;
    try {
        reply = co_await Cloud().code.Call(std::string(cloudcode::kLicenseGetAll),
                                           CloudArguments().Add("is_vip", isVip).Add("map_count", mapCount));
    } catch (const CloudCodeError& error) {
        Log::Error("CloudCodeException: {}", error.what());
        co_return LicensesStateData{};
    }
    if (reply.empty() || reply == "null") {
        Log::Error("JSON response is empty or null.");
        co_return LicensesStateData{};
    }
    try {
        const JsonDocument document(reply);
        // Thrown inside the try, so a reply of the wrong shape is logged and answered in the same
        // way as unreadable JSON.
        if (document.GetRoot().GetKind() != JsonNode::Kind::Array) throw JsonError("the reply is not an array");
        LicensesStateData all;
        // The emplace makes the list present before it is filled, so an empty array gives an empty
        // list, while a failure gives no list. If reading throws midway, the half-filled record is
        // dropped with its scope.
        ReadJson(document.GetRoot(), all.licenses.emplace(), JsonMode::Plain);
        co_return all;
    } catch (const std::exception& error) {
        Log::Error("Error deserializing JSON response: {}", error.what());
    }
    co_return LicensesStateData{};
}

void LicensesManager::OnCreate() {
    if (instance && instance != this) {
        Engine::Current().Destroy(*this);
        return;
    }
    instance = this;
    Engine::Current().MakePersistent(GetObject());
}

void LicensesManager::OnDestroy() {
    // A duplicate that OnCreate destroys must not clear the pointer to the instance that stays.
    if (instance == this) instance = nullptr;
}

Task<> LicensesManager::Initialize() {
    // Set before the await, so GetLocalLicenseUniversal answers with an inactive licence while the
    // request runs. No event is raised for it.
    license = LicenseUniversalStateData{false, -1, false, -1, false};
    co_await GetLicenseUniversal(PlayerStatus::IsVip());
}

Task<LicenseUniversalStateData> LicensesManager::AddLicenseUniversal(LicenseType licenseType, bool isVip) {
    const LicenseUniversalStateData reply =
        co_await LicensesCloudManager::CallAddLicenseUniversalEndpoint(licenseType, isVip);
    // A refused or failed purchase has no time left: it answers its caller, and a licence that runs stays.
    const bool replyRuns = LicenseTimes::IsActive(reply.expireTime);
    // With 600 s left on the stored licence, a refused purchase changes nothing here. With none
    // left, the refusal is stored and announced, so listeners see its connectionError too.
    if (replyRuns || !LicenseTimes::IsActive(license.expireTime)) UpdateLicenseUniversal(reply);
    co_return reply;
}

Task<LicenseUniversalStateData> LicensesManager::GetLicenseUniversal(bool isVip) {
    const LicenseUniversalStateData reply = co_await LicensesCloudManager::CallGetLicenseUniversalEndpoint(isVip);
    UpdateLicenseUniversal(reply);
    co_return reply;
}

void LicensesManager::UpdateLicenseUniversal(const LicenseUniversalStateData& licenseStateData) {
    // Stored before the event, so a listener that asks for the local licence gets the new one.
    license = licenseStateData;
    if (OnLicenseStateChanged.HasListeners()) OnLicenseStateChanged.Raise(license);
}

void LicensesManager::OnPhysicsStep() {
    updateTimer += Time().deltaTime;
    if (updateTimer < updateFrequency) return;
    // Clearing isActive makes the end announced once; later checks fail on the flag.
    if (license.isActive && !LicenseTimes::IsActive(license.expireTime)) {
        license.isActive = false;
        OnLicenseStateChanged.Raise(license);
    }
    updateTimer = 0;
}

}  // namespace sw
