#pragma once
// Internal to the audio module: sound through SDL_mixer, one mixer channel per voice.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"

struct Mix_Chunk;

namespace lh {

class SdlMixerOutput : public AudioOutput {
public:
    // Opens the default device; null with the reason when there is none.
    static std::unique_ptr<SdlMixerOutput> Open(std::string& whyNot);
    ~SdlMixerOutput() override;

    int Start(const AudioClip& clip, float volume, bool loop) override;
    void Stop(int channel) override;
    void SetPaused(int channel, bool paused) override;
    void SetVolume(int channel, float volume) override;
    const char* Describe() const override { return _description.c_str(); }

private:
    SdlMixerOutput() = default;
    // Decoded sounds by the clip's shared bytes (held, so the key stays unique).
    std::unordered_map<std::shared_ptr<const AudioClip::Data>, Mix_Chunk*> _chunks;
    std::string _description;
};

}  // namespace lh
