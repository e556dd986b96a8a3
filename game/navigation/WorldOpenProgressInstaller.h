#pragma once
// Adds the world-opening offer to the level scene: binds the WorldOpenProgressController with the
// scene's level controller and level UI (bound before it by the level's installer) and the
// application-wide player model, worlds settings and scene loader.
namespace lh {

class DiContainer;

class WorldOpenProgressInstaller {
public:
    // Installs into the level scene's container (an Installer); binds nothing without worlds
    // settings (a run without the world map), logs and binds nothing when another collaborator
    // is missing.
    void operator()(DiContainer& container) const;
};

}  // namespace lh
