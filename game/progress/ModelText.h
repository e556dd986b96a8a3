#pragma once
// Internal to game_progress: the player model's saved text, written and read field by field.
#include <string>
#include <string_view>
#include <vector>

#include "game/progress/PlayerProgressGiftModel.h"

namespace lh {

class PlayerGameModel;
class PlayerProgressGiftsModel;

class ModelText {
public:
    // The compact text of the model; absent sub-records are written as new ones.
    static std::string Write(const PlayerGameModel& model);
    // Parses and checks the whole text, then reads it into the model (no change events). On a
    // text that is not JSON or holds a value of the wrong kind, returns false with the reason
    // and leaves the model untouched. A null model only checks.
    static bool Read(std::string_view text, PlayerGameModel* model, std::string& error);
    // True when the text reads and holds every field a saved text has; else false with the reason.
    static bool IsComplete(std::string_view text, std::string& error);

    // The gifts list saved under its private field's name.
    static std::vector<PlayerProgressGiftModel>& Gifts(PlayerProgressGiftsModel& gifts);
    static const std::vector<PlayerProgressGiftModel>& Gifts(const PlayerProgressGiftsModel& gifts);
};

}  // namespace lh
