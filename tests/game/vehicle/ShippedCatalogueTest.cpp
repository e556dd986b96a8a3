/*
 * Checks the shipped vehicle data against itself and against the code that builds trucks from it.
 * Each test makes its own VehicleScene, whose constructor loads the part templates. The tests that
 * walk the constructor menu then load its settings separately and visit the groups of the first
 * content entry. Toggle groups hold skins and the others hold parts, so a test skips or branches
 * on that flag before it asks the factory for anything. Where a LogCapture is used, it has to be
 * alive before the step whose messages matter, since its entries are read only at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Settings.h"
#include "game/constructor/Builder.h"
#include "game/constructor/PartSocketsSystem.h"
#include "game/constructor/VehicleAssemblyModel.h"
#include "game/constructor/VehicleConstructorSettings.h"
#include "game/constructor/VehiclePart.h"
#include "game/constructor/VehiclePartSocket.h"
#include "game/progress/SkinSettings.h"
#include "game/progress/SkinsSettings.h"
#include "game/vehicle/VehicleEngineSettings.h"
#include "game/vehicle/VehicleWheelsSettings.h"
#include "tests/game/vehicle/VehicleScene.h"

using namespace lh;
using namespace lh::test;

namespace {

// The socket kinds a part offers, in template order.
std::vector<PartType> SocketKinds(IVehiclePart& part) {
    // Template order is kept on purpose: callers compare two of these lists with ==, so the same
    // kinds in a different order count as a mismatch.
    std::vector<PartType> out;
    for (const auto& s : part.PartSockets()) out.push_back(s->SocketType());
    return out;
}

TEST(ShippedCatalogueTest, TemplatesLoadWithoutMessages) {
    // Declared before the scene because the catalogue is loaded inside the scene's constructor;
    // the other way round, loading messages would come too early to be seen.
    LogCapture log;
    VehicleScene v;
    ASSERT_TRUE(v.loaded);
    // The streamed part is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().text;
    // One variant is enough for a row here. The body needs this: its garage and physics templates
    // are looked up under different names just below.
    for (const auto& row : v.settings.VehicleParts)
        EXPECT_TRUE(row.GarageTemplate() || row.PhysicsTemplate());
    EXPECT_NE(v.settings.GetGarageTemplate(PartType::Body, "MainBody"), nullptr);
    EXPECT_NE(v.settings.GetPhysicsTemplate(PartType::Body, "PlayLevelVehicle"), nullptr);
}

TEST(ShippedCatalogueTest, EveryCataloguePartHasBothVariantsWithTheSameSockets) {
    VehicleScene v;
    VehicleConstructorSettings constructor;
    ASSERT_TRUE(LoadSettings(v.resources, "settings/VehicleConstructorSettings", constructor));
    // Guards the Contents[0] access that follows.
    ASSERT_FALSE(constructor.Contents.empty());
    int parts = 0;
    LogCapture log;
    for (const auto& group : constructor.Contents[0].Groups) {
        if (group.IsToggleMode) continue;  // skins are not parts
        for (const auto& item : group.Items) {
            SCOPED_TRACE(item.Name);
            IVehiclePart* garage = v.factory.CreateVehiclePart(group.PartType, item.Name, false);
            IVehiclePart* physical = v.factory.CreateVehiclePart(group.PartType, item.Name, true);
            // Must be an ASSERT, since both pointers are dereferenced on the next lines.
            ASSERT_TRUE(garage && physical);
            EXPECT_EQ(SocketKinds(*garage), SocketKinds(*physical));
            EXPECT_NE(garage->PartConnector(), nullptr);
            ++parts;
        }
    }
    EXPECT_GE(parts, 12);  // 4 frames, 4 cabins, 5 wheels
    // The loop uses one name for both variants, which cannot pair the two roots, so they are
    // compared here by their separate names.
    IVehiclePart* garageRoot = v.factory.CreateVehiclePart(PartType::Body, "MainBody", false);
    IVehiclePart* physicalRoot = v.factory.CreateVehiclePart(PartType::Body, "PlayLevelVehicle", true);
    ASSERT_TRUE(garageRoot && physicalRoot);
    EXPECT_EQ(SocketKinds(*garageRoot), SocketKinds(*physicalRoot));
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().text;
}

TEST(ShippedCatalogueTest, BaseTextRebuildsInTheGarageWithTheSameConnections) {
    VehicleScene v;
    PartSocketsSystem sockets(v.factory);
    sockets.Initialize();
    Builder builder(v.factory, sockets);
    builder.BuildFromAssembly(BaseText(), {});
    // Both texts are parsed and compared as models, so differences in layout between the source
    // text and the generated one do not matter.
    VehicleAssemblyModel base, written;
    base.Deserialize(BaseText());
    written.Deserialize(builder.GenerateAssemblyData());
    // Stops the test before the indexing below could run past the end of the generated list.
    ASSERT_EQ(written.ConnectionModels.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(written.ConnectionModels[i].ConnectedPartType, base.ConnectionModels[i].ConnectedPartType);
        EXPECT_EQ(written.ConnectionModels[i].ConnectedPartName, base.ConnectionModels[i].ConnectedPartName);
    }
    EXPECT_EQ(written.ConnectionModels[0].OwnerPartName, "MainBody");
    EXPECT_EQ(written.ConnectionModels[2].OwnerPartName, "Frame2wSoft");
}

// What a part's parameter bar shows, measured on its physical template: a frame's wheelbase
// (between its outermost wheel sockets), a cabin's top speed, a wheel's grip (its friction times
// its traction push).
float Measured(PartType kind, IVehiclePart& part) {
    // A missing component yields -1, which the caller's check for a value above zero turns into a
    // failure naming the item.
    GameObject& go = part.Node().gameObject();
    if (kind == PartType::Cabin) {
        const auto* engine = go.GetComponent<VehicleEngineSettings>();
        return engine ? engine->MaxSpeed() : -1;
    }
    if (kind == PartType::Wheel) {
        const auto* wheel = go.GetComponent<VehicleWheelsSettings>();
        return wheel ? wheel->Friction() * wheel->AntiSlipPower() : -1;
    }
    // The range starts inverted so that the first wheel socket sets both ends. Sockets at x = -1.5
    // and 1.25 give 2.75; a single socket gives 0 and none gives a large negative number, and the
    // caller rejects both.
    float lo = 1e9f, hi = -1e9f;
    for (const auto& socket : part.PartSockets())
        if (socket->SocketType() == PartType::Wheel) {
            lo = std::min(lo, socket->transform().LocalPosition().x);
            hi = std::max(hi, socket->transform().LocalPosition().x);
        }
    return hi - lo;
}

TEST(ShippedCatalogueTest, EveryPartsBarFollowsWhatItShows) {
    VehicleScene v;
    VehicleConstructorSettings constructor;
    ASSERT_TRUE(LoadSettings(v.resources, "settings/VehicleConstructorSettings", constructor));
    for (const auto& group : constructor.Contents[0].Groups) {
        if (group.IsToggleMode) continue;
        SCOPED_TRACE(group.Name);
        // Measured value -> bar, in the order of the measure.
        std::multimap<float, std::pair<float, std::string>> bars;
        for (const auto& item : group.Items) {
            IVehiclePart* part = v.factory.CreateVehiclePart(group.PartType, item.Name, true);
            ASSERT_NE(part, nullptr) << item.Name;
            const float measured = Measured(group.PartType, *part);
            // Rejects the -1 of a missing component as well as a frame with fewer than two
            // separate wheel positions.
            ASSERT_GT(measured, 0) << item.Name;
            EXPECT_TRUE(item.IsHaveParameter) << item.Name;
            EXPECT_GT(item.NormalizedParameterValue, 0.0f) << item.Name;
            EXPECT_LE(item.NormalizedParameterValue, 1.0f) << item.Name;
            // Parts with equal measures must all be kept, which is why this is a multimap.
            bars.insert({measured, {item.NormalizedParameterValue, item.Name}});
        }
        // A part that measures more never shows a shorter bar.
        for (auto a = bars.begin(), b = std::next(a); b != bars.end(); ++a, ++b)
            if (b->first > a->first + 1e-4f) {
                // Only neighbours in measured order are compared, and near ties are skipped. With
                // measures 2, 2 and 3 and bars 0.4, 0.5 and 0.6, the first pair is ignored and the
                // second passes because 0.6 is at least 0.5.
                EXPECT_GE(b->second.first, a->second.first)
                    << b->second.second << " measures more than " << a->second.second;
            }
    }
}

TEST(ShippedCatalogueTest, EverySkinHasItsTemplateAndEveryItemItsOwnPicture) {
    VehicleScene v;
    VehicleConstructorSettings constructor;
    SkinsSettings skins;
    ASSERT_TRUE(LoadSettings(v.resources, "settings/VehicleConstructorSettings", constructor));
    ASSERT_TRUE(LoadSettings(v.resources, "settings/SkinsSettings", skins));
    // Lives outside the group loop, so a picture must differ from those of other groups too.
    std::set<std::string> pictures;
    LogCapture log;
    for (const auto& group : constructor.Contents[0].Groups)
        for (const auto& item : group.Items) {
            SCOPED_TRACE(item.Name);
            if (group.IsToggleMode) {
                // A skin the player can wear is one the truck can show; the empty sticker shows nothing.
                const SkinSettings* skin = skins.GetSkinSettings(group.PartType, item.Name);
                ASSERT_NE(skin, nullptr);
                if (!skin->Template.empty()) {
                    EXPECT_NE(v.resources.LoadPrefab(skin->Template), nullptr);
                }
                EXPECT_FALSE(item.IsDraggable);
            }
            // The picture: a template of sprites, other than every other item's.
            std::string text;
            ASSERT_TRUE(v.resources.LoadText(item.IconTemplate, text));
            // The key is the template's whole text, not its path, so two files with identical
            // content are caught as duplicates.
            EXPECT_TRUE(pictures.insert(text).second) << "the same picture as another item";
            std::shared_ptr<const Prefab> picture = v.resources.LoadPrefab(item.IconTemplate);
            ASSERT_NE(picture, nullptr);
            // The prefab is instantiated so that its sprite renderers, including those on child
            // objects, can be counted.
            GameObject* shown = Instantiate(*picture, v.harness.scene());
            ASSERT_NE(shown, nullptr);
            EXPECT_GE(shown->GetComponentsInChildren<SpriteRenderer>().size(), 2u);
        }
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().text;
}

}  // namespace
