#pragma once
// Background music (random tracks one after another) and the sound effects of the whole run,
// following the player's music and sound switches. It copies both switches into the older
// game's records when it starts and on every change, and decides by those copies. One per run:
// the first one created is the one the static accessors reach; a later one stays inert.
// The application-wide container ticks it (the next track is due on real time).
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ITickable.h"

namespace lh {

class AudioDevice;
class Engine;
class PlayerGameModel;

class SoundManager : public IInitializable, public ITickable, public IDisposable {
public:
    // A music track: its clip, or the file it is read from when the track is first played.
    struct Track {
        AudioClip clip;
        std::filesystem::path file;
    };
    // The effects and the music tracks.
    struct Clips {
        AudioClip buttonClick, newStar, win, timerTick, levelDone, bonus, lineDone, starLost, truckMove;
        std::vector<Track> music;
    };
    // Reads sounds/<effect>.wav and finds music/track<n>.wav (n from 1) under the assets root; a
    // missing effect is logged and leaves its clip empty. A track is read when it is first played
    // (a run plays one or two of them).
    static Clips LoadClips(const std::filesystem::path& assetsRoot);

    // The engine (its AudioDevice service plays; without one nothing sounds) and the model must
    // outlive the manager.
    SoundManager(Engine& engine, PlayerGameModel& playerGameModel, Clips clips);
    ~SoundManager() override;
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    // The manager of the run, or null.
    static SoundManager* Instance() { return _instance; }
    // The effect clips of the run's manager (empty clips without one).
    static const AudioClip& buttonClick();
    static const AudioClip& win();
    static const AudioClip& levelDone();
    static const AudioClip& timerTick();
    static const AudioClip& newStar();
    static const AudioClip& bonus();
    // A finished line, and a line that cost a star.
    static const AudioClip& lineDone();
    static const AudioClip& starLost();
    // Plays a clip once when the sound switch is on.
    static void PlaySound(const AudioClip& clip);
    // Stops the effects still playing (the countdown's tick when the countdown ends).
    static void StopSounds();

    // Starts the truck's engine loop when the sound switch is on; stopping always stops it.
    void PlayTruckMove(bool isPlay);
    // Starts a random track (and schedules the next after it), or stops the current one.
    void PlayMusik(bool isPlay);
    // A scene's audio setup: with the music switch on and no track playing, starts one.
    void OnSceneLoaded();

    // Index into the tracks of the one playing or last played; -1 before the first.
    int currentTrack = -1;
    bool IsMusicPlaying() const;
    bool IsTruckMovePlaying() const;
    const Clips& GetClips() const { return _clips; }
    // Seeds the choice of tracks (tests).
    void SetSeed(unsigned seed) { _random.seed(seed); }

    // Follows the switches and copies them into the older records.
    void Initialize() override;
    // Starts the next track when the current one has played out.
    void Tick() override;
    // Stops following the switches and stops everything it plays.
    void Dispose() override;

private:
    AudioDevice* Device() const;
    void OnMusicChanged(bool isOn);
    void OnSoundChanged(bool isOn);
    void PlayNewMusic();

    static inline SoundManager* _instance = nullptr;
    Engine& _engine;
    PlayerGameModel& _playerGameModel;
    Clips _clips;
    std::mt19937 _random{std::random_device{}()};
    uint64_t _musicVoice = 0;
    uint64_t _truckVoice = 0;
    // The one-shot effects started by PlaySound that may still sound.
    std::vector<uint64_t> _effectVoices;
    // Real seconds since start-up when the next track is due; negative when none is scheduled.
    double _nextTrackAt = -1;
    Event<bool>::Id _musicHandler = 0;
    Event<bool>::Id _soundHandler = 0;
    bool _subscribed = false;
};

}  // namespace lh
