#pragma once

#include "platform/math/Color.h"
#include "platform/ui/RectTransform.h"

namespace sw {

// The root of an interface tree. It covers the window and scales its units so that a 1920x1080 reference layout fits
// any screen from 4:3 to 21:9: the match weighs the width's ratio against the height's, 0 following the width and
// 1 the height. Canvases draw over the 3D scene, the higher sort order on top.
class Canvas : public Component {
public:
    int sortOrder = 0;
    Vec2 referenceResolution{1920, 1080};
    float matchWidthOrHeight = 0.5f;

    // Canvas units per window pixel, as of the last layout.
    float GetScaleFactor() const { return scaleFactor; }
    RectTransform& GetRectTransform() const { return *rectTransform; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Interface;
    RectTransform* rectTransform = nullptr;
    float scaleFactor = 1;
};

// Fades a part of the interface and switches whether it takes touches: for panels that show and hide.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    // Whether the buttons and controls below react.
    bool interactable = true;
    // Whether touches stop here: when false, they pass through to what lies beneath.
    bool blocksRaycasts = true;
    // Whether the groups above this one are disregarded.
    bool ignoreParentGroups = false;

    // The alpha, interactable and blocking flags of an element as all groups above it decide.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect Of(const Object& element);
};

}  // namespace sw
