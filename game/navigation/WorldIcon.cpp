#include "game/navigation/WorldIcon.h"

#include "engine/ui/Button.h"

namespace lh {

void WorldIcon::Awake() {
    if (Button* button = OpenButton()) button->OnClick.Add([this] { OnSelect(this); });
}

}  // namespace lh
