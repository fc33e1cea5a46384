/*
 * Runs panels through showing and hiding, by alpha or by position. A variant's TurnOn or TurnOff
 * goes to Fade or Slide, which stops the running tween, runs the base's start step, records the
 * new state, and then either jumps to the end value or hands a tween to Animate. Both ways end in
 * OnShowCompleted or OnHideCompleted, where the panel is deactivated or destroyed if so set and
 * the completion event is raised.
 */
#include "ui/framework/ShowHide.h"

#include "platform/scene/Engine.h"
#include "platform/ui/Interface.h"
#include "platform/ui/InterfaceTweens.h"

namespace sw {

// --- UI_DefaultAnimations ---

void UI_DefaultAnimations::OnCreate() {
    if (backeable) {
        if (BackManager* back = BackManager::instance()) back->RegisterObject(*this);
    }
    // Must come before the first TurnOn below, which activates this transform's object.
    if (!parentTransform) parentTransform = RequireComponent<RectTransform>();
    // With showOnStart, a panel that is already visible is shown at once and a hidden one plays
    // its show animation. Without it, the panel is put straight into its visible or hidden state.
    if (showOnStart) {
        TurnOn(visibleOnStart);
    } else if (visibleOnStart) {
        TurnOn(true);
    } else {
        TurnOff(true);
    }
}

void UI_DefaultAnimations::OnDestroy() {
    // Outside of quitting, the manager must drop its entry before this object is gone.
    if (backeable && !Engine::Current().IsQuitting()) {
        if (BackManager* back = BackManager::instance()) back->UnregisterObject(*this);
    }
    // The tween's completion callback holds this object, so it must not outlive it.
    animTween.Kill(false);
}

void UI_DefaultAnimations::TurnOn(bool) {
    // Raised before the activation, so handlers may still find the panel inactive. The base plays
    // nothing and leaves completion to the variants.
    onShowStart.Raise();
    if (activateOnShow && parentTransform) parentTransform->GetObject().SetActive(true);
}

void UI_DefaultAnimations::TurnOff(bool) { onHideStart.Raise(); }

void UI_DefaultAnimations::ChangeState(bool) {}

void UI_DefaultAnimations::OnShowCompleted() {
    // Cleared before the event, since a handler may start a new animation whose tween a later
    // reset would drop.
    animTween = Tween{};
    onShowCompleted.Raise();
}

void UI_DefaultAnimations::OnHideCompleted() {
    animTween = Tween{};
    if (parentTransform) {
        Object& panel = parentTransform->GetObject();
        if (destroyOnHide) Engine::Current().Destroy(panel);
        if (deactivateOnHide) panel.SetActive(false);
    }
    // Comes last, so handlers find the panel already deactivated where that is set.
    onHideCompleted.Raise();
}

Tween& UI_DefaultAnimations::Animate(Tween tween, bool show) {
    animTween = std::move(tween);
    animTween.SetOwner(*this)
        .SetTimeKind(TimeKind::Real)
        .SetDelay(show ? showDelayTime : hideDelayTime)
        .OnComplete([this, show] { show ? OnShowCompleted() : OnHideCompleted(); });
    return animTween;
}

// --- The canvas-group fades ---

void CanvasGroupProperties::SetProperties(CanvasGroup& canvasGroup) const {
    if (!changeProperties) return;
    canvasGroup.interactable = interactable;
    canvasGroup.blocksRaycasts = blockRaycasts;
    canvasGroup.ignoreParentGroups = ignoreParentGroups;
}

namespace {

// Shows or hides by a canvas group's alpha: at once, or by a fade over the given seconds.
template <class Variant>
void Fade(Variant& variant, bool show, bool instant, float alpha, float seconds) {
    // Without completing, the old tween leaves the alpha where it is, so a reversed fade does not
    // jump first.
    variant.animTween.Kill(false);
    // The qualified name picks the base's start step; a plain TurnOn would enter the variant's own
    // and come back here without end.
    show ? variant.UI_DefaultAnimations::TurnOn(instant) : variant.UI_DefaultAnimations::TurnOff(instant);
    // Set at the start, not at completion, so ChangeState in mid-fade turns the panel round.
    variant.IsShown = show;
    CanvasGroup* group = variant.canvasGroup.Get();
    // Without a group there is nothing to fade, yet completion still runs, so listeners are not
    // left waiting.
    if (instant || !group) {
        if (group) group->alpha = alpha;
        show ? variant.OnShowCompleted() : variant.OnHideCompleted();
        return;
    }
    variant.Animate(InterfaceTweens::Alpha(*group, alpha, seconds), show);
}

}  // namespace

void UI_AlphaShowHide::OnCreate() {
    canvasGroup = RequireComponent<CanvasGroup>();
    // The group and its starting alpha come before the base's OnCreate, which may already start a
    // fade. With showOnStart and not visibleOnStart, that fade rises from hideAlpha.
    canvasGroup->alpha = visibleOnStart ? showAlpha : hideAlpha;
    UI_DefaultAnimations::OnCreate();
}

void UI_AlphaShowHide::TurnOn(bool instant) { Fade(*this, true, instant, showAlpha, showTime); }
void UI_AlphaShowHide::TurnOff(bool instant) { Fade(*this, false, instant, hideAlpha, hideTime); }
void UI_AlphaShowHide::ChangeState(bool instant) { IsShown ? TurnOff(instant) : TurnOn(instant); }

void UI_CanvasGroupShowHide::OnCreate() {
    canvasGroup = RequireComponent<CanvasGroup>();
    canvasGroup->alpha = visibleOnStart ? targetAlpha : hideAlpha;
    UI_DefaultAnimations::OnCreate();
}

void UI_CanvasGroupShowHide::TurnOn(bool instant) { Fade(*this, true, instant, targetAlpha, showTime); }
void UI_CanvasGroupShowHide::TurnOff(bool instant) { Fade(*this, false, instant, hideAlpha, hideTime); }
void UI_CanvasGroupShowHide::ChangeState(bool instant) { IsShown ? TurnOff(instant) : TurnOn(instant); }

void UI_CanvasGroupShowHide::OnShowCompleted() {
    // Applied only on completion, so during a fade the group keeps the settings it had before.
    if (canvasGroup) showProperties.SetProperties(*canvasGroup);
    UI_DefaultAnimations::OnShowCompleted();
}

void UI_CanvasGroupShowHide::OnHideCompleted() {
    if (canvasGroup) hideProperties.SetProperties(*canvasGroup);
    UI_DefaultAnimations::OnHideCompleted();
}

// --- The slides ---

namespace {

void Slide(UI_MoveShowHide& variant, bool show, bool instant, Vec2 position, float seconds) {
    variant.animTween.Kill(false);
    show ? variant.UI_DefaultAnimations::TurnOn(instant) : variant.UI_DefaultAnimations::TurnOff(instant);
    variant.IsShown = show;
    RectTransform* panel = variant.parentTransform.Get();
    if (instant || !panel) {
        if (panel) panel->SetAnchoredPosition(position);
        show ? variant.OnShowCompleted() : variant.OnHideCompleted();
        return;
    }
    variant.Animate(InterfaceTweens::AnchoredPosition(*panel, position, seconds), show);
}

}  // namespace

// The position is worked out at each call, so a slide uses the inset of that moment and does not
// follow later changes.
void UI_MoveShowHide::TurnOn(bool instant) { Slide(*this, true, instant, GetTargetPosition(), showTime); }
void UI_MoveShowHide::TurnOff(bool instant) { Slide(*this, false, instant, GetHidePosition(), hideTime); }
void UI_MoveShowHide::ChangeState(bool instant) { IsShown ? TurnOff(instant) : TurnOn(instant); }

Vec2 UI_MoveShowHideSafeAreaAdjust::Inset() const {
    if (!adjustObject || !Interface::Exists()) return Vec2{0};
    // The lower anchor is a fraction of the parent, turned here into screen units: 0.05 of a width
    // of 1920 gives 96. With no object to adjust to, or no interface, the inset is zero and the
    // plain positions hold.
    return adjustObject->GetAnchorMin() * Interface::Current().GetScreenSize();
}

Vec2 UI_MoveShowHideSafeAreaAdjust::GetTargetPosition() {
    const Vec2 inset = Inset();
    Vec2 position = targetPosition;
    // Moves the shown panel inwards: with an inset of 96, x = 40 becomes 136.
    if (targetAdjustToLeftX) position.x += inset.x;
    if (targetAdjustToRightX) position.x -= inset.x;
    if (targetAdjustToDownY) position.y += inset.y;
    if (targetAdjustToUpY) position.y -= inset.y;
    return position;
}

Vec2 UI_MoveShowHideSafeAreaAdjust::GetHidePosition() {
    const Vec2 inset = Inset();
    Vec2 position = hidePosition;
    // The signs are the reverse of the shown position's, pushing the hidden panel further out:
    // with an inset of 96, x = -600 becomes -696.
    if (hideAdjustToLeftX) position.x -= inset.x;
    if (hideAdjustToRightX) position.x += inset.x;
    if (hideAdjustToDownY) position.y -= inset.y;
    if (hideAdjustToUpY) position.y += inset.y;
    return position;
}

}  // namespace sw
