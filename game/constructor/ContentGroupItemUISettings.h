#pragma once
// One item of the parts catalogue: a part or a skin, its price and its display flags.
#include <string>

namespace lh {

class FieldReader;

struct ContentGroupItemUISettings {
    // Catalogue name; for parts the name of the part's template.
    std::string Name;
    // Resource path of the picture template shown for the item (empty: none).
    std::string IconTemplate;
    bool IsSelected = false;  // not read by the game
    bool IsActive = false;    // not read by the game
    // Pieces owned at the first start.
    int Count = 0;
    // Coins per piece.
    int Price = 0;
    // Most pieces that can be owned.
    int MaxCount = 1;
    // Bonus shown on the item when above 0.
    int BonusCoins = 0;
    // Fill of the parameter bar, 0 to 1.
    float NormalizedParameterValue = 0.3f;
    bool IsHaveParameter = true;
    // Dragged out as a part (true) or tapped as a skin (false).
    bool IsDraggable = true;
    bool IsHaveCount = true;
    bool IsSelectable = true;
};

// Reads the fields of a settings file (keys named like the fields).
void ReadFields(const FieldReader& f, ContentGroupItemUISettings& s);

}  // namespace lh
