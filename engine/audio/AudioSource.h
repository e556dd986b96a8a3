#pragma once
// Plays clips for its object through the engine's AudioDevice (nothing plays without one).
// One main voice (Play, Pause, Stop, loop) plus any number of one-shots on top; disabling
// or destroying the source stops them all. Volume and mute apply to what is playing at once;
// loop applies from the next Play.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace lh {

class AudioDevice;

class AudioSource : public Component {
public:
    AudioClip clip;
    bool loop = false;
    // Starts the clip when the source is enabled.
    bool playOnEnable = false;

    float Volume() const { return _volume; }
    void SetVolume(float volume);
    bool Mute() const { return _mute; }
    void SetMute(bool mute);

    // Starts the clip from the beginning (a playing one restarts).
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Plays a clip once over whatever plays, at volume times volumeScale.
    void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1);
    // True while the main voice plays (not when paused or ended).
    bool IsPlaying() const;
    // Seconds into the main voice's clip; 0 when nothing plays.
    float PlaybackTime() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    AudioDevice* Device() const;
    float Effective(float scale) const { return _mute ? 0 : _volume * scale; }

    float _volume = 1;
    bool _mute = false;
    uint64_t _voice = 0;
    // One-shots with their volume scales, to follow volume changes and stop with the source.
    std::vector<std::pair<uint64_t, float>> _oneShots;
};

}  // namespace lh
