// Start-up to the first presented frame of the lobby in a window: the whole game (services,
// content, player model from a saved data directory, the lobby scene, one frame) against a
// bare SDL program that opens the same window and renderer and presents once. `make bench`
// runs them on a private Xvfb display (GL through Mesa); without a display both run on SDL's
// dummy video driver.
// WindowedFrame: the heap allocations of one windowed frame of level 1, from the difference
// between a short and a long run of the level.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/TurnAbout.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/WindowedRun.h"
#include "game/base/SceneNames.h"
#include "game/scenes/GameApplication.h"
#include "tests/alloc/AllocationCounter.h"

namespace {

// The assets next to this source file's folder.
const std::filesystem::path kAssets = std::filesystem::path(__FILE__).parent_path().parent_path() / "assets";

void UseDummyVideoWithoutDisplay() {
    if (!getenv("DISPLAY") && !getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
}

// A data directory of a returning player (the first run's save is made before timing).
class DataDirectory {
public:
    DataDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "linehaul-startup-XXXXXX").string();
        _path = mkdtemp(pattern.data()) ? pattern : "";
    }
    ~DataDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

// One run of the game: start-up, the scene, the frames presented, shut-down.
bool RunGameOnce(const std::string& dataDir, const char* scene = lh::GameApplication::FirstScene,
                 int frames = 1) {
    lh::Engine engine;
    std::unique_ptr<lh::AudioDevice> audio = lh::AudioDevice::Open(engine.time(), lh::AudioBackend::Silent);
    engine.SetService<lh::AudioDevice>(audio.get());
    lh::GameApplication app(engine, {kAssets, dataDir, "en", false});
    if (!app.Start()) return false;
    engine.scenes().LoadNow(scene);
    lh::WindowedOptions run;
    run.frames = frames;
    return lh::RunWindowed(engine, run) == 0;
}

// The bare program: SDL's video, the same window and renderer, one cleared frame presented.
bool RunBareSdlOnce() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
    SDL_Window* window =
        SDL_CreateWindow("Linehaul", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer = window
                                 ? SDL_CreateRenderer(window, -1,
                                                      SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC |
                                                          SDL_RENDERER_TARGETTEXTURE)
                                 : nullptr;
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer) {
        SDL_SetRenderDrawColor(renderer, 0x8F, 0xD3, 0xF4, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        SDL_DestroyRenderer(renderer);
    }
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return renderer != nullptr;
}

// The game and the bare program started once each in every iteration, turn about: the display
// server and GL share the machine.
void Startup(benchmark::State& state, bool ours) {
    UseDummyVideoWithoutDisplay();
    const lh::LogLevel level = lh::Log::GetLevel();
    lh::Log::SetLevel(lh::LogLevel::Error);
    DataDirectory dir;
    if (!RunGameOnce(dir.Path())) state.SkipWithError("the game did not start");
    bool ok = true;
    lh::bench::TurnAbout(
        state, ours, [&] { ok = RunGameOnce(dir.Path()) && ok; }, [&ok] { ok = RunBareSdlOnce() && ok; });
    if (!ok) state.SkipWithError("the game or the bare program did not open its window");
    lh::Log::SetLevel(level);
}

[[maybe_unused]] const bool registered =
    (lh::bench::RegisterPair("Startup", Startup, benchmark::kMillisecond, 10), true);

void WindowedFrame(benchmark::State& state) {
    UseDummyVideoWithoutDisplay();
    const lh::LogLevel level = lh::Log::GetLevel();
    lh::Log::SetLevel(lh::LogLevel::Error);
    DataDirectory dir;
    // The first second settles the level (pictures, texts and sounds loaded once).
    constexpr int kShort = 60, kLong = 240;
    // A first run makes the player's save, so both measured runs start the same way.
    if (!RunGameOnce(dir.Path(), lh::SceneNames::GameLevelScene, 1))
        state.SkipWithError("the level did not run");
    double perFrame = 0;
    for (auto _ : state) {
        const long start = lh::alloc::Allocations();
        bool ok = RunGameOnce(dir.Path(), lh::SceneNames::GameLevelScene, kShort);
        const long middle = lh::alloc::Allocations();
        ok = ok && RunGameOnce(dir.Path(), lh::SceneNames::GameLevelScene, kLong);
        const long end = lh::alloc::Allocations();
        if (!ok) state.SkipWithError("the level did not run in a window");
        perFrame = static_cast<double>((end - middle) - (middle - start)) / (kLong - kShort);
    }
    state.counters["allocationsPerFrame"] = perFrame;
    lh::Log::SetLevel(level);
}
BENCHMARK(WindowedFrame)->Name("WindowedFrame")->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
