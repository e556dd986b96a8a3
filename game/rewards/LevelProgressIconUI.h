#pragma once
// One level of the progress strip: its number, the gift picture on a gifted level, and the
// mark shown once the level is reached.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace lh {

class Image;
class LevelStateActivateEffect;
class Text;
class Texture;

class LevelProgressIconUI : public Component {
public:
    struct Parts {
        // Hidden until a gift picture is set.
        Ref<Image> prizeSprite;
        Ref<Text> levelNumber;
        // Hidden until activated.
        Ref<LevelStateActivateEffect> stateImage;
    };
    void SetParts(Parts parts) { _parts = parts; }
    float effectActivatePrizeDuration = 1;
    float effectActivatePrizeScaleFactor = 2;

    void SetLevelNumber(int number);
    // Shows the gift's picture on this level.
    void AddGift(const Texture& sprite);
    // The gift picture grows and fades out (the gift is being opened).
    void ActivateGift();
    // Shows the reached mark.
    void ActivateState();

    Image* PrizeSprite() const { return _parts.prizeSprite.Get(); }
    Text* LevelNumber() const { return _parts.levelNumber.Get(); }
    LevelStateActivateEffect* StateImage() const { return _parts.stateImage.Get(); }

private:
    Parts _parts;
};

}  // namespace lh
