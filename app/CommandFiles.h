#pragma once
// The files a subcommand reads and writes at the player's word: only regular files of a stated
// size are read (a FIFO, a device or a directory would block or never end), and a write counts
// only when every byte reached the file.
#include <cstdint>
#include <string>
#include <string_view>

namespace lh {

class CommandFiles {
public:
    // Largest --input file of `play` (scripted input), and largest text `save import` reads.
    static constexpr std::uintmax_t MaxInputBytes = 1u << 20;
    static constexpr std::uintmax_t MaxSaveBytes = 16u << 20;

    // Reads the whole regular file at `path` of at most maxBytes; false with a one-line reason.
    static bool Read(const std::string& path, std::uintmax_t maxBytes, std::string& out, std::string& error);
    // Replaces the file at `path` with `text`; false with a one-line reason when any of it was
    // not written.
    static bool Write(const std::string& path, std::string_view text, std::string& error);
    // Writes `text` to standard output and flushes it; false when it did not all go out.
    static bool WriteStdout(std::string_view text);
};

}  // namespace lh
