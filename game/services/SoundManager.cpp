/*
 * Loads the clips, starts and stops voices on the audio device and picks the next music track by a
 * real-time deadline. Switch changes arrive through the handlers that Initialize adds; these
 * update PlayerData, which the play methods consult. Starting a track sets _nextTrackAt, and once
 * that moment has passed Tick starts another if music is still on. Voices are held as ids, with 0
 * meaning none.
 */
#include "game/services/SoundManager.h"

#include <system_error>

#include "engine/audio/AudioDevice.h"
#include "engine/base/Str.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/progress/PlayerGameModel.h"
#include "game/progress/legacy/PlayerData.h"

namespace lh {
namespace {

constexpr float kMusicVolume = 0.45f;
constexpr float kTruckVolume = 0.6f;

AudioClip LoadClip(const std::filesystem::path& file) {
    std::error_code ec;
    // The error_code overload makes a file system failure count as a missing file instead of
    // throwing.
    if (!std::filesystem::is_regular_file(file, ec)) {
        Log::Warning(Cat("Sound file missing: ", file.string()));
        return {};
    }
    return AudioClip::Load(file);
}

const AudioClip& EmptyClip() {
    // Static, so the reference the accessors hand out stays valid when there is no manager.
    static const AudioClip empty;
    return empty;
}

}  // namespace

SoundManager::Clips SoundManager::LoadClips(const std::filesystem::path& assetsRoot) {
    const std::filesystem::path sounds = assetsRoot / "sounds";
    Clips c;
    c.buttonClick = LoadClip(sounds / "click.wav");
    c.newStar = LoadClip(sounds / "new_star.wav");
    c.win = LoadClip(sounds / "win.wav");
    c.timerTick = LoadClip(sounds / "timer_tick.wav");
    c.levelDone = LoadClip(sounds / "level_done.wav");
    c.bonus = LoadClip(sounds / "bonus.wav");
    c.lineDone = LoadClip(sounds / "line_done.wav");
    c.starLost = LoadClip(sounds / "star_lost.wav");
    c.truckMove = LoadClip(sounds / "truck_move.wav");
    std::error_code ec;
    // Numbering must have no gaps: with track1, track2 and track4 present, the loop ends at 3 and
    // track4 is not found. Only the path is stored here; PlayMusik reads the clip.
    for (int n = 1; std::filesystem::is_regular_file(assetsRoot / "music" / Cat("track", n, ".wav"), ec); ++n)
        c.music.push_back({{}, assetsRoot / "music" / Cat("track", n, ".wav")});
    if (c.music.empty()) Log::Warning(Cat("No music tracks under ", (assetsRoot / "music").string()));
    return c;
}

SoundManager::SoundManager(Engine& engine, PlayerGameModel& playerGameModel, Clips clips)
    : _engine(engine), _playerGameModel(playerGameModel), _clips(std::move(clips)) {
    if (!_instance) _instance = this;
}

SoundManager::~SoundManager() {
    // The handlers capture this, so they must leave the model before the object goes. After an
    // earlier Dispose this call does nothing.
    Dispose();
    if (_instance == this) _instance = nullptr;
}

const AudioClip& SoundManager::buttonClick() {
    return _instance ? _instance->_clips.buttonClick : EmptyClip();
}
const AudioClip& SoundManager::win() {
    return _instance ? _instance->_clips.win : EmptyClip();
}
const AudioClip& SoundManager::levelDone() {
    return _instance ? _instance->_clips.levelDone : EmptyClip();
}
const AudioClip& SoundManager::timerTick() {
    return _instance ? _instance->_clips.timerTick : EmptyClip();
}
const AudioClip& SoundManager::newStar() {
    return _instance ? _instance->_clips.newStar : EmptyClip();
}
const AudioClip& SoundManager::bonus() {
    return _instance ? _instance->_clips.bonus : EmptyClip();
}

const AudioClip& SoundManager::lineDone() {
    return _instance ? _instance->_clips.lineDone : EmptyClip();
}
const AudioClip& SoundManager::starLost() {
    return _instance ? _instance->_clips.starLost : EmptyClip();
}

void SoundManager::PlaySound(const AudioClip& clip) {
    if (!_instance || !PlayerData::isSound()) return;
    AudioDevice* device = _instance->Device();
    if (!device) return;
    std::vector<uint64_t>& voices = _instance->_effectVoices;
    // Drops the voices that have ended, so the list does not grow over a long run.
    std::erase_if(voices, [device](uint64_t v) { return !device->IsAlive(v); });
    if (const uint64_t voice = device->Play(clip, 1, false)) voices.push_back(voice);
}

void SoundManager::StopSounds() {
    if (!_instance) return;
    if (AudioDevice* device = _instance->Device())
        for (uint64_t voice : _instance->_effectVoices) device->Stop(voice);
    _instance->_effectVoices.clear();
}

AudioDevice* SoundManager::Device() const {
    return _engine.GetService<AudioDevice>();
}

void SoundManager::Initialize() {
    // A second call must not add the handlers again: only one id of each is kept, so Dispose could
    // not remove the earlier pair.
    if (_instance != this || _subscribed) return;
    _subscribed = true;
    _musicHandler = _playerGameModel.IsMusic.OnValueChanged.Add([this](bool on) { OnMusicChanged(on); });
    _soundHandler = _playerGameModel.IsSound.OnValueChanged.Add([this](bool on) { OnSoundChanged(on); });
    // The handlers report changes only, so the current values are copied by hand. No music starts
    // here; OnSceneLoaded does that.
    PlayerData::isMusik(_playerGameModel.IsMusic.Value());
    PlayerData::isSound(_playerGameModel.IsSound.Value());
}

void SoundManager::Dispose() {
    if (!_subscribed) return;
    _subscribed = false;
    _playerGameModel.IsMusic.OnValueChanged.Remove(_musicHandler);
    _playerGameModel.IsSound.OnValueChanged.Remove(_soundHandler);
    // With a deadline left standing, a later Tick could start a track after disposal.
    _nextTrackAt = -1;
    if (AudioDevice* device = Device()) {
        device->Stop(_musicVoice);
        device->Stop(_truckVoice);
    }
    _musicVoice = _truckVoice = 0;
}

void SoundManager::OnMusicChanged(bool isOn) {
    PlayerData::isMusik(isOn);
    PlayMusik(isOn);
}

void SoundManager::OnSoundChanged(bool isOn) {
    PlayerData::isSound(isOn);
}

void SoundManager::PlayTruckMove(bool isPlay) {
    AudioDevice* device = Device();
    if (!device) return;
    if (!isPlay) {
        device->Stop(_truckVoice);
        _truckVoice = 0;
        return;
    }
    // The check for a live voice keeps repeated calls from stacking several loops.
    if (!PlayerData::isSound() || device->IsAlive(_truckVoice)) return;
    _truckVoice = device->Play(_clips.truckMove, kTruckVolume, true);
}

void SoundManager::PlayMusik(bool isPlay) {
    AudioDevice* device = Device();
    if (!isPlay) {
        _nextTrackAt = -1;
        if (device) device->Stop(_musicVoice);
        _musicVoice = 0;
        return;
    }
    if (_clips.music.empty()) return;
    // Both bounds are inclusive, hence size minus one: three tracks give 0 to 2. The same track
    // can come up twice in a row.
    currentTrack = std::uniform_int_distribution<int>(0, static_cast<int>(_clips.music.size()) - 1)(_random);
    Track& next = _clips.music[currentTrack];
    if (next.clip.Empty() && !next.file.empty()) {
        next.clip = AudioClip::Load(next.file);
        // A file that cannot be read is tried (and logged) once.
        next.file.clear();
    }
    const AudioClip& track = next.clip;
    // Set before the device check, so the rotation keeps its timing even without a device. A 180 s
    // track started at 100 s makes the next one due at 280 s.
    _nextTrackAt = _engine.time().RealtimeSinceStartup() + track.Length();
    if (!device) return;
    device->Stop(_musicVoice);
    _musicVoice = device->Play(track, kMusicVolume, false);
}

void SoundManager::PlayNewMusic() {
    if (PlayerData::isMusik()) PlayMusik(true);
}

void SoundManager::OnSceneLoaded() {
    // The deadline test matters when no device exists: IsMusicPlaying is then false, and without
    // the test each scene load would pick a new track.
    if (_instance == this && PlayerData::isMusik() && !IsMusicPlaying() && _nextTrackAt < 0) PlayMusik(true);
}

void SoundManager::Tick() {
    if (_nextTrackAt < 0 || _engine.time().RealtimeSinceStartup() < _nextTrackAt) return;
    // Cleared first because PlayNewMusic does nothing while music is off. The negative value also
    // lets OnSceneLoaded start a track later.
    _nextTrackAt = -1;
    PlayNewMusic();
}

bool SoundManager::IsMusicPlaying() const {
    AudioDevice* device = Device();
    return device && device->IsAlive(_musicVoice);
}

bool SoundManager::IsTruckMovePlaying() const {
    AudioDevice* device = Device();
    return device && device->IsAlive(_truckVoice);
}

}  // namespace lh
