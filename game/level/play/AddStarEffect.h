#pragma once
// A flash on the star counter whenever a star is collected: the image grows and fades out.
#include <any>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace lh {

class Image;
class RectTransform;

class AddStarEffect : public Component {
public:
    Ref<Image> image;
    Ref<RectTransform> rt;

    // Bus listener of "eAddStar".
    void OnAddStar(const std::any& arg);

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace lh
