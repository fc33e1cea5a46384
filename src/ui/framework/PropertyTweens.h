#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/Drawable.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"

namespace sw {

// Small components that each animate one property of one element through a list of numbered steps, which the screen
// templates set up and call from their own events (button taps, show and hide completions). Calling step `id` tweens
// the property towards the step's value, after the step's delay, over its duration, with its ease, and raises the
// "called", "started" and "completed" events of the component first and then of the step.
//
//     auto& pulse = badge.AddComponent<UI_Rect_Scale>();
//     pulse.AddStep(Vec3{1.2f}, 0.2f);
//     pulse.AddStep(Vec3{1}, 0.2f).animationDelay = 0.2f;
//     button.onClick.Subscribe([&] { pulse.CallAnimation(0); });
//
// A member whose element is missing logs so when it is created and then does nothing; so does a call of a step that
// its list does not hold.

// What every step has: a note for whoever reads the template, its timing and ease, and its three events.
struct AnimationStep {
    std::string description;
    float animationDelay = 0;        // seconds between the call and the tween's start
    float animationDuration = 0.3f;  // seconds of the tween
    Ease easeType = Ease::OutQuad;   // left aside by the steps that take no ease
    Event<> OnEventCalled;
    Event<> OnEventStarted;
    Event<> OnEventCompleted;

    float GetAnimationDelay() const { return animationDelay; }
    void SetAnimationDelay(float value) { animationDelay = value; }
    float GetAnimationDuration() const { return animationDuration; }
    void SetAnimationDuration(float value) { animationDuration = value; }
    Ease GetEaseType() const { return easeType; }
    void SetEaseType(Ease value) { easeType = value; }
};

// The step records, one per kind of value.
struct UI_Rect_Move_Data : AnimationStep {
    Vec2 targetPosition{0};  // anchored position

    Vec2 GetTargetPosition() const { return targetPosition; }
    void SetTargetPosition(Vec2 value) { targetPosition = value; }
};
struct UI_Rect_Scale_Data : AnimationStep {
    Vec3 targetScale{1};

    Vec3 GetTargetScale() const { return targetScale; }
    void SetTargetScale(Vec3 value) { targetScale = value; }
};
struct UI_Rect_Rotation_Data : AnimationStep {
    Vec3 targetRotation{0};  // Euler degrees
    RotateMode rotationMode = RotateMode::Fast;

    Vec3 GetTargetRotation() const { return targetRotation; }
    void SetTargetRotation(Vec3 value) { targetRotation = value; }
    RotateMode GetRotationMode() const { return rotationMode; }
    void SetRotationMode(RotateMode value) { rotationMode = value; }
};
struct UI_Rect_PunchScale_Data : AnimationStep {  // no ease: a punch swings linearly
    Vec3 punchScale{0.2f};
    int vibrato = 10;
    float elasticity = 1;

    Vec3 GetPunchScale() const { return punchScale; }
    void SetPunchScale(Vec3 value) { punchScale = value; }
    int GetVibrato() const { return vibrato; }
    void SetVibrato(int value) { vibrato = value; }
    float GetElasticity() const { return elasticity; }
    void SetElasticity(float value) { elasticity = value; }
};
struct UI_Rect_Color_Data : AnimationStep {
    Color colorValue = kWhite;

    Color GetColorValue() const { return colorValue; }
    void SetColorValue(Color value) { colorValue = value; }
};
struct SpriteRenderer_Color_Data : UI_Rect_Color_Data {};
struct UI_Text_Color_Data : UI_Rect_Color_Data {};
struct UI_Rect_Fade_Data : AnimationStep {
    float fadeValue = 1;  // alpha, 0 to 1

    float GetFadeValue() const { return fadeValue; }
    void SetFadeValue(float value) { fadeValue = value; }
};
struct UI_Rect_Text_Data : UI_Rect_Fade_Data {};
struct UI_Slider_Value_Data : AnimationStep {  // no ease
    float newValue = 0;

    float GetNewValue() const { return newValue; }
    void SetNewValue(float value) { newValue = value; }
};
struct UI_Text_Text_Data : AnimationStep {  // no ease: the new text is typed over the old one
    std::string newText;

    const std::string& GetNewText() const { return newText; }
    void SetNewText(std::string value) { newText = std::move(value); }
};

// The base of every member: its own events, its last tween, and the hooks that the group call and the templates use.
class UIComponentAnimationBase : public Component {
public:
    Event<> OnStartEvent;
    Event<> OnEnableEvent;
    Event<> OnDisableEvent;
    Event<> OnAnyEventCalled;
    Event<> OnAnyEventStarted;
    Event<> OnAnyEventCompleted;
    Tween currentTween;  // the tween of the step called last
    int curId = 0;       // the step called last (kept by UI_Rect_Move alone)
    // Game-time steps stand still while the game is stopped; real-time ones go on.
    TimeKind timeKind = TimeKind::Game;

    // Starts step `id`, counted from 0.
    virtual void CallAnimation(int /*id*/) {}
    // The step after the last one called, wrapping to the first; only a move has an order of steps.
    virtual void CallNextAnimation() {}
    // Ends the last step's tween, putting the value at its end first when asked.
    void StopAnimation(bool complete);

protected:
    void OnStart() override { OnStartEvent.Raise(); }
    void OnEnable() override { OnEnableEvent.Raise(); }
    void OnDisable() override { OnDisableEvent.Raise(); }
    void OnDestroy() override;
};

// What the members share: a target element taken from their own object when left empty, a list of steps, an initial
// value given at creation when the template sets one (each member names its own), and the running of a step. A member
// that `StopsRunning` ends its last step before starting the next; the others let it run on beside the new one to its
// end.
template <class Target, class Step, class Value>
class UIPropertyAnimation : public UIComponentAnimationBase {
public:
    Ref<Target> target;
    std::deque<Step> animationData;  // a deque, since steps carry events and cannot move

    // Appends a step of this value and timing, and gives it for the rest of its settings.
    Step& AddStep(Value value, float duration, float delay = 0) {
        Step& step = animationData.emplace_back();
        StepValue(step) = std::move(value);
        step.animationDuration = duration;
        step.animationDelay = delay;
        return step;
    }

    void CallAnimation(int id) override {
        if (!target || !HoldsStep(id)) return;
        Step& step = animationData[static_cast<std::size_t>(id)];
        OnCalled(id);
        OnAnyEventCalled.Raise();
        step.OnEventCalled.Raise();
        if (StopsRunning()) currentTween.Kill(false);
        Tween tween = MakeTween(*target, step);
        tween.SetOwner(*this).SetTimeKind(timeKind).SetDelay(step.animationDelay);
        tween.SetEase(Eased() ? step.easeType : Ease::Linear);
        tween.OnStart([this, &step] {
            OnAnyEventStarted.Raise();
            step.OnEventStarted.Raise();
        });
        tween.OnComplete([this, &step] {
            OnAnyEventCompleted.Raise();
            step.OnEventCompleted.Raise();
        });
        currentTween = tween;
    }

protected:
    void OnCreate() override {
        if (!target) target = GetComponent<Target>();
        if (!target) {
            Log::Error("{} is null", TargetName());
            return;
        }
        if (const std::optional<Value>& initial = ValueOnAwake()) Write(*target, *initial);
    }

    virtual const char* TargetName() const = 0;
    virtual const std::optional<Value>& ValueOnAwake() const = 0;
    virtual Value& StepValue(Step& step) const = 0;
    virtual void Write(Target& element, const Value& value) const = 0;
    virtual Tween MakeTween(Target& element, Step& step) const = 0;
    virtual bool StopsRunning() const { return false; }
    // Whether the step's ease applies; a step without one runs linearly.
    virtual bool Eased() const { return true; }
    virtual void OnCalled(int /*id*/) {}

    bool HoldsStep(int id) const {
        if (id >= 0 && static_cast<std::size_t>(id) < animationData.size()) return true;
        Log::Error("An animation of '{}' has no step {} (it has {})", GetObject().GetName(), id, animationData.size());
        return false;
    }
};

// --- The members ---

// The anchored position of an element; the only member that keeps its step and can go on to the next.
class UI_Rect_Move : public UIPropertyAnimation<RectTransform, UI_Rect_Move_Data, Vec2> {
public:
    std::optional<Vec2> PositionOnAwake;

    void CallNextAnimation() override;

protected:
    const char* TargetName() const override { return "Rect"; }
    const std::optional<Vec2>& ValueOnAwake() const override { return PositionOnAwake; }
    Vec2& StepValue(UI_Rect_Move_Data& step) const override { return step.targetPosition; }
    void Write(RectTransform& rect, const Vec2& value) const override { rect.SetAnchoredPosition(value); }
    Tween MakeTween(RectTransform& rect, UI_Rect_Move_Data& step) const override;
    bool StopsRunning() const override { return true; }
    void OnCalled(int id) override { curId = id; }
};

// The local scale of an element.
class UI_Rect_Scale : public UIPropertyAnimation<RectTransform, UI_Rect_Scale_Data, Vec3> {
public:
    std::optional<Vec3> scaleOnAwake;

protected:
    const char* TargetName() const override { return "Rect"; }
    const std::optional<Vec3>& ValueOnAwake() const override { return scaleOnAwake; }
    Vec3& StepValue(UI_Rect_Scale_Data& step) const override { return step.targetScale; }
    void Write(RectTransform& rect, const Vec3& value) const override;
    Tween MakeTween(RectTransform& rect, UI_Rect_Scale_Data& step) const override;
};

// The local rotation of an element, in Euler degrees, turning as the step's mode says.
class UI_Rect_Rotation : public UIPropertyAnimation<RectTransform, UI_Rect_Rotation_Data, Vec3> {
public:
    std::optional<Vec3> rotationOnAwake;

protected:
    const char* TargetName() const override { return "Rect"; }
    const std::optional<Vec3>& ValueOnAwake() const override { return rotationOnAwake; }
    Vec3& StepValue(UI_Rect_Rotation_Data& step) const override { return step.targetRotation; }
    void Write(RectTransform& rect, const Vec3& value) const override;
    Tween MakeTween(RectTransform& rect, UI_Rect_Rotation_Data& step) const override;
};

// A punch of the local scale that springs back to the scale it had when the step started.
class UI_Rect_PunchScale : public UIPropertyAnimation<RectTransform, UI_Rect_PunchScale_Data, Vec3> {
protected:
    const char* TargetName() const override { return "Rect"; }
    const std::optional<Vec3>& ValueOnAwake() const override { return none; }
    Vec3& StepValue(UI_Rect_PunchScale_Data& step) const override { return step.punchScale; }
    void Write(RectTransform&, const Vec3&) const override {}  // a punch has no resting value of its own
    Tween MakeTween(RectTransform& rect, UI_Rect_PunchScale_Data& step) const override;
    bool Eased() const override { return false; }

private:
    static inline const std::optional<Vec3> none;
};

// The colour of an image.
class UI_Image_Color : public UIPropertyAnimation<Image, UI_Rect_Color_Data, Color> {
public:
    std::optional<Color> colorValueOnAwake;

protected:
    const char* TargetName() const override { return "Image"; }
    const std::optional<Color>& ValueOnAwake() const override { return colorValueOnAwake; }
    Color& StepValue(UI_Rect_Color_Data& step) const override { return step.colorValue; }
    void Write(Image& image, const Color& value) const override { image.color = value; }
    Tween MakeTween(Image& image, UI_Rect_Color_Data& step) const override;
};

// The alpha of an image, its colour kept.
class UI_Image_Fade : public UIPropertyAnimation<Image, UI_Rect_Fade_Data, float> {
public:
    std::optional<float> fadeValueOnAwake;

protected:
    const char* TargetName() const override { return "Image"; }
    const std::optional<float>& ValueOnAwake() const override { return fadeValueOnAwake; }
    float& StepValue(UI_Rect_Fade_Data& step) const override { return step.fadeValue; }
    void Write(Image& image, const float& value) const override { image.color.a = value; }
    Tween MakeTween(Image& image, UI_Rect_Fade_Data& step) const override;
    bool StopsRunning() const override { return true; }
};

// The alpha of a canvas group.
class UI_CanvasGroupAlpha : public UIPropertyAnimation<CanvasGroup, UI_Rect_Fade_Data, float> {
public:
    std::optional<float> fadeValueOnAwake;

protected:
    const char* TargetName() const override { return "CanvasGroup"; }
    const std::optional<float>& ValueOnAwake() const override { return fadeValueOnAwake; }
    float& StepValue(UI_Rect_Fade_Data& step) const override { return step.fadeValue; }
    void Write(CanvasGroup& group, const float& value) const override { group.alpha = value; }
    Tween MakeTween(CanvasGroup& group, UI_Rect_Fade_Data& step) const override;
};

// The colour of a flat picture in the scene: the first material of its renderer.
class SpriteRenderer_Color : public UIPropertyAnimation<MeshRenderer, SpriteRenderer_Color_Data, Color> {
public:
    std::optional<Color> colorValueOnAwake;

protected:
    const char* TargetName() const override { return "SpriteRenderer"; }
    const std::optional<Color>& ValueOnAwake() const override { return colorValueOnAwake; }
    Color& StepValue(SpriteRenderer_Color_Data& step) const override { return step.colorValue; }
    void Write(MeshRenderer& renderer, const Color& value) const override;
    Tween MakeTween(MeshRenderer& renderer, SpriteRenderer_Color_Data& step) const override;
};

// The colour of a text.
class UI_Text_Color : public UIPropertyAnimation<Text, UI_Text_Color_Data, Color> {
public:
    std::optional<Color> colorValueOnAwake;

protected:
    const char* TargetName() const override { return "Text"; }
    const std::optional<Color>& ValueOnAwake() const override { return colorValueOnAwake; }
    Color& StepValue(UI_Text_Color_Data& step) const override { return step.colorValue; }
    void Write(Text& text, const Color& value) const override { text.color = value; }
    Tween MakeTween(Text& text, UI_Text_Color_Data& step) const override;
};

// The alpha of a text, its colour kept.
class UI_Text_Fade : public UIPropertyAnimation<Text, UI_Rect_Text_Data, float> {
public:
    std::optional<float> fadeValueOnAwake;

protected:
    const char* TargetName() const override { return "Text"; }
    const std::optional<float>& ValueOnAwake() const override { return fadeValueOnAwake; }
    float& StepValue(UI_Rect_Text_Data& step) const override { return step.fadeValue; }
    void Write(Text& text, const float& value) const override { text.color.a = value; }
    Tween MakeTween(Text& text, UI_Rect_Text_Data& step) const override;
};

// The value of a slider, linearly.
class UI_Slider_Value : public UIPropertyAnimation<Slider, UI_Slider_Value_Data, float> {
public:
    std::optional<float> sliderValueOnAwake;

protected:
    const char* TargetName() const override { return "Slider"; }
    const std::optional<float>& ValueOnAwake() const override { return sliderValueOnAwake; }
    float& StepValue(UI_Slider_Value_Data& step) const override { return step.newValue; }
    void Write(Slider& slider, const float& value) const override { slider.SetValue(value); }
    Tween MakeTween(Slider& slider, UI_Slider_Value_Data& step) const override;
    bool Eased() const override { return false; }
};

// The words of a text: the new one replaces the old one character by character over the duration.
class UI_Text_Text : public UIPropertyAnimation<Text, UI_Text_Text_Data, std::string> {
public:
    std::optional<std::string> textValueOnAwake;

protected:
    const char* TargetName() const override { return "Text"; }
    const std::optional<std::string>& ValueOnAwake() const override { return textValueOnAwake; }
    std::string& StepValue(UI_Text_Text_Data& step) const override { return step.newText; }
    void Write(Text& text, const std::string& value) const override { text.SetText(value); }
    Tween MakeTween(Text& text, UI_Text_Text_Data& step) const override;
    bool Eased() const override { return false; }
};

// Calls one step on several members at once, in list order.
class UI_ComponentAnimation_GroupCall : public Component {
public:
    std::vector<Ref<UIComponentAnimationBase>> animationComponents;

    void CallAnimationForAll(int id);
};

}  // namespace sw
