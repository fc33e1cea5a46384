#pragma once

#include <vector>

#include "common/AssetKey.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/async/Task.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"
#include "ui/framework/ShowHide.h"

namespace sw {

// One blink of a hint: shown for the interval, then hidden for as long; `running` is set for its length, so that the
// caller starts the next blink only when this one is over.
Routine BlinkOnce(Ref<Object> hint, double interval, bool& running);

// Small on/off widgets: each switches one property between two values. The instant flag means nothing to them.

// Switches a graphic's colour.
template <class GraphicType>
class OnOffChangeColorBehaviour : public Component, public IOnOff {
public:
    Ref<GraphicType> graphic;
    Color offColor = kWhite;
    Color onColor = kWhite;
    void TurnOn(bool) override {
        if (graphic) graphic->color = onColor;
    }
    void TurnOff(bool) override {
        if (graphic) graphic->color = offColor;
    }
};
class OnOffChangeColorImageBehaviour : public OnOffChangeColorBehaviour<Image> {};
class OnOffChangeColorTextBehaviour : public OnOffChangeColorBehaviour<Text> {};

class OnOffChangeImageSpriteBehaviour : public Component, public IOnOff {
public:
    Ref<Image> image;
    Sprite offSprite;
    Sprite onSprite;
    bool setNativeSize = false;
    void TurnOn(bool) override;
    void TurnOff(bool) override;
    // Gives the image its picture's own size, when asked to.
    void TrySetNativeSize();
};

class OnOffLocalizedStringBehaviour : public Component, public IOnOff {
public:
    Ref<Text> text;
    LocalizedText offText;
    LocalizedText onText;
    void TurnOn(bool) override;
    void TurnOff(bool) override;
};

// Turns several on/off things on or off together, in order.
class IOnOffMultipleHandler : public Component, public IOnOff {
public:
    std::vector<IOnOff*> panels;
    // The components among the panels, so that a destroyed one is left out.
    std::vector<Ref<Component>> owners;
    void TurnOn(bool instant) override;
    void TurnOff(bool instant) override;
};

// The base of the badges that point the player to something new: a badge object to show, and one or two images that
// pulse between opaque and faint while the highlight runs.
class UiElementNotificationActivator : public Component {
public:
    Ref<Image> primaryHighlightableImage;
    Ref<Image> secondaryHighlightableImage;
    Ref<Object> staticNotificationObject;

    void EnableStaticNotificationObject();
    void DisableStaticNotificationObject();
    // Starts a pulse; each call starts one more beside any running.
    void StartImageHighlightNotification();
    // Stops every pulse and leaves the images opaque.
    void StopImageHighlightNotification();

private:
    Routine Highlight();
};

class PlayerSO;

// Keeps a button locked, with its "LevelUnlockLabel" child shown, until the player reaches a level; once unlocked it
// never locks again.
class UI_ButtonUnlocker : public Component {
public:
    Ref<Button> relatedButton;  // its own button, taken at creation
    int requiredPlayerLevel = 1;
    PlayerSO* playerSO = nullptr;

    void UpdateButtonState(int level);
    void LevelGainedEventHandler(int level) { UpdateButtonState(level); }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Task<> ReadLevel();
    Subscription levelGained;
};

// Loads a template that a component makes later, such as the popup of a refused purchase, and keeps its handle in the
// component's field while the component lives: a key that is not registered stays unloaded, and a load that ends
// after the component has gone is released. The component stays in memory until the load ends.
Task<> LoadForLater(Component& owner, AssetReference key, AssetHandle& handle);

// Lays an element out at once, for code that reads sizes it has just changed.
class LayoutRebuilderInvoker : public Component {
public:
    static void InvokeLayoutRebuild(RectTransform& rect);
};

// Raises its event whenever its element's rectangle changes size.
class RectTransformDimensionsChange : public Component {
public:
    Event<> OnRectTransformResize;

protected:
    void OnLateUpdate() override;

private:
    Vec2 lastSize{-1};
};

// Sizes a parent to its child, with a margin, along the axes chosen.
class ResizeParentToChild : public Component {
public:
    Vec2 parentSizeMargin{0};
    bool fitWidth = false;
    bool fitHeight = false;
    Ref<RectTransform> childRect;
    Ref<RectTransform> parentRect;  // its own rectangle when empty
    void ResizeParent();
};

// Opens the links of its rich text when they are tapped.
class ClickableText : public Component {
protected:
    void OnEnable() override;
};

}  // namespace sw
