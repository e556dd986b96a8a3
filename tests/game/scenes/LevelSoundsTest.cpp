// The sounds of a level as a player hears them: the game's own clips on the silent output, whose
// log says what started, through the level scene with its screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "game/progress/legacy/PlayerData.h"
#include "game/services/SoundManager.h"
#include "tests/engine/store/TempDir.h"
#include "tests/game/scenes/GameLevelSceneFixture.h"

using namespace lh;
using namespace lh::test;

namespace {

class LevelSoundsTest : public GameLevelSceneFixture {
protected:
    void SetUp() override { Start(AudioBackend::Silent); }
    void Start(AudioBackend backend) {
        device = AudioDevice::Open(harness.engine().time(), backend);
        harness.engine().SetService<AudioDevice>(device.get());
        Load();
        sound = std::make_unique<SoundManager>(harness.engine(), Player(),
                                               SoundManager::LoadClips(LINEHAUL_ASSETS_DIR));
        sound->Initialize();
        Player().IsMusic.SetValue(false);
    }
    void TearDown() override {
        sound.reset();
        harness.engine().SetService<AudioDevice>(nullptr);
        GameLevelSceneFixture::TearDown();
    }

    // The effects started since the last call, in order.
    std::vector<std::string> Heard() {
        std::vector<std::string> out;
        const auto& log = device->PlayLog();
        for (; seen < log.size(); ++seen) out.push_back(log[seen].clip);
        return out;
    }
    static int Count(const std::vector<std::string>& heard, const std::string& clip) {
        return static_cast<int>(std::count(heard.begin(), heard.end(), clip));
    }
    // A short bridge drawn in the air, away from the truck and the target.
    void DrawLine() { Slide(Camera::Main(scene())->WorldToScreen({-4.1f, 1}), {-1, 1.05f}, false); }
    void Click(const std::string& button) {
        const Vec2 at = ScreenCenter(button);
        const int f = harness.FrameNumber();
        harness.script().Add({f, ScriptedInput::Kind::MouseMove, at});
        harness.script().Add({f, ScriptedInput::Kind::MouseDown, at, 0});
        harness.script().Add({f + 6, ScriptedInput::Kind::MouseUp, at, 0});
        harness.Advance(8);
    }

    std::unique_ptr<AudioDevice> device;
    std::unique_ptr<SoundManager> sound;
    size_t seen = 0;
};

TEST_F(LevelSoundsTest, LinesSoundAndTheSecondOneCostsAStarAudibly) {
    Heard();
    DrawLine();
    EXPECT_EQ(Heard(), (std::vector<std::string>{"line_done"}));
    DrawLine();
    ASSERT_EQ(GameController::countStars, 4);
    const std::vector<std::string> second = Heard();
    EXPECT_EQ(Count(second, "line_done"), 1);
    EXPECT_EQ(Count(second, "star_lost"), 1);
}

TEST_F(LevelSoundsTest, AWinTicksThenSoundsTheWinTheStarsAndTheCoins) {
    Heard();
    IntoTarget();
    harness.Advance(3);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"timer_tick"}));
    Seconds(1.1f);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"level_done"}));
    Seconds(1.2f);
    ASSERT_TRUE(DialogShown());
    Seconds(6);
    const std::vector<std::string> dialog = Heard();
    ASSERT_FALSE(dialog.empty());
    EXPECT_EQ(dialog.front(), "win");
    EXPECT_EQ(Count(dialog, "new_star"), 5);
    EXPECT_EQ(Count(dialog, "bonus"), 1);
}

TEST_F(LevelSoundsTest, ACargoThatLeavesDuringTheCountdownWinsNoSound) {
    IntoTarget();
    harness.Advance(10);
    OutOfTarget();
    Seconds(3);
    const std::vector<std::string> heard = Heard();
    EXPECT_EQ(Count(heard, "timer_tick"), 1);
    EXPECT_EQ(Count(heard, "level_done"), 0);
    EXPECT_EQ(Count(heard, "win"), 0);
}

TEST_F(LevelSoundsTest, TheScreensButtonsClick) {
    Heard();
    Click("Restart");
    EXPECT_EQ(Count(Heard(), "click"), 1);
}

TEST_F(LevelSoundsTest, WithTheSoundSwitchOffNothingSounds) {
    Player().IsSound.SetValue(false);
    Heard();
    DrawLine();
    DrawLine();
    IntoTarget();
    Seconds(8);
    EXPECT_TRUE(Heard().empty());
}

// The real mixer on SDL's disk driver, with the music off: what it writes out can only be the
// effects of the line and the click.
class DiskAudioLevelSoundsTest : public LevelSoundsTest {
protected:
    void SetUp() override {
        file = std::filesystem::path(dir.Path()) / "mixer-output.raw";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        Start(AudioBackend::SdlMixer);
    }
    void TearDown() override {
        LevelSoundsTest::TearDown();
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }
    // The samples the mixer wrote that are not silence (the device must be closed first).
    size_t LoudBytes() const {
        std::ifstream in(file, std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        return static_cast<size_t>(std::count_if(bytes.begin(), bytes.end(), [](char b) { return b != 0; }));
    }

    TempDir dir;
    std::filesystem::path file;
};

TEST_F(DiskAudioLevelSoundsTest, TheEffectsReachTheMixerOutput) {
    if (device->Backend() != AudioBackend::SdlMixer) GTEST_SKIP() << "SDL's disk audio driver did not open";
    DrawLine();
    Click("Restart");
    EXPECT_EQ(Count(Heard(), "line_done"), 1);
    // The disk driver writes at the pace of real playback: give the effects time to be mixed.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    sound.reset();
    harness.engine().SetService<AudioDevice>(nullptr);
    device.reset();
    EXPECT_GT(LoudBytes(), 1000u);
}

}  // namespace
