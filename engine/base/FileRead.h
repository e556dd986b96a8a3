#pragma once
// Reads a whole file in one call: opened at its end, its size is known before the read.
#include <filesystem>
#include <fstream>
#include <system_error>

namespace lh {

// The bytes of the file into `out` (a std::string or std::vector<uint8_t>); false, `out`
// untouched, when it is not a regular file or cannot be read (a directory opens, but its
// "size" is no length to read).
template <class Bytes>
bool ReadWholeFile(const std::filesystem::path& file, Bytes& out) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return false;
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? std::streamoff(in.tellg()) : -1;
    if (size < 0) return false;
    Bytes bytes;
    bytes.resize(static_cast<size_t>(size));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), size);
    if (!in || in.bad()) return false;
    out = std::move(bytes);
    return true;
}

}  // namespace lh
