#pragma once
// What the parts panel shows of one tab: its items' models in catalogue order.
#include <memory>
#include <string>
#include <vector>

#include "game/constructor/garage/ContentGroupItemUIModel.h"

namespace lh {

struct ContentGroupUIModel {
    std::string Name;
    std::vector<std::shared_ptr<ContentGroupItemUIModel>> Items;
};

}  // namespace lh
