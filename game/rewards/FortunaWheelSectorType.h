#pragma once
// What a sector of the fortune wheel pays, and the names it is written and reported by.
#include <initializer_list>
#include <string_view>

#include "engine/resources/FieldReader.h"

namespace lh {

enum class FortunaWheelSectorType {
    Plus100Coins = 0,
    X2Coins = 1,
    X3Coins = 2,
    Plus150Coins = 3,
    Plus10Coins = 4,
    Plus50Coins = 5,
    Plus300Coins = 6,
};

inline std::initializer_list<EnumName<FortunaWheelSectorType>> FortunaWheelSectorTypeNames() {
    using T = FortunaWheelSectorType;
    // A static list keeps its elements alive for every caller.
    static const std::initializer_list<EnumName<T>> names = {
        {"Plus100Coins", T::Plus100Coins}, {"X2Coins", T::X2Coins},         {"X3Coins", T::X3Coins},
        {"Plus150Coins", T::Plus150Coins}, {"Plus10Coins", T::Plus10Coins}, {"Plus50Coins", T::Plus50Coins},
        {"Plus300Coins", T::Plus300Coins}};
    return names;
}

// The type's name ("X2Coins"); "" for a value outside the list.
inline std::string_view FortunaWheelSectorTypeName(FortunaWheelSectorType type) {
    for (const auto& n : FortunaWheelSectorTypeNames())
        if (n.value == type) return n.name;
    return {};
}

}  // namespace lh
