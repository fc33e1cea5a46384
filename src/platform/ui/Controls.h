#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/AssetKey.h"
#include "platform/async/Event.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Pointer.h"

namespace sw {

// A control that reacts to taps. Turning it off greys its target graphic.
class Selectable : public Component, public PointerHandler {
public:
    // The graphic that shows the control's state: tinted when pressed or off.
    Ref<Graphic> targetGraphic;
    Color normalColor = kWhite;
    Color pressedColor = Rgb(0xD8D8D8);
    Color disabledColor = Rgb(0xA0A0A0, 0.55f);
    // The scale of the element while pressed.
    float pressedScale = 0.95f;

    bool IsInteractable() const;
    void SetInteractable(bool value);
    bool IsPressed() const { return pressed; }

    bool HandlesPress() const override { return true; }
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerCancel(PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    bool interactable = true;
    bool pressed = false;
    Vec3 restScale{1};
    bool scaled = false;
};

// A button. Every tap plays the click sound, when one is set, then raises onClick.
class Button : public Selectable {
public:
    Event<> onClick;
    SoundEvent clickSound;

    // How buttons play their sounds; the game sets it once.
    static void SetSoundPlayer(std::function<void(const SoundEvent&)> play);

    // Acts as a tap would; the driver and tests use it.
    void Press();
    void OnPointerClick(PointerEvent& event) override;
};

// A switch that is on or off, alone or as one of a group where only one is on.
class Toggle : public Selectable {
public:
    Ref<Graphic> checkmark;
    Event<bool> onValueChanged;

    bool IsOn() const { return on; }
    void SetOn(bool value, bool notify = true);
    // Only one toggle of a group is on; an id of 0 is no group.
    int group = 0;
    void OnPointerClick(PointerEvent& event) override;

private:
    void Refresh();
    bool on = false;
};

// A value between two ends that a finger drags along a track: a fill, and a handle.
class Slider : public Selectable {
public:
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    float minimum = 0;
    float maximum = 1;
    bool wholeNumbers = false;
    bool vertical = false;
    Event<float> onValueChanged;

    float GetValue() const { return value; }
    void SetValue(float newValue, bool notify = true);
    float GetNormalizedValue() const;
    void SetNormalizedValue(float normalized, bool notify = true) {
        SetValue(minimum + (maximum - minimum) * Clamp01(normalized), notify);
    }

    bool HandlesDrag() const override { return true; }
    void OnPointerDown(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

protected:
    void OnLateUpdate() override;

private:
    void Follow(const PointerEvent& event);
    float value = 0;
};

// A choice of one option from a list: it shows the chosen option's text, and a tap opens the list of all of them
// over everything else, where a tap on one chooses it and a tap beside the list closes it. The list is made on
// opening by the kit that built the control, in its looks, and destroyed on closing.
class Dropdown : public Selectable {
public:
    Ref<Text> captionText;
    Event<int> onValueChanged;
    // Makes the open list for the control; set by the kit.
    std::function<Object&(Dropdown&)> makeList;

    // The options, in order. Changing them keeps the chosen index within them.
    const std::vector<std::string>& GetOptions() const { return options; }
    void AddOptions(const std::vector<std::string>& more);
    void ClearOptions();

    // The chosen option's index, -1 while there is none. Choosing one outside the options is ignored.
    int GetValue() const { return value; }
    void SetValue(int index, bool notify = true);
    const std::string& GetCaption() const;

    bool IsExpanded() const { return static_cast<bool>(list); }
    void Show();
    void Hide();

    void OnPointerClick(PointerEvent& event) override;

protected:
    void OnDisable() override;
    void OnDestroy() override { Hide(); }

private:
    void Refresh();
    std::vector<std::string> options;
    int value = -1;
    Ref<Object> list;
};

// Shows a part of a larger content element inside its own, which clips, moved by dragging with inertia and a springy
// edge. The content is usually a child with a layout group and a content size fitter.
class ScrollRect : public Component, public PointerHandler {
public:
    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    // The share of speed kept after one second of coasting.
    float decelerationRate = 0.135f;
    // Seconds that the content takes to spring back inside its bounds.
    float elasticity = 0.1f;
    Event<Vec2> onValueChanged;

    // Where the view lies in the content: (0, 0) the bottom left, (1, 1) the top right.
    Vec2 GetNormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    Vec2 GetVelocity() const { return velocity; }
    void StopMovement() { velocity = Vec2{0}; }
    bool IsDragging() const { return dragging; }

    bool HandlesDrag() const override { return true; }
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

protected:
    void OnLateUpdate() override;

private:
    Vec2 Overshoot(Vec2 contentPosition) const;
    Vec2 ToCanvas(Vec2 screenDelta) const;
    bool dragging = false;
    Vec2 velocity{0};
    Vec2 startContent{0};
    Vec2 startPointer{0};
    Vec2 lastPosition{0};
};

// Cuts whatever lies below it to its own rectangle.
class Mask : public Component {};

// A line of text that the player types: a tap focuses it, the keyboard types, and the back key or a tap elsewhere
// ends the typing.
class TextInput : public Selectable {
public:
    bool HandlesPress() const override { return true; }
    Ref<Text> textComponent;
    Ref<Text> placeholder;
    std::size_t characterLimit = 0;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& GetValue() const { return value; }
    void SetValue(std::string newValue, bool notify = true);
    bool IsFocused() const { return focused; }
    void Focus();
    void Unfocus();

    // The keyboard's side: typed text, and the erase and enter keys.
    static TextInput* Focused();
    void Type(std::string_view typed);
    void Erase();

    void OnPointerClick(PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    void Refresh();
    std::string value;
    bool focused = false;
};

// Tells when its rectangle starts and stops overlapping another rect trigger's, as checked each frame after layout.
class RectTrigger : public Component {
public:
    Event<RectTrigger&> onOverlapEnter;
    Event<RectTrigger&> onOverlapExit;
    bool Overlaps(const RectTrigger& other) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Interface;
    std::vector<Ref<RectTrigger>> touching;
};

// Keeps its element inside the part of the screen that no notch or rounded corner covers.
class SafeArea : public Component {
protected:
    void OnLateUpdate() override;
};

}  // namespace sw
