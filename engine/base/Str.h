#pragma once
// Builds a message from pieces: Cat("Level ", n, " loaded"). Used for log texts.
#include <sstream>
#include <string>

namespace lh {

template <class... Args>
std::string Cat(const Args&... args) {
    std::ostringstream out;
    (out << ... << args);
    return out.str();
}

}  // namespace lh
