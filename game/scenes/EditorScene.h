#pragma once
// The authoring scene: a level to arrange by touch (the ground, truck, cargo and target to
// start with), the palette of shapes on the left, the edit controls along the bottom and the
// level panel (picture, export, import, home) on the right.
#include <filesystem>

namespace lh {

class DiContainer;
class Scene;

class EditorScene {
public:
    static constexpr float CameraSize = 7.5f;
    // The shapes of the palette, below "Prefabs/".
    static constexpr const char* Palette[] = {"Shapes/Box",     "Shapes/Ball",   "Shapes/Plank",
                                              "Shapes/Block",   "Shapes/RampUp", "Shapes/RampDown",
                                              "Shapes/Fulcrum", "Shapes/Star",   "Shapes/Ground"};

    // The level file Export writes and Import reads; the app container may be null (no way home).
    static void Build(Scene& scene, DiContainer* app, const std::filesystem::path& levelFile);
};

}  // namespace lh
