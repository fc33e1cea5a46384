#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/data/FishingTypes.h"
#include "platform/math/Rect.h"

namespace sw {

class Driver;
class FishingEndRecorder;

// Plays one fishing attempt as an attentive player would, by touches alone and from what the screen shows: it casts,
// waits for the bite (with a spinning rod, reels the lure in the gauge's zone under water until the fish strikes),
// slides to strike, keeps the towed fish in the green by holding the side against its pull, and stops at the catch
// panel or at the loss. When the fish leaps, it reads the tutorial and taps as a quick thumb does. It answers with the
// attempt's end as analytics heard it.
class FishingBot {
public:
    explicit FishingBot(Driver& driver);
    ~FishingBot();

    // One attempt from an idle angler who can cast: "result" ("SUCCESS", "FLOAT_FAIL", "TOWING_FAIL", ...), "fishId",
    // "weightKg", and when the fish leapt, "fastTap": the fish's hit points at its start and end ("fishStartHp",
    // "fishEndHp"), the "taps" made and the "secondsWon". At most `maxTaps` taps go to a leap, when it is not below 0.
    // Throws when the angler cannot cast or the attempt does not end in time.
    nlohmann::ordered_json Play(FishingMethod method, int maxTaps = -1);

private:
    // A control on screen, by the end of its path, when it is shown and can be tapped.
    std::optional<Rect> Control(const std::string& pathEnd) const;
    // Where an element of an open screen lies, shown or not, by its object's path; empty when it does not exist.
    std::optional<Rect> Placed(const std::string& root, const std::string& path) const;
    void Tap(const Rect& at);

    // Through the equipment drawer, when the rig is of the other method.
    void ChooseMethod(FishingMethod method);
    void Cast();
    // Under water: holds the reel while the gauge's pointer lies below the middle of its zone, until the fish strikes.
    void Reel();
    void Strike(const Rect& slider);
    void Tow();
    // The fast tap, from its countdown until the tow goes on.
    void TapFast();

    Driver& driver;
    std::shared_ptr<FishingEndRecorder> recorder;
    int tapsAllowed = -1;  // of a leap; any number when below 0
    int taps = 0;
};

}  // namespace sw
