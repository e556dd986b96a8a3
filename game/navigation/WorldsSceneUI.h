#pragma once
// The world map's screen: one icon per world, the back button, the coins and stars.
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
        std::vector<WorldIcon*> worlds;
        Button* buttonBack = nullptr;
        Text* coins = nullptr;
        Text* stars = nullptr;
    };
    void SetParts(const Parts& parts);

    // The icons that still exist, in map order.
    std::vector<WorldIcon*> Worlds() const;
    Button* ButtonBack() const { return _buttonBack.Get(); }
    Text* Coins() const { return _coins.Get(); }
    Text* Stars() const { return _stars.Get(); }

private:
    std::vector<Ref<WorldIcon>> _worlds;
    Ref<Button> _buttonBack;
    Ref<Text> _coins;
    Ref<Text> _stars;
};

}  // namespace lh
