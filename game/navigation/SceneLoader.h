#pragma once
// The scene loader of the run: reports the scene change to analytics, then asks the engine for
// the scene, which replaces the current one at the end of the frame.
#include "game/base/ISceneLoader.h"

namespace lh {

class DiContainer;
class SceneManager;

class SceneLoader : public ISceneLoader {
public:
    // The scene manager must outlive the loader.
    explicit SceneLoader(SceneManager& scenes) : _scenes(scenes) {}

    // Binds one loader over the scenes, as itself and as ISceneLoader (the application-wide
    // installer, and runs without it such as the headless level run). The scene manager must
    // outlive the container.
    static void Bind(DiContainer& container, SceneManager& scenes);

    void LoadScene(const std::string& sceneName) override;

private:
    SceneManager& _scenes;
};

}  // namespace lh
