#pragma once
// The lobby's truck: the vehicle the levels play with, built as the garage builds it far from
// everything in the frame after the scene's first (which shows the drawn truck), photographed
// to fill its place with the wheels on the place's bottom edge, and its parts removed again. The drawn truck stays when nothing can draw
// (headless runs) or the picture cannot be taken.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace lh {

class Builder;
class GameObject;
class Image;
class PartSocketsSystem;
class PlayerGameModel;
class VehiclePartFactory;
struct VehiclePartsFactorySettings;

class PlayableVehiclePicture : public Component {
public:
    PlayableVehiclePicture();
    ~PlayableVehiclePicture() override;

    // The catalogue and the model may be null (the drawn truck stays) and must outlive the
    // component. `picture` takes the photograph, the size of its rectangle; `drawn` is hidden
    // once it is shown.
    void Construct(const VehiclePartsFactorySettings* parts, PlayerGameModel* model, Image& picture,
                   GameObject& drawn);
    // True once the photograph replaced the drawn truck.
    bool Shown() const { return _shown; }

protected:
    void Start() override;

private:
    Routine TakePicture();

    const VehiclePartsFactorySettings* _parts = nullptr;
    PlayerGameModel* _model = nullptr;
    Ref<Image> _picture;
    Ref<GameObject> _drawn;
    bool _shown = false;
    std::unique_ptr<VehiclePartFactory> _factory;
    std::unique_ptr<PartSocketsSystem> _sockets;
    std::unique_ptr<Builder> _builder;
};

}  // namespace lh
