/*
 * Exercises ray, line and sphere queries against small scenes whose hit distances follow from box
 * faces and radii. The scene tests build colliders through the fixture, run a step, then compare
 * what a query returns with what was placed. Layers, trigger flags and the enabled state decide
 * which colliders a query reports. The last test creates its own Engine twice, because it checks
 * that global physics and layer state starts afresh.
 */
#include "PhysicsFixture.h"

#include "platform/physics/Physics.h"

#include <memory>

using namespace engine;

namespace
{
// Corner i takes its signs from the bits of i: bit 0 for x, bit 1 for y, bit 2 for z, so corner 5
// is (+half, -half, +half).
std::shared_ptr<TriangleMesh> ClosedCube(float half)
{
    auto mesh = std::make_shared<TriangleMesh>();
    for (int i = 0; i < 8; ++i)
        mesh->vertices.push_back({i & 1 ? half : -half, i & 2 ? half : -half, i & 4 ? half : -half});
    const std::uint32_t faces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
                                       {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
    // A quad a, b, c, d splits along a-c into a, b, c and a, c, d, which both keep the quad's
    // winding; six faces give 36 indices.
    for (auto& f : faces)
        for (std::uint32_t i : {f[0], f[1], f[2], f[0], f[2], f[3]})
            mesh->indices.push_back(i);
    return mesh;
}
} // namespace

TEST_F(PhysicsTest, RayDoesNotHitAColliderItStartsInside)
{
    // A shooter's own volume around the ray's start, and a wall 10 units ahead.
    auto& wall = Box("Wall", {0, 1, 10}, {4, 4, 1});
    struct Case
    {
        const char* what;
        // Called inside the loop rather than while the list is built, so one Self exists at a
        // time.
        std::function<Collider&()> make;
    };
    std::vector<Case> cases = {
        {"box",
         [&]() -> Collider& {
             return Box("Self", {0, 1, 0}, {1, 2, 1});
         }},
        {"sphere",
         [&]() -> Collider& {
             // The centre is 0.3 off the ray's start, well within the radius of 1, so this case
             // starts inside but not at the middle.
             return Sphere("Self", {0, 1, 0.3f}, 1);
         }},
        {"capsule",
         [&]() -> Collider&
         {
             return Make<CapsuleCollider>("Self", {0, 0, 0},
                                          [](CapsuleCollider& c)
                                          {
                                              c.center = {0, 1, 0};
                                              c.radius = 0.4f;
                                              c.height = 2;
                                          });
         }},
        {"trigger",
         [&]() -> Collider&
         {
             // The flag is set after Box returns, when the collider is already on; a step still
             // runs before the queries.
             auto& b = Box("Self", {0, 1, 0}, {3, 3, 3});
             b.isTrigger = true;
             return b;
         }},
    };
    for (auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        Collider& self = c.make();
        Steps(1);
        RaycastHit hit;
        // The wall is 1 deep around z = 10, so its near face is at 9.5 and looks back along the
        // ray.
        ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit));
        EXPECT_EQ(hit.collider, &wall);
        EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
        EXPECT_NEAR(hit.point.z, 9.5f, 1e-3f);
        EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
        auto all = Physics::RaycastAll({0, 1, 0}, {0, 0, 1});
        ASSERT_EQ(all.size(), 1u);
        EXPECT_EQ(all[0].collider, &wall);
        // From outside, the same volume is hit.
        ASSERT_TRUE(Physics::Raycast({0, 1, -5}, {0, 0, 1}, hit));
        EXPECT_EQ(hit.collider, &self);
        Destroy(self.Owner());
        // A frame passes after Destroy so the old volume is gone before the next is made. A
        // leftover box, with its face at z = -0.5, would be met before the capsule's at -0.4 by
        // the ray from outside.
        Frames(1);
    }
}

TEST_F(PhysicsTest, RaycastAllReportsEachColliderOnceAndSortsOnRequest)
{
    // A closed mesh is crossed twice by the ray, a zone of a zombie once, a trigger once.
    auto& far = Make<MeshCollider>("Crate", {0, 0, 20}, [](MeshCollider& m) { m.mesh = ClosedCube(1); });
    auto& near = Box("Zone", {0, 0, 5}, {1, 1, 1});
    near.queryOnly = true;
    auto& trigger = Box("Volume", {0, 0, 12}, {2, 2, 2});
    trigger.isTrigger = true;
    Steps(1);

    // The last argument asks for sorting by distance. The crate was made first but is farthest, so
    // creation order would fail these checks. The distances are near faces: 5 - 0.5, 12 - 1 and 20
    // - 1. The crate's back at 21 must not appear as a fourth hit.
    auto hits = Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 100, LayerMask::kEverything,
                                    QueryTriggerInteraction::UseGlobal, true);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, &near);
    EXPECT_NEAR(hits[0].distance, 4.5f, 1e-3f);
    EXPECT_EQ(hits[1].collider, &trigger);
    EXPECT_NEAR(hits[1].distance, 11, 1e-3f);
    EXPECT_EQ(hits[2].collider, &far);
    EXPECT_NEAR(hits[2].distance, 19, 1e-3f);

    // Max distance cuts the list; unsorted results come in switch-on order.
    auto shorter = Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 15);
    // The crate's near face at 19 is beyond 15, while 4.5 and 11 are within reach.
    ASSERT_EQ(shorter.size(), 2u);
    EXPECT_EQ(shorter[0].collider, &near);
    EXPECT_EQ(shorter[1].collider, &trigger);
}

TEST_F(PhysicsTest, RaysHitTriggersByDefaultAndRespectMasks)
{
    // Four 2-unit boxes stand along +Z with near faces at 4, 9, 14 and 19. They differ in trigger
    // flag or layer, so the collider that is hit tells which ones the query passed over.
    auto& volume = Box("Volume", {0, 0, 5}, {2, 2, 2});
    volume.isTrigger = true;
    auto& shop = Box("Shop", {0, 0, 10}, {2, 2, 2});
    shop.Owner().SetLayer(LayerMask::NameToLayer("Shop"));
    auto& noRay = Box("NoRay", {0, 0, 15}, {2, 2, 2});
    noRay.Owner().SetLayer(LayerMask::NameToLayer("Ignore Raycast"));
    auto& wall = Box("Wall", {0, 0, 20}, {2, 2, 2});
    Steps(1);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, &volume);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, LayerMask::kEverything,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider, &shop);

    // The weapons' mask: every layer but the shop, items and the like.
    int weaponMask =
        LayerMask::AllExcept({"Shop", "Ignore Raycast", "TransparentFX", "UI", "Items", "ForceField"});
    // Starts at 6.5, just past the volume's back face at 6, because this call does not ignore
    // triggers and the volume would be hit first. The mask leaves out Shop and NoRay.
    ASSERT_TRUE(Physics::Raycast({0, 0, 6.5f}, {0, 0, 1}, hit, 100, weaponMask));
    EXPECT_EQ(hit.collider, &wall);
    // The shop detector's mask sees only the shop.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, LayerMask::GetMask({"Shop"})));
    EXPECT_EQ(hit.collider, &shop);
    // The shop's near face is 9 away, so a reach of 8.9 falls just short.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 8.9f, LayerMask::GetMask({"Shop"})));

    // The call above takes no hit argument, so hit still describes the shop from the query before
    // it.
    EXPECT_EQ(hit.gameObject().Name(), "Shop");
    EXPECT_EQ(&hit.transform(), &shop.GetTransform());
    RaycastHit line;
    // The segment runs towards -Z and ends at 17, between the wall and NoRay, so it meets the
    // wall's back face at 21.
    ASSERT_TRUE(Physics::Linecast({0, 0, 21.5f}, {0, 0, 17}, line));
    EXPECT_EQ(line.collider, &wall);
    EXPECT_NEAR(line.point.z, 21, 1e-3f);
}

TEST_F(PhysicsTest, LayerNamesAndMasks)
{
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("NoSuchLayer"), -1);
    // Default is layer 0 and Water layer 4, giving 1 + 16 = 17; an unknown name adds no bit.
    EXPECT_EQ(LayerMask::GetMask({"Default", "Water", "NoSuchLayer"}), 1 | 1 << 4);
    int shop = LayerMask::NameToLayer("Shop");
    EXPECT_GE(shop, 8);
    EXPECT_EQ(LayerMask::LayerToName(shop), "Shop");
    EXPECT_THROW(LayerMask::SetLayerName(3, "Mine"), ArgumentOutOfRange);
}

TEST_F(PhysicsTest, OverlapSphereFindsEachTouchingColliderOnceWithMask)
{
    auto& root = Box("Torso", {0, 1, 3}, {0.6f, 0.8f, 0.4f});
    auto& head = Make<SphereCollider>("Head", {0, 1.6f, 3},
                                      [](SphereCollider& s)
                                      {
                                          s.radius = 0.15f;
                                          s.queryOnly = true;
                                      });
    auto& mesh = Make<MeshCollider>("Rock", {0, 0, -3.2f}, [](MeshCollider& m) { m.mesh = ClosedCube(1); });
    auto& farAway = Box("Far", {0, 1, 9}, {1, 1, 1});
    auto& item = Box("Item", {2, 1, 0}, {0.5f, 0.5f, 0.5f});
    item.Owner().SetLayer(LayerMask::NameToLayer("Items"));
    Steps(1);

    // The sphere reaches 3 from (0, 1, 0). The torso's face is 2.8 away, the head's surface about
    // 3.06 - 0.15 = 2.91, the rock 2.2 and the item 1.75. All four touch it, though only the
    // item's centre is nearer than 3. Far begins at 8.5. Results are expected in the order the
    // colliders were made.
    auto found = Physics::OverlapSphere({0, 1, 0}, 3);
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(found[0], &root);
    EXPECT_EQ(found[1], &head);
    EXPECT_EQ(found[2], &mesh);
    EXPECT_EQ(found[3], &item);
    (void)farAway;

    auto masked = Physics::OverlapSphere({0, 1, 0}, 3, LayerMask::AllExcept({"Items"}));
    EXPECT_EQ(masked.size(), 3u);
    // The nearest collider, the item, is 1.75 away, so a radius of 1 finds nothing.
    EXPECT_TRUE(Physics::OverlapSphere({0, 1, 0}, 1).empty());
}

TEST_F(PhysicsTest, QueryOnlyZonesFollowTheirTransformEachStep)
{
    auto& zone = Box("Zone", {0, 0, 5}, {1, 1, 1});
    zone.queryOnly = true;
    Steps(1);
    zone.GetTransform().SetPosition({3, 0, 5});
    RaycastHit hit;
    // The step lets the query see the move: the zone now spans x from 2.5 to 3.5, and the ray at x
    // = 0 misses it.
    Steps(1);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    ASSERT_TRUE(Physics::Raycast({3, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, &zone);

    // A switched-off collider is gone from every query.
    zone.SetEnabled(false);
    // No step runs between the switch and the query, so turning a collider off or on has to show
    // at once.
    EXPECT_FALSE(Physics::Raycast({3, 0, 0}, {0, 0, 1}, hit));
    zone.SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast({3, 0, 0}, {0, 0, 1}, hit));
}

TEST(PhysicsRestartTest, StaticResetLetsTheEngineStartAgain)
{
    // The engine is local to the loop body, so the first is destroyed before the second starts.
    // The second round carries the test: its opening checks fail if the gravity, the name of layer
    // 20 or the ignored pair 0 and 9 survive the first.
    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round);
        Engine engine;
        EXPECT_NEAR(Physics::Gravity().y, -9.81f, 1e-5f);
        EXPECT_EQ(LayerMask::LayerToName(20), "");
        EXPECT_FALSE(Physics::GetIgnoreLayerCollision(0, 9));
        engine.BeginBuild();
        auto& box = engine.ActiveScene().CreateObject("Box").AddComponent<BoxCollider>();
        engine.EndBuild();
        engine.Frame(0.02f);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({0, 0, -5}, {0, 0, 1}, hit));
        EXPECT_EQ(hit.collider, &box);
        // An id of 1 in both rounds means the numbering started again too.
        EXPECT_EQ(box.Id(), 1u);
        // Settings changed in this run must not leak into the next.
        Physics::SetGravity({0, -1, 0});
        LayerMask::SetLayerName(20, "Temporary");
        Physics::IgnoreLayerCollision(0, 9);
    }
}
