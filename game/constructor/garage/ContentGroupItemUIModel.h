#pragma once
// What the parts panel shows of one catalogue item: its price, how many the player owns, how
// many are still free to mount, its price button and whether it is the chosen skin.
#include <string>

#include "game/constructor/garage/ItemBuyButtonState.h"

namespace lh {

class ContentGroupItemUIModel {
public:
    std::string Name;
    bool IsActive = false;  // not read by the game
    ItemBuyButtonState BuyButtonState = ItemBuyButtonState::Hidden;
    int Price = 0;
    // Pieces owned.
    int Count = 0;
    // The chosen skin of its group.
    bool IsSelected = false;

    // Pieces still available (owned and not mounted on the current vehicle).
    int CurrentCount() const { return _currentCount; }
    // One more piece owned and available.
    void AddItem();
    // One piece less available, never below 0.
    void DecCurrentCount();
    void IncCurrentCount();
    // Every owned piece available.
    void ResetCurrentCount();

private:
    int _currentCount = 0;
};

}  // namespace lh
