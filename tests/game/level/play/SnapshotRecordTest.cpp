// The snapshot text keeps every field of every record exactly, is refused whole when it is
// damaged or hostile, and level objects get their ids from where they were created.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "engine/base/Base64.h"
#include "game/drawing/SavedLevelData.h"
#include "game/level/play/RestorebleObject.h"

namespace lh::test {
namespace {

// A stroke placed at the origin and unturned unless told otherwise. Its id is not set here and
// keeps the default of SaveGameObject.
SaveGameObject Line(std::vector<LinePoint> points, float x = 0, float y = 0, float rotation = 0) {
    SaveGameObject o;
    o.type = GOType::line;
    o.points = std::move(points);
    o.x = x;
    o.y = y;
    o.rotation = rotation;
    return o;
}

// Points stay empty: a record of another kind that claims to have points is refused, as the
// FigureWithPoints case shows.
SaveGameObject Shape(GOType type, float x, float y, float rotation, int64_t id) {
    SaveGameObject o;
    o.type = type;
    o.x = x;
    o.y = y;
    o.rotation = rotation;
    o.id = id;
    return o;
}

struct RoundTripCase {
    const char* name;
    // Initialized in the order objects, then stars left, so {{Line(...)}, 5} is one stroke with
    // five stars.
    SavedLevelData data;
};

class SnapshotRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(SnapshotRoundTrip, EveryFieldComesBackExactly) {
    const SavedLevelData& in = GetParam().data;
    const std::string text = in.Encode();
    // Standard Base64 with padding, on one line.
    EXPECT_EQ(text.size() % 4, 0u);
    EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    const std::optional<SavedLevelData> out = SavedLevelData::Decode(text);
    ASSERT_TRUE(out.has_value());
    EXPECT_EQ(out->starsCount, in.starsCount);
    ASSERT_EQ(out->playObjects.size(), in.playObjects.size());
    for (size_t i = 0; i < in.playObjects.size(); ++i) {
        const SaveGameObject &a = in.playObjects[i], &b = out->playObjects[i];
        // Bits are compared instead of values, because == would take -0 for 0 and hide a lost
        // sign.
        EXPECT_EQ(std::memcmp(&a.x, &b.x, sizeof(float)), 0) << i;
        EXPECT_EQ(std::memcmp(&a.y, &b.y, sizeof(float)), 0) << i;
        EXPECT_EQ(std::memcmp(&a.rotation, &b.rotation, sizeof(float)), 0) << i;
        EXPECT_EQ(a.type, b.type) << i;
        EXPECT_EQ(a.id, b.id) << i;
        EXPECT_EQ(a.points, b.points) << i;
        // The text does not restore the handle, so a decoded record must come back with it unset.
        EXPECT_FALSE(b.handle) << i;
    }
}

// Some star ids, such as 4294901775, lie above the signed 32-bit range, so an id narrowed on the
// way would fail. LongStroke takes 38 + 500 * 8 = 4038 bytes, or 5384 Base64 characters, far
// beyond the 76 at which MIME encoders break lines.
INSTANTIATE_TEST_SUITE_P(
    Records, SnapshotRoundTrip,
    testing::Values(
        RoundTripCase{"Empty", {}}, RoundTripCase{"StrokeOfOnePoint", {{Line({{1.5f, -2.25f}})}, 5}},
        RoundTripCase{
            "TwoStrokesInDrawingOrder",
            {{Line({{-3.1f, 0.4f}, {-2.0f, 0.41f}, {-1.0f, 0.43f}, {0.02f, 0.39f}}, 0.25f, -0.5f, 12.5f),
              Line({{4, 4}, {5, 3}})},
             4}},
        RoundTripCase{"MovedAndTurnedFigure", {{Shape(GOType::figure, 2.75f, -1.125f, 359.99f, 851963)}, 5}},
        RoundTripCase{"TruckCargoAndStars",
                      {{Shape(GOType::truck, 6.01f, -1.93f, 3.5f, 3934139),
                        Shape(GOType::cargo, 6.6f, -1.5f, 0, 4325361),
                        Shape(GOType::star, -2, 1.5f, 0, 4294901775), Shape(GOType::star, 0.1f, 2, 0, 65556)},
                       3}},
        RoundTripCase{"NoStarsLeft",
                      {{Line({{0, 0}, {1, 1}}), Shape(GOType::figure, -1e6f, 1e6f, 180, 0)}, 0}},
        RoundTripCase{"LongStroke", {{Line(std::vector<LinePoint>(500, LinePoint(-0.125f, 7.75f)))}, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

// A valid record's bytes, so the cases can damage them.
std::string Bytes(const SavedLevelData& data) {
    // Dereferenced without a check, so it suits only text that Encode has just produced.
    return *Base64::Decode(data.Encode());
}

// Overwrites as many bytes as `with` holds, so the length and the later offsets stay put. The
// patch must end inside the record: past the end, replace would lengthen it and the case would
// test something else.
std::string Patched(std::string bytes, size_t at, std::string_view with) {
    bytes.replace(at, with.size(), with);
    return Base64::Encode(bytes);
}

// Lowest byte first: U32(2) is 02 00 00 00. The braces build the string byte by byte, so zero
// bytes are kept, where a C string would end at the first one.
std::string U32(uint32_t v) {
    return std::string{static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 24)};
}

// Takes the float's bytes in the machine's own order, which on a little-endian machine is the
// order U32 writes.
std::string Nan() {
    const float f = std::numeric_limits<float>::quiet_NaN();
    std::string s(4, '\0');
    std::memcpy(s.data(), &f, 4);
    return s;
}

struct RefusedCase {
    const char* name;
    std::string text;
};

// Offsets in the record of one line of two points: magic 0, stars 4, count 8, the object at 12
// (x, y, rotation, kind 24, id 25, has-points 33, point count 34, points 38).
const SavedLevelData kOneLine{{Line({{1, 2}, {3, 4}})}, 5};
// Shares the layout above up to the has-points byte at 33, the one byte its case changes.
const SavedLevelData kOneFigure{{Shape(GOType::figure, 1, 2, 3, 4)}, 5};

class SnapshotRefused : public testing::TestWithParam<RefusedCase> {};

TEST_P(SnapshotRefused, IsRefusedWhole) {
    EXPECT_FALSE(SavedLevelData::Decode(GetParam().text).has_value());
}

// The line's record is 38 + 2 * 8 = 54 bytes, which gives 72 characters without padding, so
// dropping one leaves 71. CutShort removes three bytes and still encodes to well-formed Base64, so
// the record's own length check has to catch it. ObjectCountOneTooMany asks for a second object
// where the bytes have ended.
INSTANTIATE_TEST_SUITE_P(
    Texts, SnapshotRefused,
    testing::Values(
        RefusedCase{"Empty", ""}, RefusedCase{"NotBase64", "not a snapshot!"},
        RefusedCase{"LineBreaks", kOneLine.Encode().insert(8, "\n")},
        RefusedCase{"PaddingInside", kOneLine.Encode().replace(4, 1, "=")},
        RefusedCase{"LengthNotFourfold", kOneLine.Encode().substr(1)},
        RefusedCase{"CutShort", Base64::Encode(Bytes(kOneLine).substr(0, Bytes(kOneLine).size() - 3))},
        RefusedCase{"CutInTheHeader", Base64::Encode(Bytes(kOneLine).substr(0, 6))},
        RefusedCase{"BytesLeftOver", Base64::Encode(Bytes(kOneLine) + "x")},
        RefusedCase{"OtherMagic", Patched(Bytes(kOneLine), 0, "PNG1")},
        RefusedCase{"HugeObjectCount", Patched(Bytes(kOneLine), 8, U32(0xFFFFFFFF))},
        RefusedCase{"ObjectCountOneTooMany", Patched(Bytes(kOneLine), 8, U32(2))},
        RefusedCase{"HugePointCount", Patched(Bytes(kOneLine), 34, U32(0x7FFFFFFF))},
        RefusedCase{"NegativePointCount", Patched(Bytes(kOneLine), 34, U32(static_cast<uint32_t>(-1)))},
        RefusedCase{"NoPoints", Patched(Bytes(kOneLine), 34, U32(0))},
        RefusedCase{"NegativeStarCount", Patched(Bytes(kOneLine), 4, U32(static_cast<uint32_t>(-5)))},
        RefusedCase{"UnknownKind", Patched(Bytes(kOneLine), 24, "\x05")},
        RefusedCase{"NotANumber", Patched(Bytes(kOneLine), 12, Nan())},
        RefusedCase{"NotANumberPoint", Patched(Bytes(kOneLine), 38, Nan())},
        RefusedCase{"LineWithoutPoints", Patched(Bytes(kOneLine), 33, std::string(1, '\0'))},
        RefusedCase{"FigureWithPoints", Patched(Bytes(kOneFigure), 33, "\x01")}),
    [](const auto& info) { return std::string(info.param.name); });

struct IdCase {
    const char* name;
    float x, y;
    int64_t id;
};

class SnapshotIdRule : public testing::TestWithParam<IdCase> {};

// The tenths of x fill the upper 16 bits and those of y the lower 16, which is why each id lies
// from 0 up to, but not including, 2^32.
TEST_P(SnapshotIdRule, IdComesFromTheTenthsOfThePosition) {
    const IdCase& c = GetParam();
    const int64_t id = RestorebleObject::IdFromPosition(c.x, c.y);
    EXPECT_EQ(id, c.id);
    EXPECT_GE(id, 0);
    EXPECT_LT(id, int64_t{1} << 32);
}

// Example: 1.26 gives 12 tenths and -0.5 gives -5, whose low 16 bits are 65531, so the id is 12 *
// 65536 + 65531 = 851963. For FarAway, a float that large is a multiple of 65536, so its low bits
// are 0. For Huge, ten times 3e38 is beyond single precision, and the id must still be 0.
INSTANTIATE_TEST_SUITE_P(Positions, SnapshotIdRule,
                         testing::Values(IdCase{"Origin", 0, 0, 0}, IdCase{"Example", 1.26f, -0.5f, 851963},
                                         // Truncated towards zero: -0.09 is 0 tenths, -0.1 one below.
                                         IdCase{"SmallNegative", -0.09f, -0.1f, 65535},
                                         IdCase{"NegativeX", -0.1f, 0, 4294901760},
                                         // 0.7 * 10 is 7 in single precision.
                                         IdCase{"SingleTenths", 0.7f, 0.3f, (7 << 16) | 3},
                                         // The low 16 bits only: 6553.6 is 65536 tenths, which wraps to 0.
                                         IdCase{"WrapsAt65536Tenths", 6553.6f, 6553.7f, 1},
                                         IdCase{"HalfRange", 3276.8f, -3276.8f, 0x80008000},
                                         IdCase{"FarAway", 1e30f, -1e30f, 0},
                                         IdCase{"Huge", -3e38f, 3e38f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lh::test
