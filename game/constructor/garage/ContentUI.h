#pragma once
// The garage's parts panel: a tab per catalogue group (made from the group template), the
// chosen tab's description, the coin counter and the vehicle's parameter bars. It passes the
// items' take-out, buy and tap up with the group's part kind and the item's name.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/constructor/PartType.h"
#include "game/constructor/garage/DropDownListUI.h"
#include "game/constructor/garage/VehicleParametersUI.h"

namespace lh {

class ContentGroupUI;
class ContentItemUI;
class ContentUIModel;
class GameObject;
class Text;
class Transform;
class VehicleParametersUI;
struct ContentUISettings;

class ContentUI : public DropDownListUI {
public:
    // Makes one group view under the parent (the group template) with its index.
    using GroupTemplate = std::function<ContentGroupUI*(Transform& parent, int index)>;

    Event<PartType, const std::string&> OnItemSelected;
    Event<PartType, const std::string&> OnItemBuy;
    Event<PartType, const std::string&> OnItemToggle;

    // `name` is "Inventory" for the garage panel.
    void SetParts(std::string name, Transform* groupsParent, GroupTemplate groupTemplate,
                  Text* tabDescription, Text* coinsText, VehicleParametersUI* vehicleParametersUI);
    // The first time only: a group view per catalogue group; the first tab is chosen.
    void Initialize(const ContentUISettings& settings);
    // Gives each group view the group model of the same name.
    void UpdateView(std::shared_ptr<ContentUIModel> model);

    // The item view of that name in any group, or null.
    ContentItemUI* GetItem(const std::string& itemName) const;
    // The same; the kind is not compared.
    ContentItemUI* GetItem(PartType partType, const std::string& itemName) const;
    // The first group of that kind, or null.
    ContentGroupUI* GetGroup(PartType partType) const;
    std::vector<ContentItemUI*> GetAllItems() const;

    const std::string& Name() const { return _name; }
    Text* CoinsText() const { return _coinsText.Get(); }
    Text* TabDescription() const { return _tabDescription.Get(); }
    lh::VehicleParametersUI* VehicleParametersUI() const { return _vehicleParametersUI.Get(); }

private:
    void GroupSelected(ContentGroupUI* group);
    void GroupBuy(ContentGroupUI* group, ContentItemUI* item);
    void GroupItemSelected(ContentGroupUI* group, ContentItemUI* item, Vec2 offset);
    void GroupToggle(ContentGroupUI* group, ContentItemUI* item);

    std::string _name;
    Ref<GameObject> _groupsParent;
    GroupTemplate _groupTemplate;
    Ref<Text> _tabDescription;
    Ref<Text> _coinsText;
    Ref<lh::VehicleParametersUI> _vehicleParametersUI;
    std::map<std::string, Ref<ContentGroupUI>> _contentGroups;
    std::vector<Ref<ContentGroupUI>> _groupOrder;
    std::shared_ptr<ContentUIModel> _model;
    bool _initialized = false;
};

}  // namespace lh
