/*
 * Plays clips through SDL_mixer. Opening starts SDL's audio subsystem, then the device, then the
 * channels, and a failure on the way undoes what was started and reports why. A clip is decoded at
 * its first start, and the chunk is kept for later ones until the destructor frees it. The channel
 * number returned by Start is the caller's handle for the other calls.
 */
#include "engine/audio/SdlMixerOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Str.h"
#include "engine/core/Log.h"

namespace lh {

namespace {
constexpr int kChannels = 32;

// 0.5 becomes 64 of 128. The clamp matters below zero too: Mix_Volume takes a negative value as a
// query and changes nothing.
int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

std::unique_ptr<SdlMixerOutput> SdlMixerOutput::Open(std::string& whyNot) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        whyNot = Cat("SDL audio cannot start: ", SDL_GetError());
        return nullptr;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    // An empty device list means opening would fail anyway, after the driver printed its own
    // complaints; -1 (unknown) still tries.
    if (SDL_GetNumAudioDevices(0) == 0) {
        whyNot = Cat("no audio output device (driver ", driver ? driver : "none", ")");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        whyNot = Cat("the audio device cannot open: ", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    std::unique_ptr<SdlMixerOutput> out(new SdlMixerOutput());
    out->_description = Cat("SDL_mixer (driver ", driver ? driver : "default", ")");
    return out;
}

SdlMixerOutput::~SdlMixerOutput() {
    // Playback stops before the chunks it reads are freed, and the chunks go before the mixer
    // closes.
    Mix_HaltChannel(-1);
    for (auto& [data, chunk] : _chunks)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlMixerOutput::Start(const AudioClip& clip, float volume, bool loop) {
    const auto& data = clip.SharedData();
    if (!data) return -1;
    auto it = _chunks.find(data);
    if (it == _chunks.end()) {
        Mix_Chunk* chunk =
            Mix_LoadWAV_RW(SDL_RWFromConstMem(data->wav.data(), static_cast<int>(data->wav.size())), 1);
        // A clip that cannot be decoded is remembered as silent, so it is reported once.
        if (!chunk) Log::Error(Cat("Audio clip '", data->name, "' cannot be decoded: ", Mix_GetError()));
        it = _chunks.emplace(data, chunk).first;
    }
    if (!it->second) return -1;
    int channel = Mix_PlayChannel(-1, it->second, loop ? -1 : 0);
    // A channel keeps the volume of its previous sound, so it is set at each start.
    if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
    return channel;
}

void SdlMixerOutput::Stop(int channel) {
    // To SDL_mixer -1 means every channel, so without the check a voice that never got one would
    // silence them all.
    if (channel >= 0) Mix_HaltChannel(channel);
}

void SdlMixerOutput::SetPaused(int channel, bool paused) {
    if (channel < 0) return;
    if (paused)
        Mix_Pause(channel);
    else
        Mix_Resume(channel);
}

void SdlMixerOutput::SetVolume(int channel, float volume) {
    if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

}  // namespace lh
