/*
 * Supplies SkinView with the sticker's name and parent; the name is returned by reference into the
 * model, not copied.
 */
#include "game/level/play/PlayerStickerView.h"

#include "engine/resources/FieldReader.h"
#include "game/progress/PlayerGameModel.h"

namespace lh {

const std::string& PlayerStickerView::CurrentName(const PlayerGameModel& model) const {
    return model.PlayerSkinsModel.CurrentSticker;
}

void PlayerStickerView::ReadTemplate(const FieldReader& f) {
    f.Read("stickerParent", _stickerParent);
}

}  // namespace lh
