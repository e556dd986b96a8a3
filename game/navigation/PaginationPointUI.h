#pragma once
// One pagination dot: the alpha of its active view shows whether its page is the current one;
// it starts at 0.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace lh {

class Image;

class PaginationPointUI : public Component {
public:
    // The image whose alpha shows the active state (set before the dot is created).
    void SetActiveView(Image* activeView) { _activeView = activeView; }
    Image* ActiveView() const { return _activeView.Get(); }

protected:
    void Awake() override;

private:
    Ref<Image> _activeView;
};

}  // namespace lh
