#pragma once
// A small level to draw in: ground, side walls, a pillar to draw around, a box and a ball that
// freeze while a stroke is drawn, and the menu band along the bottom where strokes cannot
// start. Needs the engine's Resources and ComponentRegistry services for the line template.
namespace lh {

class Scene;

class DrawingScene {
public:
    static constexpr const char* kName = "DrawingScene";
    // Resource path of the line template.
    static constexpr const char* kLineTemplate = "prefabs/DrawLine";

    static void Build(Scene& scene);
};

}  // namespace lh
