/*
 * Simulates and draws a burst of particles. Play fills the list, Update moves and ages the
 * particles and drops the dead, and Draw works out size and alpha from age. An empty list means
 * nothing is playing, and Update then does nothing.
 */
#include "engine/render/ParticleBurst.h"

#include <cmath>
#include <random>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer2D.h"

namespace lh {

void ParticleBurst::Start() {
    if (playOnStart) Play();
}

void ParticleBurst::Play() {
    // Each play of the same burst differs, yet the sequence repeats from run to run.
    std::mt19937 rng(seed + 7919u * _plays++);
    // The upper bound is raised to minSpeed if it is lower, since the distribution must not get a
    // reversed range.
    std::uniform_real_distribution<float> angle(0, 2 * kPi), speed(minSpeed, std::max(minSpeed, maxSpeed));
    const Vec2 origin = transform().Position().xy();
    _particles.clear();
    for (int i = 0; i < count; ++i) {
        float a = angle(rng), v = speed(rng);
        _particles.push_back({origin, Vec2{std::cos(a), std::sin(a)} * v, 0});
    }
}

void ParticleBurst::Update() {
    if (_particles.empty()) return;
    const float dt = time().DeltaTime();
    for (Particle& p : _particles) {
        p.velocity.y += gravity * dt;
        p.position += p.velocity * dt;
        p.age += dt;
    }
    std::erase_if(_particles, [&](const Particle& p) { return p.age >= lifetime; });
    // Passed only in the update that removes the last particles, as an empty list returns at the
    // top, so whenDone acts once per burst.
    if (!_particles.empty()) return;
    if (whenDone == WhenDone::DestroyObject)
        scene().Destroy(&gameObject());
    else if (whenDone == WhenDone::RemoveComponent)
        scene().Destroy(this);
}

void ParticleBurst::Draw(const RenderView& view) {
    for (const Particle& p : _particles) {
        float t = lifetime > 0 ? Clamp01(p.age / lifetime) : 1;
        // Sizes are diameters, hence the half: 0.25 shrinking to 0 is 0.125 units at half its
        // life, a radius of 6.75 pixels at 108 pixels per unit.
        float radius = Lerp(startSize, endSize, t) * view.pixelsPerUnit / 2;
        Color c = color.WithAlpha(color.a * (1 - t));
        if (radius <= 0 || c.a <= 0) continue;
        Vec2 center = view.ToPixels(p.position);
        if (particleShape == Shape::Circle) {
            view.renderer.FillCircle(center, radius, c);
        } else {
            std::vector<Vec2> star;
            for (int i = 0; i < 10; ++i) {
                // Ten corners 36 degrees apart, the first at 90 degrees, alternate between the
                // full radius and 0.45 of it, giving five points.
                float a = kPi / 2 + kPi * i / 5, r = i % 2 ? radius * 0.45f : radius;
                star.push_back(center + Vec2{std::cos(a), std::sin(a)} * r);
            }
            view.renderer.FillPolygon(star, c);
        }
    }
}

}  // namespace lh
