#pragma once

#include <set>
#include <string>

#include "platform/async/Event.h"
#include "platform/scene/Engine.h"

namespace sw {

// What an ad was, as the events tell it.
struct AdInfo {
    std::string adUnitId;
    std::string format;                    // "INTER" or "REWARDED"
    std::string networkName = "Stand-in";  // no ad network is behind these ads
};

struct AdReward {
    std::string label = "Reward";
    int amount = 1;
};

struct AdError {
    int code = 0;  // one of the codes below
    std::string message;

    static constexpr int kNotInitialized = -5601;
    static constexpr int kUnknownAdUnit = -5602;
    static constexpr int kNotReady = -5603;
    static constexpr int kAlreadyShowing = -5604;
};

class AdMediation;

// The ads of one format: load one for an ad unit, show it once it is ready, and hear what became of it. Every show
// ends with OnHidden, whatever became of it (shown, failed, its panel destroyed by a scene load); a rewarded ad that
// was shown raises OnReceivedReward just before. Events come on the main thread, one frame after the call at the
// earliest.
class AdFormat {
public:
    AdFormat(AdMediation& mediation, std::string format, bool rewarded)
        : mediation(mediation), format(std::move(format)), rewarded(rewarded) {}

    void Load(const std::string& adUnitId);
    bool IsReady(const std::string& adUnitId) const { return ready.contains(adUnitId); }
    void Show(const std::string& adUnitId);

    Event<const std::string&, const AdInfo&> OnLoaded;
    Event<const std::string&, const AdError&> OnLoadFailed;
    Event<const std::string&, const AdInfo&> OnDisplayed;
    Event<const std::string&, const AdError&, const AdInfo&> OnDisplayFailed;
    Event<const std::string&, const AdReward&, const AdInfo&> OnReceivedReward;
    Event<const std::string&, const AdInfo&> OnHidden;

private:
    AdInfo Info(const std::string& adUnitId) const { return {adUnitId, format}; }
    void Fail(const std::string& adUnitId, AdError error);

    AdMediation& mediation;
    std::string format;
    bool rewarded;
    std::set<std::string> ready;
};

// The ad units of the mediation account: the only ones whose ads load.
struct AdUnits {
    std::string interstitial;
    std::string rewarded;
};

// Stands in for an ads mediation SDK, with its shape: the SDK key and the user id are set before it starts, and
// interstitial and rewarded ads load and show by ad unit. It shows no advertisement: a shown ad is a panel over
// everything, for a few seconds of real time, that says plainly that an advertisement would be there, and then
// closes by itself.
class AdMediation : public EngineModule {
public:
    // Joins the engine's modules; it must go before the engine does.
    AdMediation(Engine& engine, AdUnits units);
    ~AdMediation() override;
    AdMediation(const AdMediation&) = delete;
    AdMediation& operator=(const AdMediation&) = delete;

    static AdMediation& Current();
    static bool Running();
    const AdUnits& GetAdUnits() const { return units; }

    // Start. The key must be set before Initialize, which raises OnSdkInitialized at the next frame.
    void SetSdkKey(std::string key) { sdkKey = std::move(key); }
    void SetUserId(std::string id) { userId = std::move(id); }
    const std::string& GetUserId() const { return userId; }
    void Initialize();
    bool IsInitialized() const { return initialized; }
    Event<> OnSdkInitialized;

    // The ads, by format.
    AdFormat interstitial{*this, "INTER", false};
    AdFormat rewarded{*this, "REWARDED", true};
    bool IsShowing() const { return showing; }

    // Real seconds that a shown ad stays.
    double showSeconds = 3;

private:
    friend class AdFormat;
    // Runs a call after a delay in real seconds, unless the mediation has gone by then.
    void Later(double seconds, std::function<void()> call);

    Engine& engine;
    AdUnits units;
    std::string sdkKey;
    std::string userId;
    bool initialized = false;
    bool showing = false;
    Destroyable lifetime;
};

// The ads mediation of the running game.
inline AdMediation& Ads() { return AdMediation::Current(); }

}  // namespace sw
