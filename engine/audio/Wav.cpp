/*
 * Builds WAV files in memory: a 44-byte header, then the samples, written byte by byte in
 * little-endian order whatever the machine's own. The tone generator makes mono samples that can
 * be passed straight to the encoder.
 */
#include "engine/audio/Wav.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/base/Math.h"

namespace lh {

namespace {

void Put(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}
void PutTag(std::vector<uint8_t>& out, std::string_view tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}

}  // namespace

std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples, int channels, int sampleRate) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    const uint32_t blockAlign = static_cast<uint32_t>(channels) * 2;
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out the first 8 bytes, the tag and this field: 44 - 8 = 36.
    Put(out, 36 + dataBytes, 4);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put(out, 16, 4);
    Put(out, 1, 2);  // PCM
    Put(out, static_cast<uint32_t>(channels), 2);
    Put(out, static_cast<uint32_t>(sampleRate), 4);
    // Bytes per second: 44100 Hz stereo gives 44100 * 4 = 176400.
    Put(out, static_cast<uint32_t>(sampleRate) * blockAlign, 4);
    Put(out, blockAlign, 2);
    Put(out, 16, 2);
    PutTag(out, "data");
    Put(out, dataBytes, 4);
    for (int16_t s : samples) Put(out, static_cast<uint16_t>(s), 2);
    return out;
}

std::vector<int16_t> SineWave(float frequency, float seconds, int sampleRate, float amplitude) {
    // Rounded to the nearest sample; the max keeps a negative length from reaching the unsigned
    // cast.
    size_t count = static_cast<size_t>(std::max(0.0f, seconds) * static_cast<float>(sampleRate) + 0.5f);
    std::vector<int16_t> out(count);
    // 32767 and not 32768, so that a full-scale peak still fits int16_t.
    const float scale = Clamp01(amplitude) * 32767.0f;
    for (size_t i = 0; i < count; ++i)
        out[i] = static_cast<int16_t>(std::lround(scale * std::sin(2 * kPi * frequency * i / sampleRate)));
    return out;
}

}  // namespace lh
