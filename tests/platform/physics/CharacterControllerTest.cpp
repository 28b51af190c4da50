#include "PhysicsFixture.h"

#include "platform/physics/CharacterController.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"

#include <cmath>
#include <vector>

using namespace engine;

namespace
{
/// Moves its controller at a set velocity, pressed to the ground, in each physics step, or in
/// each frame with `perFrame`.
struct Walker : Component
{
    glm::vec3 velocity{0};
    bool perFrame = false;
    std::vector<ControllerColliderHit> hits;
    void Walk()
    {
        Owner().GetComponent<CharacterController>()->Move((velocity + glm::vec3(0, -3, 0)) *
                                                          Time::DeltaTime());
    }
    void OnPhysicsStep() override
    {
        if (!perFrame)
            Walk();
    }
    void OnFrame() override
    {
        if (perFrame)
            Walk();
    }
    void OnControllerColliderHit(const ControllerColliderHit& hit) override { hits.push_back(hit); }
};

class ControllerTest : public PhysicsTest
{
protected:
    CharacterController& Player(const glm::vec3& at, const glm::vec3& velocity, Transform* parent = nullptr)
    {
        auto& cc = Make<CharacterController>(
            "Player", at,
            [](CharacterController& c)
            {
                c.center = {0, 1, 0};
                c.height = 2;
                c.radius = 0.5f;
                c.slopeLimit = 45;
                c.stepOffset = 0.3f;
                c.skinWidth = 0.05f;
            },
            parent);
        cc.Owner().AddComponent<Walker>().velocity = velocity;
        return cc;
    }
    Walker& WalkerOf(CharacterController& cc) { return *cc.Owner().GetComponent<Walker>(); }
};
} // namespace

TEST_F(ControllerTest, SlidesAlongAWallAndReportsTheTouch)
{
    Ground();
    auto& wall = Box("Wall", {0, 1, 3}, {20, 2, 1}); // its near face at z = 2.5
    auto& cc = Player({0, 0, 0}, {2, 0, 4});
    Steps(50); // 1 s: 2 units along x, 4 units into the wall
    glm::vec3 p = cc.GetTransform().Position();
    EXPECT_NEAR(p.z, 2.0f, 0.06f); // radius 0.5 from the face, within the skin
    EXPECT_NEAR(p.x, 2.0f, 0.1f);  // the share along the wall is kept
    EXPECT_NEAR(p.y, 0, 0.06f);
    EXPECT_TRUE(cc.IsGrounded());
    EXPECT_TRUE(cc.Flags() & kCollidedSides);
    bool touchedWall = false;
    for (auto& hit : WalkerOf(cc).hits)
        if (hit.collider == &wall)
        {
            touchedWall = true;
            EXPECT_NEAR(hit.normal.z, -1, 1e-2f);
            EXPECT_NEAR(hit.point.z, 2.5f, 0.06f);
            EXPECT_EQ(hit.controller, &cc);
        }
    EXPECT_TRUE(touchedWall);
    // The velocity is what it moved: along the wall only.
    EXPECT_NEAR(cc.Velocity().x, 2, 0.05f);
    EXPECT_NEAR(cc.Velocity().z, 0, 0.05f);
}

TEST_F(ControllerTest, ClimbsAStepButNotAHigherOne)
{
    Ground();
    Box("Step", {3, 0.125f, 0}, {2, 0.25f, 4}); // 0.25 high, under the step offset
    Box("Ledge", {3, 0.25f, 10}, {2, 0.5f, 4}); // 0.5 high, above it
    auto& low = Player({0, 0, 0}, {3, 0, 0});
    auto& high = Player({0, 0, 10}, {3, 0, 0});
    Steps(50);
    EXPECT_NEAR(low.GetTransform().Position().x, 3, 0.1f);
    EXPECT_NEAR(low.GetTransform().Position().y, 0.25f, 0.06f);
    EXPECT_TRUE(low.IsGrounded());
    EXPECT_NEAR(high.GetTransform().Position().x, 1.5f, 0.06f); // stopped at the ledge's face
    EXPECT_NEAR(high.GetTransform().Position().y, 0, 0.06f);
}

TEST_F(ControllerTest, WalksUpAGentleSlopeButNotASteepOne)
{
    Ground();
    struct Case
    {
        float degrees;
        bool climbs;
    };
    for (Case c : {Case{20, true}, Case{60, false}})
    {
        SCOPED_TRACE(c.degrees);
        // A ramp rising along +x, its foot at x = 2 on the floor.
        const float length = 8;
        auto& ramp = Box("Ramp", {0, 0, 0}, {length, 0.2f, 4});
        float a = glm::radians(c.degrees);
        ramp.GetTransform().SetRotation(glm::angleAxis(a, glm::vec3(0, 0, 1)));
        ramp.GetTransform().SetPosition({2 + std::cos(a) * length / 2, std::sin(a) * length / 2 - 0.1f, 0});
        auto& cc = Player({0, 0, 0}, {2, 0, 0});
        Steps(100); // 4 units of walking
        glm::vec3 p = cc.GetTransform().Position();
        if (c.climbs)
        {
            // About 2 units up the ramp: tan(20°) x 2 = 0.73 above the floor, give or take.
            EXPECT_GT(p.y, 0.5f);
            EXPECT_GT(p.x, 3.5f);
        }
        else
        {
            EXPECT_LT(p.y, 0.35f); // no more than a step's height
            EXPECT_LT(p.x, 2.2f);
        }
        Destroy(ramp.Owner());
        Destroy(cc.Owner());
        Frames(1);
    }
}

TEST_F(ControllerTest, AMovingParentCarriesIt)
{
    Ground();
    Eng().BeginBuild();
    auto& car = Active().CreateObject("Car");
    car.GetTransform().SetPosition({0, 5, 0});
    Eng().EndBuild();
    Box("Floor", {0, 4.9f, 0}, {3, 0.2f, 3}, &car.GetTransform()); // top at 5
    auto& cc = Player({0, 5.1f, 0}, {0, 0, 0}, &car.GetTransform());
    Steps(10);
    EXPECT_TRUE(cc.IsGrounded());
    EXPECT_NEAR(cc.GetTransform().Position().y, 5, 0.06f);

    // Down by 0.4 every 0.05 s, as the lab's lift goes, and sideways a little.
    for (int i = 0; i < 10; ++i)
    {
        car.GetTransform().SetPosition(car.GetTransform().Position() + glm::vec3(0.1f, -0.4f, 0));
        Frames(5, 0.01f);
        EXPECT_TRUE(cc.IsGrounded());
    }
    glm::vec3 p = cc.GetTransform().Position();
    EXPECT_NEAR(p.y, 1, 0.06f);
    EXPECT_NEAR(p.x, 1, 0.02f);

    // Given back its own parent, it stays where it was.
    cc.GetTransform().SetParent(nullptr);
    Steps(5);
    EXPECT_NEAR(cc.GetTransform().Position().y, 1, 0.06f);
}

TEST_F(ControllerTest, AFrameTimeOfZeroMovesNothing)
{
    Ground();
    auto& cc = Player({0, 0, 0}, {4, 0, 0});
    auto& walker = WalkerOf(cc);
    walker.perFrame = true;
    Frames(3, 0.02f);
    glm::vec3 before = cc.GetTransform().Position();
    Frames(3, 0);
    EXPECT_EQ(cc.GetTransform().Position(), before);
    glm::vec3 v = cc.Velocity();
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
    EXPECT_EQ(v, glm::vec3(0));

    // A displacement given during such a frame still moves, but its velocity is zero.
    cc.Move({0.5f, 0, 0});
    EXPECT_NEAR(cc.GetTransform().Position().x, before.x + 0.5f, 1e-4f);
    EXPECT_EQ(cc.Velocity(), glm::vec3(0));
}

TEST_F(ControllerTest, WhatPressesFromAboveNeverPushesItThroughThinGround)
{
    // Terrain is one sheet of triangles: once the capsule's foot is through it, the contact
    // turns round and pulls it under.
    auto sheet = std::make_shared<TriangleMesh>();
    sheet->vertices = {{-20, 0, -20}, {20, 0, -20}, {20, 0, 20}, {-20, 0, 20}};
    sheet->indices = {0, 2, 1, 0, 3, 2};
    Make<MeshCollider>("Terrain", {0, 0, 0}, [&](MeshCollider& m) { m.mesh = sheet; });
    auto& cc = Player({0, 0.05f, 0}, {0, 0, 0});
    Steps(10);
    ASSERT_TRUE(cc.IsGrounded());

    // A crowd's swinging arms: moving zones that press down into the capsule's top, deeper each
    // step, while the player walks on the spot.
    std::vector<Transform*> arms;
    for (float x : {-0.3f, 0.0f, 0.3f})
    {
        auto& arm = Box("Arm", {x, 2.1f, 0}, {0.3f, 0.4f, 0.3f});
        arm.queryOnly = true;
        arms.push_back(&arm.GetTransform());
    }
    for (int i = 0; i < 60; ++i)
    {
        for (Transform* arm : arms)
            arm->SetPosition(arm->Position() - glm::vec3(0, 0.03f, 0));
        Steps(1);
        ASSERT_GT(cc.GetTransform().Position().y, -0.05f) << "pressed under the ground at step " << i;
    }
    // The arms gone, it stands on the ground again.
    for (Transform* arm : arms)
        arm->SetPosition(arm->Position() + glm::vec3(0, 10, 0));
    Steps(10);
    EXPECT_TRUE(cc.IsGrounded());
    EXPECT_NEAR(cc.GetTransform().Position().y, 0, 0.06f);
}

TEST_F(ControllerTest, NobodyStandsOnACrowd)
{
    // What a walking agent carries (its body and hit zones) is pushed against, never stood on:
    // a player lifted onto a crowd's heads stands where none of them can strike.
    Ground();
    auto walker = [&](const glm::vec3& at, const glm::vec3& size)
    {
        auto& box = Box("Zombie", at, size);
        box.queryOnly = true;
        PhysicsWorld::Get().SetMover(box.Owner(), true);
        return &box.GetTransform();
    };
    // A low zone in the way, under the step offset (a crawler's back, a stooping head).
    walker({3, 0.125f, 0}, {1, 0.25f, 4});
    auto& into = Player({0, 0, 0}, {3, 0, 0});
    // Dropped onto a head from above.
    walker({0, 0.9f, 10}, {0.6f, 0.4f, 0.6f});
    auto& onto = Player({0.1f, 1.2f, 10}, {0, 0, 0});
    // An arm swinging up into the capsule from below, higher each step.
    Transform* arm = walker({0, 0.05f, 20}, {0.4f, 0.3f, 0.4f});
    auto& lifted = Player({0.2f, 0, 20}, {0, 0, 0});
    for (int i = 0; i < 50; ++i)
    {
        arm->SetPosition(arm->Position() + glm::vec3(0, 0.02f, 0));
        Steps(1);
        ASSERT_LT(lifted.GetTransform().Position().y, 0.06f) << "lifted at step " << i;
    }
    Steps(50);
    EXPECT_NEAR(into.GetTransform().Position().y, 0, 0.06f);
    EXPECT_LT(into.GetTransform().Position().x, 2.2f); // stopped where its round foot meets the zone
    const glm::vec3 landed = onto.GetTransform().Position();
    EXPECT_NEAR(landed.y, 0, 0.06f);
    EXPECT_GT(glm::length(glm::vec2(landed.x, landed.z - 10)), 0.75f); // beside the head
    EXPECT_TRUE(onto.IsGrounded());
}

TEST_F(ControllerTest, SlidesAlongAWallIntoACornerAndOutAgain)
{
    // A wall, and a car turned a little standing off it by less than the capsule is wide. The
    // capsule walks up the wall, pressing into it, until the car's corner stops it; then it
    // walks off past the corner at angles that graze the car's end. Once touching, a sweep
    // finds the touch again at once with a rough normal: the capsule stood fast at the first
    // touch of the wall, and at the corner, where the face that the ray reads is not what it
    // touches.
    Ground();
    Box("Wall", {-5, 1, 0}, {10, 2, 40}); // its face at x = 0
    auto& car = Box("Car", {0, 0, 0}, {1.9f, 1.5f, 4.5f});
    car.GetTransform().SetEulerAngles({0, -2, 0});
    car.GetTransform().SetPosition({0.7f + 0.95f, 0.75f, 3}); // 0.7 off the wall, its end at z 0.75
    for (glm::vec3 away : {glm::vec3{2.3f, 0, -1}, glm::vec3{2.5f, 0, -0.4f}, glm::vec3{1, 0, -2}})
    {
        SCOPED_TRACE(testing::Message() << away.x << ", " << away.z);
        auto& cc = Player({0.6f, 0, -2}, {-1, 0, 3});
        Steps(75);
        const glm::vec3 cornered = cc.GetTransform().Position();
        ASSERT_GT(cornered.z, -0.5f) << "stood fast against the wall";
        ASSERT_LT(cornered.z, 0.5f) << "passed the car";
        WalkerOf(cc).velocity = away;
        Steps(50); // 1 s: over 2 m of walking
        const glm::vec3 p = cc.GetTransform().Position();
        EXPECT_GT(glm::length(glm::vec2(p.x - cornered.x, p.z - cornered.z)), 1.5f) << "wedged at the corner";
        Destroy(cc.Owner());
        Frames(1);
    }
}
