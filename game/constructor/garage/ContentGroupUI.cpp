/*
 * Builds the item views of one group and stands between them and the panel. Models come down
 * through UpdateView and are matched to views by name; item events go up with this group added. A
 * tab press first tells the panel, which deactivates the other groups, and then shows this group's
 * own content. Taps count only in toggle mode, where the choice is written to the models and the
 * views are redrawn from them.
 */
#include "game/constructor/garage/ContentGroupUI.h"

#include "engine/core/GameObject.h"
#include "game/constructor/ContentGroupUISettings.h"
#include "game/constructor/garage/ContentGroupItemUIModel.h"
#include "game/constructor/garage/ContentGroupTabUI.h"
#include "game/constructor/garage/ContentGroupUIModel.h"
#include "game/constructor/garage/ContentItemUI.h"

namespace lh {
namespace {
// Name and Description return references, so the fallback text needs storage that outlives the
// call.
const std::string kNoText;
}  // namespace

void ContentGroupUI::SetParts(ContentGroupTabUI* tab, Transform* itemsParent, GameObject* groupMain,
                              ItemTemplate itemTemplate) {
    OnDisable();
    _contentTab = tab;
    _itemsParent = itemsParent ? &itemsParent->gameObject() : nullptr;
    _groupMain = groupMain;
    _itemTemplate = std::move(itemTemplate);
    if (IsActiveAndEnabled()) OnEnable();
}

void ContentGroupUI::Initialize(const ContentGroupUISettings& settings, int index) {
    // Null settings mark the first call. SetParts must come before it: the settings are stored
    // even without a template or parent, and later calls then make no items.
    if (!_settings && _itemTemplate && _itemsParent) {
        for (const ContentGroupItemUISettings& itemSettings : settings.Items) {
            ContentItemUI* item = _itemTemplate(_itemsParent->transform());
            if (!item) continue;
            item->OnItemSelect.Add(this, &ContentGroupUI::ItemTakenOut);
            item->OnBuy.Add(this, &ContentGroupUI::ItemBuy);
            item->OnItemClick.Add(this, &ContentGroupUI::ItemClicked);
            item->Initialize(itemSettings);
            // The name is the key that UpdateView uses to find the view, so it has to equal the
            // model's name.
            _items[itemSettings.Name] = item;
        }
    }
    _settings = &settings;
    _partType = settings.PartType;
    if (ContentGroupTabUI* tab = _contentTab.Get()) tab->UpdateView(settings.Name, index);
}

void ContentGroupUI::UpdateView(const ContentGroupUIModel& model) {
    // Kept as a plain pointer for later redraws, so the caller must keep the model alive while
    // this group may use it.
    _itemsModels = &model;
    for (const auto& itemModel : model.Items) {
        auto it = _items.find(itemModel->Name);
        if (it != _items.end() && it->second) it->second->UpdateView(itemModel);
    }
}

void ContentGroupUI::OnEnable() {
    if (ContentGroupTabUI* tab = _contentTab.Get()) tab->OnTabClicked.Add(this, &ContentGroupUI::TabClicked);
}

void ContentGroupUI::OnDisable() {
    if (ContentGroupTabUI* tab = _contentTab.Get()) tab->OnTabClicked.RemoveTarget(this);
}

void ContentGroupUI::TabClicked(ContentGroupTabUI* /*tab*/) {
    OnGroupSelected(this);
    if (GameObject* main = _groupMain.Get()) main->SetActive(true);
}

void ContentGroupUI::Deactivate() {
    if (ContentGroupTabUI* tab = _contentTab.Get()) tab->SetOn(false);
    if (GameObject* main = _groupMain.Get()) main->SetActive(false);
}

void ContentGroupUI::ItemTakenOut(ContentItemUI* item, Vec2 offset) {
    // Before the first UpdateView there is nothing to redraw or report, so the event stops here.
    if (!_itemsModels || !item->ItemModel()) return;
    UpdateView(*_itemsModels);
    OnItemSelected(this, item, offset);
}

void ContentGroupUI::ItemClicked(ContentItemUI* item) {
    if (!_settings || !_settings->IsToggleMode) return;
    // Only an owned skin can be worn; one not bought yet offers its price button instead.
    if (!item->ItemModel() || item->ItemModel()->Count <= 0) return;
    // The selection is already stored and drawn when listeners hear of the toggle.
    UpdateToggleItem(item);
    OnToggleItem(this, item);
}

void ContentGroupUI::ItemBuy(ContentItemUI* item) {
    OnBuyItem(this, item);
}

void ContentGroupUI::UpdateToggleItem(ContentItemUI* item) {
    if (!_itemsModels) return;
    // Compares the shared pointers, not the names, so at most one distinct model stays selected.
    // Choosing the third of three items clears the first two and sets the third.
    for (const auto& itemModel : _itemsModels->Items) itemModel->IsSelected = itemModel == item->ItemModel();
    UpdateView(*_itemsModels);
}

const std::string& ContentGroupUI::Name() const {
    return _settings ? _settings->Name : kNoText;
}

const std::string& ContentGroupUI::Description() const {
    return _settings ? _settings->Description : kNoText;
}

}  // namespace lh
