/*
 * Caches a stored flag and writes each change through to the store.
 */
#include "game/progress/legacy/BoolPrefs.h"

#include "engine/store/PlainStore.h"

namespace lh {

// Reads this->tag because the parameter has been moved from; tag is declared before _val and so is
// initialized first.
BoolPrefs::BoolPrefs(PlainStore* store, std::string tag)
    : tag(std::move(tag)), _store(store), _val(!store || store->GetInt(this->tag, 1) == 1) {}

void BoolPrefs::val(bool value) {
    _val = value;
    if (_store) _store->SetInt(tag, value ? 1 : 0);
}

}  // namespace lh
