/*
 * Builds tweens for a rectangle's place and size, a group's alpha, a graphic's colour and an
 * image's fill. Each function hands Tween a getter, a setter, a target and a time in seconds, and
 * returns the tween to the caller. The getters and setters hold a plain reference to the
 * component, so they must not run after it is destroyed.
 */
#pragma once

#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

// Tweens of the interface's own properties. Each names its property, so that Replace() stops another tween of it.
namespace sw::InterfaceTweens {

inline Tween AnchoredPosition(RectTransform& rect, Vec2 to, float seconds) {
    return Tween::To<Vec2>(
               rect, [&rect] { return rect.GetAnchoredPosition(); },
               [&rect](Vec2 value) { rect.SetAnchoredPosition(value); }, to, seconds)
        .SetProperty("anchoredPosition");
}

inline Tween SizeDelta(RectTransform& rect, Vec2 to, float seconds) {
    return Tween::To<Vec2>(
               rect, [&rect] { return rect.GetSizeDelta(); }, [&rect](Vec2 value) { rect.SetSizeDelta(value); }, to,
               seconds)
        .SetProperty("sizeDelta");
}

inline Tween Alpha(CanvasGroup& group, float to, float seconds) {
    return Tween::Fade(
               group, [&group] { return group.alpha; }, [&group](float value) { group.alpha = value; }, to, seconds)
        .SetProperty("alpha");
}

// Alpha moves with the other channels, so pass the present alpha in the target to change the hue
// alone.
inline Tween Color(Graphic& graphic, sw::Color to, float seconds) {
    return Tween::To<sw::Color>(
               graphic, [&graphic] { return graphic.color; }, [&graphic](sw::Color value) { graphic.color = value; },
               to, seconds)
        .SetProperty("color");
}

// The alpha of a graphic's colour alone.
inline Tween Fade(Graphic& graphic, float to, float seconds) {
    return Tween::Fade(
               graphic, [&graphic] { return graphic.color.a; }, [&graphic](float value) { graphic.color.a = value; },
               to, seconds)
        .SetProperty("color.a");
}

// Reads the field but writes through SetFillAmount, so each step goes through the setter.
inline Tween Fill(Image& image, float to, float seconds) {
    return Tween::To<float>(
               image, [&image] { return image.fillAmount; }, [&image](float value) { image.SetFillAmount(value); }, to,
               seconds)
        .SetProperty("fillAmount");
}

}  // namespace sw::InterfaceTweens
