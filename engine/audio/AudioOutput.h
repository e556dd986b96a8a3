#pragma once
// Internal to the audio module: what AudioDevice asks of a real sound output. The device
// keeps every voice's state itself; an output only makes it audible.
namespace lh {

class AudioClip;

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Starts the clip on a free channel; the channel, or -1 when it cannot sound.
    virtual int Start(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void Stop(int channel) = 0;
    virtual void SetPaused(int channel, bool paused) = 0;
    virtual void SetVolume(int channel, float volume) = 0;
    // The output's name for the log.
    virtual const char* Describe() const = 0;
};

}  // namespace lh
