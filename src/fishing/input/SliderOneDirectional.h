#pragma once

#include "platform/ui/Controls.h"

namespace sw {

// A slide control that counts only a quick push: after a press the handle must reach 0.75 within half a second, or
// the control springs back to 0. Idle, the handle cannot move and a glow blinks to invite the slide. A value that
// reached 0.75 stays until the control is reset.
class SliderOneDirectional : public Slider {
public:
    static constexpr float sliderThreshold = 0.75f;
    static constexpr float checkDelay = 0.5f;  // seconds after the press

    bool isEnabled = true;  // idle, waiting for a press
    bool isRoutineRunning = false;
    float glowingInterval = 0.4f;  // seconds the glow is shown, then hidden
    Ref<Object> glowUI;
    Ref<Image> sliderHandleImage;
    Sprite normalSprite;
    Sprite pressedSprite;

    bool CheckValue() const { return GetValue() >= sliderThreshold; }
    void ResetSlider();
    void SliderChangeMin() {}

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void Release();
    void ShowHandle(const Sprite& sprite);
    bool pressed = false;
};

// Turns a one-way slider into one event each time its value crosses the threshold upwards.
class OneDirectionalSliderSwipeDetector : public Component {
public:
    Ref<SliderOneDirectional> sliderOneDirectional;
    bool swipeSuccessInvoked = false;
    Event<> OnSwipeSuccessful;

protected:
    void OnEnable() override;
    void OnUpdate() override;
};

}  // namespace sw
