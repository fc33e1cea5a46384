#pragma once

#include "common/AssetKey.h"
#include "fight/TowingHud.h"
#include "platform/math/Color.h"
#include "platform/math/Math.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"

// The towing HUD's lesser pieces: highlights that fade in and out, pieces that step aside for the fast tap or at the
// tow's end, blinking colours, the scaled fish marker, range colours, side jolts, pop-up labels and the pressed look
// of the arrows. Like the rest of the HUD, they only follow the tow.
namespace sw {

class MeshRenderer;
class ParticleSystem;

// --- Highlights ---

// An image that fades up to full alpha and back to its colour before the show.
class AlphaShowHideImage : public Component {
public:
    Ref<Graphic> image;  // its own object's when left empty
    float showTime = 0.2f;
    float hideTime = 0.4f;
    float hideDelay = 0;

    void ShowImage();
    void HideImage();
    bool IsShowing() const { return showTween.IsActive(); }
    bool IsHiding() const { return hideTween.IsActive(); }

protected:
    void OnCreate() override;

private:
    Tween showTween;
    Tween hideTween;
    Color startColor = kWhite;
};

// Flashes at every time penalty, and fades a moment later.
class HighlightFishPenaltyImage : public AlphaShowHideImage {
public:
    float hideCallDelay = 0.3f;

    void ShowImage(float) {
        AlphaShowHideImage::ShowImage();
        Invoke(hideCallDelay, [this] { HideImage(); });
    }

protected:
    void OnEnable() override;
};

// Lit while the fast tap runs.
class HighlightFishProgressImage : public AlphaShowHideImage {
protected:
    void OnEnable() override;
};

// Jolts at a penalty taken on its own side of the gauge; a fish exactly in the middle is on neither.
class TowingTimePenaltyPunchSideReactor : public PunchRect {
public:
    enum class Side { LEFT = 0, RIGHT = 1 };
    Side punchSide = Side::LEFT;

    void CheckForPunch(float fishPosition) {
        if ((punchSide == Side::LEFT && fishPosition < 0.5f) || (punchSide == Side::RIGHT && fishPosition > 0.5f))
            PunchImage();
    }

protected:
    void OnEnable() override;
};

// Jolts at a penalty whose argument is above 0: the fish's position, so not at the far left edge.
class TowingFishPenaltyPunchReactor : public PunchRect {
protected:
    void OnEnable() override;
};

// --- Pieces that step aside for the fast tap ---

// Hides its piece while the fast tap runs and brings it back after.
class FastTapDisappear : public Component {
public:
    virtual void OnFastTapEventPrepareStart() {}
    virtual void OnFastTapEventEnd() {}

protected:
    void OnEnable() override;
};

class FastTapDisappearCanvasGroup : public FastTapDisappear {
public:
    void OnFastTapEventPrepareStart() override { Set(false); }
    void OnFastTapEventEnd() override { Set(true); }

protected:
    void OnCreate() override { canvasGroup = GetComponent<CanvasGroup>(); }

private:
    void Set(bool shown);
    Ref<CanvasGroup> canvasGroup;
};

class FastTapDisappearScale : public FastTapDisappear {
public:
    Vec3 targetScale{1};
    float scaleTime = 0.25f;
    float scaleDelay = 0;

    void OnFastTapEventPrepareStart() override;
    void OnFastTapEventEnd() override;
};

// The colour of a world piece's material, put aside while the piece is hidden and brought back after.
class RendererFade {
public:
    void Take(Object& object);
    void Save();
    void Hide() const;
    void Restore() const;

private:
    Ref<MeshRenderer> renderer;
    Color startColor = kWhite;
};

class FastTapDisappearSpriteRenderer : public FastTapDisappear {
public:
    void OnFastTapEventPrepareStart() override {
        fade.Save();
        fade.Hide();
    }
    void OnFastTapEventEnd() override { fade.Restore(); }

protected:
    void OnCreate() override { fade.Take(GetObject()); }

private:
    RendererFade fade;
};

// Particles that stop for the fast tap and at the tow's end, and play again after the fast tap and at a new tow.
class FastTapDisappearParticleSystem : public FastTapDisappear {
public:
    Ref<ParticleSystem> ps;  // its own object's when left empty

    void OnFastTapEventPrepareStart() override;
    void OnFastTapEventPrepareStart(bool) { OnFastTapEventPrepareStart(); }
    void OnFastTapEventEnd() override;

protected:
    void OnCreate() override;
    void OnEnable() override;
};

// --- Pieces that come with the tow and go at its end ---

// Grows in from nothing at the tow's start.
class TowStartAppearScale : public Component {
public:
    Vec3 targetScale{1};
    float scaleTime = 0.35f;
    float scaleDelay = 0;

    void OnTowStart();

protected:
    void OnCreate() override;
    void OnEnable() override;
};

// Shrinks away at the tow's end, later after a landing than after a loss.
class TowEndDisappearScale : public Component {
public:
    float scaleTime = 0.3f;
    float scaleDelayOnSuccess = 0.6f;
    float scaleDelayOnFail = 0;

    void OnTowFishToSpawn(bool success);

protected:
    void OnEnable() override;
};

// A world piece that goes clear when the landed fish is shown and comes back at a new tow.
class TowEndDisappearSpriteRenderer : public Component {
protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    RendererFade fade;
};

// --- Blinking colours ---

// A colour that swings to another and back for as long as its widget is enabled.
class EnabledBlinkingGraphic : public Component {
public:
    Color startColor = kWhite;
    Color endColor = kWhite.WithAlpha(0.3f);
    float duration = 0.5f;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual Graphic* Target() const = 0;

private:
    void StartBlink();
    void BackToStartColor();
    void EndBlink();
    Tween tween;
};

class EnabledBlinkingImage : public EnabledBlinkingGraphic {
public:
    Ref<Image> image;

protected:
    Graphic* Target() const override { return image.Get(); }
};

class EnabledBlinkingText : public EnabledBlinkingGraphic {
public:
    Ref<Text> text;

protected:
    Graphic* Target() const override { return text.Get(); }
};

// --- The gauge drawn to the band ---

// The fish's marker over a band bar drawn at the band's own width: the band's ends fall on its bounds, and the whole
// run of positions spans past them.
class FishPositionSliderNew : public TowingWidget {
public:
    Ref<RectTransform> currentPositionRect;
    Ref<RectTransform> topRangeSliderRect;
    float smoothTime = 0.3f;
    float additionalErrorMargin = 0;

    float FishAcceptableRangeMultiplier() const;
    float FishIndicatorZeroProgressPosX() const;
    float FishIndicatorOneProgressPosX() const;
    static float GetPositionBasedOnProgress(float zero, float one, float progress) {
        return FishPositionSlider::GetPositionBasedOnProgress(zero, one, progress);
    }
    void SetNewPosition(RectTransform* rect, float zeroProgressPosX, float oneProgressPosX, float curValue,
                        bool useDamping) {
        FishPositionSlider::PlaceAtProgress(rect, zeroProgressPosX, oneProgressPosX, curValue,
                                            useDamping ? &xVelocity : nullptr, smoothTime);
    }

protected:
    void OnLateUpdate() override;

private:
    float xVelocity = 0;
};

// Draws the band bar as wide as this tow's band.
class FishPositionSliderWidthAdjuster : public TowingWidget {
public:
    static constexpr float MAX_RANGE = 0.5f;
    Ref<RectTransform> sliderRect;
    float maxWidth = 1500;

    void SetWidth();

protected:
    void OnEnable() override;
    // The tow's restart came before the HUD was made: the first frame sets the width too.
    void OnStart() override { SetWidth(); }
};

// Colours the band's edge on the fish's side while a penalty stands, until the fish is back in the calm middle.
class FishPositionRangesReactor : public TowingWidget {
public:
    Ref<Graphic> leftRangeImage;
    Ref<Graphic> rightRangeImage;
    Color normalColor = kWhite;
    Color penaltyColor = Rgb(0xE0645A);

    void Reset();
    // The edge on the fish's side.
    Graphic* ActiveRangeImage() const;

protected:
    void OnEnable() override;
    void OnLateUpdate() override;

private:
    bool gotPenalty = false;
    bool isColorChanged = false;
};

// --- Pop-up labels ---

// A label that floats off and fades, then goes. The move is to its end position, or by it when relative.
class PopUpAnimation : public Component {
public:
    float animationTime = 1.2f;
    Vec2 endPosition{0, -140};

protected:
    void OnCreate() override;
    void OnStart() override;
    virtual bool MovesRelative() const = 0;

private:
    Ref<CanvasGroup> canvasGroup;
    Ref<RectTransform> rectTransform;
};

// The "-2s" of a time penalty, in the current fish's penalty seconds.
class TimePenaltyAnimationHandler : public PopUpAnimation {
public:
    Ref<Text> penaltyText;  // found among its children when left empty
    LocalizedText textFormat = "Fight/TIME_PENALTY";

    void SetTimePenaltyText(float seconds);

protected:
    void OnCreate() override;
    bool MovesRelative() const override { return false; }
};

// Seconds won back by the fast tap: a "+" badge that floats up by its end position.
class FishDistanceBonusAnimationHandler : public PopUpAnimation {
protected:
    bool MovesRelative() const override { return true; }
};

// Puts a distance-bonus badge over the time bar whenever the fast tap earns seconds.
class TowingDistanceBonusPop : public Component {
public:
    AssetReference bonusPop;

protected:
    void OnEnable() override;
};

// --- Pressed looks of the arrows ---

// The arrow's picture follows its towing button: pressed while held, normal otherwise.
class TowingDirectionArrowUISprite : public Component {
public:
    Ref<Image> image;  // its own object's when left empty
    Sprite normalSprite;
    Sprite pressedSprite;

protected:
    void OnCreate() override;
    void Show(bool pressed) {
        if (image) image->SetSprite(pressed ? pressedSprite : normalSprite);
    }
};

class TowingLeftDirectionArrowUISprite : public TowingDirectionArrowUISprite {
protected:
    void OnEnable() override;
};

class TowingRightDirectionArrowUISprite : public TowingDirectionArrowUISprite {
protected:
    void OnEnable() override;
};

// Blinks over the tap button while the fast tap takes taps: from its start until its taps stop counting.
class TowingFastTapUIHelper : public TowingDirectionArrowUIHelper {
public:
    bool ShouldPressFastTap() const { return tapping; }

protected:
    void OnEnable() override;
    bool ShouldShow() const override { return ShouldPressFastTap(); }

private:
    bool tapping = false;
};

}  // namespace sw
