/*
 * Opens an SDL window with an OpenGL ES 3.0 context and publishes it through a file-wide pointer
 * that Window::Find returns. The constructor goes from video subsystem to window to context,
 * undoing the earlier steps itself when one fails, and the destructor releases them in reverse.
 * The version check, the renderer name and the swap interval all need the context, so they come
 * after it is made.
 */
#include "platform/window/Window.h"

#include <charconv>
#include <cstring>

#include <SDL2/SDL.h>

#include "platform/render/Gl.h"

namespace sw {
namespace {

Window* current = nullptr;

std::string SdlError() {
    const char* text = SDL_GetError();
    return text && *text ? text : "no reason given";
}

}  // namespace

// The first 'x' splits the text, and each number must use up its whole side: 1280x720 splits at
// index 4, while 1280x720x2 fails because the second number stops before the end. Zero, negative
// sizes and sides above 16384 end in the same exception.
Vec2i ParseWindowSize(std::string_view text) {
    const auto x = text.find('x');
    Vec2i size{0};
    if (x != std::string_view::npos) {
        const auto width = std::from_chars(text.data(), text.data() + x, size.x);
        const auto height = std::from_chars(text.data() + x + 1, text.data() + text.size(), size.y);
        if (width.ec == std::errc{} && width.ptr == text.data() + x && height.ec == std::errc{} &&
            height.ptr == text.data() + text.size() && size.x > 0 && size.y > 0 && size.x <= 16384 && size.y <= 16384) {
            return size;
        }
    }
    throw std::invalid_argument("A size is written WIDTHxHEIGHT, such as 1280x720, not '" + std::string(text) + "'");
}

Window::Window(const WindowOptions& options) : previous(current) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw WindowError("No display is available (" + SdlError() +
                          "). To run without one, set SDL_VIDEODRIVER=offscreen.");
    }
    // SDL uses these attributes when it creates the window and its context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                              options.size.y, flags);
    if (!window) {
        // A constructor that throws never reaches its destructor, so the cleanup is done here. The
        // reason is copied first, since later SDL calls may replace the error text.
        const std::string reason = SdlError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError("No window could be opened with OpenGL ES 3.0 (" + reason +
                          "). The game needs a display, or SDL_VIDEODRIVER=offscreen, and an OpenGL ES 3.0 driver.");
    }
    context = SDL_GL_CreateContext(window);
    const char* version = context ? reinterpret_cast<const char*>(glGetString(GL_VERSION)) : nullptr;
    // The prefix is ten characters long, so index 10 is the first digit of the major version:
    // "OpenGL ES 3.2" passes, "OpenGL ES 2.0" does not.
    if (!context || !version || std::strncmp(version, "OpenGL ES ", 10) != 0 || version[10] < '3') {
        const std::string reason =
            context ? std::string("the driver offers ") + (version ? version : "nothing") : SdlError();
        if (context) SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError("This system has no OpenGL ES 3.0 (" + reason + ").");
    }
    rendererName = std::string(reinterpret_cast<const char*>(glGetString(GL_RENDERER))) + ", " + version;
    gl::ContextMade();
    SetVerticalSync(options.verticalSync);
    // Set last, so that a constructor that throws leaves Find answering as before.
    current = this;
}

// The context goes before the window it was made for, and Find then returns whatever was current
// when this window was constructed.
Window::~Window() {
    gl::ContextEnded();
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    current = previous;
}

Window* Window::Find() { return current; }

Vec2i Window::GetSize() const {
    Vec2i size{0};
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

void Window::SetSize(Vec2i size) { SDL_SetWindowSize(window, size.x, size.y); }

Rect Window::GetSafeArea() const {
    const Vec2 size = GetSize();
    return Rect{0, 0, size.x, size.y}.Inset(insetLeft, insetTop, insetRight, insetBottom);
}

void Window::SetSafeAreaInsets(float left, float top, float right, float bottom) {
    insetLeft = left;
    insetTop = top;
    insetRight = right;
    insetBottom = bottom;
}

void Window::SetVerticalSync(bool sync) {
    // Some drivers refuse a swap interval; the game then runs unsynchronised, which is no error.
    verticalSync = SDL_GL_SetSwapInterval(sync ? 1 : 0) == 0 && sync;
}

void Window::Swap() { SDL_GL_SwapWindow(window); }

}  // namespace sw
