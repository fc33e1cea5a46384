/*
 * Turns pointer events and frame updates into the behaviour of the interface's controls. Handlers
 * mostly change state, and the look follows in OnLateUpdate or in Refresh. Selectable holds the
 * shared press state, tint and scale, so Slider, Dropdown and TextInput call its handlers from
 * their own overrides. Setters with a notify flag can change a value without raising its event.
 * ScrollRect measures its drag in the events and does its gliding and springing once a frame.
 */
#include "platform/ui/Controls.h"

#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Interface.h"

namespace sw {
namespace {

// One player serves all buttons; while it is empty they click in silence.
std::function<void(const SoundEvent&)> soundPlayer;
// At most one text input has the focus, and this points to it.
TextInput* focusedInput = nullptr;

}  // namespace

// --- Selectable ---

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::Of(GetObject()).interactable; }

void Selectable::SetInteractable(bool value) { interactable = value; }

void Selectable::OnEnable() {
    // A graphic that was assigned beforehand is kept.
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnDisable() {
    pressed = false;
    // Put back here, at once, so that a control disabled in mid-press does not stay shrunk.
    if (scaled) {
        GetObject().SetLocalScale(restScale);
        scaled = false;
    }
}

void Selectable::OnPointerDown(PointerEvent&) {
    if (!IsInteractable()) return;
    pressed = true;
}

void Selectable::OnPointerUp(PointerEvent&) { pressed = false; }

void Selectable::OnPointerCancel(PointerEvent&) { pressed = false; }

void Selectable::OnLateUpdate() {
    if (Graphic* graphic = targetGraphic.Get()) {
        // Disabled wins over pressed, so a control switched off under a finger greys out at once.
        graphic->tint = !IsInteractable() ? disabledColor : pressed ? pressedColor : normalColor;
    }
    Object& object = GetObject();
    // Scaled marks that the shrink has been applied, so the rest scale is read once per press.
    // Without it a pressed scale of 0.9 would compound to 0.81 on the second frame.
    if (pressed && !scaled) {
        restScale = object.GetLocalScale();
        object.SetLocalScale(restScale * pressedScale);
        scaled = true;
    } else if (!pressed && scaled) {
        object.SetLocalScale(restScale);
        scaled = false;
    }
}

// --- Button ---

void Button::SetSoundPlayer(std::function<void(const SoundEvent&)> play) { soundPlayer = std::move(play); }

void Button::Press() {
    // Checked here as well as on touch, since code may call Press directly.
    if (!IsInteractable()) return;
    if (clickSound && soundPlayer) soundPlayer(clickSound);
    onClick.Raise();
}

void Button::OnPointerClick(PointerEvent&) { Press(); }

// --- Toggle ---

void Toggle::SetOn(bool value, bool notify) {
    if (value && group != 0) {
        for (const auto& sibling : GetObject().GetParent() ? GetObject().GetParent()->GetChildren()
                                                           : std::vector<std::shared_ptr<Object>>{}) {
            auto* other = sibling->GetComponent<Toggle>();
            // The others go off before this one goes on, so a listener does not find two of the
            // group on. The nested call passes false and therefore skips this search.
            if (other && other != this && other->group == group && other->on) other->SetOn(false, notify);
        }
    }
    // Compared before the assignment; the checkmark is refreshed even when nothing changed, but
    // the event is raised only on a change.
    const bool changed = on != value;
    on = value;
    Refresh();
    if (changed && notify) onValueChanged.Raise(on);
}

void Toggle::OnPointerClick(PointerEvent&) {
    if (!IsInteractable()) return;
    if (group != 0 && on) return;  // one of a group stays on until another is chosen
    SetOn(!on);
}

void Toggle::Refresh() {
    if (Graphic* mark = checkmark.Get()) mark->GetObject().SetActive(on);
}

// --- Dropdown ---

void Dropdown::AddOptions(const std::vector<std::string>& more) {
    options.insert(options.end(), more.begin(), more.end());
    // A value of -1 means no choice. The first options to arrive select entry 0 without raising
    // the event.
    if (value < 0 && !options.empty()) value = 0;
    Refresh();
}

void Dropdown::ClearOptions() {
    Hide();
    options.clear();
    value = -1;
    Refresh();
}

void Dropdown::SetValue(int index, bool notify) {
    // An index outside the options leaves the choice as it is. Choosing the current entry again
    // still raises the event.
    if (index < 0 || index >= static_cast<int>(options.size())) return;
    value = index;
    Refresh();
    if (notify) onValueChanged.Raise(value);
}

const std::string& Dropdown::GetCaption() const {
    // Static, because the caption is returned by reference and must outlive the call.
    static const std::string none;
    return value >= 0 ? options[static_cast<std::size_t>(value)] : none;
}

void Dropdown::Show() {
    // Does nothing while a list is open, when no list maker is set, or when there is nothing to
    // choose from.
    if (list || !makeList || options.empty()) return;
    list = makeList(*this);
}

void Dropdown::Hide() {
    // During shutdown the engine may already be gone; then the handle is only cleared.
    if (Object* open = list.Get(); open && Engine::Running()) Engine::Current().Destroy(*open);
    list = {};
}

void Dropdown::OnPointerClick(PointerEvent&) {
    if (!IsInteractable()) return;
    IsExpanded() ? Hide() : Show();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The list is an object of its own, so it is closed explicitly along with the control.
    Hide();
}

void Dropdown::Refresh() {
    if (Text* caption = captionText.Get()) caption->SetText(GetCaption());
}

// --- Slider ---

void Slider::SetValue(float newValue, bool notify) {
    // The limits may be given in either order, while std::clamp needs the lower one first.
    float clamped = std::clamp(newValue, std::min(minimum, maximum), std::max(minimum, maximum));
    if (wholeNumbers) clamped = std::round(clamped);
    // A drag that stays on the same value, as is common with whole numbers, raises no further
    // events.
    if (clamped == value) return;
    value = clamped;
    if (notify) onValueChanged.Raise(value);
}

// A range from 10 to 30 puts 15 at 0.25. Reversed limits work too, as both differences change
// sign; equal limits give 0 instead of a division by zero.
float Slider::GetNormalizedValue() const { return maximum == minimum ? 0 : (value - minimum) / (maximum - minimum); }

void Slider::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    // The handle jumps to the touch at once, without waiting for a drag.
    if (IsInteractable()) Follow(event);
}

void Slider::OnBeginDrag(PointerEvent& event) { Follow(event); }

void Slider::OnDrag(PointerEvent& event) {
    if (IsInteractable()) Follow(event);
}

void Slider::Follow(const PointerEvent& event) {
    const RectTransform& own = RequireComponent<RectTransform>();
    const Vec2 local = own.ScreenToLocal(event.position);
    const Rect& rect = own.GetRect();
    // On a rectangle running from -100 to 100, a local x of 50 is a share of 0.75.
    const float share =
        vertical ? InverseLerp(rect.y, rect.Max().y, local.y) : InverseLerp(rect.x, rect.Max().x, local.x);
    SetNormalizedValue(share);
}

void Slider::OnLateUpdate() {
    Selectable::OnLateUpdate();
    // Laid out afresh each frame, so values set from code and limits changed later show as well.
    const float share = Clamp01(GetNormalizedValue());
    if (RectTransform* fill = fillRect.Get()) {
        // With zero offsets the edges lie exactly on the anchors, so the fill covers the share of
        // its parent, from the left or from the bottom.
        fill->SetAnchors(Vec2{0}, vertical ? Vec2{1, share} : Vec2{share, 1});
        fill->SetOffsets(Vec2{0}, Vec2{0});
    }
    if (RectTransform* handle = handleRect.Get()) {
        // Both anchors meet at the share along the slide, so the handle keeps its own length
        // there. Across it they stretch from edge to edge, and the zeroed size delta makes the
        // handle as thick as its parent.
        handle->SetAnchors(vertical ? Vec2{0, share} : Vec2{share, 0}, vertical ? Vec2{1, share} : Vec2{share, 1});
        Vec2 delta = handle->GetSizeDelta();
        (vertical ? delta.x : delta.y) = 0;
        handle->SetSizeDelta(delta);
        handle->SetAnchoredPosition(Vec2{0});
    }
}

// --- ScrollRect ---

Vec2 ScrollRect::ToCanvas(Vec2 screenDelta) const {
    const Canvas* canvas = GetObject().GetComponentInParent<Canvas>();
    const float scale = canvas ? canvas->GetScaleFactor() : 1;
    // Screen y grows downwards and canvas y upwards, hence the sign. At a scale factor of 2 a drag
    // of (10, 20) becomes (5, -10).
    return Vec2{screenDelta.x, -screenDelta.y} / scale;
}

// Gives the correction that would bring the content back inside if it stood at this position; zero
// means it is within bounds. Nothing is moved, so a drag can test a position before taking it.
Vec2 ScrollRect::Overshoot(Vec2 contentPosition) const {
    const RectTransform* view = GetComponent<RectTransform>();
    const RectTransform* inner = content.Get();
    if (!view || !inner) return Vec2{0};
    const Vec2 shift = contentPosition - inner->GetAnchoredPosition();
    const Vec2 local = Vec2(inner->GetObject().GetLocalPosition()) + shift;
    // A scaled content takes the room of its scaled size.
    const Vec2 scale = Vec2(inner->GetObject().GetLocalScale());
    const Vec2 low = local + inner->GetRect().Min() * scale;
    const Vec2 high = local + inner->GetRect().Max() * scale;
    const Rect& frame = view->GetRect();
    Vec2 offset{0};
    for (int axis = 0; axis < 2; ++axis) {
        // An axis that does not scroll has no overshoot.
        if (!(axis == 0 ? horizontal : vertical)) continue;
        const float size = high[axis] - low[axis];
        if (size <= frame.Size()[axis]) {
            // Short content rests at the top, or at the left.
            offset[axis] = axis == 1 ? frame.Max().y - high.y : frame.x - low.x;
        } else if (axis == 1 ? high.y < frame.Max().y : low.x > frame.x) {
            // A gap at the top or left: in a view from 0 to 100, a content 300 high whose top is
            // at 90 needs +10.
            offset[axis] = axis == 1 ? frame.Max().y - high.y : frame.x - low.x;
        } else if (axis == 1 ? low.y > frame.y : high.x < frame.Max().x) {
            // The same at the far edge, the bottom or the right.
            offset[axis] = axis == 1 ? frame.y - low.y : frame.Max().x - high.x;
        }
    }
    return offset;
}

Vec2 ScrollRect::GetNormalizedPosition() const {
    const RectTransform* view = GetComponent<RectTransform>();
    const RectTransform* inner = content.Get();
    if (!view || !inner) return Vec2{0};
    const Vec2 local = Vec2(inner->GetObject().GetLocalPosition());
    const Vec2 low = local + inner->GetRect().Min();
    const Vec2 spare = inner->GetSize() - view->GetSize();
    const Vec2 position = view->GetRect().Min() - low;
    // 0 is the left or bottom and 1 the right or top. With 200 units to spare and the content's
    // low edge 50 below the view's, y is 0.25. Without spare room the answer is left and top,
    // where short content rests.
    return {spare.x > 0 ? Clamp01(position.x / spare.x) : 0, spare.y > 0 ? Clamp01(position.y / spare.y) : 1};
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    RectTransform* view = GetComponent<RectTransform>();
    RectTransform* inner = content.Get();
    if (!view || !inner) return;
    const Vec2 local = Vec2(inner->GetObject().GetLocalPosition());
    const Vec2 low = local + inner->GetRect().Min();
    const Vec2 spare = glm::max(inner->GetSize() - view->GetSize(), Vec2{0});
    // The reverse of GetNormalizedPosition: finds where the content's low corner should be. The
    // anchored position is then moved by the difference, so the content's anchors need not be
    // known.
    const Vec2 wantedLow = view->GetRect().Min() - spare * position;
    Vec2 anchored = inner->GetAnchoredPosition();
    if (horizontal) anchored.x += wantedLow.x - low.x;
    if (vertical) anchored.y += wantedLow.y - low.y;
    inner->SetAnchoredPosition(anchored);
    // A glide still under way would carry the content off the place just set.
    velocity = Vec2{0};
    onValueChanged.Raise(position);
}

void ScrollRect::OnBeginDrag(PointerEvent& event) {
    if (!content) return;
    dragging = true;
    velocity = Vec2{0};
    // Each drag event is worked out from these starting points, not from the last event, so the
    // resistance at the edge is not applied on top of itself.
    startContent = content->GetAnchoredPosition();
    startPointer = event.position;
    lastPosition = startContent;
}

void ScrollRect::OnDrag(PointerEvent& event) {
    if (!dragging || !content) return;
    Vec2 wanted = startContent + ToCanvas(event.position - startPointer);
    if (!horizontal) wanted.x = startContent.x;
    if (!vertical) wanted.y = startContent.y;
    // Beyond the edge the content follows ever more reluctantly.
    const Vec2 over = Overshoot(wanted);
    const Vec2 viewSize = RequireComponent<RectTransform>().GetSize();
    for (int axis = 0; axis < 2; ++axis) {
        if (over[axis] == 0 || viewSize[axis] <= 0) continue;
        const float pulled = -over[axis];
        // The pull grows ever more slowly and stays below the view's size: 200 units past the edge
        // of a view of 110 moves the content 55.
        const float eased = (1 - 1 / (std::abs(pulled) * 0.55f / viewSize[axis] + 1)) * viewSize[axis];
        // The first term returns to the edge, the second goes beyond it by the softened amount.
        wanted[axis] += over[axis] + std::copysign(eased, pulled);
    }
    content->SetAnchoredPosition(wanted);
}

void ScrollRect::OnEndDrag(PointerEvent&) { dragging = false; }

void ScrollRect::OnLateUpdate() {
    RectTransform* inner = content.Get();
    if (!inner) return;
    // Unscaled, so lists still scroll while game time is stopped.
    const float delta = Engine::Current().GetTime().unscaledDeltaTime;
    // The speed below is divided by this.
    if (delta <= 0) return;
    const Vec2 before = inner->GetAnchoredPosition();
    if (dragging) {
        const Vec2 moved = (before - lastPosition) / delta;
        // Blends the measured speed in: a 0.02 second frame takes a fifth of it, one of 0.1 or
        // more all of it. Holding still before letting go therefore lets the speed die away.
        velocity = glm::mix(velocity, moved, std::min(1.f, delta * 10));
    } else {
        Vec2 position = before;
        const Vec2 over = Overshoot(position);
        for (int axis = 0; axis < 2; ++axis) {
            if (over[axis] != 0) {
                // Springs back inside, critically damped.
                const float omega = 2 / std::max(elasticity, 1e-3f);
                const float x = omega * delta;
                // Close to exp(-x), and it stays between 0 and 1 however long the frame, so the
                // spring does not blow up after a stall.
                const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
                const float change = -over[axis];
                const float temp = (velocity[axis] + omega * change) * delta;
                velocity[axis] = (velocity[axis] - omega * temp) * decay;
                // Position plus overshoot is the edge, and the rest is the distance still to go.
                // With elasticity 0.1, a 0.05 second frame and no speed, x is 1, and 10 units
                // outside become about 7.4.
                position[axis] = position[axis] + over[axis] + (change + temp) * decay;
            } else if (inertia) {
                // Raised to the frame time, so the slowing is the same at any frame rate: a rate
                // of 0.135 leaves 13.5% of the speed after a second.
                velocity[axis] *= std::pow(decelerationRate, delta);
                // Below one unit a second the glide stops, or it would creep on and keep raising
                // the event.
                if (std::abs(velocity[axis]) < 1) velocity[axis] = 0;
                position[axis] += velocity[axis] * delta;
            } else {
                velocity[axis] = 0;
            }
        }
        if (!horizontal) position.x = before.x;
        if (!vertical) position.y = before.y;
        if (position != before) inner->SetAnchoredPosition(position);
    }
    // Kept for the next frame's speed, so it is overwritten only after this frame has used it.
    lastPosition = inner->GetAnchoredPosition();
    if (lastPosition != before) onValueChanged.Raise(GetNormalizedPosition());
}

// --- TextInput ---

void TextInput::SetValue(std::string newValue, bool notify) {
    // A limit of 0 means no limit.
    if (characterLimit > 0) {
        // Cuts at a whole character.
        std::size_t count = 0, end = 0;
        // Each round takes one lead byte and the continuation bytes after it, so a limit of 1
        // keeps both bytes of a leading "é".
        while (end < newValue.size() && count < characterLimit) {
            ++end;
            while (end < newValue.size() && (static_cast<unsigned char>(newValue[end]) & 0xC0) == 0x80) ++end;
            ++count;
        }
        newValue.resize(end);
    }
    if (newValue == value) return;
    value = std::move(newValue);
    Refresh();
    if (notify) onValueChanged.Raise(value);
}

void TextInput::Focus() {
    if (!IsInteractable()) return;
    // The other field ends its edit first, so its onEndEdit is raised before this one takes the
    // focus.
    if (focusedInput && focusedInput != this) focusedInput->Unfocus();
    focusedInput = this;
    focused = true;
    Refresh();
}

void TextInput::Unfocus() {
    // Keeps onEndEdit to one call per focus, however often this is called.
    if (!focused) return;
    focused = false;
    // The focus is given up before the event, so a listener can move it to another field.
    if (focusedInput == this) focusedInput = nullptr;
    Refresh();
    onEndEdit.Raise(value);
}

TextInput* TextInput::Focused() { return focusedInput; }

void TextInput::Type(std::string_view typed) {
    std::string filtered;
    for (const char each : typed) {
        if (each != '\n' && each != '\r' && each != '\t') filtered += each;
    }
    // Typing appends at the end; SetValue then cuts whatever exceeds the limit.
    SetValue(value + filtered);
}

void TextInput::Erase() {
    if (value.empty()) return;
    std::string shorter = value;
    do {
        shorter.pop_back();
    } while (!shorter.empty() && (static_cast<unsigned char>(shorter.back()) & 0xC0) == 0x80);
    if (!shorter.empty() && (static_cast<unsigned char>(shorter.back()) & 0xC0) == 0xC0) shorter.pop_back();
    SetValue(shorter);
}

void TextInput::OnPointerClick(PointerEvent&) { Focus(); }

void TextInput::OnDisable() {
    Selectable::OnDisable();
    // A field disabled in mid-edit still ends its edit and raises onEndEdit.
    Unfocus();
}

void TextInput::Refresh() {
    // The bar stands for the cursor and is only in the shown text, never in the value.
    if (Text* text = textComponent.Get()) text->SetPlainText(focused ? value + "|" : value);
    if (Text* hint = placeholder.Get()) hint->GetObject().SetActive(value.empty() && !focused);
}

// --- RectTrigger ---

bool RectTrigger::Overlaps(const RectTrigger& other) const {
    const auto* own = GetComponent<RectTransform>();
    const auto* theirs = other.GetComponent<RectTransform>();
    // Compared on screen, so triggers under different parents can meet. One without a
    // RectTransform overlaps nothing.
    return own && theirs && own->GetScreenRect().Overlaps(theirs->GetScreenRect());
}

void RectTrigger::OnEnable() {
    if (Interface::Exists()) Interface::Current().triggers.push_back(this);
}

void RectTrigger::OnDisable() {
    if (Interface::Exists()) std::erase(Interface::Current().triggers, this);
    // A trigger that is enabled again starts with no touches recorded.
    touching.clear();
}

// --- SafeArea ---

void SafeArea::OnLateUpdate() {
    if (!Interface::Exists()) return;
    const Interface& interface = Interface::Current();
    const Vec2 screen = interface.GetScreenSize();
    const Rect safe = interface.GetSafeArea();
    auto& rect = RequireComponent<RectTransform>();
    // Screen y runs down and anchors run up, so top and bottom swap: on a screen 1000 high, a safe
    // area from 100 to 950 gives anchors from 0.05 to 0.9.
    rect.SetAnchors({safe.x / screen.x, 1 - safe.Max().y / screen.y}, {safe.Max().x / screen.x, 1 - safe.y / screen.y});
    rect.SetOffsets(Vec2{0}, Vec2{0});
}

}  // namespace sw
