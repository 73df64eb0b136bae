#include "engine/graphics/Display.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include <SDL.h>

#include "engine/base/Error.h"
#include "engine/base/Service.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/gles/Context.h"
#include "engine/graphics/gles/LeaksIgnored.h"
#include "engine/input/Input.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
/// Mesa's libraries use dynamic thread-local storage in a way that the address sanitizer's tracking of it misreads,
/// and its leak checker then crashes at exit. Every program that can open a display gets this default; the
/// environment's ASAN_OPTIONS still come after it.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
#endif

namespace Engine {

struct Display::Native {
    SDL_Window* Window = nullptr;
    SDL_GLContext Context = nullptr;
    bool OwnsVideo = false;

    ~Native() {
        const Gles::LeaksIgnored ignored;
        if (Context) SDL_GL_DeleteContext(Context);
        if (Window) SDL_DestroyWindow(Window);
        if (OwnsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

namespace {

const char* Variable(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

/// The window systems that the environment names, as "DISPLAY=:0" or "WAYLAND_DISPLAY=wayland-0", or both; empty
/// for none.
std::string NamedDesktop() {
    std::string named;
    for (const char* name : {"WAYLAND_DISPLAY", "DISPLAY"}) {
        const char* value = Variable(name);
        if (!value) continue;
        if (!named.empty()) named += " or ";
        named += fmt::format("{}={}", name, value);
    }
    return named;
}

bool IsWindowSystem(const char* driver) {
    return driver && (std::string_view(driver) == "x11" || std::string_view(driver) == "wayland");
}

}  // namespace

Display& Display::Open(Options options) {
    if (FindService<Display>()) throw Error("a display is open already");
    Display& display = InstallService(std::make_shared<Display>(std::move(options)));
    Service<Graphics>();
    return display;
}

Display::Display(Options options) : _options(std::move(options)), _native(std::make_unique<Native>()) {
    if (_options.Size.x < 0 || _options.Size.y < 0 || (_options.Size.x == 0) != (_options.Size.y == 0)) {
        throw Error("a window cannot be {}×{}", _options.Size.x, _options.Size.y);
    }
    if (_options.Aspect <= 0) throw Error("the picture's shape cannot be {}", _options.Aspect);
    const std::string desktop = NamedDesktop();
    const bool offscreen = _options.Hidden || desktop.empty();
    // A driver named in the environment is taken as it is, even where it shows nothing.
    const bool mustReachDesktop = !offscreen && !Variable("SDL_VIDEODRIVER");
    const Gles::LeaksIgnored ignored;
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        // Set every time, as the hint outlives a launch. Only the window systems named are tried: Wayland's default
        // socket would only add a complaint, and the drivers that SDL falls back on show nothing.
        const char* drivers = offscreen ? "offscreen" : Variable("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            if (mustReachDesktop) throw Error("no display could be opened at {} ({})", desktop, SDL_GetError());
            throw Error("OpenGL ES 3 is not available: the video system does not start ({})", SDL_GetError());
        }
        _native->OwnsVideo = true;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    // A game that runs unseen would be worse than saying so.
    if (mustReachDesktop && !IsWindowSystem(driver)) {
        throw Error("no display could be opened at {}: nothing answers there", desktop);
    }
    _isOffscreen = driver && std::string_view(driver) == "offscreen";
    if (_options.Size == Vec2i(0)) _options.Size = FittedSize();

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= _options.Resizable ? SDL_WINDOW_RESIZABLE : 0;
    flags |= _options.Hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    _native->Window = SDL_CreateWindow(_options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       _options.Size.x, _options.Size.y, flags);
    if (!_native->Window) {
        throw Error("OpenGL ES 3 is not available: no window can be made ({})", SDL_GetError());
    }
    _native->Context = SDL_GL_CreateContext(_native->Window);
    if (!_native->Context) {
        throw Error("OpenGL ES 3 is not available on the \"{}\" video driver: {}", driver ? driver : "unknown",
                    SDL_GetError());
    }
    SDL_GL_MakeCurrent(_native->Window, _native->Context);
    SDL_GL_SetSwapInterval(_options.VSync && !_isOffscreen ? 1 : 0);
    _context = std::make_unique<Gles::Context>();

    int width = 0, height = 0;
    SDL_GetWindowSize(_native->Window, &width, &height);
    Input& input = Service<Input>();
    input.WindowResized.Connect(_connections, [this](Vec2i size) { HandleResize(size.x, size.y); });
    HandleResize(width, height);
}

Display::~Display() {
    _connections.End();
    // Objects on the card go with their context; what outlives it learns so from its life flag.
    if (_native->Context) SDL_GL_MakeCurrent(_native->Window, _native->Context);
    _context.reset();
}

void Display::HandleResize(int width, int height) {
    _windowPoints = {std::max(width, 1), std::max(height, 1)};
    int pixelsWide = 0, pixelsHigh = 0;
    SDL_GL_GetDrawableSize(_native->Window, &pixelsWide, &pixelsHigh);
    _windowSize = pixelsWide > 0 && pixelsHigh > 0 ? Vec2i(pixelsWide, pixelsHigh) : _windowPoints;
    Fit();
    if (Input* input = FindService<Input>()) {
        const Vec2 pointsPerPixel = Vec2(_windowPoints) / Vec2(_windowSize);
        const Rect inPoints{_viewport.x * pointsPerPixel.x, _viewport.y * pointsPerPixel.y,
                            _viewport.width * pointsPerPixel.x, _viewport.height * pointsPerPixel.y};
        input->SetViewport(inPoints, Vec2(ScreenSize()));
    }
}

void Display::Fit() {
    const Vec2 window(_windowSize);
    float width = window.x, height = window.x / _options.Aspect;
    if (height > window.y) {
        height = window.y;
        width = window.y * _options.Aspect;
    }
    width = std::max(1.0f, std::round(width));
    height = std::max(1.0f, std::round(height));
    _viewport = {std::floor((window.x - width) / 2), std::floor((window.y - height) / 2), width, height};
}

Vec2i Display::FittedSize() const {
    // Nine tenths of the desktop's usable height leaves room for its panels and the window's frame.
    constexpr float share = 0.9f;
    SDL_Rect usable{0, 0, 0, 0};
    if (_isOffscreen || SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
        return {720, 1280};
    }
    float height = static_cast<float>(usable.h) * share;
    float width = height * _options.Aspect;
    if (width > static_cast<float>(usable.w) * share) {
        width = static_cast<float>(usable.w) * share;
        height = width / _options.Aspect;
    }
    return {std::max(1, static_cast<int>(width)), std::max(1, static_cast<int>(height))};
}

Vec2i Display::ScreenSize() const {
    return {static_cast<int>(_viewport.width), static_cast<int>(_viewport.height)};
}

Vec2 Display::WindowToScreen(Vec2 windowPoint) const {
    const Vec2 pixelsPerPoint = Vec2(_windowSize) / Vec2(_windowPoints);
    const Vec2 pixel = windowPoint * pixelsPerPoint;
    return {pixel.x - _viewport.x, (static_cast<float>(_windowSize.y) - pixel.y) - _viewport.y};
}

void Display::SetWindowSize(Vec2i size) {
    SDL_SetWindowSize(_native->Window, std::max(size.x, 1), std::max(size.y, 1));
    int width = 0, height = 0;
    SDL_GetWindowSize(_native->Window, &width, &height);
    HandleResize(width, height);
}

void Display::Present() {
    SDL_GL_SwapWindow(_native->Window);
}

Vec2i ScreenSize() {
    if (const Display* display = FindService<Display>()) return display->ScreenSize();
    return {720, 1280};
}

}  // namespace Engine
