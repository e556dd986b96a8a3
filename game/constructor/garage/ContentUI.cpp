/*
 * Builds the groups of one panel from its settings, hands each its model and turns their events
 * into part type and item name. Views are made once, in Initialize, and later updates only fill
 * them. Groups are kept twice: by name for matching models, and in settings order for searches and
 * for the tab opened first. Choosing a group deactivates all the others, which keeps one group
 * open at a time.
 */
#include "game/constructor/garage/ContentUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/constructor/ContentUISettings.h"
#include "game/constructor/garage/ContentGroupTabUI.h"
#include "game/constructor/garage/ContentGroupUI.h"
#include "game/constructor/garage/ContentItemUI.h"
#include "game/constructor/garage/ContentUIModel.h"
#include "game/services/GameText.h"

namespace lh {

void ContentUI::SetParts(std::string name, Transform* groupsParent, GroupTemplate groupTemplate,
                         Text* tabDescription, Text* coinsText,
                         lh::VehicleParametersUI* vehicleParametersUI) {
    _name = std::move(name);
    _groupsParent = groupsParent ? &groupsParent->gameObject() : nullptr;
    _groupTemplate = std::move(groupTemplate);
    _tabDescription = tabDescription;
    _coinsText = coinsText;
    _vehicleParametersUI = vehicleParametersUI;
}

void ContentUI::Initialize(const ContentUISettings& settings) {
    // Without a template or parent the call leaves the panel unmarked, so Initialize can still
    // succeed after SetParts.
    if (_initialized || !_groupTemplate || !_groupsParent) return;
    _initialized = true;
    for (size_t i = 0; i < settings.Groups.size(); ++i) {
        ContentGroupUI* group = _groupTemplate(_groupsParent->transform(), static_cast<int>(i));
        if (!group) continue;
        // The index is the place in the settings, not among the groups made. If the template
        // returns null for index 1, the next group still gets 2 and its tab leaves a gap.
        group->Initialize(settings.Groups[i], static_cast<int>(i));
        _contentGroups[settings.Groups[i].Name] = group;
        _groupOrder.emplace_back(group);
        group->OnGroupSelected.Add(this, &ContentUI::GroupSelected);
        group->OnBuyItem.Add(this, &ContentUI::GroupBuy);
        group->OnItemSelected.Add(this, &ContentUI::GroupItemSelected);
        group->OnToggleItem.Add(this, &ContentUI::GroupToggle);
    }
    // Done after the events are connected, so the press travels through the group to GroupSelected
    // and closes the rest.
    if (!_groupOrder.empty() && _groupOrder.front())
        if (ContentGroupTabUI* tab = _groupOrder.front()->Tab()) tab->OnClicked();
}

void ContentUI::UpdateView(std::shared_ptr<ContentUIModel> model) {
    // Shared ownership matters here: the groups keep plain pointers into this model and read them
    // again on later item events.
    _model = std::move(model);
    if (!_model) return;
    for (const ContentGroupUIModel& groupModel : _model->Groups) {
        auto it = _contentGroups.find(groupModel.Name);
        // Groups without a model of the same name keep what they show.
        if (it != _contentGroups.end() && it->second) it->second->UpdateView(groupModel);
    }
}

// If two groups hold an item of the same name, the one earlier in the settings is returned.
ContentItemUI* ContentUI::GetItem(const std::string& itemName) const {
    for (const Ref<ContentGroupUI>& group : _groupOrder) {
        if (!group) continue;
        auto it = group->Items().find(itemName);
        if (it != group->Items().end() && it->second) return it->second.Get();
    }
    return nullptr;
}

ContentItemUI* ContentUI::GetItem(PartType /*partType*/, const std::string& itemName) const {
    // The part type does not narrow the search; the name alone decides.
    return GetItem(itemName);
}

ContentGroupUI* ContentUI::GetGroup(PartType partType) const {
    // When several groups share a part type, the first in settings order is returned.
    for (const Ref<ContentGroupUI>& group : _groupOrder)
        if (group && group->PartType() == partType) return group.Get();
    return nullptr;
}

std::vector<ContentItemUI*> ContentUI::GetAllItems() const {
    std::vector<ContentItemUI*> items;
    for (const Ref<ContentGroupUI>& group : _groupOrder) {
        if (!group) continue;
        // Groups come in settings order, but the items within each come in name order, since they
        // are held in a map.
        for (const auto& [name, item] : group->Items())
            if (item) items.push_back(item.Get());
    }
    return items;
}

void ContentUI::GroupSelected(ContentGroupUI* group) {
    const ContentGroupUISettings* settings = group->Settings();
    // A group with no description leaves the previous text standing. The settings text is handed
    // over as the fallback for the localized one.
    if (Text* description = _tabDescription.Get(); description && settings && !settings->Description.empty())
        description->text = GameText::Get(std::string(GameText::GroupDescriptionPrefix) + settings->Name,
                                          settings->Description);
    // The chosen group is skipped, or its own tab would be switched off again right after the
    // press.
    for (const Ref<ContentGroupUI>& other : _groupOrder)
        if (other && other.Get() != group) other->Deactivate();
}

void ContentUI::GroupBuy(ContentGroupUI* group, ContentItemUI* item) {
    // Listeners get the part type and name instead of the views, so they need not know how the
    // panel is built.
    OnItemBuy(group->PartType(), item->Name());
}

void ContentUI::GroupItemSelected(ContentGroupUI* group, ContentItemUI* item, Vec2 /*offset*/) {
    // The pull offset stops here; listeners of the panel learn only which item was taken.
    OnItemSelected(group->PartType(), item->Name());
}

void ContentUI::GroupToggle(ContentGroupUI* group, ContentItemUI* item) {
    OnItemToggle(group->PartType(), item->Name());
}

}  // namespace lh
