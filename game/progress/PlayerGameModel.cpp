/*
 * Keeps the player's progress in memory and stores it as one text, which most changing methods
 * write again in full. Loading tries the main text, then the backup in the main store, then the
 * one outside it, and starts new progress only when none can be read. A text that was read or
 * restored becomes the new backup in both places. Completing a level is the one change that holds
 * back the single saves and writes text and backup together.
 */
#include "game/progress/PlayerGameModel.h"

#include <algorithm>
#include <cstdint>

#include "engine/base/Str.h"
#include "engine/core/Log.h"
#include "game/progress/ISaveLoad.h"
#include "game/progress/ModelText.h"
#include "game/progress/legacy/PlayerData.h"
#include "game/progress/legacy/PlayerData2GameModel.h"

namespace lh {
namespace {

// Balances saturate instead of overflowing: an imported text may hold any int.
int Clamped(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

}  // namespace

PlayerGameModel::PlayerGameModel(ISaveLoad& saveLoad, std::vector<ContentUISettings> contentUISettings,
                                 const GameLevelsSettings* gameLevelsSettings)
    : _saveLoad(saveLoad), _contentUISettings(std::move(contentUISettings)) {
    // The settings are copied, so the caller's object may go away later. With null, LevelsOf finds
    // no world and LevelCoins falls back to its formula.
    if (gameLevelsSettings) _gameLevelsSettings = *gameLevelsSettings;
}

void PlayerGameModel::Initialize() {
    Load();
}

void PlayerGameModel::Load() {
    // The stores are read afresh: what they hold is not taken from an earlier load.
    _keptBackup.reset();
    std::string text;
    const ISaveLoad::ReadStatus status = _saveLoad.TryLoad(SAVE_GAME_KEY, text);
    bool mainWasBad = false;
    if (status == ISaveLoad::ReadStatus::Ok && !text.empty()) {
        std::string error;
        if (ModelText::Read(text, this, error)) {
            // The outside copy is compared before the backups are renewed; in the other order, a
            // main text that lost levels would replace the fuller copy.
            if (!RestoreLostProgress()) KeepBackup(text);
            return;
        }
        Log::Error(Cat("Saved progress '", SAVE_GAME_KEY, "' cannot be read (", error,
                       "); it is kept under '", SAVE_UNREADABLE_KEY, "'"));
        // The bad text must be put aside before recovery or a new start, since both end by writing
        // over the main key.
        _saveLoad.Save(SAVE_UNREADABLE_KEY, text);
        mainWasBad = true;
    } else if (status == ISaveLoad::ReadStatus::Unreadable) {
        Log::Error(Cat("Saved progress '", SAVE_GAME_KEY, "' cannot be decrypted; it is kept under '",
                       SAVE_UNREADABLE_KEY, "'"));
        _saveLoad.SetAside(SAVE_GAME_KEY, SAVE_UNREADABLE_KEY);
        mainWasBad = true;
    }
    // A missing or empty main text also gets here, with mainWasBad false, so a backup can still
    // bring the progress back.
    if (RecoverFromBackup(mainWasBad)) return;
    if (mainWasBad) Log::Error("No readable copy of the saved progress is left; starting new progress");
    FirstInitialization();
    // FirstInitialization opens levels after its last save, so this call is what stores them.
    Save();
}

bool PlayerGameModel::RecoverFromBackup(bool mainWasBad) {
    // The main store's copy is tried first. A null outside store counts as missing and is skipped.
    for (ISaveLoad* store : {&_saveLoad, _outsideCopy}) {
        std::string backup;
        const ISaveLoad::ReadStatus status =
            store ? store->TryLoad(SAVE_BACKUP_KEY, backup) : ISaveLoad::ReadStatus::Missing;
        // An outside copy sealed with a key that is gone is kept, not written over (the main
        // store keeps its own unreadable text already).
        if (status == ISaveLoad::ReadStatus::Unreadable && store == _outsideCopy)
            store->SetAside(SAVE_BACKUP_KEY, SAVE_UNREADABLE_KEY);
        if (status != ISaveLoad::ReadStatus::Ok || backup.empty()) continue;
        const char* where = store == &_saveLoad ? "" : " outside the main store";
        std::string error;
        if (!ModelText::Read(backup, this, error)) {
            Log::Error(Cat("The last good copy '", SAVE_BACKUP_KEY, "'", where, " cannot be read either (",
                           error, ")"));
            continue;
        }
        Log::Error(Cat(mainWasBad ? "Saved progress restored" : "Saved progress was missing; restored",
                       " from the last good copy '", SAVE_BACKUP_KEY, "'", where, ": ", Summary()));
        // The main key gets the model written anew, while both backups get the text exactly as it
        // was read.
        Save();
        KeepBackup(backup);
        return true;
    }
    return false;
}

bool PlayerGameModel::RestoreLostProgress() {
    std::string copy, error;
    if (!_outsideCopy || _outsideCopy->TryLoad(SAVE_BACKUP_KEY, copy) != ISaveLoad::ReadStatus::Ok)
        return false;
    // Read into a model of its own first: reading never saves, so the store is not touched.
    PlayerGameModel outside(_saveLoad, {}, nullptr);
    if (!ModelText::Read(copy, &outside, error)) return false;
    const size_t lost = outside.SolvedLevels.SolvedLevels.size();
    const size_t kept = SolvedLevels.SolvedLevels.size();
    // Only a larger number of solved levels counts as a loss: with 12 here and 15 outside the copy
    // wins, with 12 and 12 the main text stays, whatever the coins are.
    if (lost <= kept) return false;
    // The same text was just read into the other model, so the result is not checked again.
    ModelText::Read(copy, this, error);
    Log::Error(Cat("The saved progress lost data: it holds ", kept,
                   " solved levels, its last good copy outside the main store ", lost,
                   "; the copy is restored: ", Summary()));
    Save();
    KeepBackup(copy);
    return true;
}

std::string PlayerGameModel::Summary() const {
    return Cat(SolvedLevels.SolvedLevels.size(), " solved levels, level ", CurrentLevel, ", ", Coins.Value(),
               " coins");
}

// With alsoSaved the text goes under the main key too, but only in the main store; the outside
// store gets nothing but the backup.
void PlayerGameModel::KeepBackup(const std::string& text, bool alsoSaved) {
    for (ISaveLoad* store : {&_saveLoad, _outsideCopy}) {
        if (!store) continue;
        // The copy is there already when this model put it there, or (before it did) when the
        // store holds it.
        std::string backup;
        // Once a text has been kept, the comparison is with memory and the stores are not read
        // again. Load clears that memory.
        const bool held = _keptBackup ? *_keptBackup == text
                                      : store->TryLoad(SAVE_BACKUP_KEY, backup) == ISaveLoad::ReadStatus::Ok &&
                                            backup == text;
        if (store != &_saveLoad || !alsoSaved) {
            if (!held) store->Save(SAVE_BACKUP_KEY, text);
        } else if (held) {
            store->Save(SAVE_GAME_KEY, text);
        } else {
            store->SaveBoth(SAVE_GAME_KEY, text, SAVE_BACKUP_KEY, text);
        }
    }
    // Set only after the loop: set earlier, it would make the outside store look as if it already
    // held the text.
    _keptBackup = text;
}

void PlayerGameModel::Save() {
    // While saves are held, a change stays in memory and whoever set the flag must write it
    // afterwards.
    if (_savesHeld) return;
    _saveLoad.Save(SAVE_GAME_KEY, Serialize());
}

std::string PlayerGameModel::Serialize() const {
    return ModelText::Write(*this);
}

// Does not save; the new state reaches the store with the next save.
bool PlayerGameModel::Deserialize(std::string_view json) {
    std::string error;
    if (ModelText::Read(json, this, error)) return true;
    Log::Error(Cat("Saved progress text cannot be read: ", error));
    return false;
}

bool PlayerGameModel::IsModelText(std::string_view json, std::string* error) {
    std::string reason;
    const bool ok = ModelText::IsComplete(json, reason);
    // Written on success too, so a reason from an earlier call does not linger.
    if (error) *error = reason;
    return ok;
}

void PlayerGameModel::AddCoins(int value) {
    // The sum is made in 64 bits: 2147483647 coins plus 10 stays at 2147483647 instead of wrapping
    // to a negative balance.
    Coins.SetValue(Clamped(int64_t(Coins.Value()) + value));
    Save();
}

// Takes coins away, stopping at 0: 30 coins less 50 gives -20, which is then raised to 0.
void PlayerGameModel::GetCoins(int value) {
    Coins.SetValue(Clamped(int64_t(Coins.Value()) - value));
    if (Coins.Value() < 0) Coins.SetValue(0);
    Save();
}

void PlayerGameModel::AddStars(int value) {
    GoldStars.SetValue(Clamped(int64_t(GoldStars.Value()) + value));
    Save();
}

void PlayerGameModel::GetStars(int value) {
    GoldStars.SetValue(Clamped(int64_t(GoldStars.Value()) - value));
    if (GoldStars.Value() < 0) GoldStars.SetValue(0);
    Save();
}

void PlayerGameModel::SetCurrentWorld(LevelsWorlds world) {
    Worlds.CurrentWorld = world;
    Save();
}

void PlayerGameModel::SetCurrentLevel(int level) {
    CurrentLevel = level;
    // The level is opened in the current world, so a change of world has to come before this call.
    OpenedLevels.Add(level, CurrentWorld());
    Save();
}

int PlayerGameModel::LevelCoins(LevelsWorlds world, int stars) const {
    if (const WorldLevelsSettings* settings = LevelsOf(world)) return settings->LevelCoins(stars);
    // Without settings for the world, 3 stars pay 100 + 30 = 130 coins.
    return 100 + 10 * stars;
}

const WorldLevelsSettings* PlayerGameModel::LevelsOf(LevelsWorlds world) const {
    return _gameLevelsSettings ? _gameLevelsSettings->GetWorld(world) : nullptr;
}

bool PlayerGameModel::CurrentWorldDone() const {
    const WorldLevelsSettings* levels = LevelsOf(CurrentWorld());
    // If the last level is 20, the world is done at current level 21 but not at 20. A world with
    // no levels is done at once, one without settings never.
    return levels && (levels->LevelsCount() < 1 || CurrentLevel > levels->ToLevelNumber);
}

LevelGain PlayerGameModel::CurrentLevelDone(int stars, int cargoBonusCoins) {
    const int level = CurrentLevel;
    const LevelsWorlds world = CurrentWorld();
    const int coins = LevelCoins(world, stars);
    // The solved level, what it paid and the next level are saved as one text: a save between
    // them would hold a solved level without its coins.
    _savesHeld = true;
    const LevelGain gain = RegisterSolvedLevel(SolvedLevelModel(world, level, stars, coins), cargoBonusCoins);
    // There is no upper limit here: after the last level the number goes one past it, which is
    // what CurrentWorldDone looks for.
    IncCurrentLevel();
    _savesHeld = false;
    // A completed level is what a player misses most: the last good copies follow it at once,
    // the main store's in the same write as the text itself.
    KeepBackup(Serialize(), true);
    return gain;
}

void PlayerGameModel::FirstInitialization() {
    // Only the first content settings fill the starting inventory.
    InventoryModel = BuildInventoryBySettings(_contentUISettings.empty() ? nullptr : &_contentUISettings[0]);
    if (!PlayerData::IsLoaded()) PlayerData::LoadData();
    // A player of the older game has level 1 of the first world solved.
    if (PlayerData::levelsData.size() > 1 && PlayerData::levelsData[1].access() == LevelAccessType::done) {
        // The older progress takes the place of the default start, so the openings below are
        // skipped.
        PlayerData2GameModel(*this).Initialize();
        return;
    }
    // This opens level 1 in the current world; the other worlds need their own calls below.
    SetCurrentLevel(1);
    OpenedLevels.Add(1, LevelsWorlds::underwater);
    OpenedLevels.Add(1, LevelsWorlds::space);
}

std::shared_ptr<lh::InventoryModel> PlayerGameModel::BuildInventoryBySettings(
    const ContentUISettings* settings) const {
    // Without settings the result is an empty inventory, not a null pointer.
    auto inventory = std::make_shared<lh::InventoryModel>();
    if (!settings) return inventory;
    for (const ContentGroupUISettings& group : settings->Groups)
        for (const ContentGroupItemUISettings& item : group.Items) inventory->AddItem(item.Name, item.Count);
    return inventory;
}

LevelGain PlayerGameModel::RegisterSolvedLevel(const SolvedLevelModel& levelModel, int firstSolveBonus) {
    // The player is credited with the gain AddLevel returns, not with the stars and coins in
    // levelModel.
    const LevelGain gain = SolvedLevels.AddLevel(levelModel, firstSolveBonus);
    // This and the next call each save unless saves are held, as they are in CurrentLevelDone.
    AddStars(gain.stars);
    AddCoins(gain.coins);
    return gain;
}

void PlayerGameModel::IncCurrentLevel() {
    SetCurrentLevel(CurrentLevel + 1);
}

}  // namespace lh
