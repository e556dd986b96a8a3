/*
 * Checks the audio layer from WAV bytes up to the mixer: clips built from encoded sine waves,
 * sources that play them through a device, and the choice of backend when a device opens. The
 * playback tests use the silent backend, which runs on the engine's clock, so stepping frames by
 * hand moves playback on. Their fixture registers the device as the engine's audio service before
 * it makes the source, and withdraws it before the device is freed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Wav.h"
#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Scene.h"

namespace lh {
namespace {

constexpr float kDt = 1 / 60.f;

// Goes through the WAV encoder and reader, so the clip is made the way a real one is. The sine is
// mono: 0.2 s at 8000 Hz gives 1600 frames.
AudioClip Tone(const char* name, float seconds, int rate = 8000) {
    return AudioClip::FromWav(EncodeWav(SineWave(440, seconds, rate), 1, rate), name);
}

// An engine with the silent device as its audio service and one source.
class SilentAudio : public testing::Test {
protected:
    SilentAudio() {
        engine.SetService<AudioDevice>(device.get());
        source = engine.scene().CreateGameObject("Speaker")->AddComponent<AudioSource>();
    }
    // The scene outlives this fixture's device: take the service away first.
    ~SilentAudio() override { engine.SetService<AudioDevice>(nullptr); }
    // Adding 0.5 rounds to the nearest frame: 0.25 s is 15 frames, even if the float division
    // lands just under 15 and the cast would cut it to 14.
    void Seconds(float s) {
        for (int i = 0, n = static_cast<int>(s / kDt + 0.5f); i < n; ++i) engine.Frame(kDt);
    }

    // Must be declared before the device, whose initializer reads the engine's time.
    Engine engine;
    std::unique_ptr<AudioDevice> device = AudioDevice::Open(engine.time(), AudioBackend::Silent);
    AudioSource* source = nullptr;
};

TEST(AudioClip, LengthAndFormatComeFromTheWavHeader) {
    AudioClip clip = AudioClip::FromWav(EncodeWav(SineWave(440, 0.5f, 22050), 1, 22050), "beep");
    EXPECT_EQ(clip.Name(), "beep");
    EXPECT_EQ(clip.Channels(), 1);
    EXPECT_EQ(clip.Frequency(), 22050);
    EXPECT_EQ(clip.Frames(), 11025);
    EXPECT_FLOAT_EQ(clip.Length(), 0.5f);
    // Stereo: two samples a frame.
    EXPECT_FLOAT_EQ(AudioClip::FromWav(EncodeWav(SineWave(440, 1, 8000), 2, 8000), "s").Length(), 0.5f);

    auto file = std::filesystem::temp_directory_path() / "linehaul_audio_test_tone.wav";
    std::vector<uint8_t> bytes = EncodeWav(SineWave(440, 0.25f, 8000), 1, 8000);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before Load opens it.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    AudioClip loaded = AudioClip::Load(file);
    std::filesystem::remove(file);
    EXPECT_EQ(loaded.Name(), "linehaul_audio_test_tone");
    EXPECT_FLOAT_EQ(loaded.Length(), 0.25f);
}

TEST(AudioClip, BadBytesGiveAnEmptyClipAndAnError) {
    LogCapture log;
    std::vector<uint8_t> noData = EncodeWav({}, 1, 8000);
    noData.resize(36);  // cut before the data chunk
    // No bytes at all, 64 bytes without a valid header, and a header without samples: one error
    // for each gives the count of 3 below.
    for (const std::vector<uint8_t>& bytes : {std::vector<uint8_t>{}, std::vector<uint8_t>(64, 'x'), noData})
        EXPECT_TRUE(AudioClip::FromWav(bytes, "bad").Empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
    EXPECT_TRUE(AudioClip::Load("/nonexistent/x.wav").Empty());
    // A folder where the file should be opens as a stream but has no bytes to read.
    EXPECT_TRUE(AudioClip::Load(std::filesystem::temp_directory_path()).Empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Audio clip file cannot be read"));
}

TEST_F(SilentAudio, ReportsWhatPlayedAndEndsAOneShotAfterItsLength) {
    source->clip = Tone("music", 1.0f);
    source->SetVolume(0.8f);
    source->Play();
    // The one-shot's scale multiplies the source's own volume: 0.8 * 0.5 gives the 0.4 expected in
    // the log.
    source->PlayOneShot(Tone("click", 0.2f), 0.5f);
    ASSERT_EQ(device->PlayLog().size(), 2u);
    EXPECT_EQ(device->PlayLog()[0].clip, "music");
    EXPECT_FLOAT_EQ(device->PlayLog()[0].volume, 0.8f);
    EXPECT_EQ(device->PlayLog()[1].clip, "click");
    EXPECT_FLOAT_EQ(device->PlayLog()[1].volume, 0.4f);
    EXPECT_EQ(device->Voices().size(), 2u);

    Seconds(0.5f);
    ASSERT_EQ(device->Voices().size(), 1u);  // the click is over
    EXPECT_EQ(device->Voices()[0].clip, "music");
    EXPECT_NEAR(source->PlaybackTime(), 0.5f, 1e-3f);
    // 1.1 s in all, past the end of the 1 s clip.
    Seconds(0.6f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(device->Voices().empty());
}

TEST_F(SilentAudio, ALoopKeepsPlayingPastTheClipLength) {
    source->clip = Tone("engine", 0.5f);
    source->loop = true;
    source->Play();
    Seconds(1.25f);
    EXPECT_TRUE(source->IsPlaying());
    // 1.25 s through a 0.5 s loop is two full passes and 0.25 s of the third.
    EXPECT_NEAR(source->PlaybackTime(), 0.25f, 1e-3f);
    ASSERT_EQ(device->Voices().size(), 1u);
    EXPECT_TRUE(device->Voices()[0].loop);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(device->Voices().empty());
}

TEST_F(SilentAudio, PauseHoldsThePositionAndDisablingStopsEverything) {
    source->clip = Tone("music", 1.0f);
    source->Play();
    Seconds(0.25f);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    // Longer than the whole clip, so a position that kept moving during the pause would show.
    Seconds(2);
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->PlaybackTime(), 0.25f, 1e-3f);

    // Muting keeps the voice and only takes its volume to zero.
    source->SetMute(true);
    EXPECT_FLOAT_EQ(device->Voices()[0].volume, 0);
    // A second voice beside the unpaused clip: deactivating the object has to end both.
    source->PlayOneShot(Tone("click", 1.0f));
    source->gameObject().SetActive(false);
    EXPECT_TRUE(device->Voices().empty());
}

TEST(AudioDevice, OpensSdlMixerOnTheDummyDriverAndFallsBackToSilentWithOneLine) {
    const char* saved = std::getenv("SDL_AUDIODRIVER");
    // Copied because setenv may invalidate the pointer from getenv; after this, saved only tells
    // whether the variable was set.
    std::string previous = saved ? saved : "";
    Engine engine;
    {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        LogCapture log;
        auto device = AudioDevice::Open(engine.time());
        EXPECT_EQ(device->Backend(), AudioBackend::SdlMixer);
        EXPECT_EQ(log.Count(LogLevel::Info), 1);
        AudioDevice::VoiceId id = device->Play(Tone("tone", 0.5f), 1, false);
        EXPECT_TRUE(device->IsAlive(id));
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
    }
    {
        setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
        LogCapture log;
        auto device = AudioDevice::Open(engine.time());
        EXPECT_EQ(device->Backend(), AudioBackend::Silent);
        // Counts entries of every level, so the fallback may log its one Info line and nothing
        // else.
        EXPECT_EQ(log.Entries().size(), 1u);
        EXPECT_TRUE(log.Contains(LogLevel::Info, "silent"));
    }
    // An unset variable is not the same as an empty one, so it is removed again instead of being
    // set to "".
    if (saved)
        setenv("SDL_AUDIODRIVER", previous.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace lh
