#pragma once
// An exclusive hold on a data directory while the object lives, so that two game processes
// never both save into it (the last writer would win and a won level would disappear). It is
// taken at once or not at all, never waited for; the operating system lets go when the process
// ends, also when it is killed.
#include <string>
#include <string_view>

namespace lh {

class DataDirLock {
public:
    enum class State {
        Held,         // this object holds the directory
        Busy,         // another process holds it
        Unavailable,  // the lock file cannot be made (a read-only directory): nobody can save there
    };
    static constexpr std::string_view FileName = "linehaul.lock";

    explicit DataDirLock(const std::string& directory);
    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

    State GetState() const { return _state; }
    // The one line to tell the player when the directory is busy.
    std::string BusyMessage() const;

private:
    std::string _directory;
    int _fd = -1;
    State _state = State::Unavailable;
};

}  // namespace lh
