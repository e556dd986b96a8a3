/*
 * Stores component entries by type name and looks them up.
 */
#include "engine/resources/ComponentRegistry.h"

#include "engine/core/Assert.h"

namespace lh {

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) const {
    auto it = _entries.find(name);
    return it == _entries.end() ? nullptr : &it->second;
}

void ComponentRegistry::Add(std::string name, Entry entry) {
    bool added = _entries.emplace(std::move(name), std::move(entry)).second;
    // emplace leaves the first entry in place when the name is taken, so a duplicate never
    // replaces it.
    LH_ASSERT(added);
}

}  // namespace lh
