/*
 * Implements small interface behaviours that act on a call, an event or a frame. The on/off
 * widgets switch one property, and IOnOffMultipleHandler passes a call on to a list of such
 * things. UI_ButtonUnlocker feeds two sources, a level read at start and level-gained events, into
 * UpdateButtonState. BlinkOnce and LoadForLater check again after waiting for what may have gone
 * meanwhile.
 */
#include "ui/framework/Widgets.h"

#include "core/data/PlayerSO.h"
#include "core/util/TextLinksController.h"
#include "economy/levels/ProgressionEvents.h"
#include "platform/ui/Interface.h"
#include "platform/ui/Kit.h"

namespace sw {

// The flag is held by reference across both waits, so it must outlive the routine. An interval of
// 0.5 keeps it true for about a second.
Routine BlinkOnce(Ref<Object> hint, double interval, bool& running) {
    running = true;
    if (hint) hint->SetActive(true);
    co_await WaitSeconds(interval);
    if (hint) hint->SetActive(false);
    co_await WaitSeconds(interval);
    running = false;
}

void OnOffChangeImageSpriteBehaviour::TurnOn(bool) {
    if (!image) return;
    image->sprite = onSprite;
    TrySetNativeSize();
}
void OnOffChangeImageSpriteBehaviour::TurnOff(bool) {
    if (!image) return;
    image->sprite = offSprite;
    TrySetNativeSize();
}
void OnOffChangeImageSpriteBehaviour::TrySetNativeSize() {
    if (!setNativeSize || !image) return;
    const Vec2 size = GetSpriteSize(image->sprite);
    // A size of zero on either axis leaves the rectangle as it was instead of collapsing it.
    if (size.x > 0 && size.y > 0) image->GetRectTransform().SetSize(size);
}

void OnOffLocalizedStringBehaviour::TurnOn(bool) {
    if (text) text->SetText(ui::Translate(onText));
}
void OnOffLocalizedStringBehaviour::TurnOff(bool) {
    if (text) text->SetText(ui::Translate(offText));
}

void IOnOffMultipleHandler::TurnOn(bool instant) {
    for (std::size_t i = 0; i < panels.size(); ++i) {
        // Entries pair up by index: the panel is a raw pointer, so an empty owner at the same
        // index is the sign to skip it. Panels past the end of owners are called without this
        // test.
        if (i < owners.size() && !owners[i]) continue;
        panels[i]->TurnOn(instant);
    }
}
void IOnOffMultipleHandler::TurnOff(bool instant) {
    for (std::size_t i = 0; i < panels.size(); ++i) {
        if (i < owners.size() && !owners[i]) continue;
        panels[i]->TurnOff(instant);
    }
}

void UiElementNotificationActivator::EnableStaticNotificationObject() {
    if (staticNotificationObject) staticNotificationObject->SetActive(true);
}

void UiElementNotificationActivator::DisableStaticNotificationObject() {
    if (staticNotificationObject) staticNotificationObject->SetActive(false);
}

void UiElementNotificationActivator::StartImageHighlightNotification() { StartRoutine(Highlight()); }

void UiElementNotificationActivator::StopImageHighlightNotification() {
    StopAllRoutines();
    if (primaryHighlightableImage) primaryHighlightableImage->color = kWhite;
    if (secondaryHighlightableImage) secondaryHighlightableImage->color = kWhite;
}

Routine UiElementNotificationActivator::Highlight() {
    float t = 0;
    bool rising = true;
    co_await WaitSeconds(0.05);
    while (true) {
        // About 25 steps of 0.05 seconds make one sweep, some 1.25 seconds. t may overshoot an end
        // before the direction turns, which Clamp01 absorbs; at 0.5 the alpha is 151/255.
        t += rising ? 0.04f : -0.04f;
        // From opaque at 0 to 48/255 at 1, in whole steps of 1/255.
        const float alpha = std::floor(255 - 207 * Clamp01(t)) / 255;
        if (primaryHighlightableImage) primaryHighlightableImage->color = kWhite.WithAlpha(alpha);
        if (secondaryHighlightableImage) secondaryHighlightableImage->color = kWhite.WithAlpha(alpha);
        if (t > 1) rising = false;
        if (t < 0) rising = true;
        co_await WaitSeconds(0.05);
    }
}

void UI_ButtonUnlocker::OnCreate() {
    relatedButton = GetComponent<Button>();
    // Subscribing here, ahead of the read in OnStart, catches a level gained while that read is
    // pending.
    levelGained = MockLevelGainedEventRaiser::OnLevelGained.Subscribe(
        GetGuard(), [this](int level) { LevelGainedEventHandler(level); });
}

void UI_ButtonUnlocker::OnStart() { Forget(ReadLevel()); }

Task<> UI_ButtonUnlocker::ReadLevel() {
    if (!playerSO) co_return;
    const int level = co_await playerSO->GetPlayerLevel();
    UpdateButtonState(level);
}

void UI_ButtonUnlocker::UpdateButtonState(int level) {
    Button* button = relatedButton.Get();
    if (!button) {
        Log::Warning("UI_ButtonUnlocker script attached to non-button");
        levelGained.Reset();
        return;
    }
    Object* label = nullptr;
    for (const auto& child : button->GetObject().GetChildren()) {
        if (child->CompareTag("LevelUnlockLabel")) {
            label = child.get();
            break;
        }
    }
    // With a required level of 5, level 4 locks and 5 unlocks; unlocking also ends the
    // subscription below.
    const bool locked = level < requiredPlayerLevel;
    button->SetInteractable(!locked);
    if (label) label->SetActive(locked);
    if (!locked) levelGained.Reset();
}

Task<> LoadForLater(Component& owner, AssetReference key, AssetHandle& handle) {
    // Holds the owner's memory across the load, so that IsDestroyed can still be asked and a
    // handle field inside the owner still exists.
    const auto keep = owner.KeepAlive();
    if (!AssetCatalog::IsRegistered(key)) co_return;
    AssetHandle loaded = co_await AssetCatalog::Current().Load(key);
    if (owner.IsDestroyed()) {
        AssetCatalog::Current().Release(loaded);
        co_return;
    }
    handle = loaded;
}

// The rectangle is not used: the rebuild is asked of the current interface as a whole.
void LayoutRebuilderInvoker::InvokeLayoutRebuild(RectTransform&) {
    if (Interface::Exists()) Interface::Current().RebuildLayout();
}

void RectTransformDimensionsChange::OnLateUpdate() {
    const Vec2 size = RequireComponent<RectTransform>().GetSize();
    if (size == lastSize) return;
    const bool first = lastSize.x < 0;
    // Stored before the event, so a resize made by a handler is noticed on the next frame. The
    // first measurement, told by the negative start value, raises nothing.
    lastSize = size;
    if (!first) OnRectTransformResize.Raise();
}

void ResizeParentToChild::ResizeParent() {
    if (!parentRect) parentRect = RequireComponent<RectTransform>();
    if (!childRect) return;
    const Vec2 child = childRect->GetSizeDelta();
    // An axis not chosen keeps the parent's present value; with fitWidth, a child of 200 and a
    // margin of 20 give 220.
    Vec2 size = parentRect->GetSizeDelta();
    if (fitWidth) size.x = child.x + parentSizeMargin.x;
    if (fitHeight) size.y = child.y + parentSizeMargin.y;
    parentRect->SetSizeDelta(size);
}

void ClickableText::OnEnable() {
    if (auto* text = GetComponent<Text>()) {
        ListenWhileEnabled(text->onLinkTapped, [](const std::string& link) { TextLinksController::HandleLink(link); });
    }
}

}  // namespace sw
