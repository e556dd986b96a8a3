/*
 * Runs a small scene through the headless and the windowed loop and checks exit codes, frame
 * counts, the saved picture and the behaviour without a display. BuildScene supplies a blue
 * background, a red sprite and a FrameCounter, through which the tests see how many updates ran
 * and can end a run from inside the game. The last test stands apart and checks the parsing of
 * window sizes.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/HeadlessRun.h"
#include "engine/platform/WindowedRun.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

using namespace lh;

namespace {

// Counts frames and asks the engine to quit at a chosen one.
class FrameCounter : public Component {
public:
    int frames = 0;
    // -1 means never, as frames counts up from 1.
    int quitAt = -1;

protected:
    void Update() override {
        // Counting comes before the comparison, so quitAt = 12 asks to quit during the twelfth
        // update and that update is included in frames.
        if (++frames == quitAt) engine().RequestQuit();
    }
};

// Returns a pointer into the loaded scene, valid while that scene lives. The scene has to be
// loaded before the search, because the registered function creates the objects on loading.
FrameCounter* BuildScene(Engine& engine) {
    engine.scenes().Register("Test", [](Scene& s) {
        GameObject* cam = s.CreateGameObject("Camera");
        cam->AddComponent<Camera>()->backgroundColor = Color::Hex(0x0000FF);
        auto* sprite = s.CreateGameObject("Sprite")->AddComponent<SpriteRenderer>();
        sprite->color = Color::Hex(0xFF0000);
        sprite->size = {2, 2};
        s.CreateGameObject("Counter")->AddComponent<FrameCounter>();
    });
    engine.scenes().LoadNow("Test");
    return engine.scene().FindObjectOfType<FrameCounter>();
}

std::string TempPath(const char* name) {
    // The process id keeps test processes running side by side from overwriting each other's file.
    return (std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + name)).string();
}

TEST(HeadlessRunTest, RunsTheFramesAtTheFixedTimeAndRaisesQuitting) {
    Engine engine;
    FrameCounter* counter = BuildScene(engine);
    int quitting = 0;
    engine.Quitting.Add([&] { ++quitting; });
    std::vector<int> seen;
    HeadlessOptions options;
    options.frames = 30;
    options.frameTime = 0.05f;
    options.beforeFrame = [&](int frame) { seen.push_back(frame); };
    EXPECT_EQ(RunHeadless(engine, options), 0);
    EXPECT_EQ(counter->frames, 30);
    EXPECT_EQ(seen.size(), 30u);
    // Frame numbers start at 0, so 30 frames end with 29.
    EXPECT_EQ(seen.back(), 29);
    // 30 frames of 0.05 s give 1.5 s, however long the run really took.
    EXPECT_NEAR(engine.time().GameTime(), 1.5, 1e-4);
    EXPECT_EQ(quitting, 1);
    // With no screenshot asked for, the run leaves no renderer service behind.
    EXPECT_EQ(engine.GetService<Renderer2D>(), nullptr);
}

TEST(HeadlessRunTest, StopsWhenTheGameAsksToQuit) {
    Engine engine;
    FrameCounter* counter = BuildScene(engine);
    counter->quitAt = 12;
    HeadlessOptions options;
    // 0 sets no frame limit; the quit request is what ends this run.
    options.frames = 0;
    EXPECT_EQ(RunHeadless(engine, options), 0);
    EXPECT_EQ(counter->frames, 12);
}

TEST(HeadlessRunTest, ScreenshotIsAPngOfTheLastFrame) {
    Engine engine;
    BuildScene(engine);
    HeadlessOptions options;
    options.frames = 3;
    options.renderSize = {320, 180};
    options.screenshotPath = TempPath("-shot.png");
    ASSERT_EQ(RunHeadless(engine, options), 0);
    std::ifstream in(options.screenshotPath, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Removed before the picture is checked, so a failing assertion below leaves no file behind.
    std::filesystem::remove(options.screenshotPath);
    Texture shot = DecodePng(bytes);
    ASSERT_EQ(shot.Width(), 320);
    ASSERT_EQ(shot.Height(), 180);
    // Pixels read as red, green, blue, alpha from the highest byte down. The centre of 320x180
    // lies on the sprite and (5, 5) near the corner shows the background.
    EXPECT_EQ(shot.PixelAt(160, 90), 0xFF0000FFu);
    EXPECT_EQ(shot.PixelAt(5, 5), 0x0000FFFFu);
}

TEST(HeadlessRunTest, UnwritableScreenshotGivesExitCodeTwo) {
    Engine engine;
    BuildScene(engine);
    HeadlessOptions options;
    options.screenshotPath = "/nonexistent-dir/shot.png";
    EXPECT_EQ(RunHeadless(engine, options), 2);
}

// Clears a variable for the test's duration.
class ScopedUnset {
public:
    explicit ScopedUnset(const char* name) : _name(name) {
        // Copied before unsetenv, which may invalidate the pointer getenv returned. A variable
        // that was not set leaves _old empty, and the destructor then restores nothing.
        if (const char* v = std::getenv(name)) _old = v;
        unsetenv(name);
    }
    ~ScopedUnset() {
        if (_old) setenv(_name, _old->c_str(), 1);
    }

private:
    // Not copied, so the name must outlive this object; the string literals used here do.
    const char* _name;
    std::optional<std::string> _old;
};

TEST(WindowedRunTest, WithoutADisplayItPrintsOneLineAndExitsWithOne) {
    // All three are cleared, as SDL could find a display through the first two, or be told by the
    // third to use a driver that needs none.
    ScopedUnset display("DISPLAY"), wayland("WAYLAND_DISPLAY"), driver("SDL_VIDEODRIVER");
    Engine engine;
    BuildScene(engine);
    bool started = false;
    WindowedOptions options;
    options.onStart = [&] { started = true; };
    ::testing::internal::CaptureStderr();
    int code = RunWindowed(engine, options);
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 1);
    // The whole of stderr is compared, so one extra line from elsewhere would fail the test.
    EXPECT_EQ(err, std::string(kNoDisplayMessage) + "\n");
    EXPECT_FALSE(started);
}

}  // namespace

TEST(WindowSizeTest, ReadsWidthByHeightWithinTheSupportedRange) {
    struct Case {
        const char* text;
        bool ok;
        int w, h;
    };
    // Both lower limits are probed from each side (320 and 319 wide, 240 and 239 high), the upper
    // width with 7680 and 7681. The rest are malformed: capital X, a missing number, a sign, a
    // third number, a leading space.
    const Case cases[] = {
        {"1280x720", true, 1280, 720},   {"800x600", true, 800, 600}, {"320x240", true, 320, 240},
        {"7680x4320", true, 7680, 4320}, {"319x240", false, 0, 0},    {"800x239", false, 0, 0},
        {"7681x600", false, 0, 0},       {"99999x600", false, 0, 0},  {"800X600", false, 0, 0},
        {"800x", false, 0, 0},           {"x600", false, 0, 0},       {"", false, 0, 0},
        {"-800x600", false, 0, 0},       {"800x600x2", false, 0, 0},  {" 800x600", false, 0, 0},
    };
    for (const Case& c : cases) {
        int w = 0, h = 0;
        EXPECT_EQ(lh::ParseWindowSize(c.text, w, h), c.ok) << c.text;
        // The sizes are compared just for accepted text; what a rejected one leaves in w and h is
        // not checked.
        if (c.ok) {
            EXPECT_EQ(w, c.w) << c.text;
            EXPECT_EQ(h, c.h) << c.text;
        }
    }
}
