/*
 * Keeps one instance of the selected skin's prefab under the parent that the subclass names. Start
 * finds the model and settings, subscribes to skin changes and builds the first view; each later
 * change of the same kind runs UpdateView again.
 */
#include "game/level/play/SkinView.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/di/SceneContext.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "game/progress/PlayerGameModel.h"
#include "game/progress/SkinsSettings.h"

namespace lh {

void SkinView::Construct(PlayerGameModel* playerGameModel, const SkinsSettings* skinsSettings) {
    _playerGameModel = playerGameModel;
    _skinsSettings = skinsSettings;
}

void SkinView::Start() {
    // A model handed in through Construct before Start wins; the container is asked only when
    // there is none.
    if (!_playerGameModel)
        if (SceneContext* context = SceneContext::Of(scene()))
            Construct(context->Container().TryResolve<PlayerGameModel>(),
                      context->Container().TryResolve<SkinsSettings>());
    if (_playerGameModel) {
        _playerGameModel->PlayerSkinsModel.OnSkinChanged.Add(this, &SkinView::OnSkinChanged);
        _subscribed = true;
    }
    UpdateView();
}

void SkinView::OnDestroy() {
    if (_subscribed && _playerGameModel) _playerGameModel->PlayerSkinsModel.OnSkinChanged.RemoveTarget(this);
}

void SkinView::OnSkinChanged(PartType kind, const std::string&) {
    // The event covers every kind of skin, so changes to other kinds are ignored.
    if (kind == Kind()) UpdateView();
}

void SkinView::UpdateView() {
    if (_current) scene().Destroy(_current.Get());
    // Cleared before the checks below, so each early return leaves no skin shown and no reference
    // to the destroyed one.
    _current = nullptr;
    if (!_playerGameModel || !_skinsSettings) return;
    const SkinSettings* skin = _skinsSettings->GetSkinSettings(Kind(), CurrentName(*_playerGameModel));
    Resources* resources = engine().GetService<Resources>();
    if (!skin || skin->Template.empty() || !resources) return;
    std::shared_ptr<const Prefab> prefab = resources->LoadPrefab(skin->Template);
    if (!prefab) return;
    Transform& parent = Parent();
    GameObject* go = Instantiate(*prefab, scene(), &parent, parent.Position(), parent.Rotation());
    // Puts the copy exactly on its parent, whatever offset the template had.
    if (go) go->transform().SetLocalPosition({0, 0, 0});
    _current = go;
}

}  // namespace lh
