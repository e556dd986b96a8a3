#pragma once
// The sandbox's screen-space UI (a button and a toggle), built with engine/ui. Defined by the
// UI module's side; BuildSandboxScene calls it once it exists.
namespace lh {

class Scene;

void AddSandboxUi(Scene& scene);

}  // namespace lh
