#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/async/Event.h"
#include "platform/math/Math.h"
#include "platform/scene/Engine.h"

namespace sw {

// A key, by the character it types (lower case) or by name. The values are SDL's key codes.
enum class Key : std::int32_t {
    Unknown = 0,
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    Escape = 27,
    Space = 32,
    Delete = 127,
    Home = (1 << 30) | 74,
    End = (1 << 30) | 77,
    Right = (1 << 30) | 79,
    Left = (1 << 30) | 80,
    Down = (1 << 30) | 81,
    Up = (1 << 30) | 82,
    PhoneBack = (1 << 30) | 270,  // the back key of a phone
};
constexpr Key KeyOf(char character) { return static_cast<Key>(character); }

enum class FingerPhase {
    Began,       // went down in this frame
    Moved,       // moved in this frame
    Stationary,  // held still through this frame
    Ended,       // went up in this frame
};

// A finger on the screen, or the mouse while its left button is held. Positions are in window pixels from the top
// left; times are the engine's real seconds.
struct Finger {
    int id = 0;  // the driver's number, or 0 for the mouse and 1 and up for touches
    FingerPhase phase = FingerPhase::Began;
    Vec2 position{0};
    Vec2 lastPosition{0};  // where the previous frame left it
    Vec2 startPosition{0};
    double startTime = 0;
    bool overInterface = false;         // over an interface element now, as the interface toolkit says
    bool startedOverInterface = false;  // went down on one
    float scale = 1;                    // window pixels to reference pixels: the window's height counts 1080

    bool IsDown() const { return phase != FingerPhase::Ended; }
    // The movement since the previous frame, and since it went down.
    Vec2 Delta() const { return position - lastPosition; }
    Vec2 SwipeDelta() const { return position - startPosition; }
    // The same in reference pixels, alike on every screen.
    Vec2 ScaledDelta() const { return Delta() * scale; }
    Vec2 ScaledSwipeDelta() const { return SwipeDelta() * scale; }
};

// The player's input: fingers (the mouse is one), keys, typed text, the back key, and the window's pause. The
// window's events and the driver's commands come through the same entry points; they are queued and take effect
// at the start of the next frame, in the order they came, so that both play alike. Each finger's changes reach the
// interface toolkit first, which marks the fingers that land on its elements and may capture them, and then
// everyone else.
class InputSystem : public EngineModule {
public:
    // Joins the engine's frame, and leaves it when destroyed.
    explicit InputSystem(Engine& engine);
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    static InputSystem& Current();
    static bool Running();

    // Entry points.
    void TouchDown(int finger, Vec2 position);
    void TouchMove(int finger, Vec2 position);
    void TouchUp(int finger);
    void PressKey(Key key);
    void ReleaseKey(Key key);
    void TypeText(std::string utf8);
    void PressBack();
    // The game goes to the background (true) or comes back. At once, as the system's notice comes; repeats are
    // dropped.
    void Pause(bool paused);

    // The window. Its height sets the fingers' reference scale.
    Vec2i GetWindowSize() const { return windowSize; }
    void SetWindowSize(Vec2i size);
    // Whether each frame first reads the window's events from SDL. The runtime turns it on once it has a window.
    void SetReadsWindowEvents(bool reads) { readsWindowEvents = reads; }
    // Shows or hides the system's text entry (the on-screen keyboard of a phone).
    void SetTextInputActive(bool active);

    // Fingers: those down, and those that went up in this frame.
    const std::vector<Finger>& GetFingers() const { return fingers; }
    const Finger* GetFinger(int id) const;
    int GetFingerCount() const;

    // The interface toolkit's side. A finger over the interface is one that gameplay leaves alone.
    void SetOverInterface(int finger, bool over);
    bool IsOverInterface(int finger) const;
    // A captured finger goes to its owner until it goes up, and counts as over the interface wherever it goes.
    void Capture(int finger, const Destroyable& owner);
    void Release(int finger);
    bool IsCaptured(int finger) const;
    bool IsCapturedBy(int finger, const Destroyable& owner) const;

    // Keys and text of this frame.
    bool IsKeyDown(Key key) const;
    bool WasKeyPressed(Key key) const;
    bool WasBackPressed() const { return backPressed; }
    const std::string& GetTypedText() const { return typedText; }
    bool IsPaused() const { return paused; }

    // Gestures, in reference pixels and real seconds. A tap goes up soon and near where it went down; a swipe goes
    // up soon and far from there.
    float tapSeconds = 0.3f;
    float tapDistance = 25;
    float swipeSeconds = 0.5f;
    float swipeDistance = 60;

    // Events, raised at the start of the frame as the queued input takes effect.
    Event<Finger&> OnFingerForInterface;  // every down, move and up, before anyone else hears of it
    Event<const Finger&> OnFingerDown;
    Event<const Finger&> OnFingerUpdate;  // every frame, for every finger still down
    Event<const Finger&> OnFingerUp;
    Event<const Finger&> OnFingerTap;
    Event<const Finger&> OnFingerSwipe;
    Event<Key, bool> OnKey;
    Event<const std::string&> OnText;
    Event<> OnBack;
    Event<bool> OnPause;  // the runtime forwards it to Engine::SetPaused
    Event<> OnQuit;       // the window was closed
    Event<Vec2i> OnWindowResized;

    // The engine's side.
    void BeginFrame() override;

private:
    struct Down {
        int finger;
        Vec2 position;
    };
    struct Move {
        int finger;
        Vec2 position;
    };
    struct Up {
        int finger;
    };
    struct KeyChange {
        Key key;
        bool down;
    };
    struct Text {
        std::string utf8;
    };
    struct Back {};
    using Raw = std::variant<Down, Move, Up, KeyChange, Text, Back>;
    struct Hold {
        int finger;
        const Destroyable* owner;
        Guard guard;
    };

    void PollWindowEvents();
    void Apply(const Raw& raw);
    Finger* Find(int id);
    int TouchIdFor(std::int64_t sdlFinger, bool create);

    Engine* engine;
    InputSystem* previous = nullptr;
    std::vector<Raw> queue;
    std::vector<Finger> fingers;
    std::vector<Hold> captures;
    std::vector<Key> keysDown;
    std::vector<Key> keysPressed;
    std::string typedText;
    bool backPressed = false;
    bool paused = false;
    bool readsWindowEvents = false;
    Vec2i windowSize{1920, 1080};
    std::vector<std::pair<std::int64_t, int>> touchIds;  // SDL's finger ids and the numbers given to them
};

// The input of the running game.
inline InputSystem& Input() { return InputSystem::Current(); }

}  // namespace sw
