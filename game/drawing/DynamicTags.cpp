#include "game/drawing/DynamicTags.h"

#include <algorithm>

#include "game/drawing/DynamicTag.h"

namespace lh {

void DynamicTags::Add(DynamicTag* tag) {
    // A tag that wakes late (its object switched on after others were made) takes its place by
    // creation order, the order the level's bodies are frozen and released in.
    auto at = std::find_if(_tags.begin(), _tags.end(),
                           [tag](const DynamicTag* t) { return t->Serial() > tag->Serial(); });
    _tags.insert(at, tag);
}

void DynamicTags::Remove(const DynamicTag* tag) {
    std::erase(_tags, tag);
}

}  // namespace lh
