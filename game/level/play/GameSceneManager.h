#pragma once
// The snapshot keeper of a legacy level scene: records every finished stroke, saves the level
// into a snapshot text held in memory for the scene's lifetime and restores it on demand. A
// restore before any save, or of a text that cannot be read, changes nothing.
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/base/EventNames.h"
#include "game/base/Singleton.h"
#include "game/level/play/SaveGameManager.h"

namespace lh {

class GameSceneManager : public Singleton<GameSceneManager> {
public:
    // Bus names raised with the SaveGameManager after a save and after a restore.
    static constexpr std::string_view eOnGameSave = EventNames::eOnGameSave;
    static constexpr std::string_view eOnGameRestore = EventNames::eOnGameRestore;

    // Made when the object is created.
    std::unique_ptr<SaveGameManager> sgm;
    // The snapshot text; none until the first save.
    std::optional<std::string> sData;

    // Bus listener: a stroke became a line (its points, std::vector<Vec3>).
    void OnNewLineObject(const std::any& arg);
    // The save button: the level into sData; the restore control becomes available.
    void OnSaveGame();
    // The restore button: the level back from sData; nothing without a readable snapshot.
    void OnRestoreGame();
    bool HasSnapshot() const { return sData && !sData->empty(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace lh
