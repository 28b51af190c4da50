#include "WeaponArena.h"

#include "foundation/MultiChannelAudioSource.h"
#include "scenes/art/MedikitArt.h"
#include "weapons/Medikit.h"
#include "weapons/MedikitManager.h"

/// The weapon arena with the match's medikit: the shipped medikit view and its clip under the
/// weapon manager, and the medikit manager.
class MedikitTest : public WeaponArena
{
protected:
    void BuildWithMedikit()
    {
        PlayerDataManager::SavedData().equipment.medikit = "SurvivalMedikit";
        Build();
        Eng().BeginBuild();
        Active().CreateObject("MedikitManager").AddComponent<MedikitManager>();
        engine::GameObject& view = BuildMedikitView(Active(), &m_Manager->GetTransform());
        m_Kit = &view.AddComponent<Medikit>();
        view.AddComponent<MultiChannelAudioSource>();
        m_Kit->shootPoint = &view.GetTransform();
        m_Manager->weapons["Medikit"] = &view;
        view.SetActive(false);
        Eng().EndBuild();
        Run(2);
        m_Manager->Init();
        Run(1);
    }
    Medikit* m_Kit = nullptr;
};

TEST_F(MedikitTest, TheHealKeyInjectsOnceCapsTheHealStartsTheCooldownAndGivesTheGunBack)
{
    BuildWithMedikit();
    DesktopInput();
    Health& health = *m_Player.health;
    Tap(engine::Key::Q); // full health: nothing
    EXPECT_FALSE(m_Kit->Owner().ActiveSelf());

    health.SetValue(health.MaxValue() - 5);
    Tap(engine::Key::Q);
    EXPECT_TRUE(m_Kit->Owner().ActiveSelf());
    EXPECT_FALSE(m_Colt->Owner().ActiveSelf()) << "the gun is put away while the medikit plays";
    RunSeconds(1.5);
    EXPECT_FLOAT_EQ(health.Value(), health.MaxValue()) << "healed by 50, capped at the maximum";
    EXPECT_TRUE(MedikitManager::Locked());
    // Injected 0.72 s into the clip: the 20 s cooldown has run since then.
    EXPECT_NEAR(MedikitManager::Cooltime(), 20 - (1.5f - 0.72f), 0.1f);
    EXPECT_FALSE(m_Kit->Owner().ActiveSelf());
    EXPECT_TRUE(m_Colt->Owner().ActiveSelf());
    // The equipped kind is the one shown.
    EXPECT_TRUE(m_Kit->GetTransform().FindDeep("SurvivalMedikit")->Owner().ActiveSelf());
    EXPECT_FALSE(m_Kit->GetTransform().FindDeep("MilitaryMedikit")->Owner().ActiveSelf());

    health.SetValue(10);
    Tap(engine::Key::Q); // cooling down: nothing
    EXPECT_FALSE(m_Kit->Owner().ActiveSelf());
}
