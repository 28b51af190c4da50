#include "PhysicsFixture.h"

#include "platform/physics/CharacterController.h"
#include "platform/physics/Rigidbody.h"

#include <string>
#include <vector>

using namespace engine;

namespace
{
struct TriggerLog : Component
{
    std::vector<std::string> events;
    void OnTriggerEnter(Collider& c) override { events.push_back("enter " + c.Owner().Name()); }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& c) override { events.push_back("exit " + c.Owner().Name()); }
    int stays = 0;
};

/// Walks at a set velocity each physics step.
struct Walker : Component
{
    glm::vec3 velocity{0};
    void OnPhysicsStep() override
    {
        GetComponent().Move((velocity + glm::vec3(0, -2, 0)) * Time::DeltaTime());
    }
    CharacterController& GetComponent() { return *Owner().GetComponent<CharacterController>(); }
};
} // namespace

TEST_F(PhysicsTest, TriggerFiresForACharacterControllerOnBothSides)
{
    Ground();
    auto& volume = Box("Pickup", {0, 0.5f, 5}, {1, 1, 1});
    volume.isTrigger = true;
    auto& volumeLog = volume.Owner().AddComponent<TriggerLog>();

    auto& player = Make<CharacterController>("Player", {0, 0, 0},
                                             [](CharacterController& c)
                                             {
                                                 c.center = {0, 1, 0};
                                                 c.height = 2;
                                                 c.radius = 0.5f;
                                             });
    player.Owner().SetTag("Player");
    auto& playerLog = player.Owner().AddComponent<TriggerLog>();
    player.Owner().AddComponent<Walker>().velocity = {0, 0, 5};

    Steps(100); // 10 units: through the volume and out again
    EXPECT_EQ(volumeLog.events, (std::vector<std::string>{"enter Player", "exit Player"}));
    EXPECT_EQ(playerLog.events, (std::vector<std::string>{"enter Pickup", "exit Pickup"}));
    // Inside for about (1 + 2 x 0.5) / 5 = 0.4 s: some 20 steps.
    EXPECT_NEAR(volumeLog.stays, 19, 3);
    // It walked through: a trigger blocks nothing.
    EXPECT_GT(player.GetTransform().Position().z, 9.5f);
}

TEST_F(PhysicsTest, TriggerSeesMovedZonesButNotStaticColliders)
{
    auto& entry = Box("Entry", {0, 1, 0}, {4, 2, 4});
    entry.isTrigger = true;
    auto& log = entry.Owner().AddComponent<TriggerLog>();
    // Level geometry inside the volume fires nothing.
    Box("Pillar", {1, 1, 1}, {0.5f, 2, 0.5f});
    // A zombie's zone, moved by its transform alone (as an agent moves it).
    auto& zone = Box("Zone", {0, 1, 10}, {0.5f, 1, 0.5f});
    zone.queryOnly = true;
    zone.Owner().SetTag("Enemy");
    // A body falling into it.
    Eng().BeginBuild();
    auto& crate = Active().CreateObject("Crate");
    crate.GetTransform().SetPosition({-1, 6, -1});
    crate.AddComponent<SphereCollider>().radius = 0.25f;
    crate.AddComponent<Rigidbody>();
    Eng().EndBuild();

    for (int i = 0; i < 50; ++i)
    {
        zone.GetTransform().SetPosition({0, 1, 10 - 0.2f * i});
        Steps(1);
    }
    // The zone reaches the volume at step 39 (z < 2.25), the crate at step 44 (a 3.75-unit fall).
    EXPECT_EQ(log.events, (std::vector<std::string>{"enter Zone", "enter Crate"}));

    // Switching the trigger off ends its reports; on again, what is inside enters anew.
    entry.SetEnabled(false);
    Steps(2);
    EXPECT_EQ(log.events.size(), 2u);
    entry.SetEnabled(true);
    Steps(1);
    EXPECT_EQ(log.events.size(), 4u);
}
