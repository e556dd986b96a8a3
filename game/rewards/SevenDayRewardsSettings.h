#pragma once
// Settings asset of the seven-day rewards: the seven cards in day order.
#include <string_view>
#include <vector>

#include "game/rewards/SevenDayCardSettings.h"

namespace lh {

class FieldReader;

struct SevenDayRewardsSettings {
    static constexpr std::string_view Path = "settings/SevenDayRewardsSettings";
    std::vector<SevenDayCardSettings> Days;
};

// Reads the fields of a settings file (keys named like the fields).
void ReadFields(const FieldReader& f, SevenDayRewardsSettings& s);

}  // namespace lh
