/*
 * Checks the medikit's heal amount, reuse time and cooldown against the equipped kind and the
 * field-medic skills. Make writes both into the saved profile, then creates the boost manager and
 * the medikit manager and runs a frame. The tests read the results mostly through MedikitManager's
 * static functions, so these answer for the manager made last.
 */
#include "combatants/MatchFixture.h"

#include "combatants/BoostManager.h"
#include "platform/core/Time.h"
#include "weapons/MedikitManager.h"

/// The match's medikit manager over a profile with the given kind and field-medic skills.
class MedikitManagerTest : public MatchTest
{
protected:
    MedikitManager& Make(const std::string& kind, const std::function<void(SkillGroup&)>& skills = {})
    {
        PlayerDataManager::SavedData().equipment.medikit = kind;
        // An empty function leaves the skills as they are; calling it unchecked would throw.
        if (skills)
            skills(Skills());
        ProfileAndLanguageReady();
        m_Boosts = &Active().CreateObject("BoostManager").AddComponent<BoostManager>();
        auto& manager = Active().CreateObject("MedikitManager").AddComponent<MedikitManager>();
        Frames(1);
        return manager;
    }
    BoostManager* m_Boosts = nullptr;
};

TEST_F(MedikitManagerTest, KindsAndFieldMedicSkillsSetHealAndReuse)
{
    struct Case
    {
        const char* kind;
        int supply, pharma;
        float heal, reuse;
    };
    // The first three kinds run without skills and show their plain figures. The last has both
    // skills, and its heal of 105 shows that the amount is not held to 100.
    for (Case c : {Case{"SurvivalMedikit", 0, 0, 50, 20}, Case{"AdrenalineInjector", 0, 0, 15, 10},
                   Case{"MilitaryMedikit", 0, 0, 100, 15}, Case{"AdvancedMedikit", 2, 3, 105, 22.5f}})
    {
        Make(c.kind,
             [&](SkillGroup& s)
             {
                 s.AdditionalSupplyments = c.supply;
                 s.PharmaceuticalImprovements = c.pharma;
             });
        EXPECT_FLOAT_EQ(MedikitManager::HealAmount(), c.heal) << c.kind;
        EXPECT_FLOAT_EQ(MedikitManager::ReusableTime(), c.reuse) << c.kind;
        EXPECT_TRUE(DependencyController::IsLoaded("MedikitManager"));
    }
}

TEST_F(MedikitManagerTest, CooldownRunsInGameTimeAndGivesTheSkillBoosts)
{
    auto& manager = Make("AdrenalineInjector", [](SkillGroup& s) { s.CombatMedic = 2; });
    manager.ActivateCooldown();
    EXPECT_TRUE(MedikitManager::Locked());
    EXPECT_FLOAT_EQ(m_Boosts->DamageBoost(), 0.2f);
    EXPECT_FLOAT_EQ(m_Boosts->DamageReductionBoost(), 0);
    // Thirty frames of 0.1 s would take 3 s off the cooldown if it ran in real time.
    engine::Time::SetTimeScale(0);
    Frames(30, 0.1f);
    EXPECT_FLOAT_EQ(MedikitManager::Cooltime(), 10); // the pause stops the clock
    engine::Time::SetTimeScale(1);
    // 99 frames make 9.9 s of the 10 s cooldown, and two more make 10.1 s. Checking on either side
    // of the end keeps rounding in the summed frame times from deciding the result.
    Frames(99, 0.1f);
    EXPECT_TRUE(MedikitManager::Locked());
    Frames(2, 0.1f);
    EXPECT_FALSE(MedikitManager::Locked());
    EXPECT_FLOAT_EQ(MedikitManager::Cooltime(), 0);
}

TEST_F(MedikitManagerTest, AnUnknownKindIsRefusedByName)
{
    try
    {
        MedikitManager::SetMedikit("Bandage");
        FAIL();
    }
    catch (const engine::Exception& e)
    {
        EXPECT_STREQ(e.what(), "Invalid Medikit: Bandage");
    }
}
