// Development driver: the game opened at the lobby (temporary).
#include <cstring>
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/platform/HeadlessRun.h"
#include "engine/platform/WindowedRun.h"
#include "engine/store/DataDir.h"
#include "game/scenes/GameApplication.h"

// Returns 3 when the game cannot start, otherwise the result of the run.
int main(int argc, char** argv) {
    std::string lang, dataDir, shot, scene = "StartScene";
    int frames = 0;
    bool headless = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // An option that takes a value counts only if another argument follows; a trailing one is
        // ignored, as are unknown words.
        if (a == "--lang" && i + 1 < argc) lang = argv[++i];
        else if (a == "--data-dir" && i + 1 < argc) dataDir = argv[++i];
        else if (a == "--screenshot" && i + 1 < argc) shot = argv[++i];
        else if (a == "--frames" && i + 1 < argc) frames = std::stoi(argv[++i]);
        else if (a == "--scene" && i + 1 < argc) scene = argv[++i];
        else if (a == "--headless") headless = true;
    }
    // Declared before the audio device and the application, so it is destroyed after both of them.
    lh::Engine engine;
    std::unique_ptr<lh::AudioDevice> audio = lh::AudioDevice::Open(engine.time(), headless ? lh::AudioBackend::Silent : lh::AudioBackend::Auto);
    // Registered before the application is created and started, so the device is there for it to
    // find.
    engine.SetService<lh::AudioDevice>(audio.get());
    std::string dir = lh::DataDir::Prepare(dataDir);
    lh::GameApplication app(engine, {LINEHAUL_ASSETS_DIR, dir, lang, true});
    if (!app.Start()) return 3;
    engine.scenes().LoadNow(scene);
    if (headless) {
        lh::HeadlessOptions run;
        // Without a positive frame count a headless run lasts 60 frames; the windowed run below
        // receives the number unchanged, 0 included.
        run.frames = frames > 0 ? frames : 60;
        run.screenshotPath = shot;
        return lh::RunHeadless(engine, run);
    }
    lh::WindowedOptions run;
    run.frames = frames;
    run.screenshotPath = shot;
    return lh::RunWindowed(engine, run);
}
