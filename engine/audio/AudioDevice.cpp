/*
 * Keeps the list of voices and works out from the clock, not from the output, how far each has
 * played. Ended voices are not removed by a timer: starting, pausing or querying a voice first
 * drops those that have played out. Changes are made in the list and passed on to the output if
 * there is one, so a silent device answers in the same way. Ids start at 1 and are not reused,
 * which leaves 0 free to mean no voice.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/SdlMixerOutput.h"
#include "engine/base/Str.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace lh {

std::unique_ptr<AudioDevice> AudioDevice::Open(const Time& clock, AudioBackend backend) {
    std::unique_ptr<AudioOutput> output;
    std::string whyNot;
    if (backend != AudioBackend::Silent) output = SdlMixerOutput::Open(whyNot);
    if (output)
        Log::Info(Cat("Audio: playing through ", output->Describe()));
    else if (backend == AudioBackend::Silent)
        Log::Info("Audio: silent output");
    else
        Log::Info(Cat("Audio: silent output, ", whyNot));
    return std::unique_ptr<AudioDevice>(new AudioDevice(clock, std::move(output)));
}

AudioDevice::AudioDevice(const Time& clock, std::unique_ptr<AudioOutput> output)
    : _clock(clock), _output(std::move(output)) {}

AudioDevice::~AudioDevice() {
    StopAll();
}

double AudioDevice::Now() const {
    return _clock.RealtimeSinceStartup();
}

double AudioDevice::Played(const Voice& v) const {
    // Played for 2 s before a pause and resumed at 10: at 11.5 the answer is 3.5. While paused
    // only playedBefore counts.
    return v.playedBefore + (v.paused ? 0 : std::max(0.0, Now() - v.resumedAt));
}

void AudioDevice::Prune() {
    std::erase_if(_voices, [&](const Voice& v) { return !v.loop && Played(v) >= v.clip.Length(); });
}

// The pointer goes into _voices, so it holds only until the next Play, Stop or Prune.
AudioDevice::Voice* AudioDevice::Find(VoiceId id) {
    Prune();
    auto it = std::find_if(_voices.begin(), _voices.end(), [&](const Voice& v) { return v.id == id; });
    return it == _voices.end() ? nullptr : &*it;
}

AudioDevice::VoiceId AudioDevice::Play(const AudioClip& clip, float volume, bool loop) {
    if (clip.Empty()) return 0;
    Prune();
    Voice v{++_nextId, clip, std::clamp(volume, 0.0f, 1.0f), loop};
    v.resumedAt = Now();
    if (_output) {
        // A -1 from the output still leaves a voice that runs on the clock, just unheard.
        v.channel = _output->Start(clip, v.volume, loop);
        // The mixer only reuses a channel whose sound has finished: that voice is over.
        if (v.channel >= 0) std::erase_if(_voices, [&](const Voice& o) { return o.channel == v.channel; });
    }
    // Added after the erase above, which would otherwise remove the new voice by its own channel.
    _voices.push_back(v);
    _log.push_back({clip.Name(), v.volume, loop, Now()});
    return v.id;
}

void AudioDevice::Stop(VoiceId id) {
    auto it = std::find_if(_voices.begin(), _voices.end(), [&](const Voice& v) { return v.id == id; });
    if (it == _voices.end()) return;
    if (_output) _output->Stop(it->channel);
    _voices.erase(it);
}

void AudioDevice::StopAll() {
    if (_output)
        for (const Voice& v : _voices) _output->Stop(v.channel);
    _voices.clear();
}

void AudioDevice::SetPaused(VoiceId id, bool paused) {
    Voice* v = Find(id);
    if (!v || v->paused == paused) return;
    // Played must run while the flag still holds the old state, so the flag is changed last.
    if (paused)
        v->playedBefore = Played(*v);
    else
        v->resumedAt = Now();
    v->paused = paused;
    if (_output) _output->SetPaused(v->channel, paused);
}

void AudioDevice::SetVolume(VoiceId id, float volume) {
    Voice* v = Find(id);
    if (!v) return;
    v->volume = std::clamp(volume, 0.0f, 1.0f);
    if (_output) _output->SetVolume(v->channel, v->volume);
}

bool AudioDevice::IsAlive(VoiceId id) {
    return Find(id) != nullptr;
}

bool AudioDevice::IsPaused(VoiceId id) {
    Voice* v = Find(id);
    return v && v->paused;
}

double AudioDevice::Position(VoiceId id) {
    Voice* v = Find(id);
    if (!v) return 0;
    double played = Played(*v), length = v->clip.Length();
    // A 2 s loop played for 5 s is at 1; the length check keeps fmod from dividing by zero.
    return v->loop && length > 0 ? std::fmod(played, length) : played;
}

std::vector<AudioDevice::VoiceInfo> AudioDevice::Voices() {
    Prune();
    std::vector<VoiceInfo> out;
    for (const Voice& v : _voices)
        out.push_back({v.id, v.clip.Name(), v.volume, v.loop, v.paused, Position(v.id)});
    return out;
}

}  // namespace lh
