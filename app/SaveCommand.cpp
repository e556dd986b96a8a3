/*
 * Prints, exports or replaces the saved progress kept in a data directory's encrypted store. Print
 * and Export share ReadSave, which creates nothing and yields a text only when it decrypts and
 * reads as a model. Import checks the new text first, then locks the directory, opens the store,
 * sets the old progress aside and saves. Every path ends in an exception that carries the exit
 * code, either from Fail or from CLI::Success.
 */
#include "app/SaveCommand.h"

#include <CLI/CLI.hpp>

#include <ctime>
#include <filesystem>
#include <iostream>

#include "app/CommandFiles.h"
#include "engine/store/DataDir.h"
#include "engine/store/DataDirLock.h"
#include "engine/store/EncryptedStore.h"
#include "game/progress/PlayerGameModel.h"
#include "game/progress/PrefsSaveLoad.h"

namespace lh {
namespace {

// Does not return, so callers need no break or return after it: the Missing case in ReadSave
// cannot run on into the next one.
[[noreturn]] void Fail(const std::string& message) {
    std::cerr << "linehaul save: " << message << "\n";
    throw CLI::RuntimeError(2);
}

// The saved model's text of the data directory; fails when there is none that reads as a model.
std::string ReadSave(const std::string& dataDirOption) {
    const std::string dir = DataDir::Resolve(dataDirOption);
    if (dir.empty()) Fail("no data directory is known (use --data-dir)");
    // Opening a store whose files are missing would create them: reading creates nothing.
    if (!std::filesystem::is_regular_file(std::filesystem::path(dir) / EncryptedStore::FileName))
        Fail("no saved progress in " + dir);
    // Tested apart from the store file, so that a lost key is reported as such and not as missing
    // progress.
    if (!std::filesystem::is_regular_file(std::filesystem::path(dir) / EncryptedStore::KeyFileName))
        Fail("the saved progress in " + dir + " cannot be decrypted: its key file is missing");
    EncryptedStore store(dir);
    if (!store.IsUsable()) Fail("the saved progress in " + dir + " cannot be opened (see the log)");
    std::string text;
    switch (store.TryGetString(PlayerGameModel::SAVE_GAME_KEY, text)) {
        case EncryptedStore::ReadStatus::Ok:
            break;
        case EncryptedStore::ReadStatus::Missing:
            Fail("no saved progress in " + dir);
        default:
            Fail("the saved progress in " + dir + " cannot be decrypted");
    }
    std::string error;
    // An empty text is tested first and has its own wording, because IsModelText is then not
    // called and error stays empty.
    if (text.empty() || !PlayerGameModel::IsModelText(text, &error))
        Fail("the saved progress in " + dir + " cannot be read: " + (text.empty() ? "it is empty" : error));
    return text;
}

void Print(const std::string& dataDir) {
    // The save is read in full before the first byte goes out, so a failure leaves standard output
    // empty. The newline is added here only; Export writes the text as stored.
    if (!CommandFiles::WriteStdout(ReadSave(dataDir) + "\n")) Fail("standard output cannot be written");
    throw CLI::Success();
}

void Export(const std::string& dataDir, const std::string& file) {
    std::string error;
    // ReadSave runs before Write opens the file, so when the save cannot be read an existing FILE
    // keeps its contents.
    if (!CommandFiles::Write(file, ReadSave(dataDir), error)) Fail(error);
    throw CLI::Success();
}

// A file name in dir not taken yet: stem-YYYYMMDD-HHMMSS.json, with -2, -3... when needed.
std::string FreeName(const std::string& dir, const std::string& stem) {
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::filesystem::path base = std::filesystem::path(dir) / (stem + "-" + stamp);
    std::string name = base.string() + ".json";
    // Two imports within one second share a stamp, so the second gets "-2" and a third "-3". The
    // suffix is added to the base, not to the previous try.
    for (int n = 2; std::filesystem::exists(name); ++n)
        name = base.string() + "-" + std::to_string(n) + ".json";
    return name;
}

// Keeps the progress an import replaces: a readable one as an export file in the data
// directory, an unreadable one under the aside key. Says where, or fails with nothing changed.
std::string KeepReplaced(EncryptedStore& store, const std::string& dir) {
    std::string current;
    switch (store.TryGetString(PlayerGameModel::SAVE_GAME_KEY, current)) {
        case EncryptedStore::ReadStatus::Ok: {
            const std::string file = FreeName(dir, "replaced-progress");
            std::string error;
            // The decrypted text is kept as it is, without asking whether it reads as a model, so
            // a damaged one is kept too.
            if (!CommandFiles::Write(file, current, error))
                Fail("the replaced progress cannot be kept (" + error + "); nothing was changed");
            return "The replaced progress is kept in " + file;
        }
        case EncryptedStore::ReadStatus::Corrupt:
            // There is no plain text to write to a file here, so the stored value is copied to
            // another key within the store.
            store.CopySealed(PlayerGameModel::SAVE_GAME_KEY, PlayerGameModel::SAVE_UNREADABLE_KEY);
            return "The replaced progress could not be decrypted; it is kept under '" +
                   std::string(PlayerGameModel::SAVE_UNREADABLE_KEY) + "'";
        default:
            // Nothing was set aside; the empty text makes Import leave out its second line.
            return {};
    }
}

// The order guards the old progress. The file is read and checked before the directory is touched,
// so a bad file creates nothing, and the old value is set aside before the new one is saved.
void Import(const std::string& dataDir, const std::string& file) {
    std::string text, error;
    if (!CommandFiles::Read(file, CommandFiles::MaxSaveBytes, text, error))
        Fail(error + "; nothing was changed");
    if (text.empty() || !PlayerGameModel::IsModelText(text, &error))
        Fail(file + " is not a saved progress text (" + (text.empty() ? "it is empty" : error) +
             "); nothing was changed");
    // Import has to write, so it prepares the directory where ReadSave merely resolves it.
    const std::string dir = DataDir::Prepare(dataDir);
    if (dir.empty()) Fail("no usable data directory (see the log)");
    // Held until the function is left, also by an exception. Being declared before the store, it
    // is released after the store is destroyed.
    const DataDirLock lock(dir);
    if (lock.GetState() == DataDirLock::State::Busy) Fail(lock.BusyMessage());
    EncryptedStore store(dir);
    // Asks for more than ReadSave, which is content with a usable store: a save that does not last
    // would lose the import.
    if (!store.IsPersistent()) Fail("the save store in " + dir + " cannot be written (see the log)");
    // Must stay ahead of Save, which overwrites the same key. If keeping the old progress fails,
    // Fail leaves here with the store unchanged.
    const std::string kept = KeepReplaced(store, dir);
    PrefsSaveLoad(store).Save(PlayerGameModel::SAVE_GAME_KEY, text);
    std::cout << "Imported " << file << " into " << dir << "\n";
    if (!kept.empty()) std::cout << kept << "\n";
    throw CLI::Success();
}

}  // namespace

void AddSaveCommand(CLI::App& app, const std::string& dataDir) {
    CLI::App* save = app.add_subcommand("save", "Print, export or import the saved progress");
    save->require_subcommand(1);
    // Set on "save" and on each of its subcommands, so an option passes up both levels and
    // --data-dir may follow "save print".
    save->fallthrough();

    CLI::App* print = save->add_subcommand("print", "Print the saved progress as its JSON text");
    print->fallthrough();
    // The reference is read when the callback runs, so dataDir has to outlive the parse.
    print->callback([&dataDir] { Print(dataDir); });

    // The file names are owned by the callbacks, so they live as long as the program's parser.
    auto exportFile = std::make_shared<std::string>();
    CLI::App* exporter = save->add_subcommand("export", "Write the saved progress to FILE");
    exporter->add_option("FILE", *exportFile, "File to write")->required();
    exporter->fallthrough();
    exporter->callback([&dataDir, exportFile] { Export(dataDir, *exportFile); });

    auto importFile = std::make_shared<std::string>();
    CLI::App* importer = save->add_subcommand(
        "import", "Replace the saved progress with FILE (a regular file of at most 16 MiB), once it reads");
    importer->add_option("FILE", *importFile, "File to read")->required();
    importer->fallthrough();
    importer->callback([&dataDir, importFile] { Import(dataDir, *importFile); });
}

}  // namespace lh
