#pragma once
// The level-progress strip of the win dialog: the level just won and the ones after it, each
// numbered, with a picture on the levels that carry a gift. The win dialog activates it when
// it opens.
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace lh {

class LevelProgressIconUI;
class RectTransform;
class Scene;
class Transform;

class LevelProgressUI : public Component {
public:
    // Icons the template builds.
    static constexpr int IconCount = 5;
    // The template: a strip of icons under the parent.
    static LevelProgressUI* Create(Scene& scene, Transform& parent, Vec2 offset);

    Event<> OnActivated;
    void Activated() { OnActivated(); }

    void SetIcons(std::vector<Ref<LevelProgressIconUI>> icons) { _levelProgressIcons = std::move(icons); }
    const std::vector<Ref<LevelProgressIconUI>>& LevelProgressIconsUI() const { return _levelProgressIcons; }

private:
    std::vector<Ref<LevelProgressIconUI>> _levelProgressIcons;
};

}  // namespace lh
