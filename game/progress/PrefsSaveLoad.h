#pragma once
// The player model's store: texts in the encrypted preference store, flushed on every save.
#include "game/progress/ISaveLoad.h"

namespace lh {

class EncryptedStore;

class PrefsSaveLoad : public ISaveLoad {
public:
    // The store must outlive this object.
    explicit PrefsSaveLoad(EncryptedStore& store) : _store(store) {}

    void Save(std::string_view path, std::string_view data) override;
    // One flush, one transaction of the file: both texts or neither.
    void SaveBoth(std::string_view path, std::string_view data, std::string_view otherPath,
                  std::string_view otherData) override;
    std::string Load(std::string_view path) override;
    ReadStatus TryLoad(std::string_view path, std::string& out) override;
    void SetAside(std::string_view path, std::string_view asidePath) override;

private:
    EncryptedStore& _store;
};

}  // namespace lh
