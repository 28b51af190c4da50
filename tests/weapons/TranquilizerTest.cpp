#include "WeaponArena.h"

#include "foundation/GameSettings.h"
#include "scenes/art/WeaponView.h"
#include "weapons/Tranquilizer.h"
#include "weapons/TranquilizerRifle.h"

using namespace engine;

/// The two tranquilizer guns as the match holds them (their views, clips and content numbers),
/// aimed straight (no spread) at a standing zombie 6 m ahead.
class TranquilizerTest : public WeaponArena
{
protected:
    void SetUp() override
    {
        WeaponArena::SetUp();
        Build();
        Eng().BeginBuild();
        // As in the match, shots leave from the eye along the crosshair.
        Transform& eye = Active().CreateObject("Eye", &m_Manager->GetTransform()).GetTransform();
        for (const char* name : {"Tranquilizer", "TranquilizerRifle"})
        {
            GameObject& view = BuildWeaponView(Active(), name, &m_Manager->GetTransform());
            m_Guns[name] =
                &WeaponAssembly::Assemble(view, name, std::string(TESSAROK_CONTENT_DIR) + "/weapons");
            m_Guns[name]->shootPoint = &eye;
            m_Manager->weapons[name] = &view;
        }
        Eng().EndBuild();
        m_Manager->Init();
        Run(1);
    }

    WeaponBase& Hand(const std::string& name)
    {
        m_Manager->CurrentWeaponBase()->Owner().SetActive(false);
        m_Manager->currentWeapon = m_Manager->weapons.at(name);
        m_Manager->ReselectWeapon();
        RunSeconds(0.6);
        WeaponBase& gun = *m_Guns.at(name);
        gun.spread = 0;
        return gun;
    }

    Enemy& Target(float life)
    {
        Enemy& zombie = ZombieAt(kPlayerAt + glm::vec3(6, -1.1f, 0));
        zombie.MainHealth()->SetMaxValue(life);
        zombie.MainHealth()->SetValue(life);
        return zombie;
    }

    std::map<std::string, WeaponBase*> m_Guns;
};

// A dart slows a live zombie for the gun's time: 15 s from the pistol, 30 s from the rifle,
// besides its damage.
TEST_F(TranquilizerTest, ADartTranquilizesALiveZombieForTheGunsTime)
{
    for (const auto& [name, seconds] : {std::pair<std::string, float>{"Tranquilizer", 15},
                                        std::pair<std::string, float>{"TranquilizerRifle", 30}})
    {
        SCOPED_TRACE(name);
        WeaponBase& gun = Hand(name);
        Enemy& zombie = Target(1000);
        gun.Fire();
        EXPECT_TRUE(zombie.Tranquilized());
        EXPECT_LT(zombie.MainHealth()->Value(), 1000) << "the dart's own damage";
        RunSeconds(seconds - 0.5);
        EXPECT_TRUE(zombie.Tranquilized());
        RunSeconds(1);
        EXPECT_FALSE(zombie.Tranquilized());
        m_Pools->Return(zombie.Owner());
        Run(1);
    }
}

// A dart whose damage kills its target leaves the corpse alone.
TEST_F(TranquilizerTest, ADartThatKillsDoesNotTranquilizeTheCorpse)
{
    WeaponBase& gun = Hand("Tranquilizer");
    Enemy& zombie = Target(1);
    gun.Fire();
    EXPECT_LE(zombie.MainHealth()->Value(), 0);
    EXPECT_FALSE(zombie.Tranquilized());
}
