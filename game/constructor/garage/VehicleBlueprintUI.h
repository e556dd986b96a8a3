#pragma once
// One blueprint of the garage's list: its picture, name, selection mark and delete button.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace lh {

class Button;
class ContentItemSensor;
class GameObject;
class Image;
class Text;
struct VehicleGarageModel;

class VehicleBlueprintUI : public Component {
public:
    struct Parts {
        Ref<Image> icon;
        Ref<ContentItemSensor> sensor;
        Ref<GameObject> selectView;
        Ref<Button> deleteButton;
        Ref<Text> name;
    };

    Event<VehicleBlueprintUI*> OnIconTouch;
    Event<VehicleBlueprintUI*> OnDeleteTouch;

    void SetParts(const Parts& parts);
    // Shows the blueprint's name and picture; the delete button only when it can be deleted.
    void Init(int index, const VehicleGarageModel& vehicleModel, bool canDelete);
    void Select(bool selected);
    int Index() const { return _index; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Clicked();
    void DeleteClicked();

    Parts _parts;
    int _index = 0;
    bool _wired = false;
};

}  // namespace lh
