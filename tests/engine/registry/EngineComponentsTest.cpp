/*
 * Loads a cart prefab from JSON and checks that its values arrive in live physics and render
 * components. The component types are registered and the registry handed to the engine before the
 * prefab is parsed and instantiated in the harness's scene. Getters then read the fields back, and
 * a short advance lets physics build the joint.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/LogCapture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WheelJoint2D.h"
#include "engine/registry/EngineComponents.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Prefab.h"
#include "engine/testing/TestHarness.h"

using namespace lh;

namespace {
// The joint refers to its body by the child's name, and its anchor equals the child's position, so
// the joint sits on the wheel's centre.
const char* kCart = R"({
  "name": "Cart",
  "components": [
    {"type": "Rigidbody2D", "mass": 3, "gravityScale": 0.5},
    {"type": "BoxCollider2D", "size": [2, 0.5], "friction": 0.9},
    {"type": "SpriteRenderer", "shape": "RoundedRectangle", "size": [2, 0.5], "color": "#FF8000",
     "sortingOrder": 4},
    {"type": "WheelJoint2D", "connectedBody": "Wheel", "anchor": [-0.8, -0.3], "useMotor": true,
     "motorSpeed": 360, "suspensionFrequency": 5}
  ],
  "children": [
    {"name": "Wheel", "position": [-0.8, -0.3],
     "components": [{"type": "Rigidbody2D", "mass": 0.5}, {"type": "CircleCollider2D", "radius": 0.3}]}
  ]
})";
}  // namespace

TEST(EngineComponents, PrefabFieldsReachPhysicsAndRenderComponents) {
    TestHarness h;
    ComponentRegistry registry;
    RegisterEngineComponents(registry);
    h.engine().SetService<ComponentRegistry>(&registry);
    // Capture starts before parsing, so errors logged by either the parse or the instantiation are
    // counted below.
    LogCapture logs;
    auto prefab = Prefab::FromJson("Cart", nlohmann::json::parse(kCart), {});
    ASSERT_TRUE(prefab);
    GameObject* cart = Instantiate(*prefab, h.scene(), nullptr, {0, 2, 0});
    ASSERT_TRUE(cart);
    EXPECT_EQ(logs.Count(LogLevel::Error), 0);

    auto* body = cart->GetComponent<Rigidbody2D>();
    EXPECT_FLOAT_EQ(body->Mass(), 3);
    EXPECT_FLOAT_EQ(body->GravityScale(), 0.5f);
    EXPECT_EQ(cart->GetComponent<BoxCollider2D>()->Size(), Vec2(2, 0.5f));
    EXPECT_FLOAT_EQ(cart->GetComponent<BoxCollider2D>()->Material().friction, 0.9f);
    auto* sprite = cart->GetComponent<SpriteRenderer>();
    EXPECT_EQ(sprite->shape, SpriteShape::RoundedRectangle);
    EXPECT_EQ(sprite->sortingOrder, 4);
    EXPECT_EQ(sprite->color, Color::Hex(0xFF8000));
    auto* joint = cart->GetComponent<WheelJoint2D>();
    GameObject* wheel = &cart->transform().Find("Wheel")->gameObject();
    // The JSON holds the text "Wheel"; by now it must have become a pointer to the child's own
    // body.
    EXPECT_EQ(joint->ConnectedBody(), wheel->GetComponent<Rigidbody2D>());
    EXPECT_FLOAT_EQ(joint->MotorSpeed(), 360);
    EXPECT_FLOAT_EQ(joint->Suspension().frequency, 5);
    EXPECT_FLOAT_EQ(wheel->GetComponent<CircleCollider2D>()->Radius(), 0.3f);
    h.Advance(2);  // the joint is built at the first physics step, once both bodies exist
    EXPECT_TRUE(joint->IsConnected());
}
