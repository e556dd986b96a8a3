#pragma once
// Keeps the level's snapshot record: every finished stroke is added as it ends, a save brings
// the level objects (figures, truck, cargo, stars left) and the star counter up to date and
// gives the text, a restore puts the lines, objects, stars and counter back from a text.
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/GameObject.h"
#include "game/drawing/SavedLevelData.h"

namespace lh {

class DrawLineManager;
class Resources;
class Scene;

class SaveGameManager {
public:
    // The template a restored star is made from.
    static constexpr const char* StarPrefab = "Prefabs/Shapes/Star";

    // The scene must outlive the manager.
    explicit SaveGameManager(Scene& scene) : _scene(scene) {}

    SavedLevelData savedData;

    // Adds a line entry for a finished stroke and its line object.
    void NewLineObject(const std::vector<Vec3>& points, GameObject* lHandle);
    // Replaces the non-line entries with the scene's level shapes, drops the lines whose object
    // is gone, and takes the star counter.
    void UpdateShapesData();
    // The entries' positions and rotations from their live objects, then the snapshot text.
    std::string ToString();
    // Destroys the lines and stars of the current record and makes the text's record
    // savedData, its truck, cargo and figures bound to the scene's objects; false (logged) when
    // the text is refused, and then nothing changes.
    bool FromString(std::string_view sData);
    // Rebuilds the scene from savedData: lines and stars anew, the other objects placed.
    void RestoreObjects();
    // Destroys the object of every line entry.
    void DestroyLineObjects();
    // The line objects and the star objects.
    void DestroyRebuildObjects();

private:
    static std::vector<SaveGameObject> ClearPlayObjects(const std::vector<SaveGameObject>& list);
    void UpdateObjectsData();
    void RestoreTransform(const SaveGameObject& sgo) const;
    void DestroyStarObjects();
    GameObject* FindObjectByType(GOType type) const;

    Scene& _scene;
};

}  // namespace lh
