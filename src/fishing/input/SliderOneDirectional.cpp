/*
 * Opens the slider's range on a press and closes it on a reset, where a maximum of 0 pins the
 * handle. The delayed check and the release both judge the value by CheckValue, and the detector
 * polls that same test in its own update.
 */
#include "fishing/input/SliderOneDirectional.h"

#include "ui/framework/Widgets.h"

namespace sw {

void SliderOneDirectional::OnCreate() { ResetSlider(); }

void SliderOneDirectional::ResetSlider() {
    maximum = 1;  // lets the value go to 0 whatever it was
    SetValue(0);
    maximum = 0;
    isEnabled = true;
    ShowHandle(normalSprite);
}

void SliderOneDirectional::OnPointerDown(PointerEvent& event) {
    Slider::OnPointerDown(event);
    pressed = true;
    maximum = 1;
    isEnabled = false;
    if (glowUI) glowUI->SetActive(false);
    ShowHandle(pressedSprite);
    Invoke(checkDelay, [this] {
        if (!CheckValue()) ResetSlider();
    });
}

// A finger that slid ends as a drag, one that did not as a plain release: both let go of the handle.
void SliderOneDirectional::OnPointerUp(PointerEvent& event) {
    Slider::OnPointerUp(event);
    Release();
}

void SliderOneDirectional::OnEndDrag(PointerEvent& event) {
    Slider::OnEndDrag(event);
    Release();
}

void SliderOneDirectional::Release() {
    // One gesture may report both a release and a drag end; the flag lets only the first act. Let
    // go at 0.6 the value returns to 0, at 0.8 it stays.
    if (!pressed) return;
    pressed = false;
    if (!CheckValue()) SetValue(0);
    isEnabled = true;
    ShowHandle(normalSprite);
}

void SliderOneDirectional::ShowHandle(const Sprite& sprite) {
    if (Image* handle = sliderHandleImage.Get(); handle && !sprite.key.empty()) handle->SetSprite(sprite);
}

void SliderOneDirectional::OnUpdate() {
    if (isEnabled && !isRoutineRunning) StartRoutine(BlinkOnce(glowUI, glowingInterval, isRoutineRunning));
}

void OneDirectionalSliderSwipeDetector::OnEnable() {
    if (sliderOneDirectional) sliderOneDirectional->ResetSlider();
}

void OneDirectionalSliderSwipeDetector::OnUpdate() {
    if (!sliderOneDirectional) return;
    const bool passed = sliderOneDirectional->CheckValue();
    // The flag gives one event per crossing: a value resting at 0.8 stays silent until it has been
    // seen below 0.75 again.
    if (passed && !swipeSuccessInvoked) {
        swipeSuccessInvoked = true;
        OnSwipeSuccessful.Raise();
    } else if (!passed && swipeSuccessInvoked) {
        swipeSuccessInvoked = false;
    }
}

}  // namespace sw
