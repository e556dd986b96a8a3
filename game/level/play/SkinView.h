#pragma once
// Shows the player's chosen skin of one kind (the cargo's look, the truck's sticker) as a copy
// of the skin's template, and replaces it whenever the player changes that kind of skin.
// The player model and the skins come from the scene's container (which reaches the
// application-wide one).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/constructor/PartType.h"

namespace lh {

class PlayerGameModel;
struct SkinsSettings;

class SkinView : public Component {
public:
    // Hands the model and the skins in directly (instead of the scene's container).
    void Construct(PlayerGameModel* playerGameModel, const SkinsSettings* skinsSettings);
    // Replaces the shown skin object with the current skin's (none when it has no template).
    void UpdateView();
    GameObject* CurrentSkin() const { return _current.Get(); }

protected:
    void Start() override;
    void OnDestroy() override;
    // The kind of skin, its current name and where its object goes.
    virtual PartType Kind() const = 0;
    virtual const std::string& CurrentName(const PlayerGameModel& model) const = 0;
    virtual Transform& Parent() = 0;

private:
    void OnSkinChanged(PartType kind, const std::string& name);

    PlayerGameModel* _playerGameModel = nullptr;
    const SkinsSettings* _skinsSettings = nullptr;
    Ref<GameObject> _current;
    bool _subscribed = false;
};

}  // namespace lh
