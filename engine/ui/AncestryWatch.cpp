#include "engine/ui/AncestryWatch.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace lh {

bool AncestryWatch::Changed(const Transform& from) {
    // Components added or destroyed and re-parenting move the scene's count; on or above this
    // transform they also move the subtree version of its root, and a re-parenting that leaves
    // the root behind gives it another root.
    const uint64_t structure = from.gameObject().scene().StructureChanges();
    if (structure == _structure) return false;
    _structure = structure;
    const Transform* root = &from;
    while (root->Parent()) root = root->Parent();
    GameObject& top = root->gameObject();
    if (_root.Get() == &top && _rootVersion == root->SubtreeVersion()) return false;
    _root = &top;
    _rootVersion = root->SubtreeVersion();
    return true;
}

}  // namespace lh
