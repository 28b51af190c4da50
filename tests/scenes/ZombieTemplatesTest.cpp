#include "WorldFixture.h"

#include "match/EnemySpawner.h"
#include "platform/animation/Animator.h"
#include "platform/core/Errors.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"

#include <glm/gtc/quaternion.hpp>

#include <filesystem>
#include <fstream>
#include <map>

#include <unistd.h>

using namespace engine;

namespace
{
bool Starts(const std::string& text, const char* prefix)
{
    return text.rfind(prefix, 0) == 0;
}
} // namespace

/// Every zombie template, plain and mutant, goes through a whole life on flat ground: it
/// chases the player and swings at it, flinches at a hit, reels when stunned and recovers,
/// loses its head to a killing head shot, falls, and goes back to its pool. The zombie asks
/// its state machine for each of these by name and an unknown name is an error, so a life
/// with no error logged shows that each template has all that the zombie asks for.
TEST_F(WorldTest, EveryZombieTemplateLivesAWholeLifeWithoutAnError)
{
    Ground();
    ASSERT_TRUE(NavMesh::Bake(NavMesh::CollectSources()));
    PoolManager& pools = Pools();
    // Two players' stand-ins, so that the crowd round each leaves room for every zombie to
    // come within reach.
    Health* targets[] = {&Target({-10, 1, 0}), &Target({10, 1, 0})};
    Frames(1);

    std::vector<std::string> names;
    names.reserve(EnemySpawner::m_ZombieNames.size());
    for (const char* name : EnemySpawner::m_ZombieNames)
        names.push_back(name);
    for (const char* name : EnemySpawner::m_MutantZombieNames)
        names.push_back(name);
    std::vector<Enemy*> zombies;
    std::map<const Enemy*, int> fallen;
    for (std::size_t i = 0; i < names.size(); ++i)
    {
        Health& target = *targets[i % 2];
        const float a = glm::radians(360.0f * static_cast<float>(i / 2) / 7.0f);
        const glm::vec3 toward = target.GetTransform().Position() * glm::vec3(1, 0, 1);
        const glm::vec3 at = toward + glm::vec3(7 * std::cos(a), 0, 7 * std::sin(a));
        auto& object =
            pools.Get(names[i], at, glm::quat(glm::vec3(0, std::atan2(toward.x - at.x, toward.z - at.z), 0)));
        Enemy& zombie = *object.GetComponent<Enemy>();
        zombie.SetTarget(&target.Owner());
        zombie.damage = 1;
        object.GetComponent<Animator>()->AddEventHandler("Fallen", [&fallen, &zombie] { ++fallen[&zombie]; });
        zombies.push_back(&zombie);
    }

    // The chase ends in a swing from each.
    std::map<const Enemy*, bool> swung;
    for (int frame = 0; frame < 60 * 20 && swung.size() < zombies.size(); ++frame)
    {
        Frames(1);
        for (Enemy* zombie : zombies)
            if (Starts(zombie->Owner().GetComponent<Animator>()->GetCurrentStateName(), "Attack"))
                swung[zombie] = true;
    }
    EXPECT_EQ(swung.size(), zombies.size());

    for (Enemy* zombie : zombies)
    {
        SCOPED_TRACE(zombie->Owner().Name());
        Animator& animator = *zombie->Owner().GetComponent<Animator>();
        Zone(*zombie, "Legs").TakeDamage(5, DamageType::BallisticPistol);
        Frames(1);
        EXPECT_TRUE(Starts(animator.GetCurrentStateName(), "Hit")) << animator.GetCurrentStateName();
        zombie->Stun(1);
        Frames(2);
        EXPECT_TRUE(Starts(animator.GetCurrentStateName(), "Stunned")) << animator.GetCurrentStateName();
    }
    Seconds(1.5);
    for (Enemy* zombie : zombies)
    {
        SCOPED_TRACE(zombie->Owner().Name());
        EXPECT_FALSE(zombie->Stunned());
        Zone(*zombie, "Head").TakeDamage(100000, DamageType::BallisticSniperRifle);
        EXPECT_FALSE(zombie->headMesh->ActiveSelf()) << "the head comes off";
    }
    Seconds(2);
    for (Enemy* zombie : zombies)
    {
        SCOPED_TRACE(zombie->Owner().Name());
        EXPECT_TRUE(zombie->Dead());
        EXPECT_TRUE(Starts(zombie->Owner().GetComponent<Animator>()->GetCurrentStateName(), "Death"));
        EXPECT_EQ(fallen[zombie], 1);
    }
    Seconds(1.5);
    for (Enemy* zombie : zombies)
        EXPECT_FALSE(zombie->Owner().ActiveSelf()) << zombie->Owner().Name() << " is back in its pool";
}

/// The brute's machine also has the rage that the brute asks for: the trigger winds it up into
/// a roar, and while the bool holds it charges; when it clears, the brute shambles again.
TEST_F(WorldTest, TheBruteRoarsAndChargesInItsRage)
{
    Ground();
    ASSERT_TRUE(NavMesh::Bake(NavMesh::CollectSources()));
    PoolManager& pools = Pools();
    Frames(1);
    auto& brute = pools.Get("Brute", {0, 0, 0}, glm::quat(1, 0, 0, 0));
    Animator& animator = *brute.GetComponent<Animator>();
    Frames(2);
    animator.SetTrigger("RageTrigger");
    animator.SetBool("Rage", true);
    Frames(2);
    EXPECT_EQ(animator.GetCurrentStateName(), "Roar");
    Seconds(2);
    EXPECT_EQ(animator.GetCurrentStateName(), "Charge");
    animator.SetBool("Rage", false);
    Seconds(0.5);
    EXPECT_EQ(animator.GetCurrentStateName(), "Walk");
}

/// A fault in the zombies' content names the file and the key.
TEST_F(WorldTest, AZombieKindThatDoesNotExistIsAContentFault)
{
    const auto folder =
        std::filesystem::temp_directory_path() / ("tessarok-zombie-content-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "zombies.json")
        << R"({ "kinds": [ { "name": "Zombie1" }, { "name": "Zombie9" } ] })";
    Application::SetContentPath(folder.string());
    try
    {
        ZombieTemplates::Template("Zombie1");
        ADD_FAILURE() << "no fault";
    }
    catch (const FormatError& e)
    {
        EXPECT_NE(std::string(e.what()).find("zombies.json: kinds[1].name"), std::string::npos) << e.what();
    }
    Application::SetContentPath(TESSAROK_CONTENT_DIR);
    std::filesystem::remove_all(folder);
}

/// A shot aimed at a zombie's figure hits one of its zones: rays from the front and from the
/// side through seven in eight of each figure's corners, as it shambles, strike its torso, head
/// or a limb. The brute's hunched trunk and fists, the bomber's belly, the hunter's claws and a
/// skirt each need their zones fitted to pass; what is left out is mostly the striding shins
/// and the crowns of the narrow builds' heads.
TEST_F(WorldTest, AShotAtAnyZombiesFigureHitsOneOfItsZones)
{
    Ground();
    ASSERT_TRUE(NavMesh::Bake(NavMesh::CollectSources()));
    PoolManager& pools = Pools();
    Frames(1);
    std::vector<std::string> names(EnemySpawner::m_ZombieNames.begin(), EnemySpawner::m_ZombieNames.end());
    names.insert(names.end(), EnemySpawner::m_MutantZombieNames.begin(),
                 EnemySpawner::m_MutantZombieNames.end());
    for (std::size_t i = 0; i < names.size(); ++i)
    {
        SCOPED_TRACE(names[i]);
        GameObject& zombie = pools.Get(names[i], {0, 0, 0}, glm::quat(1, 0, 0, 0));
        Seconds(0.4);
        auto ours = [&zombie](const Collider* collider)
        {
            for (const Transform* t = &collider->Owner().GetTransform(); t; t = t->Parent())
                if (&t->Owner() == &zombie)
                    return true;
            return false;
        };
        int shots = 0, hits = 0;
        for (MeshRenderer* part : zombie.GetComponentsInChildren<MeshRenderer>())
        {
            const Transform& t = part->GetTransform();
            const auto& corners = part->mesh->positions;
            for (std::size_t k = 0; k < corners.size(); k += 3)
            {
                const glm::vec3 corner = t.TransformPoint(corners[k]);
                for (const glm::vec3 toward : {glm::vec3(0, 0, -1), glm::vec3(-1, 0, 0)})
                {
                    RaycastHit hit;
                    ++shots;
                    if (Physics::Raycast(corner - 3.0f * toward, toward, hit, 3.6f) && ours(hit.collider))
                        ++hits;
                }
            }
        }
        ASSERT_GT(shots, 1000);
        EXPECT_GE(static_cast<float>(hits) / static_cast<float>(shots), 0.875f) << hits << " of " << shots;
        zombie.SetActive(false); // one figure in the way at a time
    }
}
