#pragma once
// Everything the player owns and has achieved, saved as one JSON text under "GameSaveModel".
// The model saves itself after each of its own operations; code that changes a sub-record
// directly calls Save afterwards. One instance lives for the whole run.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/di/IInitializable.h"
#include "game/base/LevelsWorlds.h"
#include "game/constructor/ContentUISettings.h"
#include "game/constructor/GarageModel.h"
#include "game/constructor/InventoryModel.h"
#include "game/level/GameLevelsSettings.h"
#include "game/progress/LevelGain.h"
#include "game/progress/PlayerOpenedHelps.h"
#include "game/progress/PlayerOpenedLevels.h"
#include "game/progress/PlayerProgressGiftsModel.h"
#include "game/progress/PlayerQuestsModel.h"
#include "game/progress/PlayerSkinsModel.h"
#include "game/progress/PlayerSolvedLevels.h"
#include "game/progress/ReactField.h"
#include "game/progress/WorldsGameModel.h"

namespace lh {

class ISaveLoad;
struct SolvedLevelModel;

class PlayerGameModel : public IInitializable {
public:
    static constexpr std::string_view SAVE_GAME_KEY = "GameSaveModel";
    // The last text that loaded, the copy a text that cannot be read is recovered from.
    static constexpr std::string_view SAVE_BACKUP_KEY = "GameSaveModel.backup";
    // The last stored text that could not be read, kept for inspection.
    static constexpr std::string_view SAVE_UNREADABLE_KEY = "GameSaveModel.unreadable";

    // The store must outlive the model; the settings are copied. Without level settings every
    // level pays 100 + 10 per star.
    PlayerGameModel(ISaveLoad& saveLoad, std::vector<ContentUISettings> contentUISettings,
                    const GameLevelsSettings* gameLevelsSettings);
    PlayerGameModel(const PlayerGameModel&) = delete;
    PlayerGameModel& operator=(const PlayerGameModel&) = delete;

    // Saved fields, in the order of the saved text.
    // Null until a saved text is read (a missing one is saved as a fresh garage).
    std::shared_ptr<lh::GarageModel> GarageModel;
    lh::PlayerSkinsModel PlayerSkinsModel;
    lh::PlayerProgressGiftsModel PlayerProgressGiftsModel;
    // Null until the first run builds it or a saved text is read.
    std::shared_ptr<lh::InventoryModel> InventoryModel;
    ReactField<int> Coins{0};
    // Star balance: every star gained is added.
    ReactField<int> GoldStars{0};
    ReactField<bool> IsMusic{true};
    ReactField<bool> IsSound{true};
    ReactField<bool> IsMagnifierOn{false};
    // Level number within the current world that play starts or continues with.
    int CurrentLevel = 0;
    WorldsGameModel Worlds;
    PlayerSolvedLevels SolvedLevels;
    PlayerOpenedLevels OpenedLevels;
    PlayerOpenedHelps OpenedHelps;
    lh::PlayerQuestsModel PlayerQuestsModel;

    // A second store, in a file of its own, that keeps the last good copy as well (the copy in
    // the main store goes with it when that file is lost). Set before loading; it must outlive
    // the model.
    void SetOutsideCopy(ISaveLoad* store) {
        _outsideCopy = store;
        _keptBackup.reset();
    }

    // Loads (the container calls it; it is called again after binding, which reloads).
    void Initialize() override;
    // Reads the stored text into the model. A text that cannot be read is kept aside and the
    // last good copy is read instead (logged as an error); with neither, and on the first run,
    // the first-run state is built and saved.
    void Load();
    // Stores the model's text under SAVE_GAME_KEY.
    void Save();
    // The text Save stores: compact JSON, every saved field in order.
    std::string Serialize() const;
    // Reads a text into the model without raising change events: present keys replace their
    // fields, missing keys keep them, unknown keys are ignored. A text that is not a model text
    // (bad JSON, a value of the wrong kind) is logged and changes nothing; returns false then.
    bool Deserialize(std::string_view json);
    // True when the text reads as a saved model text, every saved field present (what Save
    // writes, and so what an export holds); otherwise false with the reason in `error`.
    static bool IsModelText(std::string_view json, std::string* error = nullptr);

    LevelsWorlds CurrentWorld() const { return Worlds.CurrentWorld; }
    void AddCoins(int value);
    // Spends coins, never leaving fewer than 0; callers compare with Coins first.
    void GetCoins(int value);
    void AddStars(int value);
    // Spends stars, never leaving fewer than 0.
    void GetStars(int value);
    void SetCurrentWorld(LevelsWorlds world);
    // Sets the current level and opens it in the current world.
    void SetCurrentLevel(int level);
    // Coins a level of the world pays for the stars.
    int LevelCoins(LevelsWorlds world, int stars) const;
    // Records the current level as solved, pays what it gained and moves on to the next level
    // (past the world's last level after its last win).
    LevelGain CurrentLevelDone(int stars, int cargoBonusCoins);
    // The numbering of the world's levels; null without level settings or an entry for it.
    const WorldLevelsSettings* LevelsOf(LevelsWorlds world) const;
    // The current level lies past the last level the current world offers (its last level was
    // won), or the world offers none. False without level settings.
    bool CurrentWorldDone() const;

private:
    void FirstInitialization();
    std::shared_ptr<lh::InventoryModel> BuildInventoryBySettings(const ContentUISettings* settings) const;
    LevelGain RegisterSolvedLevel(const SolvedLevelModel& levelModel, int firstSolveBonus);
    void IncCurrentLevel();
    // Reads the last good copy; false when there is none that reads.
    bool RecoverFromBackup(bool mainWasBad);
    // Remembers a text that loaded as the last good copy, in both stores; with alsoSaved the
    // text is the model's new saved text too, written with the main store's copy.
    void KeepBackup(const std::string& text, bool alsoSaved = false);
    // When the outside copy holds more solved levels than the text that loaded, the main store
    // lost data (a cut log, an older file): reads the copy instead. True when it did.
    bool RestoreLostProgress();
    // "N solved levels, level L, C coins": what a restored copy holds, for the player.
    std::string Summary() const;

    ISaveLoad& _saveLoad;
    ISaveLoad* _outsideCopy = nullptr;
    // The text both stores hold as their last good copy, once this model has put it there: an
    // unchanged copy is not written again, a changed one is written without reading it first.
    std::optional<std::string> _keptBackup;
    std::vector<ContentUISettings> _contentUISettings;
    std::optional<GameLevelsSettings> _gameLevelsSettings;
    // While a change of several steps runs (a level done), its steps do not save on their own.
    bool _savesHeld = false;
};

}  // namespace lh
