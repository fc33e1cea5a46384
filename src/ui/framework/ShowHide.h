#pragma once

#include "core/util/BackManager.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"

namespace sw {

// Something that shows and hides: panels, groups of them, and small on/off widgets.
class IOnOff {
public:
    virtual ~IOnOff() = default;
    virtual void TurnOn(bool instant) = 0;
    virtual void TurnOff(bool instant) = 0;
};

// The base of every panel and popup that shows and hides: it knows whether it is shown, tells when a show or hide
// starts and completes, may answer the back key, and may activate its panel on showing and deactivate or destroy it
// once hidden. It has no animation of its own; the variants below fade or slide. Show and hide tweens run in real
// time, so that a popup shown while the game stands still (time scale 0) still comes in.
class UI_DefaultAnimations : public Component, public IBackAction, public IOnOff {
public:
    using AnimationDelegate = Event<>;

    bool IsShown = false;           // from the start of a show until the start of the next hide
    bool backeable = false;         // answers the back key from creation to destruction
    bool visibleOnStart = false;    // starts shown
    bool showOnStart = false;       // shows itself at creation
    float showDelayTime = 0;        // seconds before an animated show starts
    float showTime = 0.3f;          // seconds of an animated show
    float hideDelayTime = 0;        // seconds before an animated hide starts
    float hideTime = 0.3f;          // seconds of an animated hide
    bool activateOnShow = false;    // each show activates the panel's object
    bool destroyOnHide = false;     // a completed hide destroys it
    bool deactivateOnHide = false;  // a completed hide deactivates it
    AnimationDelegate onShowCompleted;
    AnimationDelegate onHideCompleted;
    Event<> onShowStart;
    Event<> onHideStart;
    Tween animTween;                     // the show or hide that runs
    Ref<RectTransform> parentTransform;  // the panel; this component's own rectangle when left empty

    void OnBackAction() override { TurnOff(false); }
    void TurnOn(bool instant) override;
    void TurnOff(bool instant) override;
    // Hides when shown, shows otherwise; the base does nothing.
    virtual void ChangeState(bool instant);
    virtual void OnShowCompleted();
    virtual void OnHideCompleted();

    // Runs a variant's show or hide tween, with the delay of a show or a hide; its end completes the show or hide.
    Tween& Animate(Tween tween, bool show);

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

// Switches a canvas group's flags when a show or hide completes, if asked to.
struct CanvasGroupProperties {
    bool changeProperties = false;
    bool interactable = true;
    bool blockRaycasts = true;
    bool ignoreParentGroups = false;
    void SetProperties(CanvasGroup& canvasGroup) const;
};

// Fades its object's canvas group between two alphas.
class UI_AlphaShowHide : public UI_DefaultAnimations {
public:
    Ref<CanvasGroup> canvasGroup;  // its own object's, taken at creation
    float showAlpha = 1;
    float hideAlpha = 0;

    void TurnOn(bool instant) override;
    void TurnOff(bool instant) override;
    void ChangeState(bool instant) override;

protected:
    void OnCreate() override;
};

// Fades its object's canvas group, and switches the group's flags when the fade completes.
class UI_CanvasGroupShowHide : public UI_DefaultAnimations {
public:
    float targetAlpha = 1;
    float hideAlpha = 0;
    CanvasGroupProperties showProperties;
    CanvasGroupProperties hideProperties;
    Ref<CanvasGroup> canvasGroup;  // its own object's, taken at creation

    void TurnOn(bool instant) override;
    void TurnOff(bool instant) override;
    void ChangeState(bool instant) override;
    void OnShowCompleted() override;
    void OnHideCompleted() override;

    // Keeps the object active while hidden, and lets touches through it then.
    void KeepObjectWhileHidden() {
        hideProperties = {true, false, false, false};
        showProperties = {true, true, true, false};
    }

protected:
    void OnCreate() override;
};

// Slides the panel's anchored position between a shown and a hidden place.
class UI_MoveShowHide : public UI_DefaultAnimations {
public:
    Vec2 targetPosition{0};
    Vec2 hidePosition{0};

    void TurnOn(bool instant) override;
    void TurnOff(bool instant) override;
    void ChangeState(bool instant) override;
    virtual Vec2 GetTargetPosition() { return targetPosition; }
    virtual Vec2 GetHidePosition() { return hidePosition; }
};

// Slides like UI_MoveShowHide, with both places moved by the safe area's inset, read from the minimum anchor of an
// element that the safe area sizes: the shown place inwards, the hidden one further out.
class UI_MoveShowHideSafeAreaAdjust : public UI_MoveShowHide {
public:
    Ref<RectTransform> adjustObject;
    bool targetAdjustToLeftX = false, targetAdjustToRightX = false, targetAdjustToUpY = false,
         targetAdjustToDownY = false;
    bool hideAdjustToLeftX = false, hideAdjustToRightX = false, hideAdjustToUpY = false, hideAdjustToDownY = false;

    Vec2 GetTargetPosition() override;
    Vec2 GetHidePosition() override;

private:
    Vec2 Inset() const;
};

}  // namespace sw
