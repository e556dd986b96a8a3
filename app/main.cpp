// The linehaul program: opens the game, or runs a tool subcommand.
#include <CLI/CLI.hpp>

#include "app/AnalyticsCommand.h"
#include "app/HintCommand.h"
#include "app/PlayCommand.h"
#include "app/Sandbox.h"
#include "app/SaveCommand.h"
#include "engine/core/Engine.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/resources/AssetsDir.h"
#include "engine/store/DataDir.h"
#include "engine/store/DataDirLock.h"
#include "game/scenes/DrawingScene.h"
#include "game/scenes/GameApplication.h"
#include "engine/platform/HeadlessRun.h"
#include "engine/platform/WindowedRun.h"

namespace {

// Options every run and subcommand takes.
struct CommonOptions {
    std::string logLevel = "info";
    bool verbose = false;
    std::string dataDir;
    std::string lang;
    // 0 means no limit only in a window; a headless run turns it into 60.
    int frames = 0;
    std::string screenshot;
};

// The parser keeps references to the fields of `o` and fills them during the parse, so `o` must
// outlive it. The values already in the fields are the defaults of options not given.
void AddCommonOptions(CLI::App& app, CommonOptions& o) {
    app.add_option("--log-level", o.logLevel, "debug, info, warning, error or off");
    app.add_flag("--verbose", o.verbose,
                 "Also print the debug detail (each shape loaded, the cargo bonus of each win, each "
                 "vehicle saved): the same as --log-level debug");
    app.add_option("--data-dir", o.dataDir,
                   "Directory for saved data (default: $LINEHAUL_DATA_DIR or ~/.local/share/linehaul)");
    app.add_option("--lang", o.lang, "Language code of the texts, such as en or ru");
    app.add_option("--frames", o.frames, "Frames to run, then exit (0: until closed)")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--screenshot", o.screenshot, "Write a PNG of the last frame to this file");
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Linehaul: draw lines, drive the truck, deliver the cargo."};
    CommonOptions options;
    AddCommonOptions(app, options);
    // Subcommands inherit this setting when they are created, so it has to come before the
    // Add...Command calls. With it, `save print --data-dir DIR` hands the option up to the
    // program.
    app.fallthrough();  // common options may also follow a subcommand
    app.footer(
        "Environment: LINEHAUL_DATA_DIR (the saved data), LINEHAUL_ASSETS_DIR (the game's assets; by "
        "default share/linehaul beside the program's folder). Keys are bound in key-bindings.json in the "
        "data directory.");
    std::string sceneName = lh::GameApplication::FirstScene;
    app.add_option("--scene", sceneName,
                   "Scene to open first (StartScene, ConstructorScene, VehicleDriveScene, EditorScene, or "
                   "Sandbox and DrawingScene)");
    bool headless = false;
    app.add_flag("--headless", headless,
                 "Run without a window (software rendering, 60 frames unless --frames)");
    bool noAnalytics = false;
    app.add_flag("--no-analytics", noAnalytics, "Record no analytics events in this run");
    // A debug build always has the developer panel.
    bool developer = LINEHAUL_DEBUG_BUILD;
    app.add_flag("--dev", developer, "Developer panel in the lobby (F12: coins, all worlds, all levels)");
    std::string windowSize;
    app.add_option("--window", windowSize,
                   "Window size in pixels, such as 1280x720 (default: 1280x720, smaller on a smaller screen)")
        ->check([](const std::string& text) {
            // Only validates: w and h are dropped here and the text is parsed again for the
            // windowed run. An empty string tells the parser that the value is good.
            int w = 0, h = 0;
            return lh::ParseWindowSize(text, w, h) ? std::string()
                                                   : "a size such as 1280x720, 320x240 to 7680x4320";
        });
    bool editHints = false;
    app.add_flag("--edit-hints", editHints,
                 "Hint authoring: strokes in levels stay where they are drawn and nothing starts moving");
    // The log level holds for the subcommands too, which run before parse returns.
    app.parse_complete_callback([&options] {
        lh::LogLevel level;
        // Checked even when --verbose is given, so a misspelt level still ends the parse. The
        // exception is a CLI::ParseError, which the last handler below turns into exit code 2.
        if (!lh::Log::ParseLevel(options.logLevel, level))
            throw CLI::ValidationError("--log-level", "unknown log level " + options.logLevel);
        // --verbose wins over the level: `--verbose --log-level error` logs at Debug.
        lh::Log::SetLevel(options.verbose ? lh::LogLevel::Debug : level);
    });
    lh::AddSaveCommand(app, options.dataDir);
    lh::AddAnalyticsCommand(app, options.dataDir);
    // Found before the parse because two subcommands take the path; it is checked for the game
    // only after the parse, so --help returns before that check.
    const std::filesystem::path assets = lh::AssetsDir::Resolve();
    lh::AddPlayCommand(app, options.dataDir, options.lang, assets);
    lh::AddHintCommand(app, options.dataDir, assets);
    try {
        // Success and RuntimeError both derive from ParseError, so their handlers must stay ahead
        // of the general one; otherwise --help or a finished subcommand would return 2.
        app.parse(argc, argv);
    } catch (const CLI::Success& e) {
        return app.exit(e);  // --help, or a subcommand that finished its work
    } catch (const CLI::RuntimeError& e) {
        return e.get_exit_code();  // a subcommand that failed; it said why
    } catch (const CLI::ParseError& e) {
        app.exit(e);  // prints the message
        // Replaces the library's own code for each kind of parse error with a single 2.
        return 2;
    }
    if (!lh::AssetsDir::Usable(assets)) return 3;
    const std::string dataDir = lh::DataDir::Prepare(options.dataDir);
    if (dataDir.empty()) return 2;
    // Held for the whole run: the game saves after every change.
    const lh::DataDirLock lock(dataDir);
    // Only Busy stops the run. Declared before the engine, the device and the game, the lock is
    // released after all three are destroyed.
    if (lock.GetState() == lh::DataDirLock::State::Busy) {
        lh::Log::Error(lock.BusyMessage());
        return 2;
    }

    lh::Engine engine;
    // The device outlives the game's scenes: sources stop their sounds as scenes unload.
    std::unique_ptr<lh::AudioDevice> audio = lh::AudioDevice::Open(engine.time());
    // The engine gets a plain pointer; ownership stays with `audio`.
    engine.SetService<lh::AudioDevice>(audio.get());
    // Declared after the engine and the device, so it goes first.
    lh::GameApplication game(engine, {assets, dataDir, options.lang, !noAnalytics, developer, editHints});
    if (!game.Start()) return 3;
    engine.scenes().Register("Sandbox", lh::BuildSandboxScene);
    engine.scenes().Register(lh::DrawingScene::kName, lh::DrawingScene::Build);
    // The name can be checked only now, once the scenes are registered, so an unknown one fails
    // here and not in the parser.
    if (!engine.scenes().Has(sceneName)) {
        lh::Log::Error("Unknown scene: " + sceneName);
        return 2;
    }
    engine.scenes().LoadNow(sceneName);
    if (headless) {
        lh::HeadlessOptions run;
        // For example, --frames 5 runs 5 frames, while the default 0 becomes 60, so a headless run
        // has an end.
        run.frames = options.frames > 0 ? options.frames : 60;
        run.screenshotPath = options.screenshot;
        return lh::RunHeadless(engine, run);
    }
    lh::WindowedOptions run;
    run.iconPath = (assets / "desktop" / "linehaul.png").string();
    if (!windowSize.empty()) {
        // The result can be ignored because the option's check accepted this same text. A size
        // asked for is kept as given, so fitting to the display is turned off.
        lh::ParseWindowSize(windowSize, run.width, run.height);
        run.fitToDisplay = false;
    }
    // Passed on unchanged: here 0 keeps its meaning of running until the window is closed.
    run.frames = options.frames;
    run.screenshotPath = options.screenshot;
    return lh::RunWindowed(engine, run);
}
