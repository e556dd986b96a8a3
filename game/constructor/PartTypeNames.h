#pragma once
// Spellings of PartType accepted in settings and prefab files (the numbers are accepted too).
#include <initializer_list>

#include "engine/resources/FieldReader.h"
#include "game/constructor/PartType.h"

namespace lh {

inline std::initializer_list<EnumName<PartType>> PartTypeNames() {
    // A static list keeps its elements alive for every caller.
    static const std::initializer_list<EnumName<PartType>> names = {
        {"Body", PartType::Body},   {"Cabin", PartType::Cabin},     {"Frame", PartType::Frame},
        {"Wheel", PartType::Wheel}, {"Sticker", PartType::Sticker}, {"Cargo", PartType::Cargo}};
    return names;
}

}  // namespace lh
