#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Pointer.h"

namespace sw {

class RectTrigger;

// The interface's part of every frame: it lays out the canvases, routes fingers to the elements under them, and hands
// what is to be drawn to the painter.
class Interface : public EngineModule {
public:
    Interface();
    ~Interface() override;
    static Interface& Current();
    static bool Exists();

    // The window, in pixels, and the part of it that nothing covers.
    void SetScreenSize(Vec2 pixels);
    Vec2 GetScreenSize() const { return screenSize; }
    void SetSafeArea(Rect pixels) { safeArea = pixels; }
    Rect GetSafeArea() const;
    void SetPainter(InterfacePainter* newPainter) { painter = newPainter; }

    // Lays everything out now, so that sizes can be read at once.
    void RebuildLayout();

    // Fingers, in window pixels from the top left; the input module calls these for real and driven touches alike.
    void PointerDown(int finger, Vec2 position);
    void PointerMove(int finger, Vec2 position);
    void PointerUp(int finger, Vec2 position);
    // Whether a finger went down on the interface, so that the world below does not hear it.
    bool IsFingerOverInterface(int finger) const;
    // Whether a touch at this point would land on the interface.
    bool IsOverInterface(Vec2 position) const;
    // Movement in window pixels beyond which a press becomes a drag.
    float dragThreshold = 12;

    // The topmost graphic that takes touches at a point, or null.
    Graphic* HitTest(Vec2 position) const;
    // The component that a tap at this point would reach, or null.
    Component* TapTargetAt(Vec2 position) const;

    // Every visible text and control, for the driver and tests.
    struct ElementInfo {
        std::string path;
        std::string text;
        Rect rect;  // window pixels from the top left
        bool tappable = false;
        bool overflow = false;
    };
    std::vector<ElementInfo> DescribeVisible() const;

    // Draw calls in the order of the last frame.
    const std::vector<InterfaceDraw>& GetDraws() const { return draws; }

    void Layout() override;
    void Render() override;

private:
    friend class Canvas;
    friend class RectTrigger;
    struct Finger {
        Ref<Component> press;
        PointerHandler* pressHandler = nullptr;
        Ref<Component> drag;
        PointerHandler* dragHandler = nullptr;
        bool dragging = false;
        bool overInterface = false;
        Vec2 pressPosition{0};
        Vec2 lastPosition{0};
    };
    struct Hit {
        Graphic* graphic = nullptr;
        Vec2 local{0};
    };

    std::vector<Canvas*> SortedCanvases(bool nested = false) const;  // the outermost canvases, or every one
    void LayOutCanvas(Canvas& canvas);
    void CollectDraws(Object& object, float alpha, const Rect* clip, bool root);
    Hit HitTestAt(Vec2 position) const;
    void CheckRectTriggers();

    Vec2 screenSize{1280, 720};
    std::optional<Rect> safeArea;
    InterfacePainter* painter = nullptr;
    std::vector<Canvas*> canvases;
    std::vector<RectTrigger*> triggers;
    std::map<int, Finger> fingers;
    std::vector<InterfaceDraw> draws;
    Interface* previous = nullptr;
};

// Finds the component that hears presses (or drags) for an element: its own, or its nearest ancestor's.
PointerHandler* FindHandler(Object& object, bool drag, Component** owner);

}  // namespace sw
