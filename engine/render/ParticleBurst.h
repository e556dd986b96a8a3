#pragma once
// A one-shot burst of small shapes flying out from the object's position with random
// velocities, fading and shrinking over their lifetime (simulated in world space, game time).
#include <cstdint>
#include <vector>

#include "engine/render/Renderable.h"

namespace lh {

class ParticleBurst : public Renderable {
public:
    enum class Shape { Circle, Star };
    // What happens once every particle has died.
    enum class WhenDone { Keep, RemoveComponent, DestroyObject };

    int count = 20;
    Shape particleShape = Shape::Circle;
    // Particle diameter in world units at birth and at death.
    float startSize = 0.25f, endSize = 0;
    // World units per second, picked per particle in this range, in any direction.
    float minSpeed = 1, maxSpeed = 4;
    float lifetime = 0.8f;
    // World units per second squared along y (negative falls).
    float gravity = 0;
    Color color = Color::White();
    bool playOnStart = true;
    WhenDone whenDone = WhenDone::Keep;
    // Seed of the random velocities; the same seed gives the same burst.
    uint32_t seed = 1;

    // Starts a new burst at the current position (replacing one under way).
    void Play();
    bool IsPlaying() const { return !_particles.empty(); }
    void Draw(const RenderView& view) override;

protected:
    void Start() override;
    void Update() override;

private:
    struct Particle {
        Vec2 position, velocity;
        float age = 0;
    };
    std::vector<Particle> _particles;
    uint32_t _plays = 0;
};

}  // namespace lh
