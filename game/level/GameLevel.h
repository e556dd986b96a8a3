#pragma once
// A legacy level: the list of shapes it is built from, stored as a resource "Level" + number.
#include <string_view>
#include <vector>

#include "game/level/StaticShape.h"

namespace lh {

class FieldReader;
class Resources;

struct GameLevel {
    std::vector<StaticShape> levelShapes;

    // Reads a level resource; false (logged) when it is missing or is not a level (no valid
    // "levelShapes" list).
    static bool Load(Resources& resources, std::string_view path, GameLevel& out);
};

// Reads the fields of a level file.
void ReadFields(const FieldReader& f, GameLevel& s);

}  // namespace lh
