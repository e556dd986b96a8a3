/*
 * Runs SoundManager on a silent AudioDevice and judges it by the device's play log and current
 * voices. The player model's IsSound and IsMusic switches drive the manager, and the clips are
 * short sine waves of known length. Tick moves the harness on by one frame and then lets the
 * manager react, which is how a finished track gets its follower. The device has to be registered
 * as an engine service before the manager is created, and the manager has to go before that
 * service is withdrawn.
 */
#include "game/services/SoundManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Wav.h"
#include "engine/testing/TestHarness.h"
#include "game/progress/PlayerGameModel.h"
#include "game/progress/legacy/PlayerData.h"
#include "tests/game/progress/MemorySaveLoad.h"

namespace lh {
namespace {

AudioClip Tone(const char* name, float seconds) {
    // The samples go through the WAV encoder and back as mono sound at 8000 Hz. The name given
    // here is what the play log later reports.
    return AudioClip::FromWav(EncodeWav(SineWave(440, seconds, 8000), 1, 8000), name);
}

// A sound manager on the silent output: what would sound is read from the device's log.
class SoundManagerTest : public testing::Test {
protected:
    SoundManagerTest() {
        // PlayerData is used through static calls, so a store set earlier would outlast the test
        // that set it.
        PlayerData::SetStore(nullptr);
        device = AudioDevice::Open(harness.engine().time(), AudioBackend::Silent);
        harness.engine().SetService<AudioDevice>(device.get());
        model = std::make_unique<PlayerGameModel>(store, std::vector<ContentUISettings>{}, nullptr);
        model->Initialize();
        SoundManager::Clips clips;
        clips.buttonClick = Tone("click", 0.05f);
        clips.newStar = Tone("new_star", 0.2f);
        clips.truckMove = Tone("truck_move", 1);
        clips.music = {{Tone("track1", 1)}, {Tone("track2", 1.5f)}, {Tone("track3", 2)}};
        sound = std::make_unique<SoundManager>(harness.engine(), *model, clips);
        // A fixed seed makes the choice of tracks repeatable from run to run.
        sound->SetSeed(7);
        sound->Initialize();
    }
    ~SoundManagerTest() override {
        // The manager goes while the device is still registered. The service entry is cleared
        // next, because the harness is declared before the device and outlives it, and would
        // otherwise hold a dangling pointer.
        sound.reset();
        harness.engine().SetService<AudioDevice>(nullptr);
    }

    // Names of the clips started so far.
    std::vector<std::string> Played() const {
        std::vector<std::string> out;
        for (const auto& record : device->PlayLog()) out.push_back(record.clip);
        return out;
    }
    int MusicStarts() const {
        int n = 0;
        // With a start position of 0, rfind matches only at the front of the name, so this is a
        // prefix test. "truck_move" differs in its third letter and is not counted.
        for (const std::string& clip : Played()) n += clip.rfind("track", 0) == 0;
        return n;
    }
    void Tick(float seconds) {
        // Time is counted in whole frames at 60 a second, with any fraction dropped: 0.5 s gives
        // 30 frames and 6.5 s gives 390.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            harness.Advance(1);
            sound->Tick();
        }
    }

    // Members are destroyed from last to first, so the manager goes before the model it was built
    // on, and the model before its store.
    TestHarness harness;
    std::unique_ptr<AudioDevice> device;
    MemorySaveLoad store;
    std::unique_ptr<PlayerGameModel> model;
    std::unique_ptr<SoundManager> sound;
};

TEST_F(SoundManagerTest, CopiesTheSwitchesIntoTheOlderRecords) {
    EXPECT_TRUE(PlayerData::isMusik());
    EXPECT_TRUE(PlayerData::isSound());
    model->IsSound.SetValue(false);
    EXPECT_FALSE(PlayerData::isSound());
    model->IsMusic.SetValue(false);
    EXPECT_FALSE(PlayerData::isMusik());
}

TEST_F(SoundManagerTest, EffectsPlayOnlyWithTheSoundSwitchOn) {
    SoundManager::PlaySound(SoundManager::buttonClick());
    EXPECT_EQ(Played(), (std::vector<std::string>{"click"}));
    model->IsSound.SetValue(false);
    SoundManager::PlaySound(SoundManager::newStar());
    EXPECT_EQ(Played().size(), 1u);
}

TEST_F(SoundManagerTest, StoppingTheEffectsCutsThemAndLeavesTheMusicAndTheEngine) {
    sound->PlayMusik(true);
    sound->PlayTruckMove(true);
    SoundManager::PlaySound(Tone("long_effect", 3));
    // Six frames are 0.1 s, far less than any of the three clips lasts, so all of them are still
    // sounding when the effects are stopped.
    harness.Advance(6);
    SoundManager::StopSounds();
    // The voices are checked and not the log, since the log keeps clips that have already been
    // stopped.
    for (const auto& voice : device->Voices()) EXPECT_NE(voice.clip, "long_effect");
    EXPECT_TRUE(sound->IsMusicPlaying());
    EXPECT_TRUE(sound->IsTruckMovePlaying());
}

TEST_F(SoundManagerTest, TheEngineLoopNeedsTheSoundSwitchAndIsNotStartedByIt) {
    model->IsSound.SetValue(false);
    sound->PlayTruckMove(true);
    EXPECT_FALSE(sound->IsTruckMovePlaying());
    model->IsSound.SetValue(true);
    // Turning the switch back on does not revive the refused request; PlayTruckMove has to be
    // called again.
    EXPECT_FALSE(sound->IsTruckMovePlaying());
    EXPECT_TRUE(Played().empty());

    sound->PlayTruckMove(true);
    // A repeated request while the loop is running must not add a second voice, hence the single
    // log entry below.
    sound->PlayTruckMove(true);
    EXPECT_TRUE(sound->IsTruckMovePlaying());
    ASSERT_EQ(device->PlayLog().size(), 1u);
    EXPECT_TRUE(device->PlayLog()[0].loop);
    // The clip lasts 1 s, so after 2 s only a looping voice can still be playing.
    Tick(2);
    EXPECT_TRUE(sound->IsTruckMovePlaying());
    sound->PlayTruckMove(false);
    EXPECT_FALSE(sound->IsTruckMovePlaying());
}

TEST_F(SoundManagerTest, MusicStartsWithTheSwitchAndTracksFollowEachOther) {
    // Nothing plays until the switch changes (or a scene sets its music up).
    Tick(0.5f);
    EXPECT_EQ(MusicStarts(), 0);
    model->IsMusic.SetValue(false);
    model->IsMusic.SetValue(true);
    EXPECT_TRUE(sound->IsMusicPlaying());
    ASSERT_GE(sound->currentTrack, 0);
    ASSERT_LT(sound->currentTrack, 3);
    EXPECT_EQ(MusicStarts(), 1);
    // Three tracks of at most 2 s: after 6.5 s at least three more have started.
    Tick(6.5f);
    EXPECT_GE(MusicStarts(), 4);
    EXPECT_TRUE(sound->IsMusicPlaying());
}

TEST_F(SoundManagerTest, TheGamesTracksAreReadWhenFirstPlayed) {
    SoundManager::Clips shipped = SoundManager::LoadClips(LINEHAUL_ASSETS_DIR);
    ASSERT_EQ(shipped.music.size(), 3u);
    for (const SoundManager::Track& track : shipped.music) EXPECT_TRUE(track.clip.Empty());
    EXPECT_FALSE(shipped.buttonClick.Empty());
    // The old manager must be gone before the new one is made, because only the first living
    // manager answers. Assigning straight to the pointer would construct the new one while the old
    // one still existed.
    sound.reset();
    sound = std::make_unique<SoundManager>(harness.engine(), *model, std::move(shipped));
    sound->SetSeed(3);
    sound->Initialize();
    sound->OnSceneLoaded();
    ASSERT_TRUE(sound->IsMusicPlaying());
    const auto& music = sound->GetClips().music;
    const SoundManager::Track& playing = music[sound->currentTrack];
    EXPECT_EQ(Played(), (std::vector<std::string>{playing.clip.Name()}));
    EXPECT_GT(playing.clip.Length(), 1.0f);
    // The next track follows when this one ends, read then.
    Tick(playing.clip.Length() + 0.1f);
    // This count works only because the names of the shipped tracks also begin with "track".
    EXPECT_EQ(MusicStarts(), 2);
    EXPECT_FALSE(music[sound->currentTrack].clip.Empty());
    EXPECT_TRUE(sound->IsMusicPlaying());
}

TEST_F(SoundManagerTest, SwitchingMusicOffStopsTheTrackAndNoOtherFollows) {
    // The switch is already on by default, so this writes the value it has; that alone is enough
    // to start the music.
    model->IsMusic.SetValue(true);
    ASSERT_TRUE(sound->IsMusicPlaying());
    model->IsMusic.SetValue(false);
    EXPECT_FALSE(sound->IsMusicPlaying());
    const int starts = MusicStarts();
    // The longest track lasts 2 s, so a follower would have started within these 3 s.
    Tick(3);
    EXPECT_EQ(MusicStarts(), starts);
    sound->OnSceneLoaded();
    EXPECT_FALSE(sound->IsMusicPlaying());
}

TEST_F(SoundManagerTest, AScenesSetUpStartsMusicOnceWhenTheSwitchIsOn) {
    sound->OnSceneLoaded();
    EXPECT_TRUE(sound->IsMusicPlaying());
    sound->OnSceneLoaded();
    EXPECT_EQ(MusicStarts(), 1);
}

TEST_F(SoundManagerTest, OnlyTheFirstManagerAnswersAndStopsItsSoundsWhenDisposed) {
    SoundManager second(harness.engine(), *model, {});
    second.Initialize();
    EXPECT_EQ(SoundManager::Instance(), sound.get());
    EXPECT_EQ(SoundManager::buttonClick().Name(), "click");
    model->IsMusic.SetValue(false);
    model->IsMusic.SetValue(true);
    // Two managers listening to the switch would have started two tracks here.
    EXPECT_EQ(MusicStarts(), 1);

    sound->PlayTruckMove(true);
    sound->Dispose();
    EXPECT_FALSE(sound->IsMusicPlaying());
    EXPECT_FALSE(sound->IsTruckMovePlaying());
    // Dispose also cuts the link to the switch, so turning it off and on adds no further start.
    model->IsMusic.SetValue(false);
    model->IsMusic.SetValue(true);
    EXPECT_EQ(MusicStarts(), 1);
}

}  // namespace
}  // namespace lh
