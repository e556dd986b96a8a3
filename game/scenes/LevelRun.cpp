/*
 * Plays a level from a script and reports how it went. ParseInput turns the script's text into
 * steps, StepFrames gives each step its frame, and Run does the rest: it checks the options, locks
 * the data directory, starts the services and the engine, and loads the level scene. Each pass of
 * its loop feeds the due steps to the input and advances the engine by one FrameTime, until the
 * win dialog shows, the level fails to load or the time is up. Meanwhile the recorders collect bus
 * events in a RunRecord, and the report is written from that record and the scene before the scene
 * is unloaded.
 */
#include "game/scenes/LevelRun.h"

#include <unistd.h>

#include <any>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>

#include "engine/base/Str.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/di/SceneContext.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Screenshot.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer2D.h"
#include "engine/store/DataDir.h"
#include "engine/store/DataDirLock.h"
#include "game/base/EventManager.h"
#include "game/base/EventNames.h"
#include "game/drawing/DrawLineManager.h"
#include "game/level/LevelsSettings.h"
#include "game/level/PlayLevelBuilder.h"
#include "game/level/play/Cargo.h"
#include "game/level/play/GameController.h"
#include "game/level/play/WinDialog.h"
#include "game/navigation/SceneLoader.h"
#include "game/progress/ModelsHelper.h"
#include "game/progress/PlayerGameModel.h"
#include "game/scenes/GameLevelScene.h"
#include "game/scenes/GameServices.h"
#include "game/services/GameText.h"
#include "game/services/LanguageManager.h"
#include "game/services/Localizator.h"
#include "game/vehicle/LevelVehicle.h"
#include "game/vehicle/PlayLevelVehicle.h"

namespace lh {
namespace {

// Run makes one recorder for each of these names, so an event whose name is not here does not
// reach the report.
constexpr std::string_view kBusNames[] = {
    EventNames::eOnStartDraw,         EventNames::eOnstopDraw,
    EventNames::eOnDrawPoint,         EventNames::eOnTarget,
    EventNames::eOnDropTarget,        EventNames::eEndTheGame,
    EventNames::eOnEndShow,           EventNames::eAddStar,
    EventNames::eOnStartMoveButton,   EventNames::eOnSpaceControllStart,
    EventNames::eOnSpaceControllStop, EventNames::eOnSpaceControllUpdate,
    EventNames::eOnHelpEnabled,       EventNames::eOnHelpDisabled,
    EventNames::eOnGameRestore,       EventNames::eOnGameSave,
    EventNames::eOnDataLoaded,        EventNames::eOnClickLockedLevel,
    EventNames::eOnUpdateLevelIco};

// A finished line: its accepted points and its body.
struct RunLine {
    std::vector<Vec3> points;
    // Read when the report is written, so mass and gravity scale are those at the end of the run,
    // or 0 if the body is gone by then.
    Ref<Rigidbody2D> body;
};

// One event heard on the bus; the points of a finished line when it is one.
struct RunEvent {
    // A view of a name in kBusNames, so that storing an event copies no text.
    std::string_view name;
    double time = 0;
    // Left unset for other events, whose JSON then has no "points" key; 0 for a finished line that
    // came without its points.
    std::optional<size_t> points;
};

// What the run hears on the bus. Events are kept plain while the level plays (some come every
// frame) and written out as the report's JSON at the end.
struct RunRecord {
    // Not owned. It must be set before the first event, since OnEvent reads the clock and the
    // scene through it.
    Engine* engine = nullptr;
    std::vector<RunEvent> events;
    std::vector<RunLine> lines;
};

// Listens to one bus name for the report.
class BusRecorder {
public:
    // The bus is given this object's address, so a recorder must not move or die while subscribed.
    // Run holds the recorders by unique_ptr, so a growing vector leaves them in place.
    BusRecorder(std::string_view name, RunRecord& record) : _name(name), _record(record) {}
    void Subscribe() { EventManager::Subscribe(_name, {this, &BusRecorder::OnEvent}); }
    void Unsubscribe() { EventManager::Unsubscribe(_name, {this, &BusRecorder::OnEvent}); }

    void OnEvent(const std::any& arg) {
        // The time is rounded to milliseconds: 1.23456 is kept as 1.235.
        RunEvent e{_name, std::round(_record.engine->time().RealtimeSinceStartup() * 1000) / 1000, {}};
        if (_name == EventNames::eOnstopDraw) {
            // The pointer form of any_cast gives null for another type instead of throwing; the
            // line is then recorded without points.
            const auto* points = std::any_cast<std::vector<Vec3>>(&arg);
            e.points = points ? points->size() : 0;
            RunLine line;
            if (points) line.points = *points;
            if (const DrawLineManager* drawing = DrawLineManager::instance(_record.engine->scene()))
                line.body = drawing->body;
            _record.lines.push_back(std::move(line));
        }
        _record.events.push_back(e);
    }

private:
    std::string_view _name;  // one of kBusNames
    RunRecord& _record;
};

Json Pair(Vec2 v) {
    return Json::array({v.x, v.y});
}

// A missing body becomes a JSON null, so the report keeps its "truck" and "cargo" keys either way.
Json BodyState(const Rigidbody2D* body) {
    if (!body) return nullptr;
    return {{"position", Pair(body->Position())}, {"velocity", Pair(body->Velocity())}};
}

// A fresh directory for the saved data of one run.
std::string MakeTemporaryDataDir() {
    // mkdtemp writes the real name over the X's in place, so it needs the string's own buffer. The
    // empty result on failure makes Run return BadInput.
    std::string pattern = (std::filesystem::temp_directory_path() / "linehaul-play-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

// A number within limit either way (read as double first: a larger one does not fit a float).
bool ReadNumber(const Json& v, double limit, float& out) {
    // The negated comparison also refuses a NaN, for which <= is false.
    if (!v.is_number() || !(std::abs(v.get<double>()) <= limit)) return false;
    out = static_cast<float>(v.get<double>());
    return true;
}

// Exactly two numbers. When y is refused, x may already be written; ParseInput then gives up the
// whole step.
bool ReadPoint(const Json& v, Vec2& out) {
    return v.is_array() && v.size() == 2 && ReadNumber(v[0], LevelRun::MaxCoordinate, out.x) &&
           ReadNumber(v[1], LevelRun::MaxCoordinate, out.y);
}

bool ReadButton(const Json& v, DurectionTruck& out) {
    if (v == "left")
        out = DurectionTruck::left;
    else if (v == "right")
        out = DurectionTruck::right;
    else
        return false;
    return true;
}

bool ReadStick(const Json& v, Vec2& out) {
    return v.is_array() && v.size() == 2 && ReadNumber(v[0], LevelRun::MaxStick, out.x) &&
           ReadNumber(v[1], LevelRun::MaxStick, out.y);
}

// The mouse on the space joystick: held or not, and a pull waiting for the frame after the grab.
struct StickHand {
    // Tells whether a stick step has to grab the joystick first or only drag it on.
    bool held = false;
    // Set by the grab and used up at the start of the next frame, before that frame's steps.
    std::optional<Vec2> pull;
};

// The screen point of the joystick pulled by a world offset.
Vec2 StickScreen(const Scene& scene, Vec2 offset) {
    // The offset is added in world space and converted back, so the pull in pixels follows the
    // camera's present scale. Without a camera the result is the rest point, which is no pull.
    const Vec2 rest = GameLevelScene::JoystickScreenCenter(scene);
    const Camera* camera = Camera::Main(scene);
    return camera ? camera->WorldToScreen({camera->ScreenToWorld(rest) + offset, 0}) : rest;
}

// Feeds one step as the device events a player would cause. Strokes are touch 0, while the
// joystick and the move buttons share the mouse and its button 0. `fingerAt` and `stick` carry the
// state from one step to the next, so the caller must pass the same two objects throughout a run.
void FeedStep(Engine& engine, const LevelInputStep& step, Vec2& fingerAt, StickHand& stick) {
    Input& in = engine.input();
    const Camera* camera = Camera::Main(engine.scene());
    // Converted when the step is fed, because the camera may have moved since the step before.
    const Vec2 screen = camera ? camera->WorldToScreen({step.position, 0}) : step.position;
    switch (step.kind) {
        case LevelInputStep::Kind::Stick:
            // Already held: drag at once, and drop a waiting pull so that it cannot replace this
            // newer offset in the next frame.
            if (stick.held) {
                in.FeedMouseMove(StickScreen(engine.scene(), step.position));
                stick.pull.reset();
            } else {
                // The pointer goes to the joystick before the button goes down, so that the press
                // lands on it. The offset waits for the next frame.
                in.FeedMouseMove(GameLevelScene::JoystickScreenCenter(engine.scene()));
                in.FeedMouseButton(0, true);
                stick.held = true;
                stick.pull = step.position;
            }
            break;
        case LevelInputStep::Kind::StickUp:
            in.FeedMouseButton(0, false);
            // Clears a waiting pull too; the next stick step grabs the joystick anew.
            stick = {};
            break;
        case LevelInputStep::Kind::Down:
            fingerAt = screen;
            in.FeedTouch(0, screen, TouchPhase::Began);
            break;
        case LevelInputStep::Kind::Move:
            fingerAt = screen;
            in.FeedTouch(0, screen, TouchPhase::Moved);
            break;
        case LevelInputStep::Kind::Up:
            // An up step has no position of its own, so the finger lifts where it was last fed.
            in.FeedTouch(0, fingerAt, TouchPhase::Ended);
            break;
        case LevelInputStep::Kind::Press:
            in.FeedMouseMove(GameLevelScene::MoveButtonScreenCenter(engine.scene(), step.button));
            in.FeedMouseButton(0, true);
            break;
        case LevelInputStep::Kind::Release:
            in.FeedMouseButton(0, false);
            break;
    }
}

}  // namespace

// The steps are gathered in a local list and moved to `out` only when every one has passed, so a
// failed call leaves `out` as it was. Errors name the step by its index, counted from 0.
bool LevelRun::ParseInput(std::string_view text, std::vector<LevelInputStep>& out, std::string& error) {
    Json doc;
    if (!ParseJson(text, doc, &error)) return false;
    if (!doc.is_object() || !doc.contains("steps") || !doc["steps"].is_array()) {
        error = "the input must be an object with a \"steps\" array";
        return false;
    }
    std::vector<LevelInputStep> steps;
    float last = 0;
    for (size_t i = 0; i < doc["steps"].size(); ++i) {
        const Json& s = doc["steps"][i];
        const std::string where = Cat("step ", i, ": ");
        LevelInputStep step;
        // ReadNumber limits the size either way, so a negative time has to be refused separately.
        if (!s.is_object() || !s.contains("at") || !ReadNumber(s["at"], MaxSeconds, step.at) || step.at < 0) {
            error = Cat(where, "needs \"at\", a time in seconds from 0 to ", MaxSeconds);
            return false;
        }
        // Equal times are accepted; StepFrames puts such steps in successive frames.
        if (step.at < last) {
            error = where + "times must not decrease";
            return false;
        }
        last = step.at;
        // Two keys mean "at" and one action. If the second key is an unknown one, `ok` stays false
        // below and the step is refused there.
        if (s.size() != 2) {
            error = where + "needs \"at\" and exactly one of down, move, up, press, release, stick, stickUp";
            return false;
        }
        bool ok = false;
        if (s.contains("down")) {
            step.kind = LevelInputStep::Kind::Down;
            ok = ReadPoint(s["down"], step.position);
        } else if (s.contains("move")) {
            step.kind = LevelInputStep::Kind::Move;
            ok = ReadPoint(s["move"], step.position);
        } else if (s.contains("up")) {
            step.kind = LevelInputStep::Kind::Up;
            // Only a literal true is taken, not 1 or a string.
            ok = s["up"] == true;
        } else if (s.contains("press")) {
            step.kind = LevelInputStep::Kind::Press;
            ok = ReadButton(s["press"], step.button);
        } else if (s.contains("release")) {
            step.kind = LevelInputStep::Kind::Release;
            ok = ReadButton(s["release"], step.button);
        } else if (s.contains("stick")) {
            step.kind = LevelInputStep::Kind::Stick;
            ok = ReadStick(s["stick"], step.position);
        } else if (s.contains("stickUp")) {
            step.kind = LevelInputStep::Kind::StickUp;
            ok = s["stickUp"] == true;
        }
        if (!ok) {
            error = Cat(where, "down and move take [x, y] in world units (within ", MaxCoordinate,
                        "), up and stickUp take true, press and release take \"left\" or \"right\", "
                        "stick takes [dx, dy] in world units (within ",
                        MaxStick, ")");
            return false;
        }
        steps.push_back(step);
    }
    out = std::move(steps);
    return true;
}

// Gives one strictly rising frame for each step, so no two steps share a frame. Times 0.5, 0.5 and
// 0.51 round to frames 30, 30 and 31 and become 30, 31 and 32. Rounding to the nearest, not down,
// brings a time made as frame times FrameTime back to its frame despite float error.
std::vector<int> LevelRun::StepFrames(const std::vector<LevelInputStep>& steps) {
    std::vector<int> frames;
    for (const LevelInputStep& s : steps) {
        int f = static_cast<int>(std::lround(s.at / FrameTime));
        if (!frames.empty() && f <= frames.back()) f = frames.back() + 1;
        frames.push_back(f);
    }
    return frames;
}

// The options are checked before anything is created. An early return leaves `report` untouched,
// while a level that fails to load inside the loop still gets a report along with LevelNotLoaded.
int LevelRun::Run(const LevelRunOptions& options, Json& report) {
    if (options.level < 1) {
        Log::Error("play: the level number must be 1 or more");
        return BadInput;
    }
    // Written as a negated range so that a NaN is refused as well; the checks of the steps and
    // pictures below do the same.
    if (!(options.seconds > 0 && options.seconds <= MaxSeconds)) {
        Log::Error(Cat("play: the run takes more than 0 and at most ", MaxSeconds, " seconds, not ",
                       options.seconds));
        return BadInput;
    }
    // The steps need not come straight from ParseInput: a variant with its events moved later can
    // go past the limit.
    for (const LevelInputStep& step : options.steps)
        if (!(step.at >= 0 && step.at <= MaxSeconds)) {
            Log::Error(Cat("play: an input step is at 0 to ", MaxSeconds, " seconds, not ", step.at));
            return BadInput;
        }
    for (const LevelShot& shot : options.shots)
        if (!(shot.seconds >= 0 && shot.seconds <= MaxSeconds)) {
            Log::Error(
                Cat("play: a picture is taken from 0 to ", MaxSeconds, " seconds, not ", shot.seconds));
            return BadInput;
        }
    const std::string playScene = ModelsHelper::PlayScene(options.world);
    if (playScene.empty()) return BadInput;
    if (options.levelFile && !std::filesystem::is_regular_file(*options.levelFile)) {
        Log::Error(Cat("play: no level file ", options.levelFile->string()));
        return BadInput;
    }
    // When the size cannot be read, this overload returns the largest uintmax_t instead of
    // throwing, so such a file is refused too. A file of exactly MaxLevelFileBytes passes.
    if (std::error_code e;
        options.levelFile && std::filesystem::file_size(*options.levelFile, e) > MaxLevelFileBytes) {
        Log::Error(Cat("play: the level file ", options.levelFile->string(), " is larger than ",
                       MaxLevelFileBytes, " bytes"));
        return BadInput;
    }
    // A directory made here belongs to the run: it is not synced to disk and is removed at the
    // end. A given one is kept.
    const bool temporary = options.dataDir.empty();
    const std::string dataDir = temporary ? MakeTemporaryDataDir() : options.dataDir;
    // A given directory is made when missing, as the game makes its own (DataDir::Create logs why not).
    if (dataDir.empty() || (!temporary && !DataDir::Create(dataDir))) {
        Log::Error(Cat("play: no data directory ", dataDir));
        return BadInput;
    }

    // Declared outside the block because the engine, the services with their stores, and the lock
    // must all be gone before the temporary directory is removed below.
    int code = Ok;
    {
        // Another game on the same directory would save over this run's progress, or this run
        // over its.
        const DataDirLock lock(dataDir);
        if (lock.GetState() == DataDirLock::State::Busy) {
            Log::Error(Cat("play: ", lock.BusyMessage()));
            return BadInput;
        }
        // The services outlive the engine: the scene's objects hold on to the player model.
        GameServices services(options.assetsRoot);
        Engine engine;
        // Restart, Next and Home go through the scene loader, as in the game.
        SceneLoader::Bind(services.Container(), engine.scenes());
        if (!services.Start(engine, dataDir, temporary ? Durability::None : Durability::PowerLoss)) {
            services.Stop(engine);
            if (temporary) std::filesystem::remove_all(dataDir);
            return LevelNotLoaded;
        }
        // The level screen's texts, in the language asked for, as the game shows them.
        LanguageManager languages;
        languages.LoadTable(services.GetResources(), std::string(GameText::TableName));
        languages.LoadTable(services.GetResources(), std::string(Localizator::LegacyTableName));
        Localizator localizator(languages, options.language.empty() ? "en" : options.language);
        localizator.Initialize();
        // The active manager is shared beyond this run and `languages` dies with the block, so the
        // previous one is remembered and put back.
        LanguageManager* activeBefore = LanguageManager::Active();
        LanguageManager::SetActive(&languages);

        // The player model is the only way the level number reaches the scene, so it has to be set
        // before LoadNow.
        services.Player().SetCurrentWorld(options.world);
        services.Player().SetCurrentLevel(options.level);
        services.RegisterScenes(engine);

        RunRecord record;
        record.engine = &engine;
        std::vector<std::unique_ptr<BusRecorder>> recorders;
        for (std::string_view name : kBusNames)
            recorders.push_back(std::make_unique<BusRecorder>(name, record));
        // Every level scene empties the bus while it is built: listen again after each load.
        auto prepareScene = [&] {
            for (auto& r : recorders) r->Subscribe();
            // Without a level file the builder is left as the scene made it. With one, the file is
            // set again after each load, so a restarted level plays it too.
            if (!options.levelFile) return;
            if (SceneContext* context = SceneContext::Of(engine.scene()))
                if (auto* builder = context->Container().TryResolve<PlayLevelBuilder>())
                    builder->SetLevelFile(*options.levelFile);
        };
        // Added before LoadNow; otherwise the first scene would load with nobody listening and
        // without its level file.
        engine.scenes().SceneLoaded.Add([&](const std::string&) { prepareScene(); });
        engine.scenes().LoadNow(playScene);

        // A copy, because pictures are struck off as they are taken. Without pictures no renderer
        // is created.
        std::vector<LevelShot> shots = options.shots;
        std::unique_ptr<Renderer2D> renderer;
        if (!shots.empty()) renderer = Renderer2D::CreateSoftware(1920, 1080);
        const std::vector<int> stepFrames = StepFrames(options.steps);
        // The small amount taken off keeps float error from adding a frame: 2 seconds give 120
        // frames, not 121. A part of a frame counts as a whole one: 0.51 seconds is 30.6 frames
        // and gives 31.
        const int lastFrame = static_cast<int>(std::ceil(options.seconds / FrameTime - 1e-3));
        size_t next = 0;
        Vec2 fingerAt;
        StickHand stick;
        int frames = 0;
        bool won = false;
        // Saves the pictures that are due, or with `all` every one left, and removes them from the
        // list. The half frame of tolerance picks the nearest frame: a picture at 0.5 seconds
        // still waits after frame 29, where the limit is about 0.492, and is taken after frame 30.
        // A failed save sets BadInput but does not stop the run.
        auto takeShots = [&](bool all) {
            for (auto it = shots.begin(); it != shots.end();) {
                if (!all && it->seconds > frames * FrameTime + FrameTime / 2) {
                    ++it;
                    continue;
                }
                if (!SaveScreenshot(*renderer, it->path)) code = BadInput;
                it = shots.erase(it);
            }
        };
        while (frames < lastFrame) {
            // The order within a frame matters: first the waiting pull, then the steps due, then
            // engine.Frame, which must find all of this input in place.
            engine.input().BeginFrame();
            // The pull of a joystick grabbed in the frame before.
            if (stick.pull) {
                engine.input().FeedMouseMove(StickScreen(engine.scene(), *stick.pull));
                stick.pull.reset();
            }
            // `next` carries on from frame to frame, so each step is fed once and in order. Steps
            // due after the run has ended are not fed.
            for (; next < options.steps.size() && stepFrames[next] <= frames; ++next)
                FeedStep(engine, options.steps[next], fingerAt, stick);
            // Only frames that are pictured are drawn: the software renderer is slow.
            bool draw = false;
            // Asks what takeShots will ask after `frames` has gone up, hence the + 1: for a
            // picture at 0.5 seconds the pass that starts with `frames` at 29 is drawn.
            for (const LevelShot& s : shots)
                draw = draw || s.seconds <= (frames + 1) * FrameTime + FrameTime / 2;
            if (draw) engine.SetService<Renderer2D>(renderer.get());
            engine.Frame(FrameTime);
            ++frames;
            if (options.afterFrame) options.afterFrame(engine.scene(), frames);
            if (draw) {
                renderer->Present();
                takeShots(false);
                engine.SetService<Renderer2D>(nullptr);
            }
            // Looked up in every frame, since a restart or another level replaces the scene and
            // its controller.
            const GameController* controller = GameController::instance(engine.scene());
            if (controller && controller->LevelLoadFailed()) {
                code = LevelNotLoaded;
                break;
            }
            // The controller knows its dialog: looking for an inactive one would search the scene.
            const WinDialog* dialog = controller ? controller->winDialog.Get() : nullptr;
            if (dialog && dialog->gameObject().ActiveInHierarchy()) {
                won = true;
                break;
            }
        }
        if (options.afterLastFrame) options.afterLastFrame(engine.scene(), frames);
        if (!shots.empty()) {
            // Pictures after the end show the last state.
            engine.SetService<Renderer2D>(renderer.get());
            // A step of zero time draws the scene without moving the clock on, and `frames` does
            // not count it.
            engine.Frame(0);
            renderer->Present();
            takeShots(true);
            engine.SetService<Renderer2D>(nullptr);
        }

        // The controller, the dialog and the bodies belong to the scene, so everything the report
        // takes from them is read before Unload.
        const GameController* controller = GameController::instance(engine.scene());
        const WinDialog* dialog = controller ? controller->winDialog.Get() : nullptr;
        report = Json::object();
        report["won"] = won;
        report["stars"] = GameController::countStars;
        // The coins are read from the dialog only after a win; a run that ends otherwise reports
        // 0.
        report["coinsGained"] = won && dialog ? dialog->LevelCoins() : 0;
        // Time played, not time asked for: a win at frame 100 gives 1.667.
        report["seconds"] = std::round(frames * FrameTime * 1000) / 1000;
        report["frames"] = frames;
        Json lines = Json::array();
        for (const RunLine& line : record.lines) {
            Json points = Json::array();
            for (const Vec3& p : line.points) points.push_back(Pair(p.xy()));
            const Rigidbody2D* body = line.body.Get();
            lines.push_back({{"points", std::move(points)},
                             {"mass", body ? body->Mass() : 0.0f},
                             {"gravityScale", body ? body->GravityScale() : 0.0f}});
        }
        report["lines"] = std::move(lines);
        Json events = Json::array();
        for (const RunEvent& e : record.events) {
            Json event = {{"name", std::string(e.name)}, {"time", e.time}};
            if (e.points) event["points"] = *e.points;
            events.push_back(std::move(event));
        }
        report["events"] = std::move(events);
        const LevelVehicle* levelVehicle = controller ? controller->GetLevelVehicle() : nullptr;
        const PlayLevelVehicle* vehicle = levelVehicle ? levelVehicle->Vehicle() : nullptr;
        report["truck"] = BodyState(vehicle ? vehicle->GetComponent<Rigidbody2D>() : nullptr);
        report["cargo"] = BodyState(
            controller && controller->cargo ? controller->cargo->GetComponent<Rigidbody2D>() : nullptr);
        // The bus would otherwise keep pointers to recorders that die with this block. Done before
        // Unload, so events sent while the scene is taken down find no recorder.
        for (auto& r : recorders) r->Unsubscribe();
        // The scene goes while its texts' manager is still the active one.
        engine.scene().Unload();
        LanguageManager::SetActive(activeBefore);
        services.Stop(engine);
    }
    if (temporary) std::filesystem::remove_all(dataDir);
    return code;
}

}  // namespace lh
