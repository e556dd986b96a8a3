#pragma once
// Makes a level scene's own gift object from a gift template (a settings file naming the kind of
// gift, its pictures and its fields), so that nothing of a scene stays on shared settings.
#include <string_view>

namespace lh {

class LevelGift;
class Resources;
class Scene;

class LevelGiftFactory {
public:
    // A new gift object in the scene from the template at the path; null (logged) when the
    // template is missing or names an unknown kind.
    static LevelGift* Create(Scene& scene, Resources& resources, std::string_view path);
};

}  // namespace lh
