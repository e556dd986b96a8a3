#pragma once
// A one-time flag with its own preference key, stored as 1 or 0; a missing key reads as true.
#include <string>

namespace lh {

class PlainStore;

class BoolPrefs {
public:
    // Reads the flag at once (null store: true, and writes go nowhere). The store must outlive it.
    BoolPrefs(PlainStore* store, std::string tag);

    // The preference key.
    const std::string tag;

    bool val() const { return _val; }
    // Stores the flag under tag (no flush).
    void val(bool value);

private:
    PlainStore* _store;
    bool _val;
};

}  // namespace lh
