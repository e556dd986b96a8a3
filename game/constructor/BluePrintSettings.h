#pragma once
// Price of blueprint slots in the garage.

namespace lh {

class FieldReader;

struct BluePrintSettings {
    int Price = 2000;
    // Added for every blueprint beyond the base slot.
    int NextPriceAdd = 1000;
    // Most blueprints the garage can hold, the base slot included.
    int MaxCount = 5;

    // Price of the next blueprint when the garage holds `blueprintsCount` (base slot included).
    int GetPrice(int blueprintsCount) const;
};

// Reads the fields of a settings file (keys named like the fields).
void ReadFields(const FieldReader& f, BluePrintSettings& s);

}  // namespace lh
