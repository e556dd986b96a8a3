/*
 * Picks an item or the coin fallback when the dialog is set up, and gives it when the player
 * claims. ReadTemplate supplies the wanted type, name and coin amount; Apply stores its choice in
 * _item and fills the dialog from it; OnClaimed then works from that same pointer and does not
 * search again. Apply therefore has to run before the claim, as a null _item means coins. The
 * pointer is not owned here and has to stay valid until the claim.
 */
#include "game/rewards/NewWheelGift.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <vector>

#include "engine/base/Str.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/resources/FieldReader.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/base/ISceneLoader.h"
#include "game/base/SceneNames.h"
#include "game/constructor/ContentUISettings.h"
#include "game/constructor/InventoryModel.h"
#include "game/constructor/PartTypeNames.h"
#include "game/progress/PlayerGameModel.h"
#include "game/rewards/GiftDialogUI.h"
#include "game/rewards/GiftItemTutorial.h"
#include "game/rewards/ItemIcon.h"
#include "game/services/GameText.h"

namespace lh {
namespace {

// Searches the name table by value; a type the table lacks gives an empty string.
std::string PartTypeName(PartType type) {
    for (const auto& n : PartTypeNames())
        if (n.value == type) return std::string(n.name);
    return {};
}

// Works on its own copy, byte by byte. The lambda takes unsigned char because the cctype functions
// are undefined for negative char values.
std::string Cased(std::string text, int (*convert)(int)) {
    std::transform(text.begin(), text.end(), text.begin(), [convert](unsigned char c) { return convert(c); });
    return text;
}

}  // namespace

void NewWheelGift::ReadTemplate(const FieldReader& f) {
    LevelGift::ReadTemplate(f);
    f.Read("_giftItemTutorialPrefab", _giftItemTutorialPrefab);
    f.Read("_partType", _partType, PartTypeNames());
    f.Read("_itemName", _itemName);
    f.Read("_fallbackCoins", _fallbackCoins);
}

// The named item wins only if it is not owned and the catalogue has it under _partType; an empty
// name, an owned item or a failed lookup all fall through to the cheapest one.
const ContentGroupItemUISettings* NewWheelGift::FindItem(const PlayerGameModel& model,
                                                         const ContentUISettings& settings) const {
    // Stands in for a missing inventory, so the lookups below need no null check; static, so the
    // reference to it stays valid.
    static const InventoryModel empty;
    const InventoryModel& inventory = model.InventoryModel ? *model.InventoryModel : empty;
    if (!_itemName.empty() && !inventory.IsOwned(_itemName))
        if (const ContentGroupItemUISettings* item = settings.GetItem(_partType, _itemName)) return item;
    return settings.GetCheapestNotOwnedItem(_partType, inventory);
}

void NewWheelGift::Apply(DiContainer& container, RectTransform& parentTransform) {
    LevelGift::Apply(container, parentTransform);
    PlayerGameModel* model = container.TryResolve<PlayerGameModel>();
    auto* contents = container.TryResolve<std::vector<ContentUISettings>>();
    // Chosen before the dialog is checked, so the claim has its item even if there is no dialog to
    // fill.
    _item = model && contents && !contents->empty() ? FindItem(*model, contents->front()) : nullptr;
    GiftDialogUI* dialog = Dialog();
    if (!dialog) return;
    if (Image* big = dialog->BigImage()) {
        Texture icon = ItemIcon::Load(engine().GetService<Resources>(), _item, _partType);
        // An empty texture leaves the picture the dialog already has.
        if (!icon.Empty()) big->sprite = std::move(icon);
    }
    const std::string type = PartTypeName(_partType);
    if (Text* value = dialog->ValueText())
        value->text =
            _item ? GameText::Get(Cat("item.", _item->Name), _item->Name) : Cat("+", _fallbackCoins);
    // A wheel keeps the dialog's existing title. Other types build theirs from the type name:
    // "Cargo" gives the key "gift.new_cargo" and the text "NEW CARGO!".
    if (_partType == PartType::Wheel && _item) return;
    if (Text* title = dialog->TitleText())
        title->text = _item ? GameText::Get(Cat("gift.new_", Cased(type, std::tolower)),
                                            Cat("NEW ", Cased(type, std::toupper), "!"))
                            : GameText::Get("gift.coins", "COINS");
}

void NewWheelGift::OnClaimed() {
    PlayerGameModel* model = Model();
    if (!model) return;
    const std::string type = PartTypeName(_partType);
    // An item needs an inventory to go into, so a missing inventory leads to the coins just as a
    // missing item does.
    if (!_item || !model->InventoryModel) {
        PayCoins(*model, _fallbackCoins, AnalyticsEvents::ItemGift, AnalyticsEvents::GiftFallbackItem(type));
        ShowPaidCoins(_fallbackCoins);
        return;
    }
    // The item, the skin it becomes and the taken gift go into one save.
    RecordTaken(*model);
    model->InventoryModel->AddItem(_item->Name, 1);
    AnalyticsEvents::Design(AnalyticsEvents::GiftItemId(type, _item->Name));
    // These two types are also put on at once; other types only join the inventory.
    if (_partType == PartType::Sticker || _partType == PartType::Cargo)
        model->PlayerSkinsModel.SetSkin(_partType, _item->Name);
    model->Save();
    if (_partType != PartType::Wheel || _giftItemTutorialPrefab.empty()) return;
    // Only one tutorial template is known. Another name is logged and the scene stays as it is,
    // with the item already saved.
    if (_giftItemTutorialPrefab != GiftItemTutorial::TemplateName) {
        Log::Warning(Cat("Item gift: unknown tutorial template '", _giftItemTutorialPrefab, "'"));
        return;
    }
    GiftItemTutorial::Start(engine(), _partType, _item->Name);
    if (auto* loader = _container->TryResolve<ISceneLoader>())
        loader->LoadScene(SceneNames::ConstructorScene);
}

}  // namespace lh
