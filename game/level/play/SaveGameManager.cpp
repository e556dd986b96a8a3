/*
 * Moves the level between its live objects and savedData. Strokes enter through NewLineObject; for
 * a save, UpdateShapesData rebuilds the other entries and ToString then fills in their placement
 * and encodes them. For a load, FromString replaces the record and binds its entries to scene
 * objects, and RestoreObjects then builds or places them. The handle in each entry is the link
 * between the two sides, and an entry without one is passed over when placement is read or
 * applied.
 */
#include "game/level/play/SaveGameManager.h"

#include <cmath>

#include "engine/base/Str.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "game/drawing/DrawLineManager.h"
#include "game/level/play/GameController.h"
#include "game/level/play/RestorebleObject.h"

namespace lh {
namespace {

// What a level shape's snapshot entry places: the shape itself, or the vehicle the truck rides.
GameObject* Placed(GameObject* shape) {
    // Climbs to the topmost parent, so a truck inside a vehicle stands for the whole vehicle and
    // saving and restoring use the same object.
    Transform* t = &shape->transform();
    while (t->Parent()) t = t->Parent();
    return &t->gameObject();
}

// Brings an angle into [0, 360): -90 becomes 270 and 725 becomes 5.
float Normalized(float degrees) {
    float r = std::fmod(degrees, 360.f);
    if (r < 0) r += 360.f;
    // A tiny negative remainder plus 360 can round to exactly 360 in single precision, which is
    // turned into 0.
    return r >= 360.f ? 0.f : r;
}

std::vector<RestorebleObject*> LevelShapes(const Scene& scene) {
    std::vector<RestorebleObject*> out;
    for (GameObject* go : scene.FindGameObjectsWithTag(RestorebleObject::LevelShapeTag))
        if (auto* r = go->GetComponent<RestorebleObject>()) out.push_back(r);
    return out;
}

}  // namespace

void SaveGameManager::NewLineObject(const std::vector<Vec3>& points, GameObject* lHandle) {
    SaveGameObject sgo;
    sgo.type = GOType::line;
    sgo.handle = lHandle;
    sgo.AddPoints(points);
    savedData.playObjects.push_back(std::move(sgo));
}

// Position and rotation are not set here; UpdateObjectsData fills them in when ToString runs.
void SaveGameManager::UpdateShapesData() {
    const std::vector<GameObject*> found = _scene.FindGameObjectsWithTag(RestorebleObject::LevelShapeTag);
    Log::Info(Cat("Save count = ", found.size()));
    // Only live lines survive this, so the loop below can add every shape afresh without doubling
    // the entries of an earlier save.
    savedData.playObjects = ClearPlayObjects(savedData.playObjects);
    for (GameObject* go : found) {
        const auto* r = go->GetComponent<RestorebleObject>();
        if (!r) continue;
        SaveGameObject sgo;
        sgo.type = r->type;
        sgo.id = r->id;
        sgo.handle = Placed(go);
        savedData.playObjects.push_back(std::move(sgo));
    }
    savedData.starsCount = GameController::countStars;
}

// Works on the entries already in the record, so UpdateShapesData has to run first for stars taken
// or shapes added since to count.
std::string SaveGameManager::ToString() {
    UpdateObjectsData();
    return savedData.Encode();
}

bool SaveGameManager::FromString(std::string_view sData) {
    // Decoded into a local first, so a refused text returns before any object or entry is touched.
    std::optional<SavedLevelData> data = SavedLevelData::Decode(sData);
    if (!data) {
        Log::Error("The level snapshot cannot be read; the level is left as it was");
        return false;
    }
    Log::Info(Cat("FromString  = ", data->playObjects.size()));
    // The lines and stars of the record being replaced go; the new record rebuilds its own.
    DestroyRebuildObjects();
    // Figures are matched by their id, each scene object to one entry.
    std::vector<RestorebleObject*> figures;
    for (RestorebleObject* r : LevelShapes(_scene))
        if (r->type == GOType::figure) figures.push_back(r);
    for (SaveGameObject& sgo : data->playObjects) {
        if (sgo.type == GOType::truck || sgo.type == GOType::cargo) {
            if (GameObject* go = FindObjectByType(sgo.type)) sgo.handle = Placed(go);
        } else if (sgo.type == GOType::figure) {
            // Ids can coincide, as figures created at (1.5, 2) and (1.52, 2) both get 15 * 65536 +
            // 20 = 983060. Clearing the slot after a match gives the next entry with that id the
            // other figure.
            for (RestorebleObject*& r : figures)
                if (r && r->id == sgo.id) {
                    sgo.handle = Placed(&r->gameObject());
                    r = nullptr;
                    break;
                }
        }
    }
    savedData = std::move(*data);
    return true;
}

// Truck, cargo and figure entries need the handles set by FromString or UpdateShapesData; line and
// star entries get new ones here.
void SaveGameManager::RestoreObjects() {
    Log::Info(Cat("Restore objects count = ", savedData.playObjects.size()));
    // Clears what an earlier restore of the same record built, so repeating the call does not
    // double lines and stars.
    DestroyRebuildObjects();
    DrawLineManager* lines = DrawLineManager::instance(_scene);
    Resources* resources = _scene.engine().GetService<Resources>();
    const std::shared_ptr<const Prefab> star = resources ? resources->LoadPrefab(StarPrefab) : nullptr;
    for (SaveGameObject& sgo : savedData.playObjects) {
        if (sgo.type == GOType::line) {
            // A line is rebuilt from its entry, so it skips the placement below.
            sgo.handle = lines ? lines->BuildLine(sgo) : nullptr;
            continue;
        }
        if (sgo.type == GOType::star) {
            if (!star) continue;
            sgo.handle = Instantiate(*star, _scene);
        }
        RestoreTransform(sgo);
    }
    GameController::countStars = savedData.starsCount;
}

void SaveGameManager::DestroyLineObjects() {
    for (const SaveGameObject& sgo : savedData.playObjects)
        if (sgo.type == GOType::line) _scene.Destroy(sgo.handle.Get());
}

void SaveGameManager::DestroyRebuildObjects() {
    DestroyLineObjects();
    DestroyStarObjects();
}

std::vector<SaveGameObject> SaveGameManager::ClearPlayObjects(const std::vector<SaveGameObject>& list) {
    std::vector<SaveGameObject> out;
    // A line whose object is gone by now (removed, or left the level) is not part of the level.
    for (const SaveGameObject& sgo : list)
        if (sgo.type == GOType::line && sgo.handle) out.push_back(sgo);
    return out;
}

void SaveGameManager::UpdateObjectsData() {
    // An entry whose object is gone keeps the placement it last had.
    for (SaveGameObject& sgo : savedData.playObjects) {
        GameObject* go = sgo.handle.Get();
        if (!go) continue;
        const Vec3 p = go->transform().Position();
        sgo.x = p.x;
        sgo.y = p.y;
        sgo.rotation = Normalized(go->transform().Rotation());
    }
}

void SaveGameManager::RestoreTransform(const SaveGameObject& sgo) const {
    GameObject* go = sgo.handle.Get();
    if (!go) return;
    // Through static and back: every body of the object comes to rest where it is put.
    std::vector<Rigidbody2D*> bodies;
    // Only dynamic bodies are switched, so those of other types are not turned dynamic at the end.
    for (Rigidbody2D* body : go->GetComponentsInChildren<Rigidbody2D>())
        if (body->BodyType() == RigidbodyType2D::Dynamic) bodies.push_back(body);
    for (Rigidbody2D* body : bodies) body->SetBodyType(RigidbodyType2D::Static);
    // The record has no depth, so the object keeps its own z.
    const Vec3 p = go->transform().Position();
    go->transform().SetPositionAndRotation({sgo.x, sgo.y, p.z}, sgo.rotation);
    for (Rigidbody2D* body : bodies) body->SetBodyType(RigidbodyType2D::Dynamic);
}

void SaveGameManager::DestroyStarObjects() {
    // Searches the scene instead of the record, so stars that were never saved go too.
    for (RestorebleObject* r : LevelShapes(_scene))
        if (r->type == GOType::star) _scene.Destroy(&r->gameObject());
}

GameObject* SaveGameManager::FindObjectByType(GOType type) const {
    for (RestorebleObject* r : LevelShapes(_scene))
        if (r->type == type) return &r->gameObject();
    return nullptr;
}

}  // namespace lh
