#pragma once
// Progress of one quest; kept only so saved texts carry it through.
#include <string>
#include <vector>

namespace lh {

struct PlayerQuestModel {
    std::string Id;
    bool IsCompleted = false;
    int CurrentStep = 0;
    std::vector<int> Stars;
};

}  // namespace lh
