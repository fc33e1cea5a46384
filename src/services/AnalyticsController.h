#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/async/Routine.h"
#include "platform/scene/Component.h"

namespace sw {

// What the game tells analytics.
class IAnalyticsListener {
public:
    virtual ~IAnalyticsListener() = default;

    // fishingMethod "Coarse" or "Spin"; fishWeight in kilograms.
    virtual void OnFishingStart(int mapId, std::string fishingMethod, int fishId, float fishWeight) = 0;
    // fishingResult "SUCCESS", "TOWING_FAIL", "TOWING_OUT_OF_TIME", "UNDERWATER_FAIL" or "FLOAT_FAIL".
    virtual void OnFishingEnd(int mapId, std::string fishingResult, std::string fishingMethod, int fishId,
                              float fishWeight) = 0;
    // The fish's points at the start and the end of the fast-tap interlude.
    virtual void OnFastTapResult(int fishStartHp, int fishEndHp) = 0;
    virtual void OnPlayerLevelUp(int newLevel) = 0;
    // licenseType "STANDARD" or "PREMIUM".
    virtual void OnLicenseBought(std::string licenseType, bool isVip) = 0;
};

// Several listeners as one: each event goes to each in the order they were added. A listener that throws stops the
// event there, and the caller gets the failure.
class AnalyticsListenersCompact : public IAnalyticsListener {
public:
    // A null listener is ignored.
    void AddListener(std::shared_ptr<IAnalyticsListener> listener);

    void OnFishingStart(int mapId, std::string fishingMethod, int fishId, float fishWeight) override;
    void OnFishingEnd(int mapId, std::string fishingResult, std::string fishingMethod, int fishId,
                      float fishWeight) override;
    void OnFastTapResult(int fishStartHp, int fishEndHp) override;
    void OnPlayerLevelUp(int newLevel) override;
    void OnLicenseBought(std::string licenseType, bool isVip) override;

    std::vector<std::shared_ptr<IAnalyticsListener>> analyticsListeners;
};

// Turns the events into the analytics service's design and progression events:
//     FishStart:Map{mapId}:{fishingMethod}:{fishId}                 value fishWeight
//     FishEnd:Map{mapId}:{fishingResult}:{fishingMethod}:{fishId}   value fishWeight
//     FastTap:FishHP_{fishStartHp}                                  value 1 - fishEndHp / fishStartHp
//     progression "complete" {newLevel}
//     LicenseBought:{licenseType}:{True|False}
// It never fails: without an analytics service, or before consent, the events go nowhere.
class SdkAnalyticsListener : public IAnalyticsListener {
public:
    void OnFishingStart(int mapId, std::string fishingMethod, int fishId, float fishWeight) override;
    void OnFishingEnd(int mapId, std::string fishingResult, std::string fishingMethod, int fishId,
                      float fishWeight) override;
    void OnFastTapResult(int fishStartHp, int fishEndHp) override;
    void OnPlayerLevelUp(int newLevel) override;
    void OnLicenseBought(std::string licenseType, bool isVip) override;
};

class AnalyticsListenerFactory {
public:
    // The listeners of the game: the analytics service's.
    static std::shared_ptr<AnalyticsListenersCompact> Create();
};

// The game's one way to analytics.
class AnalyticsController {
public:
    static void OnFishingStart(int mapId, std::string fishingMethod, int fishId, float fishWeight);
    static void OnFishingEnd(int mapId, std::string fishingResult, std::string fishingMethod, int fishId,
                             float fishWeight);
    static void OnFastTapResult(int fishStartHp, int fishEndHp);
    static void OnPlayerLevelUp(int newLevel);
    static void OnLicenseBought(std::string licenseType, bool isVip);

    // The listeners, made on first use.
    static AnalyticsListenersCompact& GetListener();
};

// Starts analytics once the player has consented (the consent popup's "PlayerConsent"), and stops it if the consent
// is withdrawn: nothing is sent before.
class AnalyticsSdkController : public Component {
public:
    static constexpr const char* PLAYER_CONSENT_KEY = "PlayerConsent";

protected:
    void OnStart() override;

private:
    Routine FollowConsent();
};

}  // namespace sw
