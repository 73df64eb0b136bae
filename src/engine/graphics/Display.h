/// The window and its OpenGL ES 3 context: a service, opened once by whoever owns the loop (the program or a test).
///
/// The game's picture keeps its shape (9:16 unless told otherwise) in a window of any size: the viewport is the
/// largest such rectangle centred in the window, with bars on the other sides. "Screen" coordinates are pixels of
/// that viewport with the origin at its bottom-left pixel, y up.
///
/// Window events arrive through SDL's queue, which the input module pumps: on a resize it calls `HandleResize`, on a
/// close it asks the runtime to quit. Without a display (no DISPLAY or WAYLAND_DISPLAY), or when `Hidden` is asked
/// for, the window is made by SDL's off-screen driver on Mesa: the same renderer, nothing shown. A display that is
/// named but cannot be reached is an error, never a quiet fall back to that driver.
#pragma once

#include <memory>
#include <string>

#include "engine/async/Scope.h"
#include "engine/base/Math.h"

namespace Engine {

namespace Gles {
class Context;
}

class Display {
public:
    struct Options {
        std::string Title = "Display";
        /// The window's size in pixels; zero fits the picture's shape to nine tenths of the desktop.
        Vec2i Size{720, 1280};
        /// Width over height of the game's picture.
        float Aspect = 9.0f / 16.0f;
        /// An off-screen window: for tests and runs without a desktop.
        bool Hidden = false;
        bool Resizable = true;
        /// Waits for the display's refresh on `Present`. Off screen there is nothing to wait for.
        bool VSync = true;
    };

    /// Opens the window and installs it as the service. Throws one `Error` that says so when OpenGL ES 3 cannot be
    /// had, or when the display that DISPLAY or WAYLAND_DISPLAY names cannot be reached ("no display could be opened
    /// at DISPLAY=:1 ..."). Opening a second one while one is open throws too.
    static Display& Open(Options options);

    explicit Display(Options options);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    /// The window's drawable size in pixels.
    Vec2i WindowSize() const { return _windowSize; }
    /// Where the game's picture lies in the window, in window pixels from its bottom-left corner.
    const Rect& Viewport() const { return _viewport; }
    /// The size of that picture in whole pixels.
    Vec2i ScreenSize() const;
    float Aspect() const { return _options.Aspect; }
    /// True when the window was made by the off-screen driver.
    bool IsOffscreen() const { return _isOffscreen; }

    /// From SDL's window coordinates (points, origin at the top-left) to screen pixels. Points outside the picture
    /// give coordinates outside [0, ScreenSize).
    Vec2 WindowToScreen(Vec2 windowPoint) const;

    /// For the input module, on SDL's size-changed event: the event's width and height, in window points. The
    /// drawable size in pixels is asked for anew, so high-density displays come out right.
    void HandleResize(int width, int height);

    /// Resizes the window, in window points, and fits the picture into it anew.
    void SetWindowSize(Vec2i size);

    /// Shows the frame drawn since the last call.
    void Present();

    /// For the renderer.
    Gles::Context& Context() const { return *_context; }

private:
    struct Native;

    void Fit();
    /// Nine tenths of the desktop, in the picture's shape; 720×1280 off screen.
    Vec2i FittedSize() const;

    Options _options;
    std::unique_ptr<Native> _native;
    std::unique_ptr<Gles::Context> _context;
    /// Ends the connection to the input's window events.
    Scope _connections;
    Vec2i _windowSize{0};
    Vec2i _windowPoints{0};
    Rect _viewport;
    bool _isOffscreen = false;
};

/// The size of the game's picture: the display's, or 720×1280 when none is open (tests that do not draw).
Vec2i ScreenSize();

}  // namespace Engine
