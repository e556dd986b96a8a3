#pragma once
// Quest progress. The game has no quests: the operations do nothing and the list stays as loaded.
#include <string>
#include <vector>

#include "game/progress/PlayerQuestModel.h"

namespace lh {

class PlayerQuestsModel {
public:
    std::vector<PlayerQuestModel> Quests;

    void StartQuest(const std::string& id);
    void CompleteQuest(const std::string& id);
    void CompleteStep(const std::string& id, int step, int stars);
    // Always 0.
    int StarsByQuests() const;
};

}  // namespace lh
