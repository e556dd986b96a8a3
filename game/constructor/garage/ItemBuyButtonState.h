#pragma once
// How an item's price button shows: can be pressed, shown greyed out, or not shown.

namespace lh {

enum class ItemBuyButtonState : int { Interactable = 0, NotInteractable = 1, Hidden = 2 };

}  // namespace lh
