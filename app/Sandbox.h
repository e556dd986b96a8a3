#pragma once
// The engine sandbox: a ground, boxes and circles falling under physics, lines drawn with the
// mouse (or a finger) and a frame-rate readout. Stands in for the game's scenes.
namespace lh {

class Scene;

// Fills the scene; registered as "Sandbox".
void BuildSandboxScene(Scene& scene);

}  // namespace lh
