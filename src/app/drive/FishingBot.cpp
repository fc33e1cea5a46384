#include "app/drive/FishingBot.h"

#include <nlohmann/json.hpp>

#include "app/drive/Driver.h"
#include "core/data/FishingDataSO.h"
#include "fight/fasttap/FastTapMechanic.h"
#include "platform/data/DataLibrary.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Interface.h"
#include "platform/ui/RectTransform.h"
#include "services/AnalyticsController.h"

namespace sw {

// Hears how each attempt ended, as the game tells analytics.
class FishingEndRecorder : public IAnalyticsListener {
public:
    struct End {
        std::string result;
        int fishId = 0;
        float weightKg = 0;
    };
    std::optional<End> last;
    std::optional<std::pair<int, int>> fastTap;  // the leaping fish's hit points at the start and the end

    void OnFishingStart(int, std::string, int, float) override {}
    void OnFishingEnd(int, std::string fishingResult, std::string, int fishId, float fishWeight) override {
        last = End{std::move(fishingResult), fishId, fishWeight};
    }
    void OnFastTapResult(int start, int end) override { fastTap.emplace(start, end); }
    void OnPlayerLevelUp(int) override {}
    void OnLicenseBought(std::string, bool) override {}
};

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kFinger = 7;      // a finger of its own, apart from any a test holds down
constexpr int kSideFinger = 8;  // the hand that holds a side while the other reels
constexpr int kReelFinger = 9;

FishingState CurrentState() { return Data().Get<FishingDataSO>("fishing-data").fishingStateData.GetFishingState(); }

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end &&
           (text.size() == end.size() || text[text.size() - end.size() - 1] == '/');
}

Vec2 Centre(const Rect& rect) { return {rect.x + rect.width / 2, rect.y + rect.height / 2}; }

}  // namespace

FishingBot::FishingBot(Driver& driver) : driver(driver), recorder(std::make_shared<FishingEndRecorder>()) {
    AnalyticsController::GetListener().AddListener(recorder);
}

FishingBot::~FishingBot() {
    auto& listeners = AnalyticsController::GetListener().analyticsListeners;
    std::erase(listeners, std::static_pointer_cast<IAnalyticsListener>(recorder));
}

std::optional<Rect> FishingBot::Control(const std::string& pathEnd) const {
    for (const Interface::ElementInfo& element : driver.GetRuntime().GetInterface().DescribeVisible()) {
        if (element.tappable && EndsWith(element.path, pathEnd)) return element.rect;
    }
    return std::nullopt;
}

std::optional<Rect> FishingBot::Placed(const std::string& root, const std::string& path) const {
    const Object* screen = driver.GetRuntime().GetEngine().Find(root);
    const Object* element = screen ? screen->FindChild(path) : nullptr;
    const RectTransform* rect = element ? element->GetComponent<RectTransform>() : nullptr;
    if (!rect || !element->ActiveInHierarchy()) return std::nullopt;
    return rect->GetScreenRect();
}

void FishingBot::Tap(const Rect& at) {
    Input().TouchDown(kFinger, Centre(at));
    driver.Step(kFrame);
    Input().TouchUp(kFinger);
    driver.Step(kFrame);
}

nlohmann::ordered_json FishingBot::Play(FishingMethod method, int maxTaps) {
    ChooseMethod(method);
    tapsAllowed = maxTaps;
    taps = 0;
    float secondsWon = 0;
    const Subscription won =
        FastTapMechanic::OnAddTimeReward.Subscribe([&secondsWon](float seconds) { secondsWon += seconds; });
    // A notice or an advert may lie over the cast button for a moment, as it does for a player.
    driver.StepUntil([&] { return CurrentState() == FishingState::Idle && Control("CastButton"); }, 8,
                     "the angler to stand idle before castable water");
    recorder->last.reset();
    recorder->fastTap.reset();
    Cast();

    // The float lies on the water until a fish takes it and the strike slider shows, or the fish gets away.
    std::optional<Rect> slider;
    if (method == FishingMethod::Spin) {
        Reel();
        driver.StepUntil([&] { return recorder->last || (slider = Control("JamSlider")); }, 10, "the strike");
    } else {
        driver.StepUntil([&] { return recorder->last || (slider = Control("HookSwipe")); }, 120, "a bite");
    }
    if (slider) Strike(*slider);

    driver.StepUntil([&] { return recorder->last || CurrentState() == FishingState::Towing; }, 10, "the hook to hold");
    if (!recorder->last) Tow();

    const FishingEndRecorder::End& end = *recorder->last;
    if (end.result == "SUCCESS")
        driver.StepUntil([&] { return Control("ContinueButton").has_value(); }, 20, "the catch panel");
    nlohmann::ordered_json answer{{"result", end.result}, {"fishId", end.fishId}, {"weightKg", end.weightKg}};
    if (recorder->fastTap) {
        answer["fastTap"] = {{"fishStartHp", recorder->fastTap->first},
                             {"fishEndHp", recorder->fastTap->second},
                             {"taps", taps},
                             {"secondsWon", secondsWon}};
    }
    return answer;
}

void FishingBot::ChooseMethod(FishingMethod method) {
    const auto current = [] { return Data().Get<FishingDataSO>("fishing-data").fishingGeneralData.GetFishingMethod(); };
    if (current() == method) return;
    // The rig is changed in the equipment drawer, which the same button opens and closes.
    const std::optional<Rect> drawer = Control("HUD/EquipmentButton");
    if (!drawer) throw std::runtime_error("The equipment drawer cannot be opened here");
    Tap(*drawer);
    driver.Step(1);
    const std::optional<Rect> button =
        Control(method == FishingMethod::Spin ? "Methods/SpinButton" : "Methods/CoarseButton");
    if (button) Tap(*button);
    driver.Step(0.3);
    if (const std::optional<Rect> close = Control("HUD/EquipmentButton")) Tap(*close);
    driver.Step(1);
    if (current() != method) throw std::runtime_error("The method asked for cannot be chosen yet");
}

void FishingBot::Cast() {
    Tap(*Control("CastButton"));
    // A rod with a bonus opens the skill bar first: the second press casts.
    if (CurrentState() == FishingState::CastingCheck) {
        driver.Step(0.6);
        if (const std::optional<Rect> button = Control("CastButton")) Tap(*button);
    }
    driver.StepUntil(
        [] { return CurrentState() != FishingState::Idle && CurrentState() != FishingState::CastingCheck; }, 5,
        "the cast");
}

void FishingBot::Reel() {
    const std::string hud = "UnderwaterUI";
    std::optional<Rect> button;
    driver.StepUntil(
        [&] {
            // The first dive shows how it works: read, then go on.
            if (const std::optional<Rect> ok = Control("UI_SpinningTutorial/Card/OkButton")) Tap(*ok);
            return recorder->last || (button = Control("ReelButton"));
        },
        20, "the reel check");
    if (!button) return;
    bool held = false;
    const auto hold = [&](bool press) {
        if (press == held) return;
        if (press) {
            Input().TouchDown(kReelFinger, Centre(*button));
        } else {
            Input().TouchUp(kReelFinger);
        }
        held = press;
    };
    for (double waited = 0; !recorder->last && !Control("JamSlider"); waited += kFrame) {
        if (waited > 120) throw std::runtime_error("The reel check did not end in two minutes");
        const std::optional<Rect> zone = Placed(hud, "ReelMechanicUI/Gauge/Zone");
        const std::optional<Rect> pointer = Placed(hud, "ReelMechanicUI/Gauge/Pointer");
        // Screen y grows downwards: a pointer below the zone's middle needs the reel.
        if (zone && pointer) hold(Centre(*pointer).y > Centre(*zone).y);
        if (!zone) hold(false);
        driver.Step(kFrame);
    }
    hold(false);
}

void FishingBot::Strike(const Rect& slider) {
    // A quick slide from the handle at the bottom to the top, well inside the half second it allows.
    const float x = slider.x + slider.width / 2;
    Input().TouchDown(kFinger, {x, slider.y + slider.height - slider.width / 2});
    for (int i = 1; i <= 4; ++i) {
        driver.Step(kFrame);
        Input().TouchMove(kFinger, {x, slider.y + slider.height * (1 - i / 4.f)});
    }
    driver.Step(kFrame);
    Input().TouchUp(kFinger);
}

void FishingBot::Tow() {
    const std::string hud = "UI_Towing";
    std::optional<Rect> left, right;
    driver.StepUntil(
        [&] { return recorder->last || ((left = Control("LeftButton")) && (right = Control("RightButton"))); }, 5,
        "the towing controls");
    if (const std::optional<Rect> reel = Control("ReelButton")) Input().TouchDown(kReelFinger, Centre(*reel));

    // Works the side opposite to where the marker has drifted from the middle of the gauge, and lets go near it. A
    // press while the fish turns does not count, so the side is pressed again every few frames, as a player taps.
    int held = 0;  // -1 left, 1 right
    int heldFrames = 0;
    const auto hold = [&](int side) {
        if (side == held && (side == 0 || ++heldFrames < 8)) return;
        if (held != 0) Input().TouchUp(kSideFinger);
        if (side != 0) Input().TouchDown(kSideFinger, Centre(side < 0 ? *left : *right));
        held = side;
        heldFrames = 0;
    };
    for (double waited = 0; !recorder->last; waited += kFrame) {
        if (waited > 300) throw std::runtime_error("The tow did not end in five minutes");
        if (CurrentState() == FishingState::FastTap) {
            hold(0);
            TapFast();
            continue;
        }
        const std::optional<Rect> track = Placed(hud, "Gauge/Track");
        const std::optional<Rect> marker = Placed(hud, "Gauge/Track/Marker");
        if (track && marker) {
            const float drift = (Centre(*marker).x - Centre(*track).x) / track->width;
            hold(drift > 0.04f ? -1 : drift < -0.04f ? 1 : 0);
        }
        driver.Step(kFrame);
        if (CurrentState() != FishingState::Towing && CurrentState() != FishingState::FastTap && !recorder->last) {
            driver.StepUntil([&] { return recorder->last.has_value(); }, 5, "the end of the tow");
        }
    }
    hold(0);
    Input().TouchUp(kReelFinger);
}

void FishingBot::TapFast() {
    // About seven taps a second: a press of a frame, a release, and a few frames before the next.
    constexpr int kTapFrames = 8;
    driver.StepUntil(
        [&] {
            if (CurrentState() != FishingState::FastTap || recorder->last) return true;
            if (const std::optional<Rect> ok = Control("OkButton")) {
                Tap(*ok);
            } else if (const std::optional<Rect> button = Control("FastTapButton");
                       button && (tapsAllowed < 0 || taps < tapsAllowed)) {
                Tap(*button);
                ++taps;
                driver.Step(kFrame * (kTapFrames - 2));
            } else {
                driver.Step(kFrame);
            }
            return false;
        },
        30, "the fast tap to end");
}

}  // namespace sw
