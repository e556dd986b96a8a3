/*
 * Turns the editor's shapes into a level file and back. Export walks the scene's LevelShapeSource
 * components and writes each one's template path, position, turn and local scale. Import parses
 * the file into a GameLevel first and changes the scene only once that has succeeded; each cloned
 * shape then goes through EditorController::MakeEditable with its template path, so it can be
 * exported again.
 */
#include "game/editor/EditorLevelFile.h"

#include <cmath>
#include <fstream>
#include <system_error>

#include "engine/base/Str.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/serialization/Json.h"
#include "game/editor/EditorController.h"
#include "game/editor/LevelShapeSource.h"
#include "game/level/GameLevel.h"

namespace lh {
namespace {

Json Numbers(std::initializer_list<float> values) {
    Json a = Json::array();
    for (float v : values) a.push_back(v);
    return a;
}

}  // namespace

bool EditorLevelFile::Export(const Scene& scene, const std::filesystem::path& file) {
    Json shapes = Json::array();
    for (const LevelShapeSource* source : scene.FindObjectsOfType<LevelShapeSource>(true)) {
        const Transform& t = source->transform();
        const Vec3 p = t.Position(), s = t.LocalScale();
        // Rotation is in degrees and 0.017453292 is pi/180; a quaternion about z takes half the
        // angle. A turn of 90 gives half = 0.785, so z and w are both about 0.707.
        const float half = t.Rotation() * 0.017453292f / 2;
        Json shape;
        shape["prefabPath"] = source->prefabPath;
        shape["position"] = Numbers({p.x, p.y, 0});
        shape["rotation"] = Numbers({0, 0, std::sin(half), std::cos(half)});
        shape["scale"] = Numbers({s.x, s.y, s.z});
        shapes.push_back(std::move(shape));
    }
    Json level;
    level["levelShapes"] = std::move(shapes);
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << WriteJsonCompact(level) << '\n';
    out.close();
    // Tested after close, so a failed open, write or final flush all land here. The error code
    // from creating the folder is not looked at, because a missing folder makes the open fail.
    if (!out) {
        Log::Error(Cat("Editor: cannot write the level file ", file.string()));
        return false;
    }
    Log::Info(Cat("Editor: level written to ", file.string()));
    return true;
}

bool EditorLevelFile::Import(Scene& scene, Resources& resources, const std::filesystem::path& file) {
    // Load takes a name inside a resource folder, so the file's own folder serves as one; a bare
    // file name has an empty parent and uses the current folder.
    Resources folder(file.parent_path().empty() ? "." : file.parent_path());
    GameLevel level;
    if (!GameLevel::Load(folder, file.filename().string(), level)) return false;
    // The selection is dropped while its object still exists, before the old shapes are destroyed.
    if (EditorController* editor = EditorController::instance(scene)) editor->DeselectObject();
    for (LevelShapeSource* source : scene.FindObjectsOfType<LevelShapeSource>(true))
        scene.Destroy(&source->gameObject());
    for (const StaticShape& shape : level.levelShapes)
        if (GameObject* go = shape.Clone(resources, scene))
            EditorController::MakeEditable(*go, shape.prefabPath);
    Log::Info(Cat("Editor: level read from ", file.string()));
    return true;
}

}  // namespace lh
