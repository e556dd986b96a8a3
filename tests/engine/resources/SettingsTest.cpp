/*
 * Loads fixture settings into a struct and checks which members change, which keep their C++
 * defaults and what gets logged. LoadSettings is given a TruckSettings, whose ReadFields overload
 * ties each key to a member; the nested gear and the list of spares rely on the Gear overload.
 * Both tests capture the log, so they pin the number of errors as well as the result.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Settings.h"

using namespace lh;

namespace {

const std::filesystem::path kFixtures =
    std::filesystem::path(LINEHAUL_SOURCE_DIR) / "tests/engine/resources/fixtures";

enum class Drive { Front = 0, Rear = 1, All = 4 };

struct Gear {
    float ratio = 1;
    int teeth = 10;
};
void ReadFields(const FieldReader& f, Gear& g) {
    f.Read("ratio", g.ratio);
    f.Read("teeth", g.teeth);
}

struct TruckSettings {
    float speed = 4;
    int wheels = 2;
    bool turbo = true;
    std::string name = "Hauler";
    Color paint = Color::White();
    Vec2 size{2, 1};
    Gear gear;
    std::vector<Gear> spares;
    Drive drive = Drive::Rear;
};
void ReadFields(const FieldReader& f, TruckSettings& s) {
    f.Read("speed", s.speed);
    f.Read("wheels", s.wheels);
    f.Read("turbo", s.turbo);
    f.Read("name", s.name);
    f.Read("paint", s.paint);
    f.Read("size", s.size);
    f.Read("gear", s.gear);
    f.Read("spares", s.spares);
    // An enum is read by name through this table, so the gap between Rear = 1 and All = 4 does not
    // matter. A new enumerator needs an entry here before a file can use it.
    f.Read("drive", s.drive, {{"Front", Drive::Front}, {"Rear", Drive::Rear}, {"All", Drive::All}});
}

}  // namespace

TEST(Settings, MissingKeysKeepDefaultsAndWrongTypesAreLogged) {
    Resources res(kFixtures);
    LogCapture log;
    TruckSettings s;
    ASSERT_TRUE(LoadSettings(res, "settings/truck", s));
    EXPECT_EQ(s.speed, 6.5f);
    EXPECT_EQ(s.wheels, 2);  // "four" is not a number
    EXPECT_TRUE(s.turbo);
    EXPECT_EQ(s.name, "Hauler");
    EXPECT_EQ(s.paint, Color::Rgba(0, 255, 0));
    EXPECT_EQ(s.size, Vec2(2, 1));
    EXPECT_EQ(s.gear.ratio, 2.5f);
    EXPECT_EQ(s.gear.teeth, 10);
    ASSERT_EQ(s.spares.size(), 2u);
    EXPECT_EQ(s.spares[0].teeth, 12);
    EXPECT_EQ(s.spares[1].ratio, 3.0f);
    EXPECT_EQ(s.drive, Drive::All);

    const char* messages[] = {
        "Settings settings/truck: field 'wheels' must be a whole number",
        "Settings settings/truck: unknown field 'gear.extra'",
        "Settings settings/truck: unknown field 'typo'",
    };
    for (const char* m : messages) EXPECT_TRUE(log.Contains(LogLevel::Error, m)) << m;
    // The total must be exactly 3, the size of the array, so an additional error fails the test
    // even when the expected ones are present.
    EXPECT_EQ(log.Count(LogLevel::Error), static_cast<int>(std::size(messages)));
}

TEST(Settings, UnusableFilesLeaveTheStructUntouched) {
    Resources res(kFixtures);
    for (const char* path : {"settings/none", "settings/list", "../settings/truck"}) {
        SCOPED_TRACE(path);
        // A new capture for each path keeps the count of 1 below from including errors of the
        // previous path.
        LogCapture log;
        TruckSettings s;
        EXPECT_FALSE(LoadSettings(res, path, s));
        EXPECT_EQ(s.speed, 4);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
    }
}
