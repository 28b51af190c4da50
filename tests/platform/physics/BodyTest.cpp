#include "PhysicsFixture.h"

#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

#include <cmath>
#include <vector>

using namespace engine;

namespace
{
struct ContactLog : Component
{
    std::vector<Collision> enters;
    int stays = 0;
    int exits = 0;
    void OnCollisionEnter(const Collision& c) override { enters.push_back(c); }
    void OnCollisionStay(const Collision&) override { ++stays; }
    void OnCollisionExit(const Collision&) override { ++exits; }
};

/// A 1-unit crate with a body, at `height`.
Rigidbody& Crate(PhysicsTest& t, Engine& engine, Scene& scene, float height)
{
    (void)t;
    engine.BeginBuild();
    auto& o = scene.CreateObject("Crate");
    o.GetTransform().SetPosition({0, height, 0});
    o.AddComponent<BoxCollider>();
    auto& body = o.AddComponent<Rigidbody>();
    o.AddComponent<ContactLog>();
    engine.EndBuild();
    return body;
}
} // namespace

TEST_F(PhysicsTest, FallingBodyLandsAndRaisesOneContactWithAPoint)
{
    auto& ground = Ground();
    auto& groundLog = ground.Owner().AddComponent<ContactLog>();
    Rigidbody& body = Crate(*this, Eng(), Active(), 5);
    auto& log = *body.Owner().GetComponent<ContactLog>();

    Steps(150); // 3 s: a 4.5-unit fall takes about 1 s

    // Resting on the floor: its centre half a unit above the top.
    EXPECT_NEAR(body.GetTransform().Position().y, 0.5f, 0.02f);
    EXPECT_NEAR(glm::length(body.Velocity()), 0, 0.05f);
    ASSERT_EQ(log.enters.size(), 1u);
    const Collision& hit = log.enters[0];
    EXPECT_EQ(hit.collider, &ground);
    EXPECT_EQ(hit.rigidbody, nullptr);
    ASSERT_FALSE(hit.contacts.empty());
    for (const ContactPoint& p : hit.contacts)
    {
        // Within the overlap of the step that met the floor (9.4 x 0.02 units at most).
        EXPECT_NEAR(p.point.y, 0, 0.1f);
        EXPECT_LE(std::abs(p.point.x), 0.51f);
        EXPECT_NEAR(p.normal.y, 1, 1e-3f); // away from the ground, toward the crate
        EXPECT_EQ(p.otherCollider, &ground);
    }
    // Falling 4.5 units: sqrt(2 g h) = 9.4 units per second at the touch.
    EXPECT_NEAR(hit.relativeVelocity.y, -std::sqrt(2 * 9.81f * 4.5f), 0.4f);
    EXPECT_GT(log.stays, 10);
    EXPECT_EQ(log.exits, 0);

    // At rest long enough, it sleeps; a push wakes it.
    Steps(150);
    EXPECT_TRUE(body.IsSleeping());
    body.AddForce({0, 2, 0}, ForceMode::VelocityChange);
    EXPECT_FALSE(body.IsSleeping());

    // The ground hears of it too, from its own side.
    ASSERT_EQ(groundLog.enters.size(), 1u);
    EXPECT_EQ(groundLog.enters[0].rigidbody, &body);
    EXPECT_NEAR(groundLog.enters[0].contacts[0].normal.y, -1, 1e-3f);
    EXPECT_NEAR(groundLog.enters[0].relativeVelocity.y, std::sqrt(2 * 9.81f * 4.5f), 0.4f);
}

TEST_F(PhysicsTest, ForceModesGravitySwitchAndDrawingPose)
{
    Rigidbody& body = Crate(*this, Eng(), Active(), 10);
    body.mass = 3;
    body.useGravity = false;
    Steps(1);
    EXPECT_NEAR(body.GetTransform().Position().y, 10, 1e-5f);

    // A velocity change ignores the mass; an impulse is divided by it.
    body.AddForce({0, 5, 0}, ForceMode::VelocityChange);
    EXPECT_NEAR(body.Velocity().y, 5, 1e-4f);
    body.AddForce({6, 0, 0}, ForceMode::Impulse);
    EXPECT_NEAR(body.Velocity().x, 2, 1e-4f);
    body.SetVelocity({0, 0, 0});
    // A force of 30 N on 3 kg for one 0.02 s step: 0.2 units per second.
    body.AddForce({0, 0, 30}, ForceMode::Force);
    Steps(1);
    EXPECT_NEAR(body.Velocity().z, 0.2f, 1e-4f);

    // Moving at 10 units per second, drawn halfway between the last two steps.
    body.SetVelocity({10, 0, 0});
    Steps(1);
    float x0 = body.GetTransform().Position().x;
    Steps(1);
    float x1 = body.GetTransform().Position().x;
    EXPECT_NEAR(x1 - x0, 0.2f, 1e-3f);
    Frames(1, 0.01f);
    EXPECT_NEAR(body.InterpolatedPosition().x, (x0 + x1) / 2, 1e-3f);

    // Drag 1 divides the speed by 1.02 each 0.02 s step: 1.02^-50 = 0.3715 after a second.
    body.drag = 1;
    body.SetVelocity({10, 0, 0});
    Steps(50);
    EXPECT_NEAR(body.Velocity().x, 3.715f, 0.02f);
    body.drag = 0;

    body.useGravity = true;
    body.SetVelocity({0, 0, 0});
    Steps(50); // 1 s of free fall
    EXPECT_NEAR(body.Velocity().y, -9.81f, 0.05f);
}

TEST_F(PhysicsTest, TeleportedBodyKeepsItsVelocity)
{
    Ground();
    Rigidbody& body = Crate(*this, Eng(), Active(), 3);
    body.useGravity = false;
    body.SetVelocity({0, 0, 4});
    Steps(1);
    body.GetTransform().SetPosition({5, 3, 0});
    Steps(5);
    EXPECT_NEAR(body.GetTransform().Position().x, 5, 1e-4f);
    EXPECT_NEAR(body.GetTransform().Position().z, 0.4f, 1e-3f);
}

TEST_F(PhysicsTest, IgnoredPairsAndLayersDoNotTouch)
{
    auto& ground = Ground();
    Rigidbody& ignoring = Crate(*this, Eng(), Active(), 2);
    Physics::IgnoreCollision(*ignoring.Owner().GetComponent<BoxCollider>(), ground);
    EXPECT_TRUE(Physics::GetIgnoreCollision(ground, *ignoring.Owner().GetComponent<BoxCollider>()));

    Rigidbody& other = Crate(*this, Eng(), Active(), 2);
    other.GetTransform().SetPosition({5, 2, 0});
    int items = LayerMask::NameToLayer("Items");
    other.Owner().SetLayer(items);
    Physics::IgnoreLayerCollision(items, 0);

    Rigidbody& landing = Crate(*this, Eng(), Active(), 2);
    landing.GetTransform().SetPosition({-5, 2, 0});

    Steps(60);
    EXPECT_LT(ignoring.GetTransform().Position().y, -3);
    EXPECT_LT(other.GetTransform().Position().y, -3);
    EXPECT_NEAR(landing.GetTransform().Position().y, 0.5f, 0.02f);
    EXPECT_TRUE(ignoring.Owner().GetComponent<ContactLog>()->enters.empty());
}
