#pragma once
// One group (tab) of the parts panel: its tab, its scrolling list of items made from the item
// template, and the item events passed up with the group.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/constructor/PartType.h"

namespace lh {

class ContentGroupTabUI;
class ContentItemUI;
class GameObject;
class Transform;
struct ContentGroupUIModel;
struct ContentGroupUISettings;

class ContentGroupUI : public Component {
public:
    // Makes one item view under the parent (the item template).
    using ItemTemplate = std::function<ContentItemUI*(Transform& parent)>;

    Event<ContentGroupUI*> OnGroupSelected;
    Event<ContentGroupUI*, ContentItemUI*> OnBuyItem;
    Event<ContentGroupUI*, ContentItemUI*, Vec2> OnItemSelected;
    Event<ContentGroupUI*, ContentItemUI*> OnToggleItem;

    void SetParts(ContentGroupTabUI* tab, Transform* itemsParent, GameObject* groupMain,
                  ItemTemplate itemTemplate);
    // The first time, makes an item view per catalogue item; then stores the settings and
    // places the tab at `index`.
    void Initialize(const ContentGroupUISettings& settings, int index);
    // Gives every item view the model of the same name.
    void UpdateView(const ContentGroupUIModel& model);
    // Tab off, items hidden.
    void Deactivate();
    // Exactly that item becomes the group's chosen one.
    void UpdateToggleItem(ContentItemUI* item);

    ContentGroupTabUI* Tab() const { return _contentTab.Get(); }
    lh::PartType PartType() const { return _partType; }
    const std::string& Name() const;
    const std::string& Description() const;
    const std::map<std::string, Ref<ContentItemUI>>& Items() const { return _items; }
    const ContentGroupUISettings* Settings() const { return _settings; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void TabClicked(ContentGroupTabUI* tab);
    void ItemTakenOut(ContentItemUI* item, Vec2 offset);
    void ItemClicked(ContentItemUI* item);
    void ItemBuy(ContentItemUI* item);

    Ref<ContentGroupTabUI> _contentTab;
    Ref<GameObject> _itemsParent;
    Ref<GameObject> _groupMain;
    ItemTemplate _itemTemplate;
    std::map<std::string, Ref<ContentItemUI>> _items;
    const ContentGroupUISettings* _settings = nullptr;
    const ContentGroupUIModel* _itemsModels = nullptr;
    lh::PartType _partType = lh::PartType::Body;
};

}  // namespace lh
