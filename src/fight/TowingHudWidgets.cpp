/*
 * Adds the HUD's decorative reactions to a tow: highlights, pieces that scale or fade away,
 * blinking colours, a gauge scaled to the band, and pop-up labels. Most pieces subscribe in
 * OnEnable and answer an event by starting a tween or setting a colour; the gauge and its edges
 * read the tow in OnLateUpdate. The fast tap's events send pieces away when its countdown starts
 * and bring them back when it ends. DebugReset prepares pieces for a tow, and OnTowingEnd sends
 * others away.
 */
#include "fight/TowingHudWidgets.h"

#include <fmt/format.h>

#include "core/data/FishingDataSO.h"
#include "fight/TowingMechanic.h"
#include "fight/TowingScene.h"
#include "fight/TowingTuning.h"
#include "fight/fasttap/FastTapMechanic.h"
#include "fishing/input/PlayerInput.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/render/Drawable.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Engine.h"
#include "platform/strings/StringTables.h"
#include "platform/tween/SmoothDamp.h"
#include "platform/ui/InterfaceTweens.h"

namespace sw {

// --- Highlights ---

void AlphaShowHideImage::OnCreate() {
    if (!image) image = GetComponent<Graphic>();
}

// The colour found here is what HideImage later returns to, so a show has to come before its hide.
// A call during a running show is ignored, which keeps a half-faded colour from being taken as the
// start.
void AlphaShowHideImage::ShowImage() {
    if (showTween.IsActive() || !image) return;
    startColor = image->color;
    showTween = InterfaceTweens::Fade(*image, 1, showTime).OnComplete([this] { showTween = {}; });
}

void AlphaShowHideImage::HideImage() {
    if (hideTween.IsActive() || !image) return;
    // The show is stopped before the hide begins, so that two tweens never write the same colour.
    // Clearing the handle lets the next ShowImage through.
    showTween.Kill();
    showTween = {};
    hideTween =
        InterfaceTweens::Color(*image, startColor, hideTime).SetDelay(hideDelay).OnComplete([this] { hideTween = {}; });
}

void HighlightFishPenaltyImage::OnEnable() {
    ListenWhileEnabled(TowingMechanic::OnOutsideOfAcceptableRangePenalty, [this](float value) { ShowImage(value); });
}

// The highlight lasts for the whole interlude, from its countdown until the fish has swum off, not
// just while taps count.
void HighlightFishProgressImage::OnEnable() {
    ListenWhileEnabled(FastTapMechanic::OnFastTapEventPrepareStart, [this] { ShowImage(); });
    ListenWhileEnabled(FastTapMechanic::OnFastTapEventEnd, [this] { HideImage(); });
}

void TowingTimePenaltyPunchSideReactor::OnEnable() {
    ListenWhileEnabled(TowingMechanic::OnOutsideOfAcceptableRangePenalty,
                       [this](float position) { CheckForPunch(position); });
}

void TowingFishPenaltyPunchReactor::OnEnable() {
    ListenWhileEnabled(TowingMechanic::OnOutsideOfAcceptableRangePenalty, [this](float value) {
        if (value > 0) PunchImage();
    });
}

// --- Pieces that step aside for the fast tap ---

void FastTapDisappear::OnEnable() {
    ListenWhileEnabled(FastTapMechanic::OnFastTapEventPrepareStart, [this] { OnFastTapEventPrepareStart(); });
    ListenWhileEnabled(FastTapMechanic::OnFastTapEventEnd, [this] { OnFastTapEventEnd(); });
}

// Alpha alone would leave an invisible group that still takes input, so interaction and raycasts
// are switched along with it.
void FastTapDisappearCanvasGroup::Set(bool shown) {
    if (!canvasGroup) return;
    canvasGroup->alpha = shown ? 1.f : 0.f;
    canvasGroup->interactable = shown;
    canvasGroup->blocksRaycasts = shown;
}

void FastTapDisappearScale::OnFastTapEventPrepareStart() {
    Tween::Scale(GetObject(), Vec3{0}, scaleTime).SetDelay(scaleDelay);
}

// Grows back to targetScale, not to the scale the object had before it shrank.
void FastTapDisappearScale::OnFastTapEventEnd() {
    Tween::Scale(GetObject(), targetScale, scaleTime).SetDelay(scaleDelay);
}

void RendererFade::Take(Object& object) {
    renderer = object.GetComponent<MeshRenderer>();
    Save();
}

// Only the first material is saved, hidden and restored. Save has to run before Hide: after it,
// the saved colour would have alpha 0 and Restore would bring back nothing visible.
void RendererFade::Save() {
    if (renderer && !renderer->materials.empty()) startColor = renderer->materials.front()->GetColor();
}

void RendererFade::Hide() const {
    if (renderer && !renderer->materials.empty()) renderer->materials.front()->SetColor(startColor.WithAlpha(0));
}

void RendererFade::Restore() const {
    if (renderer && !renderer->materials.empty()) renderer->materials.front()->SetColor(startColor);
}

void FastTapDisappearParticleSystem::OnCreate() {
    if (!ps) ps = GetComponent<ParticleSystem>();
}

void FastTapDisappearParticleSystem::OnEnable() {
    // The base call keeps the fast tap's stop and play; the listeners below add the tow's own end
    // and reset.
    FastTapDisappear::OnEnable();
    ListenWhileEnabled(TowingMechanic::OnTowingEnd, [this](bool success) { OnFastTapEventPrepareStart(success); });
    ListenWhileEnabled(TowingMechanic::DebugReset, [this] { OnFastTapEventEnd(); });
}

void FastTapDisappearParticleSystem::OnFastTapEventPrepareStart() {
    if (ps) ps->Stop();
}

void FastTapDisappearParticleSystem::OnFastTapEventEnd() {
    if (ps) ps->Play();
}

// --- Pieces that come with the tow and go at its end ---

void TowStartAppearScale::OnCreate() { GetObject().SetLocalScale(Vec3{0}); }

// The object is created at scale 0, so it stays unseen until this event makes it grow.
void TowStartAppearScale::OnEnable() {
    ListenWhileEnabled(TowingMechanic::DebugReset, [this] { OnTowStart(); });
}

void TowStartAppearScale::OnTowStart() { Tween::Scale(GetObject(), targetScale, scaleTime).SetDelay(scaleDelay); }

void TowEndDisappearScale::OnEnable() {
    ListenWhileEnabled(TowingMechanic::OnTowingEnd, [this](bool success) { OnTowFishToSpawn(success); });
}

// The outcome picks only the delay; the shrinking itself is the same after a win and a loss.
void TowEndDisappearScale::OnTowFishToSpawn(bool success) {
    Tween::Scale(GetObject(), Vec3{0}, scaleTime).SetDelay(success ? scaleDelayOnSuccess : scaleDelayOnFail);
}

void TowEndDisappearSpriteRenderer::OnCreate() { fade.Take(GetObject()); }

void TowEndDisappearSpriteRenderer::OnEnable() {
    ListenWhileEnabled(TowingMechanic::DebugReset, [this] { fade.Restore(); });
    ListenWhileEnabled(TowingWinFishSpawner::OnTowFishToSpawn, [this] {
        // The colour is saved again at this moment, so a change made since OnCreate survives the
        // hiding and comes back at the next DebugReset.
        fade.Save();
        fade.Hide();
    });
}

// --- Blinking colours ---

void EnabledBlinkingGraphic::OnCreate() {
    if (Graphic* target = Target()) target->color = startColor;
}

void EnabledBlinkingGraphic::OnEnable() { StartBlink(); }

void EnabledBlinkingGraphic::OnDisable() { EndBlink(); }

// The tween field holds whichever half of the blink is running, so one Kill breaks the loop. The
// start colour is then set by hand, because the blink may have stopped midway.
void EnabledBlinkingGraphic::EndBlink() {
    tween.Kill();
    if (Graphic* target = Target()) target->color = startColor;
}

// StartBlink and BackToStartColor start each other on completion, so the blink runs until EndBlink
// and a full cycle takes twice the duration.
void EnabledBlinkingGraphic::StartBlink() {
    if (Graphic* target = Target())
        tween = InterfaceTweens::Color(*target, endColor, duration).OnComplete([this] { BackToStartColor(); });
}

void EnabledBlinkingGraphic::BackToStartColor() {
    if (Graphic* target = Target())
        tween = InterfaceTweens::Color(*target, startColor, duration).OnComplete([this] { StartBlink(); });
}

// --- The gauge drawn to the band ---

float FishPositionSliderNew::FishAcceptableRangeMultiplier() const {
    // Stretches the track so that the band just fills the slider's rectangle. A lower bound of 0.3
    // gives 0.5 / 0.2 = 2.5; with a width of 400 and no margin the track runs from -500 to 500,
    // and position 0.3 falls at -200, the rectangle's left end. The bound must stay below 0.5, and
    // the band is taken as symmetric about the middle.
    return 0.5f / (0.5f - Tow().GetAcceptableFishRange().x);
}

float FishPositionSliderNew::FishIndicatorZeroProgressPosX() const {
    const float width = topRangeSliderRect ? topRangeSliderRect->GetSizeDelta().x : 0;
    return FishAcceptableRangeMultiplier() * (-0.5f * width) - additionalErrorMargin;
}

float FishPositionSliderNew::FishIndicatorOneProgressPosX() const {
    const float width = topRangeSliderRect ? topRangeSliderRect->GetSizeDelta().x : 0;
    return additionalErrorMargin + FishAcceptableRangeMultiplier() * 0.5f * width;
}

// The track's ends are worked out anew each frame, so a change in the band or in the rectangle's
// width shows without an event.
void FishPositionSliderNew::OnLateUpdate() {
    SetNewPosition(currentPositionRect.Get(), FishIndicatorZeroProgressPosX(), FishIndicatorOneProgressPosX(),
                   Tow().GetCurrentFishPosition(), true);
}

void FishPositionSliderWidthAdjuster::OnEnable() {
    ListenWhileEnabled(TowingMechanic::DebugReset, [this] { SetWidth(); });
}

// The width shrinks as the band's lower bound nears MAX_RANGE; the factor 2 counts both halves of
// a symmetric band.
void FishPositionSliderWidthAdjuster::SetWidth() {
    if (!sliderRect) return;
    const float width = maxWidth * (MAX_RANGE - Tow().GetAcceptableFishRange().x) * 2;
    sliderRect->SetSizeDelta({width, sliderRect->GetSizeDelta().y});
}

void FishPositionRangesReactor::OnEnable() {
    ListenWhileEnabled(TowingMechanic::OnOutsideOfAcceptableRangePenalty, [this](float) { gotPenalty = true; });
    ListenWhileEnabled(TowingMechanic::DebugReset, [this] { Reset(); });
}

void FishPositionRangesReactor::Reset() {
    gotPenalty = false;
    if (leftRangeImage) leftRangeImage->color = normalColor;
    if (rightRangeImage) rightRangeImage->color = normalColor;
}

// Exactly in the middle, at 0.5, the right edge counts as the active one.
Graphic* FishPositionRangesReactor::ActiveRangeImage() const {
    return (Tow().GetCurrentFishPosition() < 0.5f ? leftRangeImage : rightRangeImage).Get();
}

void FishPositionRangesReactor::OnLateUpdate() {
    const TowingMechanic& tow = Tow();
    Graphic* active = ActiveRangeImage();
    if (!active) return;
    if (gotPenalty) {
        active->color = penaltyColor;
        isColorChanged = true;
        // The penalty colour lasts until the tow calls the position safe, and the edge turns
        // normal again in that same frame.
        if (tow.IsInSafePosition()) {
            gotPenalty = false;
            active->color = normalColor;
            isColorChanged = false;
        }
    } else if (isColorChanged) {
        active->color = normalColor;
        isColorChanged = false;
    }
}

// --- Pop-up labels ---

void PopUpAnimation::OnCreate() {
    canvasGroup = GetComponent<CanvasGroup>();
    rectTransform = GetComponent<RectTransform>();
}

void PopUpAnimation::OnStart() {
    if (!canvasGroup || !rectTransform) return;
    // With endPosition (0, 100), a label at (0, 50) rises to (0, 150) when it moves relatively and
    // to (0, 100) otherwise.
    const Vec2 to = MovesRelative() ? rectTransform->GetAnchoredPosition() + endPosition : endPosition;
    // The fade also ends the label's life: the object is destroyed when alpha reaches 0. The move
    // takes the same time, so both finish together.
    InterfaceTweens::Alpha(*canvasGroup, 0, animationTime).SetEase(Ease::InQuad).OnComplete([this] {
        Engine::Current().Destroy(GetObject());
    });
    InterfaceTweens::AnchoredPosition(*rectTransform, to, animationTime).SetEase(Ease::InSine);
}

void TimePenaltyAnimationHandler::OnCreate() {
    // The base call fetches the canvas group and the rectangle that OnStart animates; without it
    // the label would neither move nor go away.
    PopUpAnimation::OnCreate();
    if (!penaltyText) penaltyText = GetObject().GetComponentInChildren<Text>();
    // The seconds are the tuning's for the fish on the hook, as the tow that raised the penalty took them.
    if (const auto* canvas = GetObject().GetComponentInParent<UI_TowingCanvas>())
        SetTimePenaltyText(canvas->GetTowingMechanic().GetPenaltySeconds());
}

void TimePenaltyAnimationHandler::SetTimePenaltyText(float seconds) {
    // The "g" format drops trailing zeros, so 2 seconds read "2" and 1.5 read "1.5".
    if (penaltyText) penaltyText->SetText(Strings().Format(textFormat, fmt::format("{:g}", seconds)));
}

void TowingDistanceBonusPop::OnEnable() {
    ListenWhileEnabled(FastTapMechanic::OnAddTimeReward, [this](float seconds) {
        // A reward of 0 seconds shows no label. The label becomes a child of this object.
        if (seconds > 0 && bonusPop && AssetCatalog::IsRegistered(bonusPop))
            Forget(Assets().Instantiate(bonusPop, &GetObject()));
    });
}

// --- Pressed looks of the arrows ---

void TowingDirectionArrowUISprite::OnCreate() {
    if (!image) image = GetComponent<Image>();
    Show(false);
}

// The pressed look follows its own button, while the left arrow's blinking hint answers to the
// right one.
void TowingLeftDirectionArrowUISprite::OnEnable() {
    ListenWhileEnabled(TowingPlayerInput::OnTowLeft, [this](bool pressed) { Show(pressed); });
}

void TowingRightDirectionArrowUISprite::OnEnable() {
    ListenWhileEnabled(TowingPlayerInput::OnTowRight, [this](bool pressed) { Show(pressed); });
}

void TowingFastTapUIHelper::OnEnable() {
    ListenWhileEnabled(FastTapPlayerInput::OnDealDamageButton, [this] { Pressed(); });
    ListenWhileEnabled(TowingMechanic::DebugReset, [this] { HideHelper(); });
    // The flag covers only the time in which taps count. The end event clears it as well, so it
    // cannot outlast the interlude if the stop event did not come.
    ListenWhileEnabled(FastTapMechanic::OnFastTapEventStart, [this] { tapping = true; });
    ListenWhileEnabled(FastTapMechanic::OnFastTapEventPlayerInputStop, [this] { tapping = false; });
    ListenWhileEnabled(FastTapMechanic::OnFastTapEventEnd, [this] { tapping = false; });
}

}  // namespace sw
