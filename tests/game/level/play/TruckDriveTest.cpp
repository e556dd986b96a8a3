// The truck stays on its wheels in the level scene, for every vehicle of the catalogue: it
// starts without lifting its nose, climbs and descends ramps, stops at a wall and brakes when
// the move button is released.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/game/level/play/TruckPhysicsScene.h"

using namespace lh;
using namespace lh::test;

namespace {

constexpr float kRoad = TruckPhysicsScene::kRoad;
// Trucks that drive left start to the right of the origin, so their x falls as they advance.
constexpr float kStartX = 8;

std::string FlatLevel() {
    return LevelText{}.Ground(-40, 40, kRoad).Truck({kStartX, TruckPhysicsScene::kTruckY}).Text();
}

class TruckDrive : public ::testing::TestWithParam<TruckBuild> {};

TEST_P(TruckDrive, StartsFromRestWithoutLiftingItsNose) {
    TruckPhysicsScene s(FlatLevel(), GetParam());
    ASSERT_TRUE(s.Ready());
    // One second for the suspension to come to rest. The callback is asked after each frame, and
    // returning true keeps the run going. Tilt is then measured from the settled angle, so a truck
    // that rests slightly inclined is not blamed for it.
    s.Run(1.0f, [] { return true; });
    const float settled = s.Body().Rotation();
    s.Hold(DurectionTruck::left);
    float maxTilt = 0;
    s.Run(2.0f, [&] {
        maxTilt = std::max(maxTilt, std::abs(s.Body().Rotation() - settled));
        return true;
    });
    EXPECT_LT(maxTilt, 3.0f);
    // And it did drive off.
    EXPECT_GT(kStartX - s.Body().Position().x, 3.0f);
}

TEST_P(TruckDrive, BrakesWithinHalfItsLengthWhenReleased) {
    TruckPhysicsScene s(FlatLevel(), GetParam());
    ASSERT_TRUE(s.Ready());
    s.Run(1.0f, [] { return true; });
    s.Hold(DurectionTruck::left);
    s.Run(3.0f, [] { return true; });
    // Driving left gives a negative x velocity, so the sign is turned to get a speed.
    const float speed = -s.Body().Velocity().x;
    const float releasedAt = s.Body().Position().x;
    s.Release(DurectionTruck::left);
    // Stays at -1 if the truck is still rolling when the four seconds are up, which makes the
    // check for a positive time below fail.
    float stoppedAfter = -1;
    int frames = 0;
    s.Run(4.0f, [&] {
        ++frames;
        if (std::abs(s.Body().Velocity().x) < 0.05f) {
            // Frames are a sixtieth of a second, so stopping on frame 90 gives 1.5 seconds.
            // Returning false ends the run there, and the braking distance is taken at that
            // moment.
            stoppedAfter = frames / 60.0f;
            return false;
        }
        return true;
    });
    const float distance = releasedAt - s.Body().Position().x;
    // Without a minimum speed, a truck that had hardly moved would pass the distance check
    // trivially.
    EXPECT_GT(speed, 3.0f);
    EXPECT_GT(stoppedAfter, 0.0f);
    EXPECT_LT(distance, 0.5f * s.TruckLength()) << "from " << speed << " units per second";
}

TEST_P(TruckDrive, StopsAtAWallInsteadOfClimbingIt) {
    for (const DurectionTruck dir : {DurectionTruck::left, DurectionTruck::right})
        for (const float height : {2.0f, 2.5f, 4.0f}) {
            // The wall stands at x = 0, the truck starts 8 units away from it.
            const float side = dir == DurectionTruck::left ? 1.0f : -1.0f;
            // The raised ground lies on the side the truck drives towards. Going left, side is 1:
            // the high block spans -40 to 0 and the truck starts at x = 8. Going right, everything
            // is mirrored and it starts at -8.
            const std::string level = LevelText{}
                                          .Ground(-40, 0, side > 0 ? kRoad + height : kRoad)
                                          .Ground(0, 40, side > 0 ? kRoad : kRoad + height)
                                          .Truck({side * kStartX, TruckPhysicsScene::kTruckY})
                                          .Text();
            TruckPhysicsScene s(level, GetParam());
            // A failed ASSERT leaves the whole test, so the remaining heights and directions are
            // then not tried.
            ASSERT_TRUE(s.Ready());
            s.Run(1.0f, [] { return true; });
            s.Hold(dir);
            // The highest value tracks the underside of the wheels, centre minus radius, which is
            // about kRoad while they stand on the road. For a wall of 2 units, a wheel may rise by
            // less than 1.
            float maxTilt = 0, highest = -1e9f;
            s.Run(8.0f, [&] {
                maxTilt = std::max(maxTilt, std::abs(s.Body().Rotation()));
                for (Rigidbody2D* w : s.Wheels())
                    highest = std::max(highest, w->Position().y - TruckPhysicsScene::Radius(*w));
                return true;
            });
            // Not up the wall, not over it, not standing on end against it.
            EXPECT_LT(highest - kRoad, height * 0.5f) << height;
            EXPECT_GT(side * s.Body().Position().x, 0.0f) << height;
            EXPECT_LT(maxTilt, 20.0f) << height;
        }
}

TEST_P(TruckDrive, ClimbsAndDescendsRampsWithoutFlipping) {
    for (float degrees : {10.0f, 20.0f, 30.0f}) {
        // The factor turns degrees into radians. A slope of 30 degrees over a run of 5 rises about
        // 2.89 units, one of 10 degrees about 0.88.
        const float run = 5, rise = run * std::tan(degrees * 0.017453292f), top = kRoad + rise;
        // Positions run from right to left, the way the truck drives: the climb goes from x = 2 to
        // -3, the plateau to -11 and the descent to -16.
        const float up0 = 2, up1 = up0 - run, down0 = up1 - 8, down1 = down0 - run;
        // Up a ramp rising to the left, along a plateau longer than any truck, down the other side.
        const std::string level = LevelText{}
                                      .Ground(-40, 40, kRoad)
                                      .Ramp("RampDown", up1, up0, kRoad, rise)
                                      .Ground(down0, up1, top)
                                      .Ramp("RampUp", down1, down0, kRoad, rise)
                                      .Truck({kStartX, TruckPhysicsScene::kTruckY})
                                      .Text();
        TruckPhysicsScene s(level, GetParam());
        ASSERT_TRUE(s.Ready());
        s.Run(1.0f, [] { return true; });
        s.Hold(DurectionTruck::left);
        float maxTilt = 0;
        bool through = false;
        s.Run(15.0f, [&] {
            maxTilt = std::max(maxTilt, std::abs(s.Body().Rotation()));
            // The truck counts as through once its body is 4 units past the foot of the descent,
            // at x < -20, and the run stops early. Otherwise the flag is still false after 15
            // seconds.
            through = s.Body().Position().x < down1 - 4;
            return !through;
        });
        EXPECT_TRUE(through) << degrees;
        // Cargo that fell off would lie on the ground, well below the body; 0.3 leaves room for it
        // to settle on the bed.
        EXPECT_GT(s.CargoBody().Position().y, s.Body().Position().y - 0.3f) << degrees << " cargo lost";
        // Tilt is absolute here, so the slope itself is part of it: on the 30 degree ramp the
        // limit is 50. The next check wants the truck nearly level again at the end.
        EXPECT_LT(maxTilt, degrees + 20) << degrees;
        EXPECT_LT(std::abs(s.Body().Rotation()), 10.0f) << degrees;
    }
}

// Runs each test above once for every truck build. The generated names must be unique and made of
// characters googletest accepts, or registration fails.
INSTANTIATE_TEST_SUITE_P(Catalogue, TruckDrive, ::testing::ValuesIn(AllTrucks()),
                         [](const auto& info) { return TruckName(info.param); });

}  // namespace
