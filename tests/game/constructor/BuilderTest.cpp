/*
 * Checks the way from assembly text to a garage vehicle and back. VehicleAssemblyModel reads and
 * writes the JSON list of connections, BuildFromAssembly creates the parts and mounts each on a
 * free socket of its kind, and GenerateAssemblyData writes one entry per socket of the live
 * vehicle. Parts are listed in garage.sockets, with the root in front whenever its template
 * exists. The later tests feed broken, huge and randomly changed texts through the same path and
 * expect at least the root to be built.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "game/constructor/GarageModel.h"
#include "game/constructor/VehicleAssemblyModel.h"
#include "tests/game/constructor/GarageScene.h"

using namespace lh;
using namespace lh::test;

namespace {

// The order of the entries matters: frame, cabin, then the frame's two wheels. The root is called
// BaseVehicle here, although the part built for it is MainBody.
const std::string kBaseText =
    R"({"ConnectionModels":[{"OwnerPartType":0,"OwnerPartName":"BaseVehicle","ConnectedPartType":2,"ConnectedPartName":"Frame2wSoft"},{"OwnerPartType":0,"OwnerPartName":"BaseVehicle","ConnectedPartType":1,"ConnectedPartName":"CabineType1"},{"OwnerPartType":2,"OwnerPartName":"Frame2wSoft","ConnectedPartType":3,"ConnectedPartName":"WheelType1"},{"OwnerPartType":2,"OwnerPartName":"Frame2wSoft","ConnectedPartType":3,"ConnectedPartName":"WheelType1"}]})";

// The base vehicle written back from the live garage: the root's owner name is its own.
const std::string kBaseTextFromGarage =
    R"({"ConnectionModels":[{"OwnerPartType":0,"OwnerPartName":"MainBody","ConnectedPartType":2,"ConnectedPartName":"Frame2wSoft"},{"OwnerPartType":0,"OwnerPartName":"MainBody","ConnectedPartType":1,"ConnectedPartName":"CabineType1"},{"OwnerPartType":2,"OwnerPartName":"Frame2wSoft","ConnectedPartType":3,"ConnectedPartName":"WheelType1"},{"OwnerPartType":2,"OwnerPartName":"Frame2wSoft","ConnectedPartType":3,"ConnectedPartName":"WheelType1"}]})";

// Keeps the key order and the spacing of the serializer, so that expected and written texts can be
// compared as plain strings. Names are inserted as they are, without JSON escaping.
std::string Entry(int ownerType, const char* owner, int type, const char* name) {
    return Cat(R"({"OwnerPartType":)", ownerType, R"(,"OwnerPartName":")", owner, R"(","ConnectedPartType":)",
               type, R"(,"ConnectedPartName":")", name, R"("})");
}

// The connected kinds and names of a text, in order.
std::vector<std::pair<PartType, std::string>> Connected(const std::string& text) {
    VehicleAssemblyModel m;
    m.Deserialize(text);
    std::vector<std::pair<PartType, std::string>> out;
    for (const auto& c : m.ConnectionModels) out.emplace_back(c.ConnectedPartType, c.ConnectedPartName);
    return out;
}

TEST(AssemblyTextTest, BaseVehicleTextIsExactlyTheStoredOne) {
    // Ties the copy in this file to the constant in GarageModel, so the other tests really work on
    // the built-in vehicle.
    EXPECT_EQ(GarageModel::BaseVehicleAssembler, kBaseText);
    VehicleAssemblyModel m;
    m.Deserialize(kBaseText);
    ASSERT_EQ(m.ConnectionModels.size(), 4u);
    EXPECT_EQ(m.Serialize(), kBaseText);
}

TEST(AssemblyTextTest, ReadingIgnoresKeyOrderAndUnknownKeysAndAMissingList) {
    VehicleAssemblyModel m;
    m.Deserialize(
        R"({"Extra":1,"ConnectionModels":[{"ConnectedPartName":"W","Junk":[1],"ConnectedPartType":3}]})");
    ASSERT_EQ(m.ConnectionModels.size(), 1u);
    EXPECT_EQ(m.ConnectionModels[0].ConnectedPartType, PartType::Wheel);
    EXPECT_EQ(m.ConnectionModels[0].ConnectedPartName, "W");
    // The model still holds the wheel from the previous call, so this also shows that reading
    // replaces the old list instead of adding to it.
    m.Deserialize(R"({"Other":[]})");
    EXPECT_TRUE(m.ConnectionModels.empty());
}

class BuilderTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a garage
    // that did not load.
    void SetUp() override { ASSERT_TRUE(garage.loaded); }
    GarageScene garage;
};

TEST_F(BuilderTest, BaseTextRebuildsTheBaseVehicleAndWritesTheSameConnections) {
    garage.builder.BuildFromAssembly(kBaseText, {2, 3, 0});
    const auto* parts = garage.sockets.GetAllParts();
    // The root and one part for each of the four connections.
    ASSERT_EQ(parts->size(), 5u);
    auto* body = dynamic_cast<VehiclePart*>(parts->front());
    EXPECT_EQ(body->PartName(), "MainBody");
    EXPECT_EQ(body->transform().Position(), (Vec3{2, 3, 0}));
    // Sockets are filled in their own order: the root's socket 0 takes the frame and socket 1 the
    // cabin, just as the text lists them.
    VehiclePartSocket* frameSocket = GarageScene::Socket(body, 0);
    ASSERT_NE(frameSocket->Connector(), nullptr);
    EXPECT_EQ(frameSocket->Connector()->PartName, "Frame2wSoft");
    EXPECT_EQ(GarageScene::Socket(body, 1)->Connector()->PartName, "CabineType1");
    auto* frame = frameSocket->Connector()->Owner->GetComponent<VehiclePart>();
    for (int i = 0; i < 2; ++i) {
        ASSERT_NE(GarageScene::Socket(frame, i)->Connector(), nullptr);
        EXPECT_EQ(GarageScene::Socket(frame, i)->Connector()->PartName, "WheelType1");
    }
    // Placed at once: every connector on its socket.
    for (VehiclePartSocket* s : garage.sockets.GetAllPartSockets())
        EXPECT_NEAR((s->Connector()->Position() - s->Position()).Length(), 0, 1e-5f);

    // The capture starts before the text is generated, because GenerateAssemblyData also writes
    // its result to the debug log.
    LogCapture log;
    const std::string text = garage.builder.GenerateAssemblyData();
    EXPECT_EQ(text, kBaseTextFromGarage);
    // Owner names differ between the two texts, BaseVehicle against MainBody, so only the
    // connected kinds and names are compared.
    EXPECT_EQ(Connected(text), Connected(kBaseText));
    EXPECT_TRUE(log.Contains(LogLevel::Debug, text));
}

TEST_F(BuilderTest, EmptyFrameWritesOneEmptyEntryPerRootSocket) {
    garage.builder.BuildEmptyFrame({});
    // An empty socket still writes the kind of part it takes, 2 and 1 here, with an empty name.
    EXPECT_EQ(
        garage.builder.GenerateAssemblyData(),
        Cat(R"({"ConnectionModels":[)", Entry(0, "MainBody", 2, ""), ",", Entry(0, "MainBody", 1, ""), "]}"));
}

// Texts built and written back, with what the garage writes.
struct RebuildCase {
    // Becomes part of the test name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* label;
    std::string text;
    std::string written;
    // Counts all parts in the garage: the root, the mounted ones and the loose ones.
    size_t parts;
};

class BuilderRebuildTest : public BuilderTest, public ::testing::WithParamInterface<RebuildCase> {};

TEST_P(BuilderRebuildTest, BuildsWhatItCanAndWritesTheLiveVehicle) {
    const RebuildCase& c = GetParam();
    garage.builder.BuildFromAssembly(c.text, {});
    EXPECT_EQ(garage.sockets.GetAllParts()->size(), c.parts);
    EXPECT_EQ(garage.builder.GenerateAssemblyData(), c.written);
}

// The first two connections of the cases that have a frame. They fill both root sockets, so those
// cases differ only in what follows.
const std::string kBody =
    Cat(Entry(0, "MainBody", 2, "Frame2wSoft"), ",", Entry(0, "MainBody", 1, "CabineType1"));

// The owner name F matches no part, yet the wheels land on the frame and are written with its real
// name. The unknown Hoverpad is skipped, so the next wheel takes the first wheel socket and the
// second one is written empty, leaving 4 parts. In the last case the root, frame, cabin and two
// wheels fill every socket; the third wheel and the sticker stay loose, which gives 7 parts but
// only 4 written entries.
INSTANTIATE_TEST_SUITE_P(
    Cases, BuilderRebuildTest,
    ::testing::Values(
        RebuildCase{"TwoDifferentWheelsKeepTheirSockets",
                    Cat(R"({"ConnectionModels":[)", kBody, ",", Entry(2, "F", 3, "WheelType2"), ",",
                        Entry(2, "F", 3, "WheelType1"), "]}"),
                    Cat(R"({"ConnectionModels":[)", kBody, ",", Entry(2, "Frame2wSoft", 3, "WheelType2"), ",",
                        Entry(2, "Frame2wSoft", 3, "WheelType1"), "]}"),
                    5},
        RebuildCase{"UnknownPartLeavesItsSocketEmpty",
                    Cat(R"({"ConnectionModels":[)", kBody, ",", Entry(2, "F", 3, "Hoverpad"), ",",
                        Entry(2, "F", 3, "WheelType1"), "]}"),
                    Cat(R"({"ConnectionModels":[)", kBody, ",", Entry(2, "Frame2wSoft", 3, "WheelType1"), ",",
                        Entry(2, "Frame2wSoft", 3, ""), "]}"),
                    4},
        RebuildCase{"EmptyListIsTheRootAlone", R"({"ConnectionModels":[]})",
                    Cat(R"({"ConnectionModels":[)", Entry(0, "MainBody", 2, ""), ",",
                        Entry(0, "MainBody", 1, ""), "]}"),
                    1},
        RebuildCase{"PartsWithoutASocketStayLoose",
                    Cat(R"({"ConnectionModels":[)", kBody, ",", Entry(2, "F", 3, "WheelType1"), ",",
                        Entry(2, "F", 3, "WheelType1"), ",", Entry(2, "F", 3, "WheelType2"), ",",
                        Entry(0, "X", 4, "StickerA"), "]}"),
                    Cat(R"({"ConnectionModels":[)", kBody, ",", Entry(2, "Frame2wSoft", 3, "WheelType1"), ",",
                        Entry(2, "Frame2wSoft", 3, "WheelType1"), "]}"),
                    7}),
    [](const auto& info) { return info.param.label; });

TEST_F(BuilderTest, LooseLeftoversAreNotMounted) {
    // Without a frame there is no wheel socket, and the root's two sockets take only kinds 2 and
    // 1, so neither part can be mounted.
    garage.builder.BuildFromAssembly(Cat(R"({"ConnectionModels":[)", Entry(0, "X", 3, "WheelType2"), ",",
                                         Entry(0, "X", 4, "StickerA"), "]}"),
                                     {});
    for (IVehiclePart* p : *garage.sockets.GetAllParts()) {
        if (p->Type() == PartType::Body) continue;
        EXPECT_EQ(dynamic_cast<VehiclePart*>(p)->ConnectedSocket(), nullptr);
    }
}

TEST_F(BuilderTest, ClearDestroysEveryPartWithoutRequestsOrSocketEvents) {
    garage.builder.Clear();  // empty: only resets
    EXPECT_TRUE(garage.sockets.GetAllParts()->empty());
    garage.builder.BuildFromAssembly(kBaseText, {});
    // The references are collected before Clear because a Ref reads as false once its object is
    // destroyed, whereas a raw pointer could not be tested.
    std::vector<Ref<VehiclePart>> parts;
    for (IVehiclePart* p : *garage.sockets.GetAllParts()) parts.emplace_back(dynamic_cast<VehiclePart*>(p));
    int selections = 0, socketEvents = 0;
    // The counters are attached after the build, so they see only what Clear itself raises.
    garage.controller.OnPartSelected().Add([&](IVehiclePart*, bool) { ++selections; });
    garage.sockets.OnSocketConnectionChanged().Add(
        [&](VehiclePartSocket*, VehiclePartConnector*) { ++socketEvents; });
    garage.builder.Clear();
    for (const auto& p : parts) EXPECT_FALSE(p);
    EXPECT_TRUE(garage.sockets.GetAllParts()->empty());
    EXPECT_TRUE(garage.sockets.GetAllPartSockets().empty());
    EXPECT_EQ(selections, 0);
    EXPECT_EQ(socketEvents, 0);
}

TEST_F(BuilderTest, BuildingWithoutARootTemplateIsLogged) {
    // This second garage uses a catalogue without the root template, so nothing offers a socket.
    GarageScene bare(ConstructorFixtures(), "settings/BrokenRows");
    LogCapture log;
    bare.builder.BuildFromAssembly(kBaseText, {});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no garage template 'MainBody'"));
    // The wheel the catalogue has is still made, loose.
    ASSERT_EQ(bare.sockets.GetAllParts()->size(), 2u);
}

// Hostile or broken texts: whatever can be built is built, nothing crashes.
TEST_F(BuilderTest, MalformedTextsBuildWhatTheyCan) {
    // The list moves from texts that are no JSON, through a wrong type for the list or its
    // entries, to single bad values: a kind given as text, as a fraction, negative or too large
    // for 32 bits, and a name with an embedded zero character. One entry asks for a second root.
    // The last nests 5000 arrays, which would strain a reader that recurses without a limit.
    const std::vector<std::string> texts = {
        "",
        "not json",
        "{",
        "[]",
        "null",
        R"({"ConnectionModels":{}})",
        R"({"ConnectionModels":"x"})",
        R"({"ConnectionModels":[1,"a",null,[],{}]})",
        R"({"ConnectionModels":[{"ConnectedPartType":"3","ConnectedPartName":7}]})",
        R"({"ConnectionModels":[{"ConnectedPartType":3.5,"ConnectedPartName":"WheelType1"}]})",
        R"({"ConnectionModels":[{"ConnectedPartType":99999999999,"ConnectedPartName":"WheelType1"}]})",
        R"({"ConnectionModels":[{"ConnectedPartType":-1,"ConnectedPartName":"WheelType1"}]})",
        R"({"ConnectionModels":[{"ConnectedPartType":0,"ConnectedPartName":"MainBody"}]})",
        R"({"ConnectionModels":[{"ConnectedPartType":3,"ConnectedPartName":"WheelType1\u0000x"}]})",
        std::string(R"({"ConnectionModels":[)") + std::string(5000, '[') + "]}",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 80));
        // One garage serves all the texts, so each has to start without the parts of the one
        // before.
        garage.builder.Clear();
        garage.builder.BuildFromAssembly(text, {});
        ASSERT_FALSE(garage.sockets.GetAllParts()->empty());
        EXPECT_EQ(garage.sockets.GetAllParts()->front()->PartName(), "MainBody");
        VehicleAssemblyModel written;
        written.Deserialize(garage.builder.GenerateAssemblyData());
        // Each socket writes one entry whether it is filled or not, so the two counts agree
        // whatever was built.
        EXPECT_EQ(written.ConnectionModels.size(), garage.sockets.GetAllPartSockets().size());
    }
}

TEST_F(BuilderTest, HugeTextsStayBounded) {
    std::string text = R"({"ConnectionModels":[)";
    for (int i = 0; i < 20000; ++i) text += Cat(i ? "," : "", Entry(2, "F", 3, i % 2 ? "Nope" : "Nope2"));
    text += "]}";
    garage.builder.BuildFromAssembly(text, {});
    // Neither name is in the catalogue, so 20000 entries leave nothing but the root.
    EXPECT_EQ(garage.sockets.GetAllParts()->size(), 1u);
}

// Short in-process fuzzing of the reader and the builder with mutated base texts.
TEST_F(BuilderTest, MutatedBaseTextsNeverCrash) {
    // The fixed seed gives the same sequence on every run and platform, so a failing round can be
    // repeated.
    std::mt19937 random(1234);
    // JSON punctuation, digits and letters from the real keys keep many of the changed texts close
    // to valid, so they get further than the first syntax check.
    const std::string alphabet = "{}[]\",:0123456789-.eEtrufalsn\\ ConnectionModelsWheelType1";
    for (int round = 0; round < 300; ++round) {
        std::string text = kBaseText;
        const int edits = 1 + static_cast<int>(random() % 8);
        // An earlier edit may have erased everything. The check for an empty text prevents a
        // division by zero in the next line.
        for (int e = 0; e < edits && !text.empty(); ++e) {
            const size_t at = random() % text.size();
            switch (random() % 3) {
                case 0:
                    // Removes one to six characters; std::string stops at the end of the text when
                    // fewer are left.
                    text.erase(at, 1 + random() % 6);
                    break;
                case 1:
                    text.insert(at, 1, alphabet[random() % alphabet.size()]);
                    break;
                default:
                    // Any byte value may appear, including zero and bytes that are not valid
                    // UTF-8.
                    text[at] = static_cast<char>(random() % 256);
                    break;
            }
        }
        garage.builder.Clear();
        garage.builder.BuildFromAssembly(text, {});
        ASSERT_FALSE(garage.sockets.GetAllParts()->empty());
        // The text itself is not checked, since a random edit may change the vehicle; the call
        // only has to return.
        garage.builder.GenerateAssemblyData();
    }
}

}  // namespace
