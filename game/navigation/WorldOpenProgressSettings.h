#pragma once
// When a won level offers to open a world, and the panel that shows the offer.
#include <string>

namespace lh {

class FieldReader;

struct WorldOpenProgressSettings {
    // The offer comes only after levels numbered at least this.
    int StartFromLevel = 0;
    // Name of the offer panel's template (WorldOpenProgressUI::TemplateName); empty: no offer.
    std::string WorldOpenProgressUIPrefab;
};

// Reads "StartFromLevel" and "WorldOpenProgressUIPrefab".
void ReadFields(const FieldReader& f, WorldOpenProgressSettings& s);

}  // namespace lh
