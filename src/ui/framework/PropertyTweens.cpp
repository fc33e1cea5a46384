/*
 * Supplies what differs between the animated properties: how a value is written and which tween
 * carries it to a step's value. The shared CallAnimation checks the step, raises the events, asks
 * MakeTween for a bare tween, and then adds owner, time kind, delay, ease and callbacks. The
 * MakeTween bodies therefore set none of these themselves.
 */
#include "ui/framework/PropertyTweens.h"

#include "platform/render/Material.h"
#include "platform/scene/Object.h"
#include "platform/ui/InterfaceTweens.h"

namespace sw {

// Reaches only the step called last. In members that let steps overlap, earlier ones run on.
void UIComponentAnimationBase::StopAnimation(bool complete) { currentTween.Kill(complete); }

// Kills by owner, not just currentTween, because overlapping steps may still be running and their
// callbacks hold this component and its steps.
void UIComponentAnimationBase::OnDestroy() { Tween::KillAll(*this); }

void UI_Rect_Move::CallNextAnimation() {
    if (animationData.empty()) return;
    const int next = curId + 1;
    // With three steps, curId 1 leads to 2, and 2 wraps to 0. As curId starts at 0, a first call
    // here on a list of several steps begins with step 1, not step 0.
    CallAnimation(static_cast<std::size_t>(next) < animationData.size() ? next : 0);
}

Tween UI_Rect_Move::MakeTween(RectTransform& rect, UI_Rect_Move_Data& step) const {
    return InterfaceTweens::AnchoredPosition(rect, step.targetPosition, step.animationDuration);
}

void UI_Rect_Scale::Write(RectTransform& rect, const Vec3& value) const { rect.GetObject().SetLocalScale(value); }

Tween UI_Rect_Scale::MakeTween(RectTransform& rect, UI_Rect_Scale_Data& step) const {
    return Tween::Scale(rect.GetObject(), step.targetScale, step.animationDuration);
}

void UI_Rect_Rotation::Write(RectTransform& rect, const Vec3& value) const {
    rect.GetObject().SetLocalEulerAngles(value);
}

Tween UI_Rect_Rotation::MakeTween(RectTransform& rect, UI_Rect_Rotation_Data& step) const {
    return Tween::LocalRotate(rect.GetObject(), step.targetRotation, step.animationDuration, step.rotationMode);
}

Tween UI_Rect_PunchScale::MakeTween(RectTransform& rect, UI_Rect_PunchScale_Data& step) const {
    // The step's value is the strength of the swing, not a scale to end at.
    return Tween::PunchScale(rect.GetObject(), step.punchScale, step.animationDuration, step.vibrato, step.elasticity);
}

Tween UI_Image_Color::MakeTween(Image& image, UI_Rect_Color_Data& step) const {
    return InterfaceTweens::Color(image, step.colorValue, step.animationDuration);
}

Tween UI_Image_Fade::MakeTween(Image& image, UI_Rect_Fade_Data& step) const {
    return InterfaceTweens::Fade(image, step.fadeValue, step.animationDuration);
}

Tween UI_CanvasGroupAlpha::MakeTween(CanvasGroup& group, UI_Rect_Fade_Data& step) const {
    return InterfaceTweens::Alpha(group, step.fadeValue, step.animationDuration);
}

void SpriteRenderer_Color::Write(MeshRenderer& renderer, const Color& value) const {
    if (!renderer.materials.empty()) renderer.materials.front()->SetColor(value);
}

Tween SpriteRenderer_Color::MakeTween(MeshRenderer& renderer, SpriteRenderer_Color_Data& step) const {
    // The material is looked up on each read and write, so a list that is emptied during the tween
    // reads as white and ignores writes.
    return Tween::To<Color>(
               renderer,
               [&renderer] { return renderer.materials.empty() ? kWhite : renderer.materials.front()->GetColor(); },
               [this, &renderer](Color value) { Write(renderer, value); }, step.colorValue, step.animationDuration)
        .SetProperty("color");
}

Tween UI_Text_Color::MakeTween(Text& text, UI_Text_Color_Data& step) const {
    return InterfaceTweens::Color(text, step.colorValue, step.animationDuration);
}

Tween UI_Text_Fade::MakeTween(Text& text, UI_Rect_Text_Data& step) const {
    return InterfaceTweens::Fade(text, step.fadeValue, step.animationDuration);
}

Tween UI_Slider_Value::MakeTween(Slider& slider, UI_Slider_Value_Data& step) const {
    return Tween::To<float>(
               slider, [&slider] { return slider.GetValue(); }, [&slider](float value) { slider.SetValue(value); },
               step.newValue, step.animationDuration)
        .SetProperty("value");
}

Tween UI_Text_Text::MakeTween(Text& text, UI_Text_Text_Data& step) const {
    return Tween::Text(
        text, [&text] { return text.GetText(); }, [&text](const std::string& value) { text.SetText(value); },
        step.newText, step.animationDuration);
}

void UI_ComponentAnimation_GroupCall::CallAnimationForAll(int id) {
    // Each member looks the id up in its own list; one without that step logs an error and the
    // rest still run.
    for (const auto& member : animationComponents) {
        if (member) member->CallAnimation(id);
    }
}

}  // namespace sw
