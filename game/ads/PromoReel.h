#pragma once
// The promotion's clip: once played, its actor drives to and fro across the reel's width, on
// real time, until the reel goes.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace lh {

class RectTransform;

class PromoReel : public Component {
public:
    // The actor moves within +-range of its place (reference pixels), one way in `period` s.
    void SetActor(RectTransform* actor, float range, float period = 2);
    void Play() { _playing = true; }
    bool IsPlaying() const { return _playing; }

protected:
    void Update() override;

private:
    Ref<RectTransform> _actor;
    float _range = 0;
    float _period = 2;
    float _time = 0;
    bool _playing = false;
};

}  // namespace lh
