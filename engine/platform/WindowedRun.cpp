/*
 * Runs the engine in a resizable SDL window, in real time. RunWindowed owns the loop: each turn
 * begins the input frame, reads controllers, polls window events, measures the elapsed time, steps
 * the engine and presents. The Window class owns the SDL window and renderer, and turns SDL events
 * into Input calls and engine notifications. Mouse and touch positions pass through a Letterbox on
 * the way. Minimising holds the loop, and closing the window or a quit request ends it.
 */
#include "engine/platform/WindowedRun.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Str.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/FingerIds.h"
#include "engine/platform/GameControllers.h"
#include "engine/platform/Letterbox.h"
#include "engine/platform/Screenshot.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/SdlBackend.h"

namespace lh {

const char* const kNoDisplayMessage =
    "linehaul: no display found; run under Xvfb (xvfb-run make run) or use a headless subcommand such as "
    "'linehaul play'";

// Reads a size such as 1280x720. Width and height are written only on success, so the caller's
// defaults survive a bad text.
bool ParseWindowSize(const std::string& text, int& width, int& height) {
    const size_t x = text.find('x');
    // Each side needs one to four characters, which also keeps std::stoi below from overflowing.
    if (x == std::string::npos || x == 0 || x + 1 >= text.size() || x > 4 || text.size() - x - 1 > 4)
        return false;
    // Everything but the first x must be a digit, so signs, spaces and a second x are refused.
    for (size_t i = 0; i < text.size(); ++i)
        if (i != x && (text[i] < '0' || text[i] > '9')) return false;
    const int w = std::stoi(text.substr(0, x)), h = std::stoi(text.substr(x + 1));
    if (w < 320 || h < 240 || w > 7680 || h > 4320) return false;
    width = w;
    height = h;
    return true;
}

namespace {

// A long hitch (debugger, window drag) counts as this much game time at most.
constexpr float kMaxFrameTime = 0.25f;

// A variable that is set but empty counts as not set.
bool HasDisplay() {
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    // An explicit video driver (dummy, offscreen) is the user's choice; let SDL try it.
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("SDL_VIDEODRIVER");
}

Key KeyFromSdl(SDL_Keycode k) {
    // Letters and digits are cast straight across, so Key must keep the same values as SDL's
    // keycodes for them.
    if ((k >= SDLK_a && k <= SDLK_z) || (k >= SDLK_0 && k <= SDLK_9)) return static_cast<Key>(k);
    // Relies on F1 to F12 being consecutive in both enums: SDLK_F5 is four past SDLK_F1 and
    // becomes Key::F1 plus 4.
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return Key::LeftShift;
        case SDLK_LCTRL:
        case SDLK_RCTRL:
            return Key::LeftControl;
        case SDLK_PAUSE:
            return Key::Pause;
        default:
            return Key::Unknown;
    }
}

int MouseButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

// The window, its renderer and the input translation of one run.
class Window {
public:
    Window(Engine& engine, const WindowedOptions& options) : _engine(engine), _options(options) {}
    // Undoes Open in reverse, also when it stopped halfway: the engine forgets the renderer, the
    // renderer goes before the window it draws to, and the video subsystem is left last, only if
    // it was started.
    ~Window() {
        _engine.SetService<Renderer2D>(nullptr);
        _renderer.reset();
        if (_window) SDL_DestroyWindow(_window);
        if (_videoReady) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

    // Returns false at the first step that fails and leaves the clean-up to the destructor.
    bool Open() {
        // The click that focuses the window also reaches the game, touches produce no imitation
        // mouse events, and the screen saver may still start.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
        _videoReady = true;
        int width = _options.width, height = _options.height;
        SDL_Rect usable;
        if (_options.fitToDisplay && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 &&
            usable.h > 0) {
            // Shrinks both sides by the same factor and never enlarges: 1920x1080 on a usable area
            // of 960x1040 gives 0.5, so 960x540.
            const double fit = std::min({1.0, double(usable.w) / width, double(usable.h) / height});
            width = std::max(1, int(width * fit));
            height = std::max(1, int(height * fit));
        }
        _window =
            SDL_CreateWindow(_options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                             height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
        if (!_window) return false;
        SetIcon();
        _renderer = CreateWindowRenderer2D(_window, _options.logicalWidth, _options.logicalHeight);
        if (!_renderer) return false;
        _engine.SetService<Renderer2D>(_renderer.get());
        _engine.input().SetScreenSize(_renderer->MainOutputSize());
        return true;
    }

    void SetIcon() {
        // The icon is optional: without a path, or with an unreadable file, the window opens all
        // the same.
        if (_options.iconPath.empty()) return;
        SDL_Surface* icon = IMG_Load(_options.iconPath.c_str());
        if (!icon) {
            Log::Warning(Cat("Window icon could not be read: ", _options.iconPath));
            return;
        }
        SDL_SetWindowIcon(_window, icon);
        // SDL keeps its own copy of the icon, so the surface can be freed here.
        SDL_FreeSurface(icon);
    }

    Renderer2D& renderer() { return *_renderer; }
    bool Minimized() const { return _minimized; }
    bool CloseRequested() const { return _closeRequested; }

    void PollEvents() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) Handle(e);
    }
    // Sleeps until something happens (while minimised).
    void WaitEvents() {
        SDL_Event e;
        // Waits 100 milliseconds at most, so the caller's loop regains control even when no event
        // comes; whatever else is queued is handled right after.
        if (SDL_WaitEventTimeout(&e, 100)) Handle(e);
        PollEvents();
    }

private:
    // Built anew for each position from the current window size, so a resize needs no handling of
    // its own. SDL reports the mouse in these same window units, which may differ from pixels on
    // high-density displays.
    Letterbox Box() const {
        int w = 0, h = 0;
        SDL_GetWindowSize(_window, &w, &h);
        return Letterbox(
            {static_cast<float>(_options.logicalWidth), static_cast<float>(_options.logicalHeight)},
            {static_cast<float>(w), static_cast<float>(h)});
    }

    void Handle(const SDL_Event& e) {
        Input& input = _engine.input();
        // The mouse, a finger or a key puts the controller away (its focus frame and cursor hide).
        if (e.type == SDL_MOUSEMOTION || e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_FINGERDOWN ||
            e.type == SDL_KEYDOWN)
            input.SetPadInUse(false);
        switch (e.type) {
            case SDL_QUIT:
                _closeRequested = true;
                break;
            case SDL_MOUSEMOTION:
                // Mouse events that SDL derives from touches are skipped, since fingers are fed
                // separately below.
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    input.FeedMouseMove(
                        Box().ToLogical({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                // The position goes first, so the button acts where it was pressed even if no
                // motion event came before.
                input.FeedMouseMove(
                    Box().ToLogical({static_cast<float>(e.button.x), static_cast<float>(e.button.y)}));
                input.FeedMouseButton(MouseButton(e.button.button), e.type == SDL_MOUSEBUTTONDOWN);
                break;
            case SDL_MOUSEWHEEL:
                input.FeedScroll(e.wheel.preciseY);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                input.SetTouchDrivesMouse(true);
                // SDL gives finger positions as fractions of the window, not in window units like
                // the mouse.
                Vec2 p = Box().NormalizedToLogical({e.tfinger.x, e.tfinger.y});
                if (e.type == SDL_FINGERDOWN)
                    input.FeedTouch(_fingers.Down(e.tfinger.fingerId), p, TouchPhase::Began);
                else if (e.type == SDL_FINGERMOTION)
                    input.FeedTouch(_fingers.Find(e.tfinger.fingerId), p, TouchPhase::Moved);
                else
                    input.FeedTouch(_fingers.Up(e.tfinger.fingerId), p, TouchPhase::Ended);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // The remapping comes first, so both the F11 test and the fed key use the mapped
                // result.
                const Key key = input.MapKey(KeyFromSdl(e.key.keysym.sym));
                // Key repeats are ignored here, otherwise holding F11 would flip the mode again
                // and again.
                if (key == Key::F11 && e.type == SDL_KEYDOWN && !e.key.repeat) ToggleFullscreen();
                if (key != Key::Unknown) input.FeedKey(key, e.type == SDL_KEYDOWN);
                break;
            }
            case SDL_TEXTINPUT:
                input.FeedText(e.text.text);
                break;
            case SDL_WINDOWEVENT:
                HandleWindow(e.window.event);
                break;
            default:
                break;
        }
    }

    void HandleWindow(Uint8 event) {
        switch (event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                _engine.NotifyFocus(true);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                // A lift may go unseen while the window is out of focus, and a finger left in the
                // map would keep its id taken.
                _fingers.Clear();
                _engine.NotifyFocus(false);
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                // The flag lets the engine hear of a pause only once, however many such events
                // arrive.
                if (!_minimized) _engine.NotifyPause(true);
                _minimized = true;
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN:
                // Several of these events can follow one another for a single restore; only the
                // first one after a minimise resumes the engine.
                if (_minimized) _engine.NotifyPause(false);
                _minimized = false;
                break;
            default:
                break;
        }
    }

    // Full screen is a borderless window over the whole display. SDL's desktop full screen
    // asks the window manager, and without one the window keeps its size while SDL lays the
    // frame out for the display; resizing the window ourselves works with or without one, and
    // SDL takes the new size at once (the renderer's viewport and the letterbox follow).
    void ToggleFullscreen() {
        if (_fullscreen) {
            SDL_SetWindowBordered(_window, SDL_TRUE);
            SDL_SetWindowSize(_window, _windowed.w, _windowed.h);
            SDL_SetWindowPosition(_window, _windowed.x, _windowed.y);
            _fullscreen = false;
            return;
        }
        SDL_Rect display;
        // A failed display lookup gives a negative index, which falls back to display 0. Without
        // its bounds the window stays as it is.
        if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(_window), 0), &display) != 0) return;
        // Saved before the changes below, as these values are what the way back restores.
        SDL_GetWindowPosition(_window, &_windowed.x, &_windowed.y);
        SDL_GetWindowSize(_window, &_windowed.w, &_windowed.h);
        SDL_SetWindowBordered(_window, SDL_FALSE);
        SDL_SetWindowPosition(_window, display.x, display.y);
        SDL_SetWindowSize(_window, display.w, display.h);
        _fullscreen = true;
    }

    Engine& _engine;
    // Held by reference, so the options must outlive the window.
    const WindowedOptions& _options;
    SDL_Window* _window = nullptr;
    std::unique_ptr<Renderer2D> _renderer;
    FingerIds _fingers;
    bool _videoReady = false;
    bool _minimized = false;
    bool _closeRequested = false;
    bool _fullscreen = false;
    // The window's place before full screen.
    SDL_Rect _windowed{};
};

}  // namespace

// Returns 0, 1 when no window could be opened, or 2 when the screenshot could not be saved. After
// an exit code of 1 neither onStart nor onStop has been called.
int RunWindowed(Engine& engine, const WindowedOptions& options) {
    if (!HasDisplay()) {
        std::fprintf(stderr, "%s\n", kNoDisplayMessage);
        return 1;
    }
    // Keep SDL's own warnings out of the terminal; failures are reported below in one line.
    SDL_LogSetAllPriority(SDL_LOG_PRIORITY_CRITICAL);
    // Declared before the controllers, so it is destroyed after them.
    Window window(engine, options);
    if (!window.Open()) {
        std::fprintf(stderr, "%s\n", kNoDisplayMessage);
        return 1;
    }
    // Controllers are looked for from the second frame on: their scan would only delay the
    // first, and those plugged in already arrive as plugged in.
    std::optional<GameControllers> controllers;
    if (options.onStart) options.onStart();
    // The screenshot reads the last frame at the logical size: that frame (every frame when the
    // run ends only when the window closes) is drawn into an offscreen frame first.
    const bool screenshot = !options.screenshotPath.empty();
    if (screenshot && options.frames <= 0) window.renderer().CaptureFrames(true);
    // Taken after onStart, so the time spent there does not count towards the first frame.
    Uint64 last = SDL_GetPerformanceCounter();
    const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
    // The counter moves at the end of the body, so it counts only frames that were drawn.
    for (int frame = 0; options.frames <= 0 || frame < options.frames;) {
        engine.input().BeginFrame();
        if (frame == 1) controllers.emplace();
        // Must come before PollEvents, which would take the controller events out of the queue and
        // drop them.
        if (controllers) controllers->Update(engine.input());
        window.PollEvents();
        // No frames run while minimised, but events are still handled, so a close request gets
        // through.
        while (window.Minimized() && !window.CloseRequested()) {
            window.WaitEvents();
            // Time spent minimised is not game time.
            last = SDL_GetPerformanceCounter();
        }
        if (window.CloseRequested() || engine.QuitRequested()) break;
        Uint64 now = SDL_GetPerformanceCounter();
        // A pause of 3 seconds between frames therefore advances the game by only 0.25 seconds.
        float dt = std::min(static_cast<float>((now - last) / ticks), kMaxFrameTime);
        last = now;
        // For a run of 60 frames, capturing starts at frame 59, the last one.
        if (screenshot && frame == options.frames - 1) window.renderer().CaptureFrames(true);
        engine.Frame(dt);
        window.renderer().Present();
        ++frame;
    }
    // The offscreen frame keeps the last picture after Present.
    int code = 0;
    if (screenshot && !SaveScreenshot(window.renderer(), options.screenshotPath)) code = 2;
    // Both calls run while the window and renderer still exist; these go only when the function
    // returns.
    engine.Quitting();
    if (options.onStop) options.onStop();
    return code;
}

}  // namespace lh
