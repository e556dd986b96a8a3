#pragma once
// Loads scenes by name (single mode: the current scene is unloaded).
#include <string>

namespace lh {

class ISceneLoader {
public:
    virtual ~ISceneLoader() = default;
    // Asks for the named scene; an unknown name is logged and the current scene stays.
    virtual void LoadScene(const std::string& sceneName) = 0;
};

}  // namespace lh
