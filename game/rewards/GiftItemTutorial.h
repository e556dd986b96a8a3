#pragma once
// The garage pointer after an item gift: once the garage scene is open (and one second more),
// it finds the new item's view in the garage's content panel (the object named after the item,
// with a button), shows a pointer over it and removes itself when the player picks the item,
// or at once when the garage has no view for it. It waits across scene changes.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/constructor/PartType.h"

namespace lh {

class Button;
class Engine;
class GameObject;

class GiftItemTutorial : public Component {
public:
    // The name item-gift templates give the tutorial.
    static constexpr std::string_view TemplateName = "GiftItemTutorial";

    // Waits for the next opening of the garage scene, then points at the item there.
    static void Start(Engine& engine, PartType partType, std::string itemName);
    // Starts the sequence in the garage scene.
    void Initialize(PartType partType, std::string itemName);

    GameObject* Pointer() const { return _pointer.Get(); }

private:
    Routine Sequence();
    void ItemSelected();

    PartType _partType = PartType::Wheel;
    std::string _itemName;
    Ref<GameObject> _pointer;
    Ref<Button> _item;
    uint64_t _selectRoute = 0;
};

}  // namespace lh
