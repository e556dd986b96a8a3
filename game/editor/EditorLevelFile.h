#pragma once
// The editor's arrangement as a level file, the form `linehaul play --level-file` plays: one
// shape per editor object with its template path, world position, turn and local scale.
#include <filesystem>
#include <string>

namespace lh {

class Resources;
class Scene;

class EditorLevelFile {
public:
    // Writes the scene's editor objects; false (logged) when the file cannot be written.
    static bool Export(const Scene& scene, const std::filesystem::path& file);
    // Replaces the scene's editor objects with the file's shapes; false (logged, nothing
    // changed) when the file is missing or is not a level.
    static bool Import(Scene& scene, Resources& resources, const std::filesystem::path& file);
};

}  // namespace lh
