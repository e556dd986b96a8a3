#pragma once
// The world map's screen: one icon per world, the back button, the coins and stars.
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace lh {

class Button;
class Text;
class WorldIcon;

class WorldsSceneUI : public Component {
public:
    // The screen's parts (set by the scene).
    struct Parts {
        std::vector<Ref<WorldIcon>> worlds;
        Ref<Button> buttonBack;
        Ref<Text> coins;
        Ref<Text> stars;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }

    // The icons that still exist, in map order.
    std::vector<WorldIcon*> Worlds() const;
    Button* ButtonBack() const { return _parts.buttonBack.Get(); }
    Text* Coins() const { return _parts.coins.Get(); }
    Text* Stars() const { return _parts.stars.Get(); }

private:
    Parts _parts;
};

}  // namespace lh
