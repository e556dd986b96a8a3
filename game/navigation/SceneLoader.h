#pragma once
// The scene loader of the run: reports the scene change to analytics, then asks the engine for
// the scene, which replaces the current one at the end of the frame.
#include "game/base/ISceneLoader.h"

namespace lh {

class SceneManager;

class SceneLoader : public ISceneLoader {
public:
    // The scene manager must outlive the loader.
    explicit SceneLoader(SceneManager& scenes) : _scenes(scenes) {}

    void LoadScene(const std::string& sceneName) override;

private:
    SceneManager& _scenes;
};

}  // namespace lh
