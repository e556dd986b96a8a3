/*
 * Checks the save command's print, export and import against progress saved by the real game model
 * in temporary data directories. PlayIn produces a save and returns its text, Linehaul runs the
 * command line within the test process, and the tests compare exit codes, messages and files with
 * that text. Refused imports are followed by a print, which shows that the stored progress is
 * still the old one. The model, the store and the command share nothing but the directory, so each
 * step reads what the previous one left on disk.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/CommandFiles.h"
#include "app/SaveCommand.h"
#include "engine/store/DataDirLock.h"
#include "engine/store/EncryptedStore.h"
#include "game/progress/PlayerGameModel.h"
#include "game/progress/PrefsSaveLoad.h"
#include "game/progress/legacy/PlayerData.h"
#include "tests/game/progress/TestDir.h"

using namespace lh;

namespace {

// The outcome of one run; the code stays 0 when parsing and the command end without an exception.
struct Result {
    int code = 0;
    std::string out;
    std::string err;
};

// Runs the program's parser with the save command on the arguments (after the program name).
Result Linehaul(std::vector<std::string> args) {
    CLI::App app{"test"};
    std::string dataDir;
    app.add_option("--data-dir", dataDir);
    AddSaveCommand(app, dataDir);
    std::vector<const char*> argv = {"linehaul"};
    // argv only points into the strings of args, which therefore must stay unchanged until parse
    // returns.
    for (const std::string& a : args) argv.push_back(a.c_str());
    Result r;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    try {
        app.parse(static_cast<int>(argv.size()), argv.data());
    } catch (const CLI::ParseError& e) {
        // exit prints the message into the captured streams and returns the exception's own code.
        // Help requests and the command's own exit codes come this way too, as CLI11 derives both
        // from ParseError.
        r.code = app.exit(e);
    }
    r.out = testing::internal::GetCapturedStdout();
    r.err = testing::internal::GetCapturedStderr();
    return r;
}

// A file that cannot be opened reads as empty text, which then fails the comparison with a saved
// model.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::string& path, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // command reads it.
    std::ofstream(path, std::ios::binary) << text;
}

// Plays a little in the data directory the way the game does, and returns the saved text.
std::string PlayIn(const std::string& dir) {
    // SetStore is static and so outlives a single test; clearing it gives each play the same
    // start.
    PlayerData::SetStore(nullptr);
    // Each object is built on the one before, and they are destroyed in reverse order, the model
    // first.
    EncryptedStore sealed(dir);
    PrefsSaveLoad store(sealed);
    PlayerGameModel model(store, {}, nullptr);
    model.Initialize();
    // Finishes one level. A second PlayIn on the same directory loads this progress and goes one
    // level further.
    model.CurrentLevelDone(3, 10);
    return model.Serialize();
}

}  // namespace

TEST(SaveCommand, PrintsAndExportsWhatTheGameSaved) {
    TestDir dir;
    const std::string text = PlayIn(dir.Path());
    Result print = Linehaul({"save", "print", "--data-dir", dir.Path()});
    EXPECT_EQ(print.code, 0) << print.err;
    // Print ends the text with a line break, while the exported file holds exactly the saved text.
    EXPECT_EQ(print.out, text + "\n");

    const std::string file = dir.File("backup.json");
    // Here --data-dir stands before the subcommand and above it stands after; both places must
    // work.
    Result exported = Linehaul({"--data-dir", dir.Path(), "save", "export", file});
    EXPECT_EQ(exported.code, 0) << exported.err;
    EXPECT_EQ(ReadFile(file), text);
}

TEST(SaveCommand, ImportMovesProgressToAnotherDirectory) {
    TestDir from, to;
    const std::string text = PlayIn(from.Path());
    const std::string file = from.File("moved.json");
    ASSERT_EQ(Linehaul({"save", "export", file, "--data-dir", from.Path()}).code, 0);
    // Neither nested nor data exists yet, so the import has to create the whole path.
    const std::string target = to.File("nested/data");
    Result imported = Linehaul({"save", "import", file, "--data-dir", target});
    EXPECT_EQ(imported.code, 0) << imported.err;

    // The game in the new directory continues with the imported progress.
    EncryptedStore sealed(target);
    PrefsSaveLoad store(sealed);
    PlayerGameModel model(store, {}, nullptr);
    model.Initialize();
    // Loading and serializing again must give the same text, so the import lost nothing. One
    // finished level makes level 2 the current one.
    EXPECT_EQ(model.Serialize(), text);
    EXPECT_EQ(model.CurrentLevel, 2);
}

TEST(SaveCommand, ImportRefusesWhatIsNotAModelAndChangesNothing) {
    TestDir dir;
    const std::string text = PlayIn(dir.Path());
    // The contents get closer to a save step by step: nothing, JSON that is cut off, a value of
    // the wrong type, an object without the required member, and finally a valid input file of the
    // play command given by mistake.
    const struct {
        const char* content;
        const char* reason;
    } cases[] = {
        {"", "it is empty"},
        {"{\"Coins\":", "parse error"},
        {"{\"Coins\":{\"_defaultValue\":\"many\"}}", "Coins._defaultValue should be an integer"},
        {"{}", "it has no \"GarageModel\""},
        {R"({"steps": [{"at": 0.5, "down": [1, 2]}]})", "which every saved progress has"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        const std::string file = dir.File("bad.json");
        WriteFile(file, c.content);
        Result r = Linehaul({"save", "import", file, "--data-dir", dir.Path()});
        EXPECT_EQ(r.code, 2);
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("nothing was changed"), std::string::npos) << r.err;
        // The directory is shared by all cases, so this is checked after each one to tie any
        // change to the case that made it.
        EXPECT_EQ(Linehaul({"save", "print", "--data-dir", dir.Path()}).out, text + "\n");
    }
    Result missing = Linehaul({"save", "import", dir.File("absent.json"), "--data-dir", dir.Path()});
    EXPECT_EQ(missing.code, 2);
    EXPECT_NE(missing.err.find("cannot read"), std::string::npos);
}

TEST(SaveCommand, ImportKeepsTheReplacedProgressAsAnExport) {
    TestDir from, to;
    const std::string imported = PlayIn(from.Path());
    const std::string file = from.File("moved.json");
    ASSERT_EQ(Linehaul({"save", "export", file, "--data-dir", from.Path()}).code, 0);
    // The first play's text is dropped; the second continues from it, so the replaced progress
    // differs from the imported one, which has a single level.
    PlayIn(to.Path());
    const std::string replaced = PlayIn(to.Path());  // two levels solved here
    // Importing the same file twice shows that the progress kept is what was there just before,
    // and not the first progress ever replaced.
    for (int round = 0; round < 2; ++round) {
        Result r = Linehaul({"save", "import", file, "--data-dir", to.Path()});
        ASSERT_EQ(r.code, 0) << r.err;
        const std::string says = "The replaced progress is kept in ";
        const size_t at = r.out.find(says);
        ASSERT_NE(at, std::string::npos) << r.out;
        // The path runs from the end of the phrase to the line break. With the phrase of 33
        // characters at 20 and the break at 70, it starts at 53 and is 70 - 20 - 33 = 17 long.
        const std::string kept = r.out.substr(at + says.size(), r.out.find('\n', at) - at - says.size());
        // The first import replaced the two levels; the second one replaced the first import.
        EXPECT_EQ(ReadFile(kept), round == 0 ? replaced : imported) << kept;
        EXPECT_EQ(Linehaul({"save", "print", "--data-dir", to.Path()}).out, imported + "\n");
    }
}

TEST(SaveCommand, ImportWaitsForTheGameThatHoldsTheDirectory) {
    TestDir from, to;
    PlayIn(from.Path());
    const std::string file = from.File("moved.json");
    ASSERT_EQ(Linehaul({"save", "export", file, "--data-dir", from.Path()}).code, 0);
    const std::string text = PlayIn(to.Path());
    {
        // Stands in for a running game. The lock is held by the same thread that runs the import,
        // so an import that really waited would never return; it is refused with 2 instead. Print
        // still works while the lock is held.
        const DataDirLock game(to.Path());
        Result r = Linehaul({"save", "import", file, "--data-dir", to.Path()});
        EXPECT_EQ(r.code, 2);
        EXPECT_NE(r.err.find("Another Linehaul is using the data directory"), std::string::npos) << r.err;
        EXPECT_EQ(Linehaul({"save", "print", "--data-dir", to.Path()}).out, text + "\n");
    }
    // The lock ended with the block above, and the same import now succeeds.
    EXPECT_EQ(Linehaul({"save", "import", file, "--data-dir", to.Path()}).code, 0);
}

TEST(SaveCommand, ImportReadsOnlyRegularFilesOfABoundedSize) {
    TestDir dir;
    const std::string text = PlayIn(dir.Path());
    // Nobody writes to this pipe, so opening it for reading in the usual way would block the test;
    // /dev/zero would never reach an end. Both must be refused by their file type, before any
    // reading.
    const std::string fifo = dir.File("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directory(dir.File("folder"));
    // One byte above the limit, the smallest size that has to be refused.
    WriteFile(dir.File("huge.json"), std::string(CommandFiles::MaxSaveBytes + 1, ' '));
    const struct {
        std::string file;
        const char* reason;
    } cases[] = {
        {fifo, "is not a regular file"},
        {"/dev/zero", "is not a regular file"},
        {dir.File("folder"), "is not a regular file"},
        {dir.File("huge.json"), "is larger than"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        Result r = Linehaul({"save", "import", c.file, "--data-dir", dir.Path()});
        EXPECT_EQ(r.code, 2);
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("nothing was changed"), std::string::npos) << r.err;
        EXPECT_EQ(Linehaul({"save", "print", "--data-dir", dir.Path()}).out, text + "\n");
    }
}

TEST(SaveCommand, AnExportThatCannotBeWrittenFails) {
    TestDir dir;
    PlayIn(dir.Path());
    // /dev/full can be opened but fails each write for lack of space, so the command must also
    // notice errors after opening. The other path fails because export does not create missing
    // folders.
    for (const std::string& file : {std::string("/dev/full"), dir.File("no/such/folder/out.json")}) {
        Result r = Linehaul({"save", "export", file, "--data-dir", dir.Path()});
        EXPECT_EQ(r.code, 2) << file;
        EXPECT_NE(r.err.find("cannot write"), std::string::npos) << r.err;
    }
}

TEST(SaveCommand, ReadingFailsClearlyWithoutAUsableSave) {
    TestDir dir;
    Result none = Linehaul({"save", "print", "--data-dir", dir.Path()});
    EXPECT_EQ(none.code, 2);
    EXPECT_NE(none.err.find("no saved progress"), std::string::npos) << none.err;
    EXPECT_FALSE(std::filesystem::exists(dir.File("save.key")));  // printing creates nothing

    PlayIn(dir.Path());
    // The encrypted save stays but its key is gone. The command must report that, and must neither
    // create a new key nor leave an output file.
    std::filesystem::remove(dir.File("save.key"));
    Result otherKey = Linehaul({"save", "export", dir.File("out.json"), "--data-dir", dir.Path()});
    EXPECT_EQ(otherKey.code, 2);
    EXPECT_NE(otherKey.err.find("cannot be decrypted"), std::string::npos) << otherKey.err;
    EXPECT_FALSE(std::filesystem::exists(dir.File("out.json")));
    EXPECT_FALSE(std::filesystem::exists(dir.File("save.key")));

    // A key file is present again, but the save was encrypted with a different key, so the failure
    // has to come from decrypting.
    std::ofstream(dir.File("save.key"), std::ios::binary) << std::string(32, 'k');  // another key
    Result wrongKey = Linehaul({"save", "print", "--data-dir", dir.Path()});
    EXPECT_EQ(wrongKey.code, 2);
    EXPECT_NE(wrongKey.err.find("cannot be decrypted"), std::string::npos) << wrongKey.err;

    {
        // Written with the key now in place, this value can be decrypted, so the check reaches the
        // content: valid JSON, but an array where a model is an object. The block closes the store
        // before print opens the directory.
        EncryptedStore sealed(dir.Path());
        sealed.SetString("GameSaveModel", "[1,2]");
    }
    Result notModel = Linehaul({"save", "print", "--data-dir", dir.Path()});
    EXPECT_EQ(notModel.code, 2);
    EXPECT_NE(notModel.err.find("the text should be an object"), std::string::npos) << notModel.err;
}

TEST(SaveCommand, NeedsOneOfItsSubcommands) {
    // Only a code other than 0 is asked for, because this helper passes on CLI11's own number for
    // a usage error. The second call names a subcommand but leaves out its file.
    EXPECT_NE(Linehaul({"save"}).code, 0);
    EXPECT_NE(Linehaul({"save", "export"}).code, 0);
}
