#include "game/constructor/garage/PlayableVehiclePicture.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/constructor/Builder.h"
#include "game/constructor/GarageModel.h"
#include "game/constructor/IVehiclePart.h"
#include "game/constructor/PartSocketsSystem.h"
#include "game/constructor/VehiclePartFactory.h"
#include "game/constructor/garage/CameraScreenshot.h"
#include "game/constructor/garage/IconPicture.h"
#include "game/constructor/garage/ShapeBounds.h"
#include "game/progress/PlayerGameModel.h"

namespace lh {
namespace {
// Far from the lobby's camera, where nothing else is drawn.
constexpr Vec3 kStudio{-1000, 1000, 0};
// The photograph's width in pixels; its height follows the picture's rectangle.
constexpr int kPictureWidth = 640;
// Room around the vehicle (the wheels stay on the bottom edge), in parts of the picture.
constexpr float kMargin = 0.03f;
}  // namespace

PlayableVehiclePicture::PlayableVehiclePicture() = default;
PlayableVehiclePicture::~PlayableVehiclePicture() = default;

void PlayableVehiclePicture::Construct(const VehiclePartsFactorySettings* parts, PlayerGameModel* model,
                                       Image& picture, GameObject& drawn) {
    _parts = parts;
    _model = model;
    _picture = &picture;
    _drawn = &drawn;
}

void PlayableVehiclePicture::Start() {
    if (!_parts || !_model || !_model->GarageModel || !_picture.Get()) return;
    if (!scene().System<RenderSystem>().renderer()) return;
    StartRoutine(TakePicture());
}

Routine PlayableVehiclePicture::TakePicture() {
    // The first frame shows the drawn truck, whatever happens in it: the photograph waits for
    // the next one, so the lobby appears without the vehicle's build and picture in its way.
    co_await NextFrame{};
    if (!_model->GarageModel) co_return;
    _factory = std::make_unique<VehiclePartFactory>(*_parts, scene());
    _sockets = std::make_unique<PartSocketsSystem>(*_factory);
    _sockets->Initialize();
    _builder = std::make_unique<Builder>(*_factory, *_sockets);
    _builder->BuildFromAssembly(_model->GarageModel->PlayableVehicle()->VehicleAssembler, kStudio);

    Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()}, hi{-lo.x, -lo.y};
    if (const std::vector<IVehiclePart*>* parts = _sockets->GetAllParts()) {
        for (const IVehiclePart* part : *parts) {
            Vec2 partLo, partHi;
            if (!ShapeBounds(part->Node().gameObject(), nullptr, partLo, partHi)) continue;
            lo = {std::min(lo.x, partLo.x), std::min(lo.y, partLo.y)};
            hi = {std::max(hi.x, partHi.x), std::max(hi.y, partHi.y)};
        }
    }
    Image* picture = _picture.Get();
    const Vec2 place = picture ? picture->GetComponent<RectTransform>()->Size() : Vec2{};
    Texture photograph;
    if (lo.x < hi.x && place.x > 0 && place.y > 0) {
        // The whole vehicle in the picture's proportions, centred, the wheels on its bottom edge.
        const float aspect = place.x / place.y;
        const float height = std::max(hi.y - lo.y, (hi.x - lo.x) / aspect) * (1 + 2 * kMargin);
        const int pixelsHigh = std::max(1, static_cast<int>(std::lround(kPictureWidth / aspect)));
        CameraScreenshot* screenshot =
            CameraScreenshot::Create(scene(), {(lo.x + hi.x) / 2, lo.y + height / 2, -10}, height / 2,
                                     Color::Clear(), kPictureWidth, pixelsHigh);
        photograph = co_await screenshot->TakePicture();
    }
    _builder->Clear();
    picture = _picture.Get();
    if (!picture || !ShowPicture(*picture, photograph)) co_return;
    picture->gameObject().SetActive(true);
    if (GameObject* drawn = _drawn.Get()) drawn->SetActive(false);
    _shown = true;
}

}  // namespace lh
