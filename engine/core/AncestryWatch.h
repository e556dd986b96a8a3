#pragma once
// Tells a component that keeps what it found in the hierarchy its object sits in (components on
// it, above it or below it, the chain of parents) when to look again: only after the scene's
// structure changed and that hierarchy was part of the change (the object now has another root,
// or its root's subtree version moved). A stroke's new objects elsewhere in the scene leave what
// a button found above it, or a craft found below it, valid.
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace lh {

class AncestryWatch {
public:
    // True at the first call, then whenever something in the transform's hierarchy may have
    // changed since the last call. Asked every frame: the common answer is one compare.
    bool Changed(const Transform& from) {
        // Components added or destroyed and re-parenting move the scene's count.
        const uint64_t structure = from.gameObject().scene().StructureChanges();
        if (structure == _structure) return false;
        _structure = structure;
        return RootChanged(from);
    }

private:
    bool RootChanged(const Transform& from);

    uint64_t _structure = ~uint64_t{0};
    // The root is held by a handle, so a new object at a destroyed root's address is not taken
    // for it.
    Ref<GameObject> _root;
    uint64_t _rootVersion = 0;
};

}  // namespace lh
