#pragma once
// The truck's sticker: the player's sticker skin, placed under the sticker parent.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/level/play/SkinView.h"

namespace lh {

class FieldReader;

class PlayerStickerView : public SkinView {
public:
    void SetStickerParent(GameObject* parent) { _stickerParent = parent; }
    // Prefab fields: "stickerParent" (object path; the view's own object when missing).
    void ReadTemplate(const FieldReader& f);

protected:
    PartType Kind() const override { return PartType::Sticker; }
    const std::string& CurrentName(const PlayerGameModel& model) const override;
    Transform& Parent() override { return _stickerParent ? _stickerParent->transform() : transform(); }

private:
    Ref<GameObject> _stickerParent;
};

}  // namespace lh
