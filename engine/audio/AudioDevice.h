#pragma once
// The engine's sound service (engine.SetService<AudioDevice>(device.get())). It keeps the
// state of every voice itself, on the engine's real-time clock: what plays, whether it loops,
// where it is; a non-looping voice ends after its clip's length. The SDL_mixer output makes
// the voices audible; the silent output keeps only the bookkeeping, which tests read through
// PlayLog() and Voices(). Auto picks SDL_mixer and falls back to silent when no device opens.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace lh {

class AudioOutput;
class Time;

enum class AudioBackend { Auto, Silent, SdlMixer };

class AudioDevice {
public:
    using VoiceId = uint64_t;

    // One started sound, in start order.
    struct PlayRecord {
        std::string clip;
        float volume = 1;
        bool loop = false;
        // Real seconds since start when it began.
        double at = 0;
    };
    // A voice that has not ended.
    struct VoiceInfo {
        VoiceId id = 0;
        std::string clip;
        float volume = 1;
        bool loop = false;
        bool paused = false;
        // Seconds into the clip (a loop wraps around).
        double position = 0;
    };

    // Opens the output and logs one line saying which one is used. The clock must outlive the
    // device (the engine's Time).
    static std::unique_ptr<AudioDevice> Open(const Time& clock, AudioBackend backend = AudioBackend::Auto);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Silent or SdlMixer.
    AudioBackend Backend() const { return _output ? AudioBackend::SdlMixer : AudioBackend::Silent; }

    // Starts a voice; 0 for an empty clip.
    VoiceId Play(const AudioClip& clip, float volume, bool loop);
    void Stop(VoiceId id);
    void StopAll();
    void SetPaused(VoiceId id, bool paused);
    void SetVolume(VoiceId id, float volume);
    // True while the voice has not ended or been stopped (paused voices too).
    bool IsAlive(VoiceId id);
    bool IsPaused(VoiceId id);
    // Seconds into the clip; 0 once the voice ended.
    double Position(VoiceId id);

    const std::vector<PlayRecord>& PlayLog() const { return _log; }
    std::vector<VoiceInfo> Voices();

private:
    struct Voice {
        VoiceId id;
        AudioClip clip;
        float volume;
        bool loop;
        bool paused = false;
        // Playing time before the last resume, and when that was.
        double playedBefore = 0, resumedAt = 0;
        int channel = -1;
    };
    AudioDevice(const Time& clock, std::unique_ptr<AudioOutput> output);
    double Now() const;
    double Played(const Voice& v) const;
    // Drops the voices whose clip has played out.
    void Prune();
    Voice* Find(VoiceId id);

    const Time& _clock;
    std::unique_ptr<AudioOutput> _output;
    std::vector<Voice> _voices;
    std::vector<PlayRecord> _log;
    VoiceId _nextId = 0;
};

}  // namespace lh
