/*
 * Draws the state of a tow and passes on the presses of its buttons. The canvas finds the
 * TowingMechanic among its parents, and the widgets reach that mechanic through Tow(), so the
 * canvas must be set up before a widget reads the tow. Continuous values such as position, time
 * and distance are polled in the frame or physics callbacks, while penalties, rewards and the
 * tow's end arrive as events. DebugReset is the signal on which widgets lay themselves out afresh
 * for a tow.
 */
#include "fight/TowingHud.h"

#include <fmt/format.h>

#include "fight/TowingMechanic.h"
#include "fight/fasttap/FastTapMechanic.h"
#include "fishing/input/PlayerInput.h"
#include "platform/scene/Engine.h"
#include "platform/strings/StringTables.h"
#include "platform/tween/SmoothDamp.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InterfaceTweens.h"

namespace sw {

void UI_TowingCanvas::OnCreate() { towingMechanic = GetObject().GetComponentInParent<TowingMechanic>(); }

// The distance is held at 0 from below, so -0.3 is written as "0.00 m" and 7.5 as "7.50 m".
void UI_TowingCanvas::OnUpdate() {
    if (fishDistance && towingMechanic) {
        fishDistance->SetText(fmt::format("{:.2f} m", std::max(0.f, towingMechanic->GetFishDistance())));
    }
}

// A subclass that overrides OnCreate has to call this one first, because Tow() goes through
// towingCanvas without a check.
void TowingWidget::OnCreate() {
    if (!towingCanvas) towingCanvas = GetObject().GetComponentInParent<UI_TowingCanvas>();
}

void UI_TowingEndAnimationsGroupManager::OnEnable() {
    ListenWhileEnabled(TowingMechanic::DebugReset, [this] { TurnOn(false); });
    ListenWhileEnabled(TowingMechanic::OnTowingEnd, [this](bool) { TurnOff(false); });
}

// --- The tension gauge ---

void FishPositionSlider::OnEnable() {
    ListenWhileEnabled(TowingMechanic::DebugReset, [this] { PlaceRange(); });
}

// A null xVelocity means a jump straight to the target. Otherwise the caller's velocity is carried
// from frame to frame, as SmoothDamp needs. With ends -600 and 600, a progress of 0.25 gives a
// target x of -300.
void FishPositionSlider::PlaceAtProgress(RectTransform* rect, float zero, float one, float progress, float* xVelocity,
                                         float smoothTime) {
    if (!rect) return;
    const Vec2 at = rect->GetAnchoredPosition();
    const float target = GetPositionBasedOnProgress(zero, one, progress);
    const float x = xVelocity ? SmoothDamp(at.x, target, *xVelocity, smoothTime, Time().deltaTime) : target;
    rect->SetAnchoredPosition({x, at.y});
}

// The band's edges are placed without damping: they change with the tow's setup rather than from
// frame to frame, and xVelocity belongs to the fish's marker alone.
void FishPositionSlider::PlaceRange() {
    const Vec2 range = Tow().GetAcceptableFishRange();
    SetNewPosition(leftRangeRect.Get(), edgeIndicatorZeroProgressPosX, edgeIndicatorOneProgressPosX, range.x, false);
    SetNewPosition(rightRangeRect.Get(), edgeIndicatorZeroProgressPosX, edgeIndicatorOneProgressPosX, range.y, false);
}

void FishPositionSlider::OnLateUpdate() {
    SetNewPosition(currentPositionRect.Get(), fishIndicatorZeroProgressPosX, fishIndicatorOneProgressPosX,
                   Tow().GetCurrentFishPosition(), true);
}

void FishPositionSliderReactor::OnEnable() {
    ListenWhileEnabled(TowingMechanic::OnOutsideOfAcceptableRangePenalty, [this](float) { gotPenalty = true; });
    ListenWhileEnabled(TowingMechanic::DebugReset, [this] {
        gotPenalty = false;
        // Forces one repaint in the normal colour at the next frame in the band, since the marker
        // may still wear a colour from the last tow.
        isColorChanged = true;
    });
}

void FishPositionSliderReactor::OnLateUpdate() {
    const TowingMechanic& tow = Tow();
    const Vec2 range = tow.GetAcceptableFishRange();
    const float position = tow.GetCurrentFishPosition();
    const bool inRange = range.x <= position && position <= range.y;
    // While a penalty is pending the colour is not touched at all, so the last one painted stays.
    // The frame that finds the fish back in its band only clears the flag; the branches below
    // repaint from the next frame on.
    if (gotPenalty) {
        // The marker keeps the penalty's colour until the fish is back in its band.
        if (inRange) gotPenalty = false;
    } else if (inRange && tow.IsChangingSides()) {
        fishPositionImage->color = changingSidesColor;
        isColorChanged = true;
    } else if (inRange) {
        if (isColorChanged) {
            fishPositionImage->color = normalColor;
            isColorChanged = false;
        }
    } else {
        // The blend follows the progress toward the next penalty: at 0.5 the marker is halfway
        // between the two colours. Clamping keeps the blend between them.
        fishPositionImage->color =
            Lerp(normalColor, outsideAcceptableRangeColor, Clamp01(tow.GetOutsideAcceptableRangePenaltyProgress()));
        isColorChanged = true;
    }
    const bool arrows = !tow.IsChangingSides() && inRange;
    const auto show = [](Ref<Object>& arrow, bool active) {
        if (arrow && arrow->ActiveSelf() != active) arrow->SetActive(active);
    };
    // The arrow names the pull that answers the fish, so a fish moving left lights the right
    // arrow. Both arrows go out together once the fish turns or leaves the band.
    if (arrows && tow.GetMoveSide() == MoveSide::LEFT) {
        show(rightArrowHelperImage, true);
    } else if (arrows && tow.GetMoveSide() == MoveSide::RIGHT) {
        show(leftArrowHelperImage, true);
    } else if (!arrows) {
        show(rightArrowHelperImage, false);
        show(leftArrowHelperImage, false);
    }
}

// --- Jolts ---

void PunchRect::PunchImage() {
    Object& target = punchRect ? *punchRect : GetObject();
    if (punchTween.IsActive()) {
        if (!killTweenToStartNext) return;
        // The resting scale goes back before size is read again below. Otherwise a punch cut off
        // at scale 1.2 would make 1.2 the new resting scale, and the object would grow with
        // repeated punches.
        target.SetLocalScale(size);
        punchTween.Kill();
    }
    size = target.GetLocalScale();
    punchTween = Tween::PunchScale(target, punchScale, animationTime, vibrato, elasticity);
}

void TowingTimePenaltyPunchReactor::OnEnable() {
    ListenWhileEnabled(TowingMechanic::OnOutsideOfAcceptableRangePenalty, [this](float) { PunchImage(); });
}

void TowingFishPunchReactor::OnEnable() {
    ListenWhileEnabled(FastTapMechanic::OnAddTimeReward, [this](float seconds) {
        if (seconds > 0) PunchImage();
    });
}

// --- Time and distance ---

void TowingTimeLeftSlider::Fill() {
    // The share is taken of the longest tow, not of this player's time: 30 seconds left of a
    // maximum of 60 fill half the bar, even if the player's own limit is 40.
    const TowingMechanic& tow = Tow();
    for (Ref<Image>& fill : fills) {
        if (fill) fill->SetFillAmount(tow.GetMaxTime() > 0 ? tow.GetTimeLeft() / tow.GetMaxTime() : 0);
    }
}

void TowingRectFitToMaxTime::OnEnable() {
    ListenWhileEnabled(TowingMechanic::DebugReset, [this] { Fit(); });
}

// Uses the same scale as the bar's fill, so both end at the same point when the player's time is
// full. With a width of 900, a player's limit of 40 seconds out of 60 gives 600.
void TowingRectFitToMaxTime::Fit() {
    if (!backgroundRect) return;
    const TowingMechanic& tow = Tow();
    backgroundRect->SetSizeDelta(
        {maxTimeWidth * tow.GetPlayerMaxTime() / tow.GetMaxTime(), backgroundRect->GetSizeDelta().y});
}

void TowingTimeLeftSliderColors::OnCreate() {
    // The base call comes first because the reset below already reads the tow through the canvas.
    TowingWidget::OnCreate();
    ResetSliderColor();
}

void TowingTimeLeftSliderColors::OnEnable() {
    ListenWhileEnabled(TowingMechanic::DebugReset, [this] { ResetSliderColor(); });
}

// Unlike the bar's length, the colour goes by the player's own limit: 30 seconds left of 40 is a
// share of 0.75. The result is an index into timeSliderColors, or -1 when no band has been chosen
// yet and none holds the share.
int TowingTimeLeftSliderColors::GetCorrectSliderColor() const {
    const TowingMechanic& tow = Tow();
    const float share = tow.GetPlayerMaxTime() > 0 ? tow.GetTimeLeft() / tow.GetPlayerMaxTime() : 0;
    for (std::size_t i = 0; i < timeSliderColors.size(); ++i) {
        if (timeSliderColors[i].CanActivate(share)) return static_cast<int>(i);
    }
    return currentTimerColor;
}

void TowingTimeLeftSliderColors::Paint(Image& image, int band, float alpha) const {
    if (band >= 0) image.color = timeSliderColors[static_cast<std::size_t>(band)].color.WithAlpha(alpha);
}

void TowingTimeLeftSliderColors::ResetSliderColor() {
    // All flags and both indices are cleared before the lookup, since an activated band is skipped
    // and the old index would be returned if nothing matched.
    for (TimeSliderColorsData& band : timeSliderColors) band.isActivated = false;
    currentTimerColor = previousTimerColor = -1;
    currentTimerColor = previousTimerColor = GetCorrectSliderColor();
    if (currentTimerColor >= 0) timeSliderColors[static_cast<std::size_t>(currentTimerColor)].isActivated = true;
    isLerpingToNew = false;
    if (topSliderImage) Paint(*topSliderImage, currentTimerColor, 1);
    if (botSliderImage) Paint(*botSliderImage, currentTimerColor, 1);
}

void TowingTimeLeftSliderColors::OnPhysicsStep() {
    // No new band is looked for during a fade, so a change that falls within one waits until the
    // fade is over.
    if (isLerpingToNew) return LerpOldToInvisible();
    const int band = GetCorrectSliderColor();
    if (band != currentTimerColor && band >= 0) AssignDataOnSliderColorChange(band);
}

void TowingTimeLeftSliderColors::AssignDataOnSliderColorChange(int band) {
    previousTimerColor = currentTimerColor;
    currentTimerColor = band;
    // The image beneath takes the new colour at once while the top one still covers it with the
    // old. Fading the top out then reveals the new colour.
    if (botSliderImage) Paint(*botSliderImage, band, 1);
    if (previousTimerColor >= 0) timeSliderColors[static_cast<std::size_t>(previousTimerColor)].isActivated = false;
    timeSliderColors[static_cast<std::size_t>(band)].isActivated = true;
    isLerpingToNew = true;
    curLerpTime = 0;
}

void TowingTimeLeftSliderColors::LerpOldToInvisible() {
    curLerpTime += Time().fixedDeltaTime;
    // With a lerpTime of 0.3, the top image's alpha is about 0.67 after 0.1 seconds. A lerpTime of
    // 0 gives alpha 0 and ends the fade in the same step.
    if (topSliderImage) topSliderImage->color.a = 1 - Clamp01(lerpTime > 0 ? curLerpTime / lerpTime : 1);
    if (curLerpTime < lerpTime) return;
    // The top image returns opaque in the new colour, which looks the same as the image beneath
    // and makes it ready to cover the next change.
    if (topSliderImage) Paint(*topSliderImage, currentTimerColor, 1);
    isLerpingToNew = false;
}

// With ends 0 and 400, a pull progress of 0.25 puts the element at 100 and fills the stamina to
// 0.75. An axis that is not modified keeps its place.
void TowingFishDistanceIndicator::OnPhysicsStep() {
    const float progress = Tow().GetFishPullProgress();
    if (move) {
        Vec2 at = move->GetAnchoredPosition();
        if (modifyXPos) at.x = GetPositionBasedOnProgress(zeroProgressPosX, oneProgressPosX, progress);
        if (modifyYPos) at.y = GetPositionBasedOnProgress(zeroProgressPosY, oneProgressPosY, progress);
        move->SetAnchoredPosition(at);
    }
    if (staminaFill) staminaFill->SetFillAmount(1 - progress);
}

// --- Hints ---

void TowingDirectionArrowUIHelper::SetImageState(bool state) {
    if (helperImage) helperImage->SetEnabled(state);
    isVisible = state;
}

void TowingDirectionArrowUIHelper::OnCreate() {
    TowingWidget::OnCreate();
    SetImageState(false);
}

void TowingDirectionArrowUIHelper::OnUpdate() {
    // Both timers also run while the hint is not due, so it can appear at once when its condition
    // comes true. After that it toggles every blinkSpeed seconds, and a press holds it back for
    // minDelayAfterInput.
    lastPressed += Time().deltaTime;
    lastBlink += Time().deltaTime;
    if (ShouldShow()) {
        if (lastBlink >= blinkSpeed && lastPressed >= minDelayAfterInput) BlinkImage();
    } else if (isVisible || (helperImage && helperImage->IsEnabled())) {
        // The image's own flag is the hint's visibility: whatever turned it on, it goes while the hint is not due.
        HideHelper();
    }
}

void TowingLeftDirectionArrowUIHelper::OnEnable() {
    ListenWhileEnabled(TowingPlayerInput::OnTowRight, [this](bool pressed) {
        if (pressed) Pressed();
    });
    ListenWhileEnabled(TowingMechanic::DebugReset, [this] { HideHelper(); });
}

// The fish must both move left and be in the left half, the middle included. At 0.6 and moving
// left it is still heading for the middle, and no hint is due.
bool TowingLeftDirectionArrowUIHelper::TowingArrowNecessery() const {
    return Tow().GetMoveSide() == MoveSide::LEFT && Tow().GetCurrentFishPosition() <= 0.5f;
}

void TowingRightDirectionArrowUIHelper::OnEnable() {
    ListenWhileEnabled(TowingPlayerInput::OnTowLeft, [this](bool pressed) {
        if (pressed) Pressed();
    });
    ListenWhileEnabled(TowingMechanic::DebugReset, [this] { HideHelper(); });
}

bool TowingRightDirectionArrowUIHelper::TowingArrowNecessery() const {
    return Tow().GetMoveSide() == MoveSide::RIGHT && Tow().GetCurrentFishPosition() >= 0.5f;
}

void TowingControlButtonsHintController::OnEnable() {
    ListenWhileEnabled(TowingMechanic::OnTowingEnd, [this](bool) { DisableHintObjects(); });
}

void TowingControlButtonsHintController::ManageHintObjects() {
    const TowingMechanic& tow = Tow();
    // The early return is what puts a lit hint out during the tow; the lines below only light one.
    if (!tow.IsRunning() || tow.IsChangingSides() || !tow.IsInAcceptableRange()) return DisableHintObjects();
    Object* hint = nullptr;
    if (tow.GetMoveSide() == MoveSide::LEFT) hint = rightArrowHint.Get();
    if (tow.GetMoveSide() == MoveSide::RIGHT) hint = leftArrowHint.Get();
    if (hint && !hint->ActiveSelf()) hint->SetActive(true);
}

void TowingControlButtonsHintController::DisableHintObjects() {
    if (rightArrowHint && rightArrowHint->ActiveSelf()) rightArrowHint->SetActive(false);
    if (leftArrowHint && leftArrowHint->ActiveSelf()) leftArrowHint->SetActive(false);
}

// --- The penalty's label ---

void FishPositionRangesHourglassPop::OnEnable() {
    ListenWhileEnabled(TowingMechanic::OnOutsideOfAcceptableRangePenalty,
                       [this](float position) { OnOutsideOfRangePenalty(position); });
}

// The event's value is ignored: the side comes from the fish's position at the moment of the
// penalty.
void FishPositionRangesHourglassPop::OnOutsideOfRangePenalty(float) {
    SpawnUnderRangeRect(Tow().GetCurrentFishPosition() < 0.5f ? leftRangeRect : rightRangeRect);
}

// The label becomes a child of the edge's object, which places it and lets it find the HUD among
// its parents. An unregistered asset is skipped.
void FishPositionRangesHourglassPop::SpawnUnderRangeRect(Ref<Object>& rect) {
    if (rect && timePenaltyPop && AssetCatalog::IsRegistered(timePenaltyPop))
        Forget(Assets().Instantiate(timePenaltyPop, rect.Get()));
}

// --- Buttons ---

void TowingHoldButton::OnHold(bool pressed) {
    if (pressedLook) pressedLook->SetEnabled(pressed);
    switch (side) {
        case Side::Left: TowingPlayerInput::OnTowLeft.Raise(pressed); break;
        case Side::Right: TowingPlayerInput::OnTowRight.Raise(pressed); break;
        case Side::Reel: TowingPlayerInput::OnTowReel.Raise(pressed); break;
    }
}

void UI_TowingTutorial::OnStart() {
    if (okButton) Listen(okButton->onClick, [this] { Engine::Current().Destroy(GetObject()); });
}

}  // namespace sw
