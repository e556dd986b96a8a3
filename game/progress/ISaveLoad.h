#pragma once
// The key-value text store the player model is saved through.
#include <string>
#include <string_view>

namespace lh {

class ISaveLoad {
public:
    // What a read found.
    enum class ReadStatus {
        Ok,          // the text was read
        Missing,     // nothing is stored under the path
        Unreadable,  // a value is stored but cannot be read back (it does not decrypt)
    };

    virtual ~ISaveLoad() = default;
    // Stores data under path, durably, before returning.
    virtual void Save(std::string_view path, std::string_view data) = 0;
    // Stores two texts in one write, durably, before returning: a store that can writes both or
    // neither; this one stores them one after the other.
    virtual void SaveBoth(std::string_view path, std::string_view data, std::string_view otherPath,
                          std::string_view otherData) {
        Save(path, data);
        Save(otherPath, otherData);
    }
    // The stored text, or empty when nothing readable is stored under path.
    virtual std::string Load(std::string_view path) = 0;
    // Reads the text into out when the result is Ok.
    virtual ReadStatus TryLoad(std::string_view path, std::string& out) = 0;
    // Keeps what is stored under path, readable or not, under asidePath as well. Stores whose
    // values are always readable have nothing to keep.
    virtual void SetAside(std::string_view /*path*/, std::string_view /*asidePath*/) {}
};

}  // namespace lh
