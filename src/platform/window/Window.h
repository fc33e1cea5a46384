#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/math/Math.h"
#include "platform/math/Rect.h"

struct SDL_Window;

namespace sw {

// Why no window could be opened: no display, or no OpenGL ES 3.0. The text says which, for the player to read.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    std::string title = "Stillwater";
    Vec2i size{1280, 720};
    bool verticalSync = true;
    bool resizable = true;
};

// Reads a size written as WIDTHxHEIGHT, such as 1280x720. Throws std::invalid_argument for anything else.
Vec2i ParseWindowSize(std::string_view text);

// The game's window with its OpenGL ES 3.0 context, made current on the main thread. Landscape and resizable; with
// SDL_VIDEODRIVER=offscreen it has a real context and no display. There is one at a time.
class Window {
public:
    // Throws WindowError when there is no display or the system has no OpenGL ES 3.0.
    explicit Window(const WindowOptions& options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The window, or null when none is open.
    static Window* Find();

    // Size, in pixels of the drawing surface.
    Vec2i GetSize() const;
    void SetSize(Vec2i size);
    // The part of the window that no notch or rounded corner hides, in pixels from the top left. The whole window
    // unless set otherwise (a desktop has no notch; tests set one to try layouts).
    Rect GetSafeArea() const;
    void SetSafeAreaInsets(float left, float top, float right, float bottom);

    // Presentation.
    bool GetVerticalSync() const { return verticalSync; }
    void SetVerticalSync(bool sync);
    // Shows what was drawn. What the frame holds afterwards is undefined: read screenshots before.
    void Swap();

    // What draws: the driver's name and version.
    const std::string& GetRendererName() const { return rendererName; }
    SDL_Window* GetHandle() const { return window; }

private:
    SDL_Window* window = nullptr;
    void* context = nullptr;
    bool verticalSync = false;
    float insetLeft = 0, insetTop = 0, insetRight = 0, insetBottom = 0;
    std::string rendererName;
    Window* previous = nullptr;
};

}  // namespace sw
