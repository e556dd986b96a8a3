#pragma once
// The object that must reach the target; it carries the countdown and the success effect,
// and registers itself with the level controller when it starts (the last one wins).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace lh {

class FieldReader;
class LevelDoneTimer;

class Cargo : public Component {
public:
    LevelDoneTimer* GetLevelDoneTimer() const;
    GameObject* VfxDone() const { return _vfxDone.Get(); }
    void SetParts(LevelDoneTimer* timer, GameObject* vfxDone);

    // Prefab fields: "timer", "vfxDone" (object paths).
    void ReadTemplate(const FieldReader& f);

protected:
    void Start() override;

private:
    Ref<LevelDoneTimer> _timer;
    Ref<GameObject> _vfxDone;
};

}  // namespace lh
