/*
 * Lays out the canvases, draws them and passes touches to their controls. Layout works from each
 * root canvas down, placing a parent before its children; drawing, hit testing and the description
 * of visible elements then walk the same tree and read the rectangles that it left. A press
 * remembers the handlers found under the finger, and later moves and the release go to those,
 * whatever lies under the finger by then. Layout therefore has to run before drawing or touches
 * can match what has changed in the tree.
 */
#include "platform/ui/Interface.h"

#include <stdexcept>

#include "platform/async/Guarded.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Layout.h"

namespace sw {
namespace {

// The newest interface. Each one remembers the one before it and puts that back when it ends, so
// nested interfaces should end in reverse order of creation.
Interface* current = nullptr;

// Canvases with another above them are laid out and hit-tested as part of that outer one.
bool IsRoot(const Canvas& canvas) {
    const Object* parent = canvas.GetObject().GetParent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

// The alpha of an element, from its parent's and its own canvas group.
float GroupAlpha(const Object& object, float inherited) {
    const auto* group = object.GetComponent<CanvasGroup>();
    if (!group || !group->IsEnabled()) return inherited;
    // Groups multiply down the tree: 0.5 inside 0.5 gives 0.25, while a group that ignores its
    // parents starts afresh with its own 0.5.
    return group->ignoreParentGroups ? group->alpha : inherited * group->alpha;
}

// The window rectangle of the clipping scroll view whose content this element is, if it is one. Its rows that lie
// wholly outside that rectangle cannot be seen: they are neither drawn nor touched, and their insides are laid out
// again only when their own size changes, so that a long list costs about what its visible rows do.
std::optional<Rect> ScrollViewport(const Object& content) {
    const Object* view = content.GetParent();
    if (!view) return std::nullopt;
    const auto* scroll = view->GetComponent<ScrollRect>();
    const auto* mask = view->GetComponent<Mask>();
    // Without an enabled mask, rows beyond the view's edge would still show, so nothing may be
    // skipped then.
    if (!scroll || !mask || !mask->IsEnabled() || scroll->content.Get() != content.GetComponent<RectTransform>()) {
        return std::nullopt;
    }
    return view->GetComponent<RectTransform>()->GetScreenRect();
}

// Whether a row lies wholly outside a viewport; a row of no size within it still counts as inside.
bool OutOfView(const RectTransform& row, const std::optional<Rect>& viewport) {
    if (!viewport) return false;
    const Rect rect = row.GetScreenRect();
    // Rows that merely touch an edge count as outside: in a viewport from 0 to 100, a row starting
    // at 100 is out.
    return rect.x >= viewport->x + viewport->width || rect.x + rect.width <= viewport->x ||
           rect.y >= viewport->y + viewport->height || rect.y + rect.height <= viewport->y;
}

bool OutOfView(const Object& row, const std::optional<Rect>& viewport) {
    const auto* rect = viewport ? row.GetComponent<RectTransform>() : nullptr;
    return rect && OutOfView(*rect, viewport);
}

std::string PathOf(const Object& object) {
    std::string path = object.GetName();
    // Walks up to the root and puts each name in front, as in Root/Panel/Button.
    for (const Object* each = object.GetParent(); each; each = each->GetParent()) path = each->GetName() + "/" + path;
    return path;
}

}  // namespace

Interface::Interface() : previous(current) { current = this; }

Interface::~Interface() {
    if (current == this) current = previous;
}

Interface& Interface::Current() {
    if (!current) throw std::logic_error("The interface is not running");
    return *current;
}

bool Interface::Exists() { return current != nullptr; }

// At least one pixel each way, so that the logarithms and divisions of the canvas scale stay
// finite.
void Interface::SetScreenSize(Vec2 pixels) { screenSize = glm::max(pixels, Vec2{1}); }

Rect Interface::GetSafeArea() const { return safeArea ? *safeArea : Rect::At(Vec2{0}, screenSize); }

std::vector<Canvas*> Interface::SortedCanvases(bool nested) const {
    // By sort order, and of equal ones the first enabled first.
    std::vector<std::pair<std::pair<int, std::size_t>, Canvas*>> keyed;
    for (std::size_t i = 0; i < canvases.size(); ++i) {
        // The index makes the keys unique, so ties in sort order keep their place though the sort
        // itself is not stable.
        if (nested || IsRoot(*canvases[i])) keyed.push_back({{canvases[i]->sortOrder, i}, canvases[i]});
    }
    std::ranges::sort(keyed, {}, &decltype(keyed)::value_type::first);
    std::vector<Canvas*> sorted;
    for (const auto& [key, canvas] : keyed) sorted.push_back(canvas);
    return sorted;
}

void Interface::RebuildLayout() {
    // Texts and groups that read their children's sizes settle in the second pass.
    for (int pass = 0; pass < 2; ++pass) {
        for (Canvas* canvas : SortedCanvases()) LayOutCanvas(*canvas);
    }
}

void Interface::LayOutCanvas(Canvas& canvas) {
    const Vec2 reference = glm::max(canvas.referenceResolution, Vec2{1});
    const float logWidth = std::log2(screenSize.x / reference.x);
    const float logHeight = std::log2(screenSize.y / reference.y);
    // Blends the two ratios as logarithms, so that doubling and halving weigh the same. For a
    // 1000x2000 reference on a 2000x2000 screen the logarithms are 1 and 0: a match of 0 gives
    // scale 2, 1 gives 1, and 0.5 gives about 1.41.
    canvas.scaleFactor = std::exp2(logWidth + (logHeight - logWidth) * canvas.matchWidthOrHeight);
    const Vec2 size = screenSize / canvas.scaleFactor;

    std::function<void(Object&, const RectTransform&)> arrangeChildren = [&](Object& object, const RectTransform& own) {
        if (auto* group = object.GetComponent<LayoutGroup>(); group && group->IsActiveAndEnabled()) {
            // Runs before the loop below, so that what the group sets on its children is used when
            // they are arranged in this same pass.
            RunGuarded([&] { group->ArrangeChildren(own.GetRect()); });
        }
        const std::optional<Rect> viewport = ScrollViewport(object);
        for (const auto& child : object.GetChildren()) {
            if (!child->ActiveSelf()) continue;
            auto* rect = child->GetComponent<RectTransform>();
            if (!rect) continue;
            if (auto* fitter = child->GetComponent<ContentSizeFitter>(); fitter && fitter->IsEnabled()) {
                // A layout group's answer goes before a graphic's. With neither, the size stays 0
                // and the fitted axes collapse.
                Vec2 preferred{0};
                if (auto* group = child->GetComponent<LayoutGroup>(); group && group->IsEnabled()) {
                    preferred = group->GetPreferredSize();
                } else if (auto* graphic = child->GetComponent<Graphic>()) {
                    preferred = graphic->GetPreferredSize();
                }
                // Where both anchors meet, the size delta is the size itself. Between anchors that
                // are apart it adds to the stretched span, so a preferred size would be wrong
                // there.
                const bool tiedX = rect->GetAnchorMin().x == rect->GetAnchorMax().x;
                const bool tiedY = rect->GetAnchorMin().y == rect->GetAnchorMax().y;
                Vec2 delta = rect->GetSizeDelta();
                if (fitter->fitWidth && tiedX) delta.x = preferred.x;
                if (fitter->fitHeight && tiedY) delta.y = preferred.y;
                rect->SetSizeDelta(delta);
            }
            if (auto* fit = child->GetComponent<ScaleToFitHeight>(); fit && fit->IsEnabled() && fit->height > 0) {
                const float room = own.GetSize().y;
                // Shrinks but does not enlarge. In a room of 600, a height of 800 gives 0.75; a
                // parent without height leaves the scale at 1, which also keeps the division below
                // from meeting 0.
                const float scale = room > 0 ? std::min(1.f, room / fit->height) : 1.f;
                child->SetLocalScale({scale, scale, 1});
                Vec2 delta = rect->GetSizeDelta();
                const float span = room * (rect->GetAnchorMax().y - rect->GetAnchorMin().y);
                // Stretched, it fills the parent once scaled; otherwise it keeps its height.
                delta.y = span > 0 ? span / scale - span : fit->height;
                rect->SetSizeDelta(delta);
            }
            // Needs the size delta set above, and comes before the text fitting and the children,
            // which work from the rectangle that it gives.
            rect->Arrange(own.GetRect(), own.GetCanvasMatrix());
            // A canvas inside another lies in its units: it shares the outer one's scale to the screen.
            if (auto* inner = child->GetComponent<Canvas>()) inner->scaleFactor = canvas.scaleFactor;
            if (auto* text = child->GetComponent<Text>()) text->Fit(rect->GetSize());
            // The row itself has been arranged by now, so its new place is known and it is laid
            // out inside as soon as it scrolls into view.
            if (OutOfView(*rect, viewport) && rect->laidOutSize == rect->GetSize()) continue;
            rect->laidOutSize = rect->GetSize();
            arrangeChildren(*child, *rect);
        }
    };

    RectTransform& root = canvas.GetRectTransform();
    // Pins the canvas to the origin at the size of the screen in canvas units, replacing whatever
    // its transform held. Its matrix starts as the identity, and those of its descendants build on
    // it.
    root.SetAnchors(Vec2{0});
    root.SetPivot(Vec2{0});
    root.SetAnchoredPosition(Vec2{0});
    root.SetSizeDelta(size);
    root.Arrange(Rect::At(Vec2{0}, size), glm::mat3{1});
    arrangeChildren(canvas.GetObject(), root);
}

void Interface::Layout() {
    RebuildLayout();
    // Overlaps are judged on finished rectangles. RebuildLayout by itself raises no overlap
    // events.
    CheckRectTriggers();
}

void Interface::CheckRectTriggers() {
    // Event handlers may switch triggers on or off, which changes the list, so the loops run over
    // a copy. A trigger added meanwhile waits for the next check.
    const auto snapshot = triggers;
    for (RectTrigger* trigger : snapshot) {
        if (std::ranges::find(triggers, trigger) == triggers.end()) continue;
        // Both orders of a pair are visited, since each trigger keeps its own list and raises its
        // own events.
        for (RectTrigger* other : snapshot) {
            if (other == trigger || std::ranges::find(triggers, other) == triggers.end()) continue;
            const bool overlapping = trigger->Overlaps(*other);
            const auto known = std::ranges::find(trigger->touching, Ref<RectTrigger>(*other));
            if (overlapping && known == trigger->touching.end()) {
                // The list changes before the event is raised, so a handler already finds the new
                // state.
                trigger->touching.emplace_back(*other);
                trigger->onOverlapEnter.Raise(*other);
            } else if (!overlapping && known != trigger->touching.end()) {
                trigger->touching.erase(known);
                trigger->onOverlapExit.Raise(*other);
            }
        }
    }
}

// Appends an element's own graphics and then its children's, so children lie on top. The alpha
// passed in is that of the groups above; the element's own group is applied here.
void Interface::CollectDraws(Object& object, float alpha, const Rect* clip, bool root) {
    if (!object.ActiveInHierarchy()) return;
    auto* rect = object.GetComponent<RectTransform>();
    if (!rect) return;
    if (!root && object.GetComponent<Canvas>()) return;  // a canvas of its own draws in its own turn
    alpha = GroupAlpha(object, alpha);
    if (alpha <= 0.002f) return;
    const Canvas* canvas = rect->GetCanvas();
    const Rect screen = rect->GetScreenRect();
    // Units to pixels here: the canvas's scale and that of the element and its parents, so that a scaled element's
    // text shrinks with its box.
    const float height = rect->GetSize().y;
    // An element 100 units high that covers 150 pixels gives 1.5. One with almost no height has no
    // usable ratio and takes the canvas's scale.
    const float scale = height > 0.01f ? screen.height / height : canvas ? canvas->GetScaleFactor() : 1;
    // An element with children is still visited when outside the clip, because they may reach into
    // it.
    if (clip && !screen.Overlaps(*clip) && object.GetChildren().empty()) return;
    for (const Graphic* graphic : object.GetComponents<Graphic>()) {
        if (graphic->IsActiveAndEnabled()) graphic->Draw(draws, screen, alpha, scale);
    }
    Rect innerClip;
    const Rect* childClip = clip;
    const auto* mask = object.GetComponent<Mask>();
    if (mask && mask->IsEnabled()) {
        // Cuts the new clip to the outer one, so a nested mask can narrow what shows but not widen
        // it. The element's own graphics came before and are not cut by its own mask.
        innerClip = clip ? screen.Intersection(*clip) : screen;
        childClip = &innerClip;
        draws.push_back({.kind = InterfaceDraw::Kind::PushClip, .rect = innerClip});
    }
    const std::optional<Rect> viewport = ScrollViewport(object);
    for (const auto& child : std::vector(object.GetChildren())) {
        if (!OutOfView(*child, viewport)) CollectDraws(*child, alpha, childClip, false);
    }
    // The pointers differ exactly when a clip was pushed, which keeps pushes and pops in pairs.
    if (childClip != clip) draws.push_back({.kind = InterfaceDraw::Kind::PopClip});
}

void Interface::Render() {
    draws.clear();
    // Every canvas draws in the turn of its own sort order, one inside another too, faded by the groups above it.
    for (Canvas* canvas : SortedCanvases(true)) {
        float alpha = 1;
        std::vector<const Object*> above;
        for (const Object* each = canvas->GetObject().GetParent(); each; each = each->GetParent())
            above.push_back(each);
        // Goes from the outermost parent inwards, because a group that ignores its parents resets
        // the product: 0.5 outside and such a group of 0.8 inside give 0.8, where the other order
        // would give 0.4.
        for (auto each = above.rbegin(); each != above.rend(); ++each) alpha = GroupAlpha(**each, alpha);
        // Starts without a clip, so a canvas inside another is not cut by masks above it.
        CollectDraws(canvas->GetObject(), alpha, nullptr, true);
    }
    if (painter) painter->Paint(draws);
}

Interface::Hit Interface::HitTestAt(Vec2 position) const {
    // Later finds replace earlier ones, so a child wins over its parent, a later sibling over an
    // earlier one, and a root canvas of higher sort order over a lower one. Alpha plays no part.
    Hit best;
    std::function<void(Object&, bool, bool)> visit = [&](Object& object, bool blocked, bool clipped) {
        if (!object.ActiveInHierarchy() || clipped) return;
        const auto* rect = object.GetComponent<RectTransform>();
        if (!rect) return;
        if (const auto* group = object.GetComponent<CanvasGroup>(); group && group->IsEnabled()) {
            // A blocked branch is still searched, since a group further down may ignore its
            // parents and take touches again.
            blocked = group->ignoreParentGroups ? !group->blocksRaycasts : blocked || !group->blocksRaycasts;
        }
        // Tests in the element's own space, so that a rotated or scaled element is hit by its true
        // shape and not by its bounds on screen.
        const Vec2 local = rect->ScreenToLocal(position);
        const bool inside = rect->GetRect().Contains(local);
        if (!blocked && inside) {
            for (Graphic* graphic : object.GetComponents<Graphic>()) {
                if (graphic->IsActiveAndEnabled() && graphic->raycastTarget) best = {graphic, local};
            }
        }
        const auto* mask = object.GetComponent<Mask>();
        const bool clipsChildren = mask && mask->IsEnabled() && !inside;
        const std::optional<Rect> viewport = clipsChildren ? std::nullopt : ScrollViewport(object);
        for (const auto& child : object.GetChildren()) {
            if (!OutOfView(*child, viewport)) visit(*child, blocked, clipsChildren);
        }
    };
    for (Canvas* canvas : SortedCanvases()) visit(canvas->GetObject(), false, false);
    return best;
}

Graphic* Interface::HitTest(Vec2 position) const { return HitTestAt(position).graphic; }

PointerHandler* FindHandler(Object& object, bool drag, Component** owner) {
    // Climbs from the graphic to the nearest element with a handler, so a touch on a button's
    // label reaches the button. The owner is written only on success.
    for (Object* each = &object; each; each = each->GetParent()) {
        for (const auto& component : each->GetAllComponents()) {
            if (!component->IsActiveAndEnabled()) continue;
            auto* handler = dynamic_cast<PointerHandler*>(component.get());
            if (handler && (drag ? handler->HandlesDrag() : handler->HandlesPress())) {
                *owner = component.get();
                return handler;
            }
        }
    }
    return nullptr;
}

Component* Interface::TapTargetAt(Vec2 position) const {
    Graphic* graphic = HitTest(position);
    if (!graphic) return nullptr;
    Component* owner = nullptr;
    // With no handler the owner stays null, passes both checks below and is returned as null.
    FindHandler(graphic->GetObject(), false, &owner);
    if (owner && !CanvasGroup::Of(owner->GetObject()).interactable) return nullptr;
    if (auto* selectable = dynamic_cast<Selectable*>(owner); selectable && !selectable->IsInteractable()) {
        return nullptr;
    }
    return owner;
}

void Interface::PointerDown(int finger, Vec2 position) {
    Finger& state = fingers[finger];
    // Clears what an earlier press of the same finger left. A press that hits nothing keeps its
    // entry, with no handlers and overInterface false.
    state = {};
    state.pressPosition = state.lastPosition = position;
    const Hit hit = HitTestAt(position);
    if (!hit.graphic) return;
    state.overInterface = true;
    Object& object = hit.graphic->GetObject();
    // A group that is not interactable still stops the touch from passing through, but nothing
    // reacts to it.
    if (!CanvasGroup::Of(object).interactable) return;
    Component* owner = nullptr;
    // Press and drag are looked up apart: on a button in a scrolling list, the button gets the
    // press and the list the drag.
    if (PointerHandler* handler = FindHandler(object, false, &owner)) {
        state.press = owner;
        state.pressHandler = handler;
    }
    if (PointerHandler* handler = FindHandler(object, true, &owner)) {
        state.drag = owner;
        state.dragHandler = handler;
    }
    PointerEvent event{finger, position, position, Vec2{0}};
    // The handler pointers are used only after testing the reference beside them, here and in the
    // moves and the release.
    if (state.press) RunGuarded([&] { state.pressHandler->OnPointerDown(event); });
}

void Interface::PointerMove(int finger, Vec2 position) {
    const auto found = fingers.find(finger);
    if (found == fingers.end()) return;
    Finger& state = found->second;
    // The delta runs from the last position, so it has to be taken before that is replaced below.
    PointerEvent event{finger, position, state.pressPosition, position - state.lastPosition};
    state.lastPosition = position;
    if (!state.dragging && state.drag && glm::length(position - state.pressPosition) > dragThreshold) {
        state.dragging = true;
        // Once a list starts to scroll, the button under the finger is cancelled and forgotten, so
        // the release cannot tap it. A slider is both press and drag, and keeps its press.
        if (state.press && state.press.Get() != state.drag.Get()) {
            RunGuarded([&] { state.pressHandler->OnPointerCancel(event); });
            state.press = nullptr;
        }
        if (state.drag) RunGuarded([&] { state.dragHandler->OnBeginDrag(event); });
    }
    // The move that starts a drag also sends its first OnDrag, right after OnBeginDrag.
    if (state.dragging && state.drag) RunGuarded([&] { state.dragHandler->OnDrag(event); });
}

void Interface::PointerUp(int finger, Vec2 position) {
    const auto found = fingers.find(finger);
    if (found == fingers.end()) return;
    // Copied and erased before the handlers run, so to them the finger is already gone, and a new
    // press they cause is not erased afterwards.
    Finger state = found->second;
    fingers.erase(found);
    PointerEvent event{finger, position, state.pressPosition, position - state.lastPosition};
    if (state.press) {
        RunGuarded([&] { state.pressHandler->OnPointerUp(event); });
        // A tap counts when the finger lifts over the element that it pressed.
        const Hit hit = HitTestAt(position);
        Component* owner = nullptr;
        // Comparing owners and not graphics lets a press on a button's label and a release on its
        // background count as one tap. Without a drag handler, a finger may wander off and back
        // and still tap.
        if (!state.dragging && hit.graphic && state.press && FindHandler(hit.graphic->GetObject(), false, &owner) &&
            owner == state.press.Get()) {
            RunGuarded([&] { state.pressHandler->OnPointerClick(event); });
        }
    }
    if (state.dragging && state.drag) RunGuarded([&] { state.dragHandler->OnEndDrag(event); });
}

bool Interface::IsFingerOverInterface(int finger) const {
    const auto found = fingers.find(finger);
    // Answers from where the press landed, so it stays the same while the finger moves and turns
    // false once it lifts.
    return found != fingers.end() && found->second.overInterface;
}

bool Interface::IsOverInterface(Vec2 position) const { return HitTest(position) != nullptr; }

std::vector<Interface::ElementInfo> Interface::DescribeVisible() const {
    std::vector<ElementInfo> elements;
    const Rect screen = Rect::At(Vec2{0}, screenSize);
    std::function<void(Object&, float, Rect)> visit = [&](Object& object, float alpha, Rect clip) {
        if (!object.ActiveInHierarchy()) return;
        const auto* rect = object.GetComponent<RectTransform>();
        if (!rect) return;
        alpha = GroupAlpha(object, alpha);
        if (alpha <= 0.01f) return;
        const Rect bounds = rect->GetScreenRect();
        const Rect shown = bounds.Intersection(clip);
        const auto* text = object.GetComponent<Text>();
        Component* control = nullptr;
        for (const auto& component : object.GetAllComponents()) {
            auto* handler = dynamic_cast<PointerHandler*>(component.get());
            // Texts with links count as controls too, since they handle presses.
            if (handler && component->IsActiveAndEnabled() && (handler->HandlesPress() || handler->HandlesDrag())) {
                control = component.get();
            }
        }
        // Only what shows counts: an element cut away by a scrolling list's edge is not there for the player.
        if (((text && text->IsActiveAndEnabled() && !text->GetText().empty()) || control) && !shown.IsEmpty()) {
            ElementInfo info;
            info.path = PathOf(object);
            // Reports the whole rectangle, even where a list's edge cuts part of it away.
            info.rect = bounds;
            if (text) {
                info.text = text->GetText();
                info.overflow = text->Overflows();
            } else if (const auto* label = object.GetComponentInChildren<Text>()) {
                info.text = label->GetText();
            }
            // Tests the middle of the part that shows: of a 100 pixel row with 20 in view, the
            // point 10 pixels from the edge. Something lying over that point, or a control turned
            // off, makes it false, and so does a control that handles drags alone.
            if (control) info.tappable = TapTargetAt(shown.Center()) == control;
            elements.push_back(std::move(info));
        }
        const auto* mask = object.GetComponent<Mask>();
        // Only a mask narrows the clip, because children may reach beyond a parent that has none.
        const Rect inner = mask && mask->IsEnabled() ? shown : clip;
        const std::optional<Rect> viewport = ScrollViewport(object);
        for (const auto& child : object.GetChildren()) {
            if (!OutOfView(*child, viewport)) visit(*child, alpha, inner);
        }
    };
    for (Canvas* canvas : SortedCanvases()) visit(canvas->GetObject(), 1, screen);
    return elements;
}

}  // namespace sw
