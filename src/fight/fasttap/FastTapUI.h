#pragma once

#include "common/AssetKey.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"

// The fast tap's interface: what shows while the countdown runs and while the player taps, and the fish's hit points.
namespace sw {

class FastTapMechanic;

// Shows the countdown's panel when the interlude begins, swaps it for the tapping panel when the taps start, and
// hides both at the end. A hidden panel takes no touches from the moment its fade begins.
class FastTapUIController : public Component {
public:
    Ref<CanvasGroup> visibleWhenPreparingCanvasGroup;
    Ref<CanvasGroup> visibleWhenRunningCanvasGroup;
    float animationTime = 0.25f;

    static void ShowCanvasGroup(CanvasGroup& group, float seconds);
    static void HideCanvasGroup(CanvasGroup& group, float seconds);

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    static void FadeCanvasGroup(CanvasGroup& group, bool shown, float seconds);
};

// The fish's hit points, sliding smoothly down as the taps land.
class FastTapFishHpSlider : public Component {
public:
    Ref<FastTapMechanic> fastTapMechanic;
    Ref<Slider> slider;
    float smoothTime = 0.3f;
    float sliderChangeVelocity = 0;
    bool shouldUpdate = false;

protected:
    void OnEnable() override;
    void OnUpdate() override;
};

// The seconds left of the countdown, as a whole number counting down to the taps.
class FastTapCountdownText : public Component {
public:
    Ref<FastTapMechanic> fastTapMechanic;
    Ref<Text> text;

protected:
    void OnUpdate() override;

private:
    int shown = -1;
};

// The tap button takes taps while they count: it greys when they stop, though its panel stays until the fish is gone.
class FastTapButtonState : public Component {
public:
    Ref<Selectable> button;

protected:
    void OnEnable() override;
};

// Kept for the bonus labels of the fast tap, which the tow's interface shows itself.
class FastTapBonusPopSpawner : public Component {};

// The fast tap's sounds: a call when the taps start, and a hit for each tap that counts.
class FastTapSounds : public Component {
public:
    Ref<FastTapMechanic> fastTapMechanic;
    SoundEvent startSound;
    SoundEvent hitSound;

protected:
    void OnEnable() override;
};

}  // namespace sw
