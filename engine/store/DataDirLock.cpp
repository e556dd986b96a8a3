#include "engine/store/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "engine/base/Str.h"

namespace lh {

DataDirLock::DataDirLock(const std::string& directory) : _directory(directory) {
    const std::string path = (std::filesystem::path(directory) / FileName).string();
    _fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // A directory that cannot be written can still be read; a lock file left there earlier
    // still tells whether a game is running.
    if (_fd < 0) _fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (_fd < 0) return;
    if (::flock(_fd, LOCK_EX | LOCK_NB) == 0) {
        _state = State::Held;
        return;
    }
    if (errno == EWOULDBLOCK) _state = State::Busy;
    ::close(_fd);
    _fd = -1;
}

DataDirLock::~DataDirLock() {
    if (_fd >= 0) ::close(_fd);
}

std::string DataDirLock::BusyMessage() const {
    return Cat("Another Linehaul is using the data directory ", _directory,
               "; close it first (its progress was not touched)");
}

}  // namespace lh
