/*
 * Checks how resource paths under one root folder are resolved and what comes back as text, JSON,
 * pictures and file lists. A path must be well formed and stay inside the root, links included;
 * then the exact name is tried before the known extensions. Loaded texts and pictures are cached
 * until ClearCache. Tests read fixed files from the fixtures folder, or write their own into a
 * TempDir when they need links, changing content or pictures. Failed loads return false or
 * something empty and log an error, which the tests capture.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/LogCapture.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

using namespace lh;
namespace fs = std::filesystem;

namespace {

const fs::path kFixtures = fs::path(LINEHAUL_SOURCE_DIR) / "tests/engine/resources/fixtures";

// A fresh directory removed again at the end of the test.
class TempDir {
public:
    TempDir() {
        // mkdtemp needs the six X's at the end and replaces them in place, which is why it gets a
        // writable string. Each TempDir so has a directory of its own.
        std::string pattern = (fs::temp_directory_path() / "linehaul-resources-XXXXXX").string();
        _path = mkdtemp(pattern.data());
    }
    // remove_all deletes symbolic links themselves and does not follow them.
    ~TempDir() { fs::remove_all(_path); }
    const fs::path& Path() const { return _path; }
    void Write(const fs::path& relative, const std::string& text) const {
        // Opening a file does not create its folders, so "pictures/two.png" needs "pictures" made
        // first.
        fs::create_directories((_path / relative).parent_path());
        // Binary mode keeps PNG bytes as they are. The stream is a temporary, so the file is
        // closed and complete when this statement ends; an existing file is replaced.
        std::ofstream(_path / relative, std::ios::binary) << text;
    }

private:
    fs::path _path;
};

}  // namespace

TEST(Resources, PathsLeavingTheRootOrMalformedAreRefused) {
    Resources res(kFixtures);
    // Strings rather than char pointers, because one case holds a zero byte: 6 + 5 + 1 + 4 = 16
    // characters, which a char pointer would cut to "Texts/hello". The spelling alone decides, so
    // "Texts/../Texts/hello.txt" is refused although it ends inside the root.
    const std::string cases[] = {
        "/etc/passwd",
        "..",
        "../fixtures/Texts/hello.txt",
        "Texts/../Texts/hello.txt",
        "Texts\\hello.txt",
        "Texts//hello.txt",
        "Texts/",
        "/Texts/hello.txt",
        "./Texts/hello.txt",
        "Texts/./hello.txt",
        std::string("Texts/hello\0.txt", 16),
        "",
    };
    for (const std::string& path : cases) {
        SCOPED_TRACE(path);
        LogCapture log;
        std::string text = "unchanged";
        EXPECT_FALSE(res.LoadText(path, text));
        EXPECT_EQ(text, "unchanged");
        EXPECT_FALSE(res.Exists(path));
        EXPECT_FALSE(res.LoadJson(path));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Resource path refused: " + path));
    }
    LogCapture log;
    EXPECT_TRUE(res.ListFiles("..", "").empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Resource path refused: .."));
}

TEST(Resources, SymlinksOutOfTheRootAreRefused) {
    TempDir tmp;
    tmp.Write("root/inside.txt", "inside");
    tmp.Write("outside/secret.txt", "secret");
    // A relative target is resolved from the folder of the link, so this leads from root to its
    // sibling outside.
    fs::create_directory_symlink("../outside", tmp.Path() / "root/escape");
    fs::create_symlink("../outside/secret.txt", tmp.Path() / "root/secret.txt");
    fs::create_symlink("inside.txt", tmp.Path() / "root/alias.txt");
    Resources res(tmp.Path() / "root");

    // These paths are well formed, and only following the links shows where they lead. The names
    // without ".txt" check that a file found through its extension is held to the same rule.
    for (const char* path : {"escape/secret.txt", "secret.txt", "secret", "escape/secret"}) {
        SCOPED_TRACE(path);
        LogCapture log;
        std::string text;
        EXPECT_FALSE(res.LoadText(path, text));
        EXPECT_FALSE(res.Exists(path));
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("Resource path refused: ") + path));
    }
    {
        LogCapture log;
        EXPECT_TRUE(res.ListFiles("escape", "").empty());
        // An empty folder name lists the root itself, though an empty path is refused for loading.
        // The link leading out is left out and logged, and the other files are still listed.
        EXPECT_EQ(res.ListFiles("", ".txt"), (std::vector<std::string>{"alias.txt", "inside.txt"}));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Resource path refused: escape"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Resource path refused: secret.txt"));
    }
    // A link that stays inside the root is an ordinary resource.
    std::string text;
    EXPECT_TRUE(res.LoadText("alias", text));
    EXPECT_EQ(text, "inside");
}

TEST(Resources, NamesFindTheirFileThroughTheKnownExtensions) {
    Resources res(kFixtures);
    struct Case {
        const char* path;
        const char* text;
    };
    const Case cases[] = {
        {"Texts/hello.txt", "Hello"},  // exact
        {"Texts/hello", "Hello"},      // .txt
        {"Texts/plain", "exact"},      // the exact file wins over plain.json
        {"Texts/multi", "\"json\""},   // .json before .txt
        {"Texts/doc", "<doc/>"},       // .xml
    };
    // Exists has to find the same names as LoadText, with or without an extension.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string text;
        EXPECT_TRUE(res.Exists(c.path));
        ASSERT_TRUE(res.LoadText(c.path, text));
        EXPECT_EQ(text, c.text);
    }
}

TEST(Resources, MissingResourceIsLoggedByLoadsButNotByExists) {
    Resources res(kFixtures);
    LogCapture log;
    EXPECT_FALSE(res.Exists("Texts/none"));
    // Counted before LoadText runs, so this judges Exists alone.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    std::string text;
    EXPECT_FALSE(res.LoadText("Texts/none", text));
    EXPECT_FALSE(res.Exists("Texts"));  // a folder is not a resource
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Resource not found: Texts/none"));
}

TEST(Resources, MalformedJsonIsLoggedWithPathAndPosition) {
    Resources res(kFixtures);
    LogCapture log;
    EXPECT_FALSE(res.LoadJson("Json/broken"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Json/broken"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "line 3"));

    // The file holds just the string "json". LoadJson accepts any valid document, not only
    // objects.
    std::optional<nlohmann::json> ok = res.LoadJson("Texts/multi");
    ASSERT_TRUE(ok);
    EXPECT_EQ(*ok, "json");
}

TEST(Resources, TextsAreCachedUntilClearCache) {
    TempDir tmp;
    tmp.Write("note.txt", "first");
    Resources res(tmp.Path());
    std::string text;
    ASSERT_TRUE(res.LoadText("note", text));
    // Changed on disk behind the cache, so the next load shows which of the two it reads.
    tmp.Write("note.txt", "second");
    ASSERT_TRUE(res.LoadText("note.txt", text));  // the same file under its full name
    EXPECT_EQ(text, "first");
    res.ClearCache();
    ASSERT_TRUE(res.LoadText("note", text));
    EXPECT_EQ(text, "second");
}

TEST(Resources, PicturesAreDecodedOnceAndBadOnesLogged) {
    TempDir tmp;
    // An opaque red pixel and a blue one with alpha 128, which reads back as 0x0000FF80.
    const std::vector<uint8_t> png = Texture::FromPixels(2, 1, {255, 0, 0, 255, 0, 0, 255, 128}).ToPng();
    // Built from both ends of the data, since PNG bytes include zeros.
    tmp.Write("pictures/two.png", std::string(png.begin(), png.end()));
    tmp.Write("pictures/broken.png", "not a picture");
    Resources res(tmp.Path());
    const Texture first = res.LoadPicture("pictures/two.png");
    ASSERT_EQ(first.Width(), 2);
    EXPECT_EQ(first.PixelAt(1, 0), 0x0000FF80u);
    EXPECT_EQ(res.LoadPicture("pictures/two.png").SharedData(), first.SharedData());  // not decoded again
    res.ClearCache();
    EXPECT_NE(res.LoadPicture("pictures/two.png").SharedData(), first.SharedData());

    LogCapture logs;
    EXPECT_TRUE(res.LoadPicture("pictures/broken.png").Empty());
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "Picture pictures/broken.png cannot be read"));
    EXPECT_TRUE(res.LoadPicture("pictures/none.png").Empty());
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "pictures/none.png"));
}

TEST(Resources, ListFilesIsSortedFilteredAndNotRecursive) {
    Resources res(kFixtures);
    // Sorted as text, so Level10 comes before Level2 because '1' is less than '2'. The names
    // include the folder.
    EXPECT_EQ(res.ListFiles("Levels", ".json"),
              (std::vector<std::string>{"Levels/Level1.json", "Levels/Level10.json", "Levels/Level2.json"}));
    // The extension works without its dot too.
    EXPECT_EQ(res.ListFiles("Levels", "txt"), (std::vector<std::string>{"Levels/notes.txt"}));
    // An empty extension filters nothing: three .json files and one .txt.
    EXPECT_EQ(res.ListFiles("Levels", "").size(), 4u);
    EXPECT_TRUE(res.ListFiles("NoSuchFolder", ".json").empty());
}
