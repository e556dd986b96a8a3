#pragma once
// A sound: the bytes of a WAV file with the format read from its header. Copies share the
// bytes; audio outputs decode a clip on first play and keep it while it lives.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace lh {

class AudioClip {
public:
    // What the WAV header says, and the file itself.
    struct Data {
        std::string name;
        int channels = 0;
        int frequency = 0;
        // Sample frames (one sample per channel each).
        int64_t frames = 0;
        std::vector<uint8_t> wav;
    };

    // An empty clip (plays nothing).
    AudioClip() = default;
    // Reads a PCM or float WAV; bad bytes are logged and give an empty clip.
    static AudioClip FromWav(std::vector<uint8_t> bytes, std::string name);
    // The WAV file at this path, named after the file without its extension.
    static AudioClip Load(const std::filesystem::path& file);

    bool Empty() const { return !_data; }
    const std::string& Name() const;
    // Seconds.
    float Length() const;
    int Channels() const { return _data ? _data->channels : 0; }
    int Frequency() const { return _data ? _data->frequency : 0; }
    int64_t Frames() const { return _data ? _data->frames : 0; }
    // Identity of the shared bytes (what outputs cache decoded sounds by).
    const std::shared_ptr<const Data>& SharedData() const { return _data; }

private:
    std::shared_ptr<const Data> _data;
};

}  // namespace lh
