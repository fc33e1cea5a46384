/*
 * Turns the fast tap's events and state into panels, a hit point bar, a countdown number, button
 * state and sounds. Phase changes arrive as events, while the bar and the number read the mechanic
 * on each update. Nothing here writes back to the mechanic, so these components can be absent
 * without changing how the interlude runs.
 */
#include "fight/fasttap/FastTapUI.h"

#include <cmath>

#include "fight/fasttap/FastTapMechanic.h"
#include "fishing/input/PlayerInput.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/Engine.h"
#include "platform/tween/SmoothDamp.h"
#include "platform/ui/InterfaceTweens.h"

namespace sw {

// --- FastTapUIController ---

void FastTapUIController::ShowCanvasGroup(CanvasGroup& group, float seconds) { FadeCanvasGroup(group, true, seconds); }

void FastTapUIController::HideCanvasGroup(CanvasGroup& group, float seconds) { FadeCanvasGroup(group, false, seconds); }

void FastTapUIController::FadeCanvasGroup(CanvasGroup& group, bool shown, float seconds) {
    // The group takes touches, or stops taking them, from the moment its fade begins.
    group.interactable = shown;
    group.blocksRaycasts = shown;
    const float alpha = shown ? 1.f : 0.f;
    if (seconds > 0) {
        InterfaceTweens::Alpha(group, alpha, seconds).Replace();
        return;
    }
    // Stops a fade still running, which would otherwise go on writing over the alpha set here.
    Tween::Kill(group, "alpha");
    group.alpha = alpha;
}

// Both panels start hidden without a fade, so neither shows before its event.
void FastTapUIController::OnCreate() {
    for (const Ref<CanvasGroup>& group : {visibleWhenPreparingCanvasGroup, visibleWhenRunningCanvasGroup}) {
        if (group) HideCanvasGroup(*group, 0);
    }
}

void FastTapUIController::OnEnable() {
    ListenWhileEnabled(FastTapMechanic::OnFastTapEventPrepareStart, [this] {
        if (visibleWhenPreparingCanvasGroup) ShowCanvasGroup(*visibleWhenPreparingCanvasGroup, animationTime);
    });
    ListenWhileEnabled(FastTapMechanic::OnFastTapEventStart, [this] {
        if (visibleWhenPreparingCanvasGroup) HideCanvasGroup(*visibleWhenPreparingCanvasGroup, animationTime);
        if (visibleWhenRunningCanvasGroup) ShowCanvasGroup(*visibleWhenRunningCanvasGroup, animationTime);
    });
    ListenWhileEnabled(FastTapMechanic::OnFastTapEventEnd, [this] {
        // The countdown's panel can still be up here, when the interlude was skipped or the fish
        // ran out of hit points before the tapping began. It goes at once, while the tapping panel
        // fades.
        if (visibleWhenPreparingCanvasGroup) HideCanvasGroup(*visibleWhenPreparingCanvasGroup, 0);
        if (visibleWhenRunningCanvasGroup) HideCanvasGroup(*visibleWhenRunningCanvasGroup, animationTime);
    });
}

// --- FastTapFishHpSlider ---

void FastTapFishHpSlider::OnEnable() {
    ListenWhileEnabled(FastTapMechanic::OnFastTapEventStart, [this] {
        if (!slider || !fastTapMechanic) return;
        slider->maximum = fastTapMechanic->GetMaxFishHp();
        // The bar starts whole and slides down to what the taps of the countdown have left.
        slider->SetValue(slider->maximum, false);
        shouldUpdate = true;
    });
    // The bar follows until the end of the interlude, not just until the taps stop, which gives it
    // time to settle on the last value.
    ListenWhileEnabled(FastTapMechanic::OnFastTapEventEnd, [this] { shouldUpdate = false; });
}

void FastTapFishHpSlider::OnUpdate() {
    if (!shouldUpdate || !slider || !fastTapMechanic) return;
    // SmoothDamp carries its speed from frame to frame in sliderChangeVelocity, so that field must
    // keep its value between updates.
    slider->SetValue(SmoothDamp(slider->GetValue(), fastTapMechanic->GetFishHp(), sliderChangeVelocity, smoothTime,
                                Time().deltaTime));
}

// --- FastTapButtonState ---

void FastTapButtonState::OnEnable() {
    ListenWhileEnabled(FastTapMechanic::OnFastTapEventStart, [this] {
        if (button) button->SetInteractable(true);
    });
    ListenWhileEnabled(FastTapMechanic::OnFastTapEventPlayerInputStop, [this] {
        if (button) button->SetInteractable(false);
    });
}

// --- FastTapCountdownText ---

void FastTapCountdownText::OnUpdate() {
    if (!fastTapMechanic || !text) return;
    // Rounds up, so 2.4 seconds left shows 3 and 0.2 shows 1. The floor of 1 keeps 0 from
    // appearing once the countdown has run out.
    const int seconds = std::max(1, static_cast<int>(std::ceil(fastTapMechanic->prepareTimeLeft)));
    // The text and its punch change only with the number, not on every frame. The initial -1 can
    // never match, so the first number is always drawn.
    if (seconds == shown) return;
    shown = seconds;
    text->SetText(std::to_string(seconds));
    // A punch still running ends where it began, so that the punches do not add up.
    Tween::Kill(text->GetObject(), "scale", true);
    Tween::PunchScale(text->GetObject(), Vec3{0.35f}, 0.35f, 4, 0.6f);
}

// --- FastTapSounds ---

void FastTapSounds::OnEnable() {
    ListenWhileEnabled(FastTapMechanic::OnFastTapEventStart, [this] {
        if (startSound && AudioSystem::Running()) Audio().Play(startSound);
    });
    ListenWhileEnabled(FastTapPlayerInput::OnDealDamageButton, [this] {
        // A tap does not itself close the event, which happens in the mechanic's update. The tap
        // that takes the last hit points is therefore still heard, whichever listener runs first.
        if (hitSound && fastTapMechanic && fastTapMechanic->IsEventRunning() && AudioSystem::Running())
            Audio().Play(hitSound);
    });
}

}  // namespace sw
