#pragma once
// Runs the engine in a resizable SDL window: the logical 1920x1080 frame letterboxed into it
// (drawn straight into the window at its size), vsync, F11 for full screen (a borderless window
// over the display), mouse/touch/keyboard fed to Input in logical pixels (origin bottom-left),
// keys through Input's key map, the game controllers (GameControllers, looked for from the second
// frame on), focus and minimise forwarded to the engine, and a clean exit on close.
#include <functional>
#include <string>

namespace lh {

class Engine;

// How a windowed run goes.
struct WindowedOptions {
    std::string title = "Linehaul";
    // PNG shown as the window's icon; empty for none.
    std::string iconPath;
    int width = 1280, height = 720;
    // Shrinks the window (keeping its shape) to fit a smaller display's usable area.
    bool fitToDisplay = true;
    int logicalWidth = 1920, logicalHeight = 1080;
    // Frames to run; 0 or less runs until the window closes or the engine asks to quit.
    int frames = 0;
    // PNG of the last frame shown, written on exit.
    std::string screenshotPath;
    // Called once the window and renderer exist, before the first frame (open the audio device here).
    std::function<void()> onStart;
    // Called after engine.Quitting, before the window closes (close the audio device here).
    std::function<void()> onStop;
};

// Reads a window size written as WIDTHxHEIGHT (320x240 to 7680x4320); false for anything else.
bool ParseWindowSize(const std::string& text, int& width, int& height);

// The message printed when there is no display to open a window on.
extern const char* const kNoDisplayMessage;

// Returns the exit code: 0 after a clean exit, 1 when no window can be opened (one line on
// stderr), 2 when the screenshot could not be written.
int RunWindowed(Engine& engine, const WindowedOptions& options);

}  // namespace lh
