#pragma once

#include <vector>

#include "common/AssetKey.h"
#include "platform/math/Color.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Kit.h"
#include "ui/framework/AnimationGroups.h"

// The towing HUD: passive widgets that show the tow's state to the player, each reading the towing mechanic of the
// HUD's canvas and following the tow's events. None of them changes the tow.
namespace sw {

class TowingMechanic;

// The HUD's root: finds the tow it shows among its parents, and writes the distance left.
class UI_TowingCanvas : public Component {
public:
    Ref<Text> fishDistance;
    TowingMechanic& GetTowingMechanic() const { return *towingMechanic; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Ref<TowingMechanic> towingMechanic;
};

// The base of the widgets inside the HUD: the tow they show.
class TowingWidget : public Component {
public:
    Ref<UI_TowingCanvas> towingCanvas;  // the HUD's root, found among the parents when left empty

protected:
    void OnCreate() override;
    TowingMechanic& Tow() const { return towingCanvas->GetTowingMechanic(); }
};

// Shows the HUD's panels at the start of a tow and hides them at its end.
class UI_TowingEndAnimationsGroupManager : public UI_AnimationsGroupManager {
protected:
    void OnEnable() override;
};

// The tension gauge: the band's edges, and the fish's marker sliding over it, smoothed.
class FishPositionSlider : public TowingWidget {
public:
    Ref<RectTransform> leftRangeRect;
    Ref<RectTransform> rightRangeRect;
    Ref<RectTransform> currentPositionRect;
    float smoothTime = 0.3f;
    // Where positions 0 and 1 fall on the gauge, for the band's edges and for the fish's marker.
    float edgeIndicatorZeroProgressPosX = -600;
    float edgeIndicatorOneProgressPosX = 600;
    float fishIndicatorZeroProgressPosX = -600;
    float fishIndicatorOneProgressPosX = 600;

    static float GetPositionBasedOnProgress(float zero, float one, float progress) {
        return zero + (one - zero) * progress;
    }
    // Puts a rect's x at a progress between two positions, smoothed when damped; its y stays.
    void SetNewPosition(RectTransform* rect, float zeroProgressPosX, float oneProgressPosX, float curValue,
                        bool useDamping) {
        PlaceAtProgress(rect, zeroProgressPosX, oneProgressPosX, curValue, useDamping ? &xVelocity : nullptr,
                        smoothTime);
    }
    static void PlaceAtProgress(RectTransform* rect, float zero, float one, float progress, float* xVelocity,
                                float smoothTime);
    void PlaceRange();

protected:
    void OnEnable() override;
    void OnStart() override { PlaceRange(); }
    void OnLateUpdate() override;

private:
    float xVelocity = 0;
};

// The marker's colour: calm in the band, warming toward red while the fish stays out, another colour while it turns;
// and the arrows that say which way to pull.
class FishPositionSliderReactor : public TowingWidget {
public:
    Ref<Graphic> fishPositionImage;
    Ref<Object> rightArrowHelperImage;
    Ref<Object> leftArrowHelperImage;
    Color normalColor = kWhite;
    Color outsideAcceptableRangeColor = Rgb(0xE0645A);
    Color changingSidesColor = Rgb(0xF2C232);

protected:
    void OnEnable() override;
    void OnLateUpdate() override;

private:
    bool gotPenalty = false;
    bool isColorChanged = false;
};

// A rectangle that jumps in scale: the base of the HUD's jolts.
class PunchRect : public Component {
public:
    Ref<Object> punchRect;  // its own object when left empty
    Vec3 punchScale{0.25f, 0.25f, 0};
    float animationTime = 0.4f;
    int vibrato = 6;
    float elasticity = 0.6f;
    bool killTweenToStartNext = false;

    void PunchImage();

private:
    Tween punchTween;
    Vec3 size{1};
};

// Jolts on every time penalty.
class TowingTimePenaltyPunchReactor : public PunchRect {
protected:
    void OnEnable() override;
};

// Jolts on seconds earned in the fast tap.
class TowingFishPunchReactor : public PunchRect {
protected:
    void OnEnable() override;
};

// The time bar's value: its full length is the longest tow, its value the time left.
class TowingTimeLeftSlider : public TowingWidget {
public:
    std::vector<Ref<Image>> fills;  // filled images that draw the bar

protected:
    // Filled from the first frame, before any physics step has run: a full bar would overrun the background.
    void OnStart() override { Fill(); }
    void OnPhysicsStep() override { Fill(); }

private:
    void Fill();
};

// The time bar's background, as long as the time this player can have.
class TowingRectFitToMaxTime : public TowingWidget {
public:
    Ref<RectTransform> backgroundRect;
    float maxTimeWidth = 900;

    void Fit();

protected:
    void OnEnable() override;
    void OnStart() override { Fit(); }
};

// One colour band of the time bar: its look while the share of time left lies within its bounds.
struct TimeSliderColorsData {
    Color color;
    Vec2 timePercentageLeft;  // inclusive bounds
    bool isActivated = false;

    bool ShouldBeActive(float share) const { return timePercentageLeft.x <= share && share <= timePercentageLeft.y; }
    bool CanActivate(float share) const { return !isActivated && ShouldBeActive(share); }
};

// The time bar's colour by the share of time left, cross-faded from the top image to the one beneath at a change.
// The first band in order that is not current and holds the share wins; a share in no other band keeps the current.
class TowingTimeLeftSliderColors : public TowingWidget {
public:
    Ref<Image> topSliderImage;
    Ref<Image> botSliderImage;
    std::vector<TimeSliderColorsData> timeSliderColors;
    float lerpTime = 0.3f;

    void ResetSliderColor();
    int GetCorrectSliderColor() const;
    int GetCurrentBand() const { return currentTimerColor; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnPhysicsStep() override;

private:
    void AssignDataOnSliderColorChange(int band);
    void LerpOldToInvisible();
    void Paint(Image& image, int band, float alpha) const;
    int currentTimerColor = -1;
    int previousTimerColor = -1;
    bool isLerpingToNew = false;
    float curLerpTime = 0;
};

// Moves an element along a track by how far the fish has come in; the fish's stamina is what is left of the track.
class TowingFishDistanceIndicator : public TowingWidget {
public:
    Ref<RectTransform> move;
    Ref<Image> staminaFill;  // filled by the distance left
    bool modifyXPos = true;
    float zeroProgressPosX = 0;
    float oneProgressPosX = 0;
    bool modifyYPos = false;
    float zeroProgressPosY = 0;
    float oneProgressPosY = 0;

    static float GetPositionBasedOnProgress(float zero, float one, float progress) {
        return FishPositionSlider::GetPositionBasedOnProgress(zero, one, progress);
    }

protected:
    void OnPhysicsStep() override;
};

// Blinks a hint while its condition holds, and keeps it off for a moment after each press of its button.
class TowingDirectionArrowUIHelper : public TowingWidget {
public:
    Ref<Graphic> helperImage;
    float minDelayAfterInput = 0.4f;
    float blinkSpeed = 0.2f;

    void SetImageState(bool state);
    void BlinkImage() {
        SetImageState(!isVisible);
        lastBlink = 0;
    }
    void HideHelper() { SetImageState(false); }
    bool IsVisible() const { return isVisible; }
    void Pressed() {
        lastPressed = 0;
        HideHelper();
    }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    virtual bool ShouldShow() const = 0;

private:
    float lastPressed = 0;
    float lastBlink = 0;
    bool isVisible = false;
};

// Blinks while the fish pulls left: the right button brings it back.
class TowingLeftDirectionArrowUIHelper : public TowingDirectionArrowUIHelper {
public:
    bool TowingArrowNecessery() const;

protected:
    void OnEnable() override;
    bool ShouldShow() const override { return TowingArrowNecessery(); }
};

class TowingRightDirectionArrowUIHelper : public TowingDirectionArrowUIHelper {
public:
    bool TowingArrowNecessery() const;

protected:
    void OnEnable() override;
    bool ShouldShow() const override { return TowingArrowNecessery(); }
};

// Lights the button to press while the fish is in its band and pulls away.
class TowingControlButtonsHintController : public TowingWidget {
public:
    Ref<Object> rightArrowHint;
    Ref<Object> leftArrowHint;

    void ManageHintObjects();
    void DisableHintObjects();

protected:
    void OnEnable() override;
    void OnLateUpdate() override { ManageHintObjects(); }
};

// Drops the penalty's label under the band's edge on the fish's side at every penalty; the right one when the fish
// is exactly in the middle.
class FishPositionRangesHourglassPop : public TowingWidget {
public:
    Ref<Object> leftRangeRect;
    Ref<Object> rightRangeRect;
    AssetReference timePenaltyPop;

    void OnOutsideOfRangePenalty(float);

protected:
    void OnEnable() override;

private:
    void SpawnUnderRangeRect(Ref<Object>& rect);
};

// A towing button: holding it raises the towing hub's event with true, letting go with false.
class TowingHoldButton : public HoldButton {
public:
    enum class Side { Left, Right, Reel };
    Side side = Side::Left;
    Ref<Image> pressedLook;  // shown while held

protected:
    void OnHold(bool pressed) override;
};

// The towing tutorial's hint screen: it goes when the player has read it.
class UI_TowingTutorial : public Component {
public:
    Ref<Button> okButton;

protected:
    void OnStart() override;
};

}  // namespace sw
