/*
 * Holds the ids of the voices it started and steers them through the device, which is looked up on
 * each call. Play replaces the main voice, while one-shots gather in a list with their own scales
 * so that a later volume or mute change reaches them too. Pausing touches the main voice alone.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"

namespace lh {

AudioDevice* AudioSource::Device() const {
    return engine().GetService<AudioDevice>();
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    AudioDevice* d = Device();
    if (!d) return;
    d->SetVolume(_voice, Effective(1));
    // At volume 0.5 a one-shot of scale 0.4 sounds at 0.2.
    for (auto& [id, scale] : _oneShots) d->SetVolume(id, Effective(scale));
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    // Setting the same volume again makes the voices pick up the new Effective value; _volume
    // itself survives muting.
    SetVolume(_volume);
}

void AudioSource::Play() {
    AudioDevice* d = Device();
    if (!d) return;
    d->Stop(_voice);
    _voice = d->Play(clip, Effective(1), loop);
}

void AudioSource::Stop() {
    AudioDevice* d = Device();
    if (!d) return;
    d->Stop(_voice);
    _voice = 0;
    for (auto& [id, scale] : _oneShots) d->Stop(id);
    _oneShots.clear();
}

void AudioSource::Pause() {
    if (AudioDevice* d = Device()) d->SetPaused(_voice, true);
}

void AudioSource::UnPause() {
    if (AudioDevice* d = Device()) d->SetPaused(_voice, false);
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
    AudioDevice* d = Device();
    if (!d) return;
    // Ended one-shots are dropped here, so the list does not grow with each sound.
    std::erase_if(_oneShots, [&](const auto& s) { return !d->IsAlive(s.first); });
    if (uint64_t id = d->Play(oneShot, Effective(volumeScale), false)) _oneShots.push_back({id, volumeScale});
}

bool AudioSource::IsPlaying() const {
    AudioDevice* d = Device();
    return d && d->IsAlive(_voice) && !d->IsPaused(_voice);
}

float AudioSource::PlaybackTime() const {
    AudioDevice* d = Device();
    return d ? static_cast<float>(d->Position(_voice)) : 0.0f;
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace lh
