#include "game/progress/PlayerQuestsModel.h"

namespace lh {

// Quests exist only as saved records; nothing in the game starts or completes one.
void PlayerQuestsModel::StartQuest(const std::string&) {}

void PlayerQuestsModel::CompleteQuest(const std::string&) {}

void PlayerQuestsModel::CompleteStep(const std::string&, int, int) {}

int PlayerQuestsModel::StarsByQuests() const {
    return 0;
}

}  // namespace lh
