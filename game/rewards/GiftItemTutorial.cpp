/*
 * Leads the player to a newly gifted item in the garage. Start subscribes a handler to scene
 * loading, which ignores other scenes and, at the garage, unsubscribes and creates a component
 * there. Initialize stores the item and runs Sequence, which hangs a pulsing arrow on the item's
 * button or gives up when there is none. A press ends it in ItemSelected, and both endings are
 * reported and destroy the tutorial's object.
 */
#include "game/rewards/GiftItemTutorial.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/base/SceneNames.h"
#include "game/constructor/PartTypeNames.h"
#include "game/widgets/Widgets.h"

namespace lh {
namespace {

// A type missing from the table gives an empty name, and the events are still sent with it.
std::string_view PartTypeName(PartType type) {
    for (const auto& n : PartTypeNames())
        if (n.value == type) return n.name;
    return {};
}

}  // namespace

void GiftItemTutorial::Start(Engine& engine, PartType partType, std::string itemName) {
    SceneManager& scenes = engine.scenes();
    // Shared because the handler needs its own id to unsubscribe, and that id exists only after
    // Add has returned.
    auto route = std::make_shared<uint64_t>(0);
    *route = scenes.SceneLoaded.Add([&scenes, route, partType, itemName](const std::string& name) {
        if (name != SceneNames::ConstructorScene) return;
        scenes.SceneLoaded.Remove(*route);
        GameObject* go = scenes.Active().CreateGameObject("GiftItemTutorial");
        go->AddComponent<GiftItemTutorial>()->Initialize(partType, itemName);
    });
}

void GiftItemTutorial::Initialize(PartType partType, std::string itemName) {
    _partType = partType;
    _itemName = std::move(itemName);
    StartRoutine(Sequence());
}

Routine GiftItemTutorial::Sequence() {
    co_await WaitRealSeconds(1);
    const std::string_view type = PartTypeName(_partType);
    GameObject* view = scene().Find(_itemName);
    Button* item = view ? view->GetComponent<Button>() : nullptr;
    // An object of that name without a button counts as no view, since there would be no press to
    // end the tutorial.
    if (!item) {
        AnalyticsEvents::Design(AnalyticsEvents::TutorialGiftItemId("NoItem", type));
        scene().Destroy(&gameObject());
        co_return;
    }
    const Widgets kit(scene());
    RectTransform* pointer = kit.AddRect("GiftItemPointer", item->transform(), {0.5f, 1}, {0, 60}, {90, 90});
    Text* arrow = kit.AddLabel(pointer->transform(), "▼", 80, kit.style.gold);
    // The arrow hangs on the item's button, so it must not catch the press meant for it.
    arrow->raycastTarget = false;
    TweenScale(pointer->transform(), 1.25f, 0.5f).SetLoops(-1, LoopType::Yoyo).SetUpdate(true);
    _pointer = &pointer->gameObject();
    _item = item;
    _selectRoute = item->OnPress.Add([this] { ItemSelected(); });
    AnalyticsEvents::Design(AnalyticsEvents::TutorialGiftItemId("Shown", type));
}

void GiftItemTutorial::ItemSelected() {
    // The item and pointer are held weakly, so each is looked up again in case it went away while
    // waiting for the press.
    if (Button* item = _item.Get()) item->OnPress.Remove(_selectRoute);
    AnalyticsEvents::Design(AnalyticsEvents::TutorialGiftItemId("Done", PartTypeName(_partType)));
    if (GameObject* pointer = _pointer.Get()) scene().Destroy(pointer);
    scene().Destroy(&gameObject());
}

}  // namespace lh
