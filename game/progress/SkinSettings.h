#pragma once
// What is shown for one skin.
#include <string>

namespace lh {

class FieldReader;

struct SkinSettings {
    // Resource path of the template object shown for the skin.
    std::string Template;
    std::string SkinName;
};

// Reads the fields of a settings file (keys named like the fields).
void ReadFields(const FieldReader& f, SkinSettings& s);

}  // namespace lh
