/*
 * Turns window events and direct calls into one queue of raw input, then plays that queue into
 * per-frame state and events. BeginFrame polls SDL if asked, drops what the last frame ended,
 * resets the per-frame state, and hands each queued item to Apply, which updates fingers, keys and
 * text before raising the matching events. Captures are held beside the fingers and end with the
 * finger or with their owner. Pausing, resizing and quitting skip the queue and are raised as they
 * arrive.
 */
#include "platform/input/InputSystem.h"

#include <stdexcept>

#include <SDL.h>

#include "common/Log.h"

namespace sw {
namespace {

InputSystem* current = nullptr;

// PollWindowEvents casts SDL key codes straight to Key, so these named values must stay equal to
// SDL's; a mismatch stops the build.
static_assert(static_cast<std::int32_t>(Key::Escape) == SDLK_ESCAPE);
static_assert(static_cast<std::int32_t>(Key::Backspace) == SDLK_BACKSPACE);
static_assert(static_cast<std::int32_t>(Key::Enter) == SDLK_RETURN);
static_assert(static_cast<std::int32_t>(Key::Delete) == SDLK_DELETE);
static_assert(static_cast<std::int32_t>(Key::Home) == SDLK_HOME);
static_assert(static_cast<std::int32_t>(Key::End) == SDLK_END);
static_assert(static_cast<std::int32_t>(Key::Right) == SDLK_RIGHT);
static_assert(static_cast<std::int32_t>(Key::Left) == SDLK_LEFT);
static_assert(static_cast<std::int32_t>(Key::Down) == SDLK_DOWN);
static_assert(static_cast<std::int32_t>(Key::Up) == SDLK_UP);
static_assert(static_cast<std::int32_t>(Key::PhoneBack) == SDLK_AC_BACK);

constexpr float kReferenceHeight = 1080;

}  // namespace

InputSystem::InputSystem(Engine& engine) : engine(&engine), previous(current) {
    current = this;
    engine.AddModule(*this);
}

InputSystem::~InputSystem() {
    // The stored engine is touched only while it is still the running one; if it has gone already,
    // the pointer may dangle.
    if (Engine::Running() && &Engine::Current() == engine) engine->RemoveModule(*this);
    current = previous;
}

InputSystem& InputSystem::Current() {
    if (!current) throw std::logic_error("No input system is running");
    return *current;
}

bool InputSystem::Running() { return current != nullptr; }

// --- Entry points ---

void InputSystem::TouchDown(int finger, Vec2 position) { queue.emplace_back(Down{finger, position}); }

void InputSystem::TouchMove(int finger, Vec2 position) { queue.emplace_back(Move{finger, position}); }

void InputSystem::TouchUp(int finger) { queue.emplace_back(Up{finger}); }

void InputSystem::PressKey(Key key) { queue.emplace_back(KeyChange{key, true}); }

void InputSystem::ReleaseKey(Key key) { queue.emplace_back(KeyChange{key, false}); }

void InputSystem::TypeText(std::string utf8) {
    // Empty text is dropped here, so OnText is never raised by it.
    if (!utf8.empty()) queue.emplace_back(Text{std::move(utf8)});
}

void InputSystem::PressBack() { queue.emplace_back(Back{}); }

void InputSystem::Pause(bool pause) {
    if (paused == pause) return;
    paused = pause;
    OnPause.Raise(pause);
}

void InputSystem::SetWindowSize(Vec2i size) {
    // Sizes of zero or less, which a hidden window might report, are refused because the finger
    // scale divides by the height.
    if (size.x <= 0 || size.y <= 0 || size == windowSize) return;
    windowSize = size;
    OnWindowResized.Raise(size);
}

void InputSystem::SetTextInputActive(bool active) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (active) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

// --- Fingers ---

const Finger* InputSystem::GetFinger(int id) const {
    // Ids are unique in the list, as Apply removes an old entry before adding one with the same
    // id. The returned pointer lasts only until the list changes.
    for (const Finger& finger : fingers) {
        if (finger.id == id) return &finger;
    }
    return nullptr;
}

Finger* InputSystem::Find(int id) { return const_cast<Finger*>(std::as_const(*this).GetFinger(id)); }

// Fingers that went up stay listed until the next BeginFrame, so this can be less than the size of
// GetFingers.
int InputSystem::GetFingerCount() const { return static_cast<int>(std::ranges::count_if(fingers, &Finger::IsDown)); }

void InputSystem::SetOverInterface(int id, bool over) {
    Finger* finger = Find(id);
    if (!finger) return;
    finger->overInterface = over;
    // Only marks made while the finger is in its first frame count as its start; sliding onto an
    // element later changes overInterface alone.
    if (finger->phase == FingerPhase::Began) finger->startedOverInterface = over;
}

bool InputSystem::IsOverInterface(int id) const {
    const Finger* finger = GetFinger(id);
    return finger && (finger->overInterface || IsCaptured(id));
}

void InputSystem::Capture(int finger, const Destroyable& owner) {
    // Dropping the old hold first leaves at most one per finger, so the latest capture wins. If
    // the finger is not down, the old hold still goes and no new one is made.
    Release(finger);
    if (const Finger* held = GetFinger(finger); held && held->IsDown()) {
        captures.push_back({finger, &owner, owner.GetGuard()});
    }
}

void InputSystem::Release(int finger) {
    std::erase_if(captures, [finger](const Hold& hold) { return hold.finger == finger; });
}

bool InputSystem::IsCaptured(int finger) const {
    // A hold whose owner was destroyed no longer counts, even before BeginFrame removes it.
    return std::ranges::any_of(captures,
                               [finger](const Hold& hold) { return hold.finger == finger && hold.guard.Alive(); });
}

bool InputSystem::IsCapturedBy(int finger, const Destroyable& owner) const {
    return std::ranges::any_of(captures, [&](const Hold& hold) {
        // The address alone is not enough: a new object may be placed where a destroyed owner was,
        // and the guard tells them apart.
        return hold.finger == finger && hold.owner == &owner && hold.guard.Alive();
    });
}

// --- Keys ---

bool InputSystem::IsKeyDown(Key key) const { return std::ranges::find(keysDown, key) != keysDown.end(); }

// A key pressed and released within one frame's queue is reported here although IsKeyDown is
// already false.
bool InputSystem::WasKeyPressed(Key key) const { return std::ranges::find(keysPressed, key) != keysPressed.end(); }

// --- The frame ---

void InputSystem::BeginFrame() {
    // Polling comes before the queue is taken, so events read now take effect in this frame.
    if (readsWindowEvents) PollWindowEvents();

    // What the previous frame ended is forgotten; what it left down holds still until moved.
    std::erase_if(fingers, [](const Finger& finger) { return !finger.IsDown(); });
    // This relies on the ended fingers having just been erased: a hold goes when its finger is no
    // longer listed or its owner is dead.
    std::erase_if(captures, [this](const Hold& hold) { return !hold.guard.Alive() || !GetFinger(hold.finger); });
    // A window 540 pixels high gives a scale of 2, so a move of 10 window pixels counts as 20.
    const float scale = kReferenceHeight / static_cast<float>(windowSize.y);
    for (Finger& finger : fingers) {
        finger.phase = FingerPhase::Stationary;
        // Set before the queue is applied, so Delta covers all the moves of this frame together.
        finger.lastPosition = finger.position;
        finger.scale = scale;
    }
    keysPressed.clear();
    typedText.clear();
    backPressed = false;

    // Listeners may queue more input: it waits for the next frame.
    const auto taken = std::move(queue);
    // A moved-from vector has no promised content, so it is cleared before listeners add to it.
    queue.clear();
    for (const Raw& raw : taken) Apply(raw);

    // An index is used and the size is read again each time, so a listener that changes the list
    // does not break an iterator.
    for (std::size_t i = 0; i < fingers.size(); ++i) {
        if (fingers[i].IsDown()) OnFingerUpdate.Raise(Finger(fingers[i]));
    }
}

void InputSystem::Apply(const Raw& raw) {
    // Input is timed by the frame that applies it, not by its arrival: a finger that goes down and
    // up in one queue has an age of 0.
    const double now = engine->GetTime().unscaledTime;
    const float scale = kReferenceHeight / static_cast<float>(windowSize.y);
    // Listeners get copies: they may add fingers, which moves the list.
    if (const auto* down = std::get_if<Down>(&raw)) {
        if (const Finger* existing = GetFinger(down->finger); existing && existing->IsDown()) {
            Log::Warning("Finger {} went down again without going up", down->finger);
            return;
        }
        // The same id may have gone up earlier in this frame and still be listed as Ended; that
        // entry makes way for the new touch.
        std::erase_if(fingers, [&](const Finger& finger) { return finger.id == down->finger; });
        Finger finger;
        finger.id = down->finger;
        finger.position = finger.lastPosition = finger.startPosition = down->position;
        finger.startTime = now;
        finger.scale = scale;
        fingers.push_back(finger);
        OnFingerForInterface.Raise(fingers.back());
        // The finger is looked up again after the interface has heard of it, so that the copy
        // carries its marks.
        if (Finger* marked = Find(down->finger)) OnFingerDown.Raise(Finger(*marked));
    } else if (const auto* move = std::get_if<Move>(&raw)) {
        Finger* finger = Find(move->finger);
        if (!finger || !finger->IsDown()) return;
        finger->position = move->position;
        // Began outlasts moves in the same frame, so the frame's readers still see a new finger
        // and SetOverInterface can still record where it started.
        if (finger->phase != FingerPhase::Began) finger->phase = FingerPhase::Moved;
        OnFingerForInterface.Raise(*finger);
    } else if (const auto* up = std::get_if<Up>(&raw)) {
        Finger* finger = Find(up->finger);
        if (!finger || !finger->IsDown()) return;
        finger->phase = FingerPhase::Ended;
        OnFingerForInterface.Raise(*finger);
        // Interface listeners may have changed the list, so the earlier pointer is not used again.
        finger = Find(up->finger);
        if (!finger) return;
        const Finger ended = *finger;
        // The capture ends after the interface has heard the up and before the other listeners do.
        // They see IsCaptured as false, while the overInterface mark remains in the copy.
        Release(up->finger);
        OnFingerUp.Raise(ended);
        const float age = static_cast<float>(now - ended.startTime);
        const float distance = glm::length(ended.ScaledSwipeDelta());
        // With the default limits and a scale of 2, a quick 10 pixel slip counts 20 and is a tap,
        // 30 pixels count 60 and are a swipe, and 20 pixels count 40 and are neither. The two
        // tests are separate, so overlapping limits would raise both.
        if (age <= tapSeconds && distance <= tapDistance) OnFingerTap.Raise(ended);
        if (age <= swipeSeconds && distance >= swipeDistance) OnFingerSwipe.Raise(ended);
    } else if (const auto* change = std::get_if<KeyChange>(&raw)) {
        const bool wasDown = IsKeyDown(change->key);
        if (change->down == wasDown) return;  // a held key repeats: that is no new press
        if (change->down) {
            keysDown.push_back(change->key);
            keysPressed.push_back(change->key);
        } else {
            std::erase(keysDown, change->key);
        }
        OnKey.Raise(change->key, change->down);
        // The back event follows OnKey within the same press. Repeats have returned above, so
        // holding the key gives one back.
        if (change->down && (change->key == Key::Escape || change->key == Key::PhoneBack)) Apply(Back{});
    } else if (const auto* text = std::get_if<Text>(&raw)) {
        // Several pieces of text in one frame are joined here, while OnText gets each by itself.
        typedText += text->utf8;
        OnText.Raise(text->utf8);
    } else if (std::holds_alternative<Back>(raw)) {
        backPressed = true;
        OnBack.Raise();
    }
}

// --- SDL ---

int InputSystem::TouchIdFor(std::int64_t sdlFinger, bool create) {
    for (const auto& [known, id] : touchIds) {
        if (known == sdlFinger) return id;
    }
    // A move or an up from a finger whose down was not seen gets -1, and the caller drops it.
    if (!create) return -1;
    // Takes the lowest free number, leaving 0 to the mouse. With 1 and 2 down, lifting 1 makes the
    // next touch 1 again.
    int id = 1;
    while (std::ranges::any_of(touchIds, [id](const auto& each) { return each.second == id; })) ++id;
    touchIds.emplace_back(sdlFinger, id);
    return id;
}

void InputSystem::PollWindowEvents() {
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_MOUSEBUTTONDOWN:
                // SDL can also report touches as mouse events; these are skipped, or one touch
                // would arrive twice, as finger 0 and under its own number.
                if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                    TouchDown(0, {event.button.x, event.button.y});
                }
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which != SDL_TOUCH_MOUSEID && (event.motion.state & SDL_BUTTON_LMASK)) {
                    TouchMove(0, {event.motion.x, event.motion.y});
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) TouchUp(0);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;  // the mouse, already heard as itself
                // SDL gives touch positions as fractions of the window, so 0.5 across a width of
                // 1920 becomes 960.
                const Vec2 position{event.tfinger.x * static_cast<float>(windowSize.x),
                                    event.tfinger.y * static_cast<float>(windowSize.y)};
                const int id = TouchIdFor(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
                if (id < 0) break;
                if (event.type == SDL_FINGERDOWN) TouchDown(id, position);
                if (event.type == SDL_FINGERMOTION) TouchMove(id, position);
                if (event.type == SDL_FINGERUP) {
                    TouchUp(id);
                    // The number is freed once the up is queued. A new touch may reuse it in the
                    // same poll, as the queue keeps the up ahead of the next down.
                    std::erase_if(touchIds, [&](const auto& each) { return each.first == event.tfinger.fingerId; });
                }
                break;
            }
            case SDL_KEYDOWN: PressKey(static_cast<Key>(event.key.keysym.sym)); break;
            case SDL_KEYUP: ReleaseKey(static_cast<Key>(event.key.keysym.sym)); break;
            case SDL_TEXTINPUT: TypeText(event.text.text); break;
            case SDL_APP_WILLENTERBACKGROUND: Pause(true); break;
            case SDL_APP_DIDENTERFOREGROUND: Pause(false); break;
            case SDL_QUIT: OnQuit.Raise(); break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED: Pause(true); break;
                    case SDL_WINDOWEVENT_RESTORED: Pause(false); break;
                    // The size changes at once, so touches later in this same poll are placed with
                    // the new size.
                    case SDL_WINDOWEVENT_SIZE_CHANGED: SetWindowSize({event.window.data1, event.window.data2}); break;
                    default: break;
                }
                break;
            default: break;
        }
    }
}

}  // namespace sw
