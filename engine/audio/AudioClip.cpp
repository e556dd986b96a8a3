/*
 * Turns the bytes of a WAV file into a clip: the chunks are walked to find the format and the
 * sample data, and the whole file is kept, header included, for an output to decode later. Loading
 * from disk reads the file and hands it to the same parser. A failure on either path is logged and
 * yields an empty clip, whose name is blank and whose length is zero.
 */
#include "engine/audio/AudioClip.h"

#include <cstring>

#include "engine/base/FileRead.h"
#include "engine/base/Str.h"
#include "engine/core/Log.h"

namespace lh {

namespace {

// Little-endian, lowest byte first: 0x44 0xAC reads as 0xAC44, which is 44100. There is no bounds
// check here, so callers make sure the bytes are inside the buffer.
uint32_t Read(const std::vector<uint8_t>& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= static_cast<uint32_t>(b[at + i]) << (8 * i);
    return v;
}

bool TagAt(const std::vector<uint8_t>& b, size_t at, const char* tag) {
    return at + 4 <= b.size() && std::memcmp(b.data() + at, tag, 4) == 0;
}

}  // namespace

AudioClip AudioClip::FromWav(std::vector<uint8_t> bytes, std::string name) {
    auto fail = [&](const char* why) {
        Log::Error(Cat("Audio clip '", name, "' is not a usable WAV file: ", why));
        return AudioClip{};
    };
    if (!TagAt(bytes, 0, "RIFF") || !TagAt(bytes, 8, "WAVE")) return fail("no RIFF/WAVE header");
    int format = 0, channels = 0, rate = 0, blockAlign = 0;
    // -1 tells a missing data chunk from an empty one, which is accepted with 0 frames.
    int64_t dataBytes = -1;
    // Chunks follow the 12-byte header, each padded to an even size.
    for (size_t at = 12; at + 8 <= bytes.size();) {
        uint32_t size = Read(bytes, at + 4, 4);
        size_t body = at + 8;
        if (TagAt(bytes, at, "fmt ")) {
            if (size < 16 || body + 16 > bytes.size()) return fail("short format chunk");
            format = static_cast<int>(Read(bytes, body, 2));
            channels = static_cast<int>(Read(bytes, body + 2, 2));
            rate = static_cast<int>(Read(bytes, body + 4, 4));
            blockAlign = static_cast<int>(Read(bytes, body + 12, 2));
        } else if (TagAt(bytes, at, "data")) {
            // A truncated file keeps what is there.
            dataBytes = std::min<int64_t>(size, static_cast<int64_t>(bytes.size() - body));
            // Chunks after the data are not read, so the format chunk must come first; without it
            // format stays 0 and the file is refused below.
            break;
        }
        at = body + size + (size & 1);
    }
    if (format != 1 && format != 3 && format != 0xFFFE) return fail("not PCM or float samples");
    if (channels <= 0 || rate <= 0 || blockAlign <= 0) return fail("bad format values");
    if (dataBytes < 0) return fail("no data chunk");

    auto data = std::make_shared<Data>();
    data->name = std::move(name);
    data->channels = channels;
    data->frequency = rate;
    // Whole frames only: 10 bytes of 16-bit stereo (blockAlign 4) give 2.
    data->frames = dataBytes / blockAlign;
    data->wav = std::move(bytes);
    AudioClip clip;
    clip._data = std::move(data);
    return clip;
}

AudioClip AudioClip::Load(const std::filesystem::path& file) {
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(file, bytes)) {
        Log::Error(Cat("Audio clip file cannot be read: ", file.string()));
        return {};
    }
    return FromWav(std::move(bytes), file.stem().string());
}

const std::string& AudioClip::Name() const {
    static const std::string kNone;
    return _data ? _data->name : kNone;
}

float AudioClip::Length() const {
    return _data && _data->frequency > 0
               ? static_cast<float>(static_cast<double>(_data->frames) / _data->frequency)
               : 0.0f;
}

}  // namespace lh
