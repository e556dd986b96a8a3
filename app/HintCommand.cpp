/*
 * Produces hint files in two ways: by playing a scripted solution and keeping the strokes it drew,
 * or by re-encoding existing files. Each subcommand fills its own argument struct during the
 * parse, and its callback then calls Record or Convert. Both return an exit code and throw nothing
 * of their own; the callbacks turn that code into the exception that ends the parse.
 */
#include "app/HintCommand.h"

#include <CLI/CLI.hpp>

#include <memory>

#include "app/CommandFiles.h"
#include "app/WorldOption.h"
#include "engine/base/Str.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/hints/LinesContainer.h"
#include "game/hints/RecorderDrawLines.h"
#include "game/scenes/LevelRun.h"

namespace lh {
namespace {

// Exit code when a hint cannot be read, converted or saved. Bad arguments and a lost level return
// LevelRun::BadInput instead.
constexpr int kUnreadable = 3;

struct RecordArguments {
    std::string world;
    int level = 0;
    std::string input;
    std::string out;
    float seconds = 60;
    std::string dataDir;
};

struct ConvertArguments {
    int level = 0;
    std::string from;
    std::string to;
};

// The checks run from cheap to costly: world name, input file, its steps, then the level itself.
// Nothing is written until the run has ended Ok and its report says the level was won, so a failed
// solution leaves an existing hint alone.
int Record(const RecordArguments& a, const std::filesystem::path& assetsRoot) {
    LevelRunOptions o;
    o.assetsRoot = assetsRoot;
    if (!ParseWorldOption(a.world, o.world)) {
        Log::Error(Cat("hint record: unknown world '", a.world, "' (simple, underwater, space or sQuest)"));
        return LevelRun::BadInput;
    }
    o.level = a.level;
    o.seconds = a.seconds;
    o.dataDir = a.dataDir;
    std::string text, error;
    if (!CommandFiles::Read(a.input, CommandFiles::MaxInputBytes, text, error)) {
        Log::Error(Cat("hint record: input file: ", error));
        return LevelRun::BadInput;
    }
    if (!LevelRun::ParseInput(text, o.steps, error)) {
        Log::Error(Cat("hint record: input file ", a.input, ": ", error));
        return LevelRun::BadInput;
    }
    // The scene's recorder goes with the scene: its strokes are copied as they come.
    LinesContainer recorded;
    // The stroke count is compared after each frame and the whole container copied when it
    // differs: going from 2 strokes to 3 copies all 3, and a further frame with 3 copies nothing.
    // The copy outlives the scene, which may be gone once Run returns.
    o.afterFrame = [&recorded](Scene& scene, int) {
        const RecorderDrawLines* recorder = RecorderDrawLines::instance(scene);
        if (recorder && recorder->container.lines.size() != recorded.lines.size())
            recorded = recorder->container;
    };
    Json report;
    const int code = LevelRun::Run(o, report);
    if (code != LevelRun::Ok) return code;
    // A report without a "won" entry counts as not won, because false is the default.
    if (report.value("won", false) != true) {
        Log::Error(Cat("hint record: the input does not win level ", a.level, "; no hint written"));
        return LevelRun::BadInput;
    }
    const std::filesystem::path folder = a.out.empty() ? assetsRoot / "Help" : std::filesystem::path(a.out);
    const int number = LinesContainer::HintNumber(o.world, o.level);
    if (!recorded.Save(folder, number)) return kUnreadable;
    Log::Info(Cat("hint record: ", recorded.lines.size(), " strokes written to ",
                  (folder / LinesContainer::FileName(number)).string()));
    return LevelRun::Ok;
}

int Convert(const ConvertArguments& a, const std::filesystem::path& assetsRoot) {
    // The default target hangs on the source folder, not on the assets: "--from X" alone writes
    // into X/Help/New.
    const std::filesystem::path from = a.from.empty() ? assetsRoot : std::filesystem::path(a.from);
    std::error_code ec;
    // The error_code overload does not throw, so a path that cannot be examined ends in the same
    // message as a missing one.
    if (!std::filesystem::is_directory(from, ec)) {
        Log::Error(Cat("hint convert: no folder ", from.string()));
        return LevelRun::BadInput;
    }
    const std::filesystem::path to = a.to.empty() ? from / "Help" / "New" : std::filesystem::path(a.to);
    Resources resources(from);
    LinesContainer container;
    // Level 0 means that --level was not given, since the option's check accepts positive numbers
    // only. It selects the conversion of all hint numbers.
    const bool ok =
        a.level > 0 ? container.Convert(resources, a.level, to) : container.ConvertAll(resources, to);
    return ok ? LevelRun::Ok : kUnreadable;
}

}  // namespace

void AddHintCommand(CLI::App& app, const std::string& dataDir, const std::filesystem::path& assetsRoot) {
    CLI::App* hint = app.add_subcommand("hint", "Record and convert the levels' hint files");
    // A bare "hint" is a parse error: one of the two subcommands has to be named.
    hint->require_subcommand(1);

    // The options write through references into this struct after the function has returned. The
    // callback's shared pointer keeps it alive until then.
    auto record = std::make_shared<RecordArguments>();
    CLI::App* r = hint->add_subcommand(
        "record", "Play a scripted solution headless and write the strokes it drew as the level's hint");
    r->add_option("--world", record->world, "World of the level: simple, underwater, space or sQuest")
        ->required();
    r->add_option("--level", record->level, "Level number within the world")
        ->required()
        ->check(CLI::PositiveNumber);
    r->add_option("--input", record->input, "Scripted input, as for play --input (it must win the level)")
        ->required();
    r->add_option("--out", record->out,
                  "Folder to write help<number> into (default: the assets' Help folder)");
    r->add_option("--seconds", record->seconds, "Seconds to run at most, up to 3600");
    r->add_option("--data-dir", record->dataDir,
                  "Directory of the saved progress to play with (default: a fresh temporary one)");
    // assetsRoot is copied, while dataDir is captured by reference because its value is read when
    // the command runs.
    r->callback([record, assetsRoot, &dataDir] {
        // The subcommand's own --data-dir wins; the program's value fills in when it is empty.
        if (record->dataDir.empty()) record->dataDir = dataDir;
        const int code = Record(*record, assetsRoot);
        if (code != LevelRun::Ok) throw CLI::RuntimeError(code);
        throw CLI::Success();
    });

    auto convert = std::make_shared<ConvertArguments>();
    CLI::App* c = hint->add_subcommand(
        "convert", "Re-encode legacy Windows-1252 hint files as UTF-8 (3..60 and 1001..1034 unless --level)");
    c->add_option("--level", convert->level, "Convert only this hint number")->check(CLI::PositiveNumber);
    c->add_option("--from", convert->from, "Resource folder holding Help/help<N> (default: the assets)");
    c->add_option("--to", convert->to, "Folder for the help<N>.txt files (default: FROM/Help/New)");
    c->callback([convert, assetsRoot] {
        const int code = Convert(*convert, assetsRoot);
        if (code != LevelRun::Ok) throw CLI::RuntimeError(code);
        throw CLI::Success();
    });
}

}  // namespace lh
