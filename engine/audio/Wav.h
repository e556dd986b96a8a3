#pragma once
// Writing WAV files: 16-bit PCM from samples, and a sine tone generator (tests, generated
// sound effects).
#include <cstdint>
#include <vector>

namespace lh {

// The bytes of a 16-bit PCM WAV file holding interleaved samples.
std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples, int channels, int sampleRate);
// Mono samples of a sine tone; amplitude 0..1 of full scale.
std::vector<int16_t> SineWave(float frequency, float seconds, int sampleRate = 44100, float amplitude = 0.5f);

}  // namespace lh
