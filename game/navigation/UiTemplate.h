#pragma once
// A template of scene objects: builds a hidden copy under the parent and returns its root.
#include <functional>

namespace lh {

class GameObject;
class Transform;

using UiTemplate = std::function<GameObject*(Transform& parent)>;

}  // namespace lh
