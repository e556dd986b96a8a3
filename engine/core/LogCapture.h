#pragma once
// Records every log message while alive, so tests can assert on the fixed texts.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace lh {

class LogCapture {
public:
    struct Entry {
        LogLevel level;
        std::string text;
    };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // True when a message at this level contains the fragment.
    bool Contains(LogLevel level, std::string_view fragment) const;
    int Count(LogLevel level) const;
    const std::vector<Entry>& Entries() const { return _entries; }
    void Clear() { _entries.clear(); }

    // Called by the logger; not for game code.
    void Record(LogLevel level, std::string_view text) { _entries.push_back({level, std::string(text)}); }

private:
    std::vector<Entry> _entries;
};

}  // namespace lh
