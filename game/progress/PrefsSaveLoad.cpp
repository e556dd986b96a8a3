#include "game/progress/PrefsSaveLoad.h"

#include "engine/store/EncryptedStore.h"

namespace lh {

void PrefsSaveLoad::Save(std::string_view path, std::string_view data) {
    _store.SetString(path, data);
    _store.Flush();
}

void PrefsSaveLoad::SaveBoth(std::string_view path, std::string_view data, std::string_view otherPath,
                             std::string_view otherData) {
    _store.SetString(path, data);
    _store.SetString(otherPath, otherData);
    _store.Flush();
}

std::string PrefsSaveLoad::Load(std::string_view path) {
    return _store.GetString(path, "");
}

void PrefsSaveLoad::SetAside(std::string_view path, std::string_view asidePath) {
    if (_store.CopySealed(path, asidePath)) _store.Flush();
}

ISaveLoad::ReadStatus PrefsSaveLoad::TryLoad(std::string_view path, std::string& out) {
    switch (_store.TryGetString(path, out)) {
        case EncryptedStore::ReadStatus::Ok:
            return ReadStatus::Ok;
        case EncryptedStore::ReadStatus::Missing:
            return ReadStatus::Missing;
        // A store without its cipher key reads nothing and writes nothing: the progress on disk,
        // if any, is out of reach rather than absent.
        case EncryptedStore::ReadStatus::Corrupt:
        case EncryptedStore::ReadStatus::Unavailable:
            return ReadStatus::Unreadable;
    }
    return ReadStatus::Unreadable;
}

}  // namespace lh
