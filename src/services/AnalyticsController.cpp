/*
 * Carries game events to the analytics service and keeps that service's consent in step with the
 * save. The static calls of AnalyticsController go to one shared listener set, which hands them on
 * to its listeners; the one that the factory adds turns them into event names and values. The
 * service is looked up again for every event, so none is held between events. Apart from this
 * path, a component runs a routine that watches the saved consent key and tells the service when
 * it changes.
 */
#include "services/AnalyticsController.h"

#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/analytics/AnalyticsService.h"
#include "platform/storage/LocalSave.h"

namespace sw {
namespace {

// The running analytics service, or none: the game's tests and tools may run without one.
AnalyticsService* Service() {
    // A std::logic_error from the lookup counts as no service and becomes null, so a caller needs
    // one test and no handler of its own. Other exceptions pass through.
    try {
        return &AnalyticsService::Current();
    } catch (const std::logic_error&) {
        return nullptr;
    }
}

// A float as the number it reads as, 2.3 rather than 2.2999999523.
double Value(float value) { return std::strtod(fmt::to_string(value).c_str(), nullptr); }

// Without a value the service gets an empty optional, not 0, so an event that measures nothing
// stays distinct from one that measured zero.
void Design(const std::string& name, std::optional<double> value = {}) {
    if (AnalyticsService* service = Service()) service->DesignEvent(name, value);
}

}  // namespace

// --- The compact set ---

void AnalyticsListenersCompact::AddListener(std::shared_ptr<IAnalyticsListener> listener) {
    if (listener) analyticsListeners.push_back(std::move(listener));
}

void AnalyticsListenersCompact::OnFishingStart(int mapId, std::string fishingMethod, int fishId, float fishWeight) {
    // Each listener gets its own copy of the method's name: moving the string into the first call
    // would leave an empty one for the next.
    for (const auto& listener : analyticsListeners) listener->OnFishingStart(mapId, fishingMethod, fishId, fishWeight);
}

void AnalyticsListenersCompact::OnFishingEnd(int mapId, std::string fishingResult, std::string fishingMethod,
                                             int fishId, float fishWeight) {
    for (const auto& listener : analyticsListeners) {
        listener->OnFishingEnd(mapId, fishingResult, fishingMethod, fishId, fishWeight);
    }
}

void AnalyticsListenersCompact::OnFastTapResult(int fishStartHp, int fishEndHp) {
    for (const auto& listener : analyticsListeners) listener->OnFastTapResult(fishStartHp, fishEndHp);
}

void AnalyticsListenersCompact::OnPlayerLevelUp(int newLevel) {
    for (const auto& listener : analyticsListeners) listener->OnPlayerLevelUp(newLevel);
}

void AnalyticsListenersCompact::OnLicenseBought(std::string licenseType, bool isVip) {
    for (const auto& listener : analyticsListeners) listener->OnLicenseBought(licenseType, isVip);
}

// --- The service's listener ---

void SdkAnalyticsListener::OnFishingStart(int mapId, std::string fishingMethod, int fishId, float fishWeight) {
    // Map 2, "Spin" and fish 17 give "FishStart:Map2:Spin:17"; the weight travels beside the name
    // as the value, so the number of names does not grow with the weights.
    Design(fmt::format("FishStart:Map{}:{}:{}", mapId, fishingMethod, fishId), Value(fishWeight));
}

void SdkAnalyticsListener::OnFishingEnd(int mapId, std::string fishingResult, std::string fishingMethod, int fishId,
                                        float fishWeight) {
    Design(fmt::format("FishEnd:Map{}:{}:{}:{}", mapId, fishingResult, fishingMethod, fishId), Value(fishWeight));
}

void SdkAnalyticsListener::OnFastTapResult(int fishStartHp, int fishEndHp) {
    // The share of its points that the fish lost: from 40 down to 10 gives 1 - 0.25 = 0.75.
    // Without the casts, 10 / 40 would be an integer 0.
    const float share = 1.f - static_cast<float>(fishEndHp) / static_cast<float>(fishStartHp);
    Design(fmt::format("FastTap:FishHP_{}", fishStartHp), Value(share));
}

void SdkAnalyticsListener::OnPlayerLevelUp(int newLevel) {
    if (AnalyticsService* service = Service()) {
        service->ProgressionEvent(ProgressionStatus::Complete, fmt::to_string(newLevel));
    }
}

void SdkAnalyticsListener::OnLicenseBought(std::string licenseType, bool isVip) {
    // The words are written out because fmt would print a bool as "true" or "false", in small
    // letters.
    Design(fmt::format("LicenseBought:{}:{}", licenseType, isVip ? "True" : "False"));
}

std::shared_ptr<AnalyticsListenersCompact> AnalyticsListenerFactory::Create() {
    auto listeners = std::make_shared<AnalyticsListenersCompact>();
    listeners->AddListener(std::make_shared<SdkAnalyticsListener>());
    return listeners;
}

// --- The entry point ---

AnalyticsListenersCompact& AnalyticsController::GetListener() {
    // Built once, on the first call, and kept until the program ends, so the reference stays valid
    // and a listener added through it hears later events too.
    static const std::shared_ptr<AnalyticsListenersCompact> listener = AnalyticsListenerFactory::Create();
    return *listener;
}

void AnalyticsController::OnFishingStart(int mapId, std::string fishingMethod, int fishId, float fishWeight) {
    GetListener().OnFishingStart(mapId, std::move(fishingMethod), fishId, fishWeight);
}

void AnalyticsController::OnFishingEnd(int mapId, std::string fishingResult, std::string fishingMethod, int fishId,
                                       float fishWeight) {
    GetListener().OnFishingEnd(mapId, std::move(fishingResult), std::move(fishingMethod), fishId, fishWeight);
}

void AnalyticsController::OnFastTapResult(int fishStartHp, int fishEndHp) {
    GetListener().OnFastTapResult(fishStartHp, fishEndHp);
}

void AnalyticsController::OnPlayerLevelUp(int newLevel) { GetListener().OnPlayerLevelUp(newLevel); }

void AnalyticsController::OnLicenseBought(std::string licenseType, bool isVip) {
    GetListener().OnLicenseBought(std::move(licenseType), isVip);
}

// --- Start-up ---

void AnalyticsSdkController::OnStart() { StartRoutine(FollowConsent()); }

// Tells the service of changes only: once when the key turns true, once when it turns false again,
// then round again. A player who has not consented stays in the first wait, and the service is
// told nothing.
Routine AnalyticsSdkController::FollowConsent() {
    // Reads the save at each test, so a change made anywhere in the game is noticed. Both waits
    // share it, one for each direction.
    auto consented = [] { return Saves().GetBool(PLAYER_CONSENT_KEY); };
    while (true) {
        co_await WaitUntil(consented);
        if (AnalyticsService* service = Service()) service->SetConsent(true);
        co_await WaitWhile(consented);
        if (AnalyticsService* service = Service()) service->SetConsent(false);
    }
}

}  // namespace sw
