/*
 * Plays the part of an ads SDK on the engine's scheduler: loads, failures and closings are queued
 * as real-time calls, and a shown ad is a panel with a filling bar. A format must be loaded after
 * initialization before it can show, and each show uses up the loaded ad. Both formats share one
 * showing flag in the mediation, so only one ad is up at a time.
 */
#include "platform/ads/AdMediation.h"

#include <vector>

#include "common/Log.h"
#include "platform/ui/Kit.h"

namespace sw {
namespace {

// Live mediations in order of construction. Current takes the last, and removal by value lets them
// go in any order.
std::vector<AdMediation*> running;

// Fills the stand-in's bar as its seconds pass.
class AdStandInBar : public Component {
public:
    // Must be set before the first update, which uses it unchecked; BuildPanel does so right after
    // adding the component.
    Ref<Image> bar;
    double start = 0;
    double seconds = 1;

protected:
    void OnUpdate() override {
        // Real time, the same clock that closes the ad, so the bar keeps pace with the closing.
        // With 3 seconds to show, 1.5 passed gives a fill of 0.5.
        const double passed = Engine::Current().GetScheduler().RealTime() - start;
        bar->SetFillAmount(static_cast<float>(passed / seconds));
    }
};

// The panel over everything: plainly not an advertisement.
Object& BuildPanel(bool rewarded, double seconds) {
    const ui::PanelStyle shade{.color = Rgb(0x061A1F, 0.92f)};
    const ui::PanelStyle card{.color = Rgb(0x0F4C55), .bottomColor = Rgb(0x0A3640), .cornerRadius = 36};
    const ui::PanelStyle track{.color = Rgb(0x06262C), .cornerRadius = 12};
    const ui::LabelStyle title{{.size = 64, .bold = true, .horizontal = HorizontalAlignment::Center}, kWhite};
    const ui::LabelStyle text{{.size = 40, .horizontal = HorizontalAlignment::Center}, Rgb(0xD8ECEE)};
    Ref<Image> bar;
    Object& panel = ui::Screen("AdStandIn", 32000)
                        .Add(ui::Panel("Shade", shade).Fill(),
                             ui::Panel("Card", card)
                                 .Anchor(Anchor::kCenter)
                                 .Size(1200, 560)
                                 .Column(40, 64, Anchor::kCenter)
                                 .Expand()
                                 .Add(ui::Label("Title", "Ads/STAND_IN_TITLE", title).Preferred(0, 90),
                                      ui::Label("Text", rewarded ? "Ads/STAND_IN_REWARDED" : "Ads/STAND_IN_TEXT", text)
                                          .Preferred(0, 200),
                                      ui::Panel("Track", track)
                                          .Preferred(0, 24)
                                          .Add(ui::Panel("Bar", {.color = Rgb(0xF2A93B), .cornerRadius = 12})
                                                   .Fill()
                                                   .Then([](Object& object) {
                                                       auto& image = *object.GetComponent<Image>();
                                                       image.type = Image::Type::Filled;
                                                       image.fillAmount = 0;
                                                   })
                                                   .Bind(bar))))
                        .Build();
    auto& filler = panel.AddComponent<AdStandInBar>();
    filler.bar = bar;
    filler.start = Engine::Current().GetScheduler().RealTime();
    filler.seconds = seconds;
    Engine::Current().MakePersistent(panel);
    return panel;
}

}  // namespace

AdMediation::AdMediation(Engine& engine, AdUnits units) : engine(engine), units(std::move(units)) {
    running.push_back(this);
    engine.AddModule(*this);
}

AdMediation::~AdMediation() {
    engine.RemoveModule(*this);
    std::erase(running, this);
}

AdMediation& AdMediation::Current() {
    if (running.empty()) throw std::logic_error("No ads mediation is running");
    return *running.back();
}

bool AdMediation::Running() { return !running.empty(); }

void AdMediation::Later(double seconds, std::function<void()> call) {
    // The guard drops the call once the mediation is gone. The queued lambdas hold pointers to it
    // or to its formats, which are its members, and would otherwise dangle.
    engine.GetScheduler().Call(lifetime.GetGuard(), TimeKind::Real, seconds, 0, std::move(call));
}

void AdMediation::Initialize() {
    if (sdkKey.empty()) {
        Log::Error("The ads SDK cannot start without its key");
        return;
    }
    Later(0, [this] {
        // Checked when the call runs, so two Initialize calls within one frame still raise the
        // event once.
        if (initialized) return;
        initialized = true;
        OnSdkInitialized.Raise();
    });
}

// The checks run in the queued call, against the state at that moment. A unit of the other format
// fails as unknown. The empty id is tested by itself because it would match a unit that was left
// empty.
void AdFormat::Load(const std::string& adUnitId) {
    mediation.Later(0, [this, adUnitId] {
        if (!mediation.initialized) {
            OnLoadFailed.Raise(adUnitId, {AdError::kNotInitialized, "The ads SDK has not started"});
        } else if (adUnitId.empty() ||
                   adUnitId != (rewarded ? mediation.units.rewarded : mediation.units.interstitial)) {
            OnLoadFailed.Raise(adUnitId, {AdError::kUnknownAdUnit, "No " + format + " ad unit \"" + adUnitId + "\""});
        } else {
            // A set, so loading a unit twice before showing it leaves one ad ready, though
            // OnLoaded is raised both times.
            ready.insert(adUnitId);
            OnLoaded.Raise(adUnitId, Info(adUnitId));
        }
    });
}

// Raises OnHidden after the failure, so a caller that resumes its flow there needs no separate
// path for a failed show.
void AdFormat::Fail(const std::string& adUnitId, AdError error) {
    mediation.Later(0, [this, adUnitId, error] {
        const AdInfo info = Info(adUnitId);
        OnDisplayFailed.Raise(adUnitId, error, info);
        OnHidden.Raise(adUnitId, info);
    });
}

void AdFormat::Show(const std::string& adUnitId) {
    if (!IsReady(adUnitId)) return Fail(adUnitId, {AdError::kNotReady, "No ad is loaded for \"" + adUnitId + "\""});
    // Refused before the erase below, so the loaded ad stays ready for a later attempt.
    if (mediation.showing) return Fail(adUnitId, {AdError::kAlreadyShowing, "Another ad is showing"});
    ready.erase(adUnitId);
    mediation.showing = true;
    const Ref<Object> panel = BuildPanel(rewarded, mediation.showSeconds);
    OnDisplayed.Raise(adUnitId, Info(adUnitId));
    mediation.Later(mediation.showSeconds, [this, adUnitId, panel] {
        const AdInfo info = Info(adUnitId);
        if (rewarded) OnReceivedReward.Raise(adUnitId, AdReward{}, info);
        // The panel may have been destroyed while the ad was up; the reward and OnHidden come all
        // the same.
        if (Object* shown = panel.Get()) Engine::Current().Destroy(*shown);
        // Cleared before OnHidden, so a listener can show the next ready ad from its handler
        // without being refused.
        mediation.showing = false;
        OnHidden.Raise(adUnitId, info);
    });
}

}  // namespace sw
