/*
 * Walks a character through a trigger box and back, twice, and counts how often the box's event
 * fires. The walk runs once with a trigger that destroys its object when fired and once with one
 * that stays, in the same scene, so each round removes its own objects at the end.
 */
#include "../platform/core/EngineFixture.h"

#include "foundation/EventBase.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"

using namespace engine;

namespace
{
struct Walker : Component
{
    float dx = 0;
    // Moves dx per physics step, whatever the frame rate, so distance is dx times the number of
    // steps.
    void OnPhysicsStep() override { Owner().GetComponent<CharacterController>()->Move({dx, 0, 0}); }
};
} // namespace

TEST_F(EngineTest, ColliderEventFiresOncePerEntryOrEveryEntry)
{
    for (bool destroy : {true, false})
    {
        auto& zone = Active().CreateObject("zone");
        // With size 1 along x, the box spans x = 2.5 to 3.5, well inside the walk from 0 to 6, so
        // every crossing starts and ends outside it.
        zone.GetTransform().SetPosition({3, 1, 0});
        auto& box = zone.AddComponent<BoxCollider>();
        box.size = {1, 2, 4};
        box.isTrigger = true;
        auto& trigger = zone.AddComponent<ColliderEvent>();
        trigger.destroyOnTriggered = destroy;
        int fired = 0;
        trigger.onTriggered->AddListener([&] { ++fired; });
        // The destroying trigger removes the zone during the walk. This handle then tests false,
        // while the plain reference would dangle.
        Ref<GameObject> zoneRef(zone);

        auto& player = Active().CreateObject("player");
        player.GetTransform().SetPosition({0, 1.1f, 0});
        player.AddComponent<CharacterController>();
        auto& walker = player.AddComponent<Walker>();
        for (int pass = 0; pass < 2; ++pass)
        {
            walker.dx = 0.1f; // through the zone to x = 6
            Frames(60, 1.0f / 50.0f);
            walker.dx = -0.1f; // and back to x = 0
            Frames(60, 1.0f / 50.0f);
        }
        // Two passes, there and back, make 4 entries; the destroying trigger is gone after the
        // first.
        EXPECT_EQ(fired, destroy ? 1 : 4) << destroy;
        EXPECT_EQ(static_cast<bool>(zoneRef), !destroy);
        Destroy(player);
        if (zoneRef)
            Destroy(*zoneRef);
        Frames(1);
    }
}
