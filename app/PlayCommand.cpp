/*
 * Runs one level without a window from command-line arguments and emits a JSON report. The parse
 * fills PlayArguments, Play turns them into LevelRunOptions and checks each on the way, and
 * LevelRun does the playing. The report goes to a file or standard output. The callback then
 * converts the returned code into the exception that ends the parse.
 */
#include "app/PlayCommand.h"

#include <CLI/CLI.hpp>

#include <memory>
#include <string>
#include <vector>

#include "app/CommandFiles.h"
#include "app/WorldOption.h"
#include "engine/base/Str.h"
#include "engine/core/Log.h"
#include "engine/resources/AssetsDir.h"
#include "game/scenes/LevelRun.h"
#include "game/scenes/SolutionMargin.h"
#include "game/services/Localizator.h"

namespace lh {
namespace {

struct PlayArguments {
    std::string world;
    int level = 0;
    std::string levelFile;
    std::string input;
    float seconds = 60;
    std::string dataDir;
    std::string language;
    std::string report;
    std::vector<std::string> shots;
    bool margin = false;
};

// "FILE@SECONDS", split at the last '@'.
bool ParseShot(const std::string& text, LevelShot& out) {
    const size_t at = text.rfind('@');
    if (at == std::string::npos || at == 0 || at + 1 == text.size()) return false;
    try {
        size_t used = 0;
        out.seconds = std::stof(text.substr(at + 1), &used);
        // stof stops at the first character that is not part of a number, so "2.5s" uses 3 of 4
        // characters and is refused. The range test is written as a negation so that "nan", which
        // stof accepts, fails it too.
        if (used != text.size() - at - 1 || !(out.seconds >= 0 && out.seconds <= LevelRun::MaxSeconds))
            return false;
    } catch (const std::exception&) {
        // stof throws when there is no number at all or when it does not fit a float; both count
        // as a malformed shot.
        return false;
    }
    out.path = text.substr(0, at);
    return true;
}

// Everything given by the user is checked before the level runs, so a bad shot at the end of the
// list costs no playing time. A code other than Ok may still come with a report, which is then
// written before the code is returned.
int Play(const PlayArguments& a, const std::filesystem::path& assetsRoot) {
    if (!AssetsDir::Usable(assetsRoot)) return LevelRun::LevelNotLoaded;
    LevelRunOptions o;
    o.assetsRoot = assetsRoot;
    if (!ParseWorldOption(a.world, o.world)) {
        Log::Error(Cat("play: unknown world '", a.world, "' (simple, underwater, space or sQuest)"));
        return LevelRun::BadInput;
    }
    o.level = a.level;
    o.seconds = a.seconds;
    o.dataDir = a.dataDir;
    // Checked once here (an unknown code warns), not again by every run of --margin.
    if (!a.language.empty()) o.language = Localizator::RequestedLanguage(a.language);
    if (!a.levelFile.empty()) o.levelFile = a.levelFile;
    // Without --input the steps stay as LevelRunOptions sets them, and the level runs with no
    // script read.
    if (!a.input.empty()) {
        std::string text, error;
        if (!CommandFiles::Read(a.input, CommandFiles::MaxInputBytes, text, error)) {
            Log::Error(Cat("play: input file: ", error));
            return LevelRun::BadInput;
        }
        if (!LevelRun::ParseInput(text, o.steps, error)) {
            Log::Error(Cat("play: input file ", a.input, ": ", error));
            return LevelRun::BadInput;
        }
    }
    for (const std::string& s : a.shots) {
        LevelShot shot;
        if (!ParseShot(s, shot)) {
            Log::Error(Cat("play: a shot is FILE@SECONDS with SECONDS from 0 to ", LevelRun::MaxSeconds,
                           ", not '", s, "'"));
            return LevelRun::BadInput;
        }
        o.shots.push_back(shot);
    }
    Json report;
    const int code = LevelRun::Run(o, report);
    // A null report means the run left nothing to print, so the code alone is passed on.
    if (report.is_null()) return code;
    // The margin is measured with the same options as the run just made, and only after that run
    // ended Ok.
    if (a.margin && code == LevelRun::Ok) report["margin"] = SolutionMargin::Measure(o);
    const std::string text = WriteJsonCompact(report) + "\n";
    std::string error;
    // An empty --report selects standard output. Each branch is negated, so the condition holds
    // when writing failed. WriteStdout gives no reason, which is why the message below has a fixed
    // text for it.
    if (a.report.empty() ? !CommandFiles::WriteStdout(text) : !CommandFiles::Write(a.report, text, error)) {
        Log::Error(Cat("play: the report is lost: ",
                       a.report.empty() ? "standard output cannot be written" : error));
        return LevelRun::BadInput;
    }
    return code;
}

}  // namespace

void AddPlayCommand(CLI::App& app, const std::string& dataDir, const std::string& language,
                    const std::filesystem::path& assetsRoot) {
    // Owned by the callback as well, since the options store into it after this function returns.
    auto args = std::make_shared<PlayArguments>();
    CLI::App* play =
        app.add_subcommand("play", "Play one level headless with scripted input and report the result");
    play->add_option("--world", args->world, "World of the level: simple, underwater, space or sQuest")
        ->required();
    play->add_option("--level", args->level, "Level number within the world")
        ->required()
        ->check(CLI::PositiveNumber);
    play->add_option(
        "--level-file", args->levelFile,
        "Play this legacy level file (shapes naming prefabs of the assets) instead of the numbered level");
    play->add_option(
        "--input", args->input,
        "Scripted input, a regular file of at most 1 MiB: JSON {\"steps\": [{\"at\": s, "
        "\"down\"|\"move\": [x, y]}, "
        "{\"at\": s, \"up\": true}, {\"at\": s, \"press\"|\"release\": \"left\"|\"right\"}, "
        "{\"at\": s, \"stick\": [dx, dy]}, {\"at\": s, \"stickUp\": true}]}; stick pulls the space "
        "joystick by dx, dy world units from its rest position (grabbing it first), stickUp "
        "lets it go");
    play->add_option("--seconds", args->seconds,
                     "Seconds to run at most, up to 3600 (the run ends at the win dialog)");
    play->add_option("--data-dir", args->dataDir,
                     "Directory of the saved progress to play with, created with its parents when missing "
                     "(default: a fresh temporary one)");
    play->add_option("--report", args->report, "Write the JSON report here (default: standard output)");
    play->add_option("--shot", args->shots, "Write a PNG of the frame at a time: FILE@SECONDS (repeatable)");
    play->add_flag("--margin", args->margin,
                   "Also play the input with its stroke points moved and its presses, releases, lifts and "
                   "joystick pulls "
                   "shifted by frames, and report how far they may be missed and still win");
    // dataDir and language are references because they are read when the command runs, not when it
    // is registered; assetsRoot is a copy.
    play->callback([args, assetsRoot, &dataDir, &language] {
        if (args->dataDir.empty()) args->dataDir = dataDir;
        // The program's --lang is the one source of the language, as "play" has no such option of
        // its own. An empty value leaves the run's default language in place.
        args->language = language;
        const int code = Play(*args, assetsRoot);
        if (code != LevelRun::Ok) throw CLI::RuntimeError(code);
        throw CLI::Success();
    });
}

}  // namespace lh
