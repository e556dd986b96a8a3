#pragma once
// The level editor's touch handling and editing: a press on a level shape selects it (tinted)
// and dragging moves it; while an edit button is held the selected shape is scaled or turned
// one step every 0.1 s; shapes tagged "NotChangeable" can be selected and moved but their edit
// controls stay disabled.
#include <string>

#include "engine/base/Math.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/base/Singleton.h"
#include "game/editor/EditParametersType.h"

namespace lh {

class EditorButtons;
class InputSystem;
class Toggle;

class EditorController : public Singleton<EditorController> {
public:
    static constexpr const char* LevelShapeTag = "LevelShape";
    static constexpr const char* NotChangeableTag = "NotChangeable";
    // Seconds between two steps of a held edit button; the first comes this long after the press.
    static constexpr float StepSeconds = 0.1f;
    // How far below the touch the pick looks, world units.
    static constexpr float PickDistance = 10;

    // The object being edited.
    static inline Ref<GameObject> selectedObject;
    Color objectNormalColor;
    Color objectSelectColor = Color::Hex(0x4CD964);
    // The touch input on the same object, taken at start.
    Ref<InputSystem> input;
    bool inTouch = false;
    bool isEdit = false;
    float angleStep = 1;
    float scaleStep = 0.1f;
    // The size steps change the height and the width; a missing toggle counts as on.
    Ref<Toggle> toggleHigh;
    Ref<Toggle> toggleWidth;
    bool notChangeable = true;
    Vec2 lastTouchPosition;
    // The controls enabled for a changeable selection.
    Ref<EditorButtons> editButtons;

    void OnEditButtonDown(EditParametersType type);
    void OnEditButtonUp();
    void OnDeleteObject();
    void SelectObject(GameObject* go);
    void DeselectObject();
    // The shape the editor would pick at a world point, or null; sets notChangeable.
    GameObject* FindObjectAt(Vec2 world);

    // Readies a shape made from a template for editing: its bodies kinematic, the level's
    // behaviour switched off (it only shows), a plain picture where it has none, and its
    // template path kept for the level file. The truck is "NotChangeable".
    static void MakeEditable(GameObject& go, const std::string& prefabPath);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Vec2 TouchPosition() const;
    Routine EditSteps(EditParametersType type);
    void ApplyStep(EditParametersType type);

    RoutineHandle _editSteps;
};

}  // namespace lh
