#include "engine/core/AncestryWatch.h"

namespace lh {

bool AncestryWatch::RootChanged(const Transform& from) {
    // Such a change on or above this transform also moves the subtree version of its root, and a
    // re-parenting that leaves the root behind gives it another root.
    const Transform* root = &from;
    while (root->Parent()) root = root->Parent();
    GameObject& top = root->gameObject();
    if (_root.Get() == &top && _rootVersion == root->SubtreeVersion()) return false;
    _root = &top;
    _rootVersion = root->SubtreeVersion();
    return true;
}

}  // namespace lh
