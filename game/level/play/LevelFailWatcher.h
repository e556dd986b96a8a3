#pragma once
// Watches a running level for a loss the player can see at once, and tells the level screen
// (the try-again banner) when one begins and ends. It judges the truck's body (the vehicle's
// chassis) and the cargo's body against the level's area: the box around its static shapes,
// measured once the level is built, grown to hold where the truck, cargo and target start.
//
// The rules, each on its own enough, and deliberately cautious (a level that might still be
// won is never called lost):
// - Fell: the truck's or the cargo's body is more than FallMargin below the level's area.
// - Left the sides: it is more than SideMargin beyond the area's left or right edge.
// - Upside down: the truck's chassis is turned more than UpsideDownDegrees from upright, and
//   the truck has not moved for RestSeconds.
// - Stuck in a pit: the cargo has lain still for RestSeconds, apart from the truck, lower than
//   the target square, between static walls no farther than PitReach to either side at
//   WallRise above its centre, and the truck is not down in that pit with it.
// Nothing is called lost while the cargo is in the target (its countdown may still win) or once
// the win is confirmed. "Still" is counted on game time and only for dynamic bodies, so frozen
// time or objects frozen for a stroke never start a loss. A loss ends when its situation does:
// the body back inside the level's area, the truck off its roof, the cargo out of the pit.
//
// Bodies far outside the level (FarMargin beyond its area, looked for every FarScanSeconds)
// leave the simulation, so a truck that left the level does not fall for ever.
#include <vector>

#include "engine/core/Event.h"
#include "engine/base/Math.h"
#include "engine/core/Ref.h"
#include "game/base/Singleton.h"
#include "game/level/play/LevelFailure.h"

namespace lh {

class Collider2D;
class GameController;
class PlayLevel;
class Rigidbody2D;
class TargetPosition;

class LevelFailWatcher : public Singleton<LevelFailWatcher> {
public:
    static constexpr float FallMargin = 0.5f;
    static constexpr float SideMargin = 1.0f;
    static constexpr float FarMargin = 12.0f;
    static constexpr float UpsideDownDegrees = 120.0f;
    static constexpr float RestSeconds = 0.5f;
    // Slower than this (units per second, degrees per second) counts as still.
    static constexpr float RestSpeed = 0.15f;
    static constexpr float RestTurnSpeed = 15.0f;
    static constexpr float PitReach = 3.0f;
    static constexpr float WallRise = 1.2f;
    // How often far bodies are looked for, seconds of game time (a scan visits every component).
    static constexpr float FarScanSeconds = 0.25f;

    // The loss began (its reason) or ended (none).
    Event<LevelFailure> OnFailureChanged;

    LevelFailure Failure() const { return _failure; }
    // The level's area, once measured.
    bool HasBounds() const { return _hasBounds; }
    Rect Bounds() const { return _bounds; }
    // Measures the level's area now (done by itself when the level is built).
    void MeasureLevel();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnLevelBuild(PlayLevel* level);
    LevelFailure Judge(const GameController& controller, Rigidbody2D* truck, Rigidbody2D* cargo);
    LevelFailure OffTheLevel(Vec2 at, LevelFailure fell, LevelFailure leftSides) const;
    bool UpsideDown(const Rigidbody2D& truck) const;
    bool InPit(const Rigidbody2D& cargo, const Rigidbody2D& truck, const TargetPosition& target) const;
    bool TouchesTruck(const Rigidbody2D& cargo, const Rigidbody2D& truck) const;
    // Counts how long the body has been still; any other state restarts the count.
    // The body of the truck or the cargo, looked up again only when the object watched changes
    // (or its body went).
    struct WatchedBody {
        Ref<Component> owner;
        Ref<Rigidbody2D> body;
    };
    static Rigidbody2D* BodyOf(const Component* owner, WatchedBody& watched);
    static void CountStill(const Rigidbody2D* body, float dt, float& seconds);
    void StopFarBodies();

    Ref<GameController> _controller;
    Ref<TargetPosition> _target;
    WatchedBody _truck, _cargo;
    Rect _bounds;
    bool _hasBounds = false;
    LevelFailure _failure = LevelFailure::none;
    float _truckStill = 0;
    float _cargoStill = 0;
    float _farScanIn = 0;
    // Kept between checks so the watch allocates nothing while the level plays.
    mutable std::vector<Collider2D*> _contacts;
};

}  // namespace lh
