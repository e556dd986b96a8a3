#pragma once
// The template an editor object was made from (its path below "Prefabs/"), so the arranged
// level can be written as a level file.
#include <string>

#include "engine/core/Component.h"

namespace lh {

class LevelShapeSource : public Component {
public:
    std::string prefabPath;
};

}  // namespace lh
