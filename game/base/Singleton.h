#pragma once
// Base of the scene objects a scene holds one of. `instance` finds the first active object of
// type T in the given scene and caches it until it is destroyed; it creates nothing and keeps
// nothing across scene loads (a destroyed object reads as none, so the next access searches).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace lh {

template <class T>
class Singleton : public Component {
public:
    // The scene's object of type T, or null when it has none.
    static T* instance(const Scene& scene) {
        T* cached = _cached.Get();
        if (!cached || &cached->scene() != &scene) {
            cached = scene.FindObjectOfType<T>();
            _cached = Ref<T>(cached);
        }
        return cached;
    }

private:
    static inline Ref<T> _cached;
};

}  // namespace lh
