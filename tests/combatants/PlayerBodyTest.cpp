#include "PlayerRig.h"

#include "combatants/BoostManager.h"
#include "combatants/Health.h"
#include "combatants/HealthManager.h"
#include "combatants/HealthRegenerator.h"
#include "combatants/HealthUIController.h"
#include "combatants/Player.h"
#include "combatants/PlayerHooks.h"
#include "combatants/Stamina.h"
#include "platform/audio/AudioSystem.h"

using namespace engine;

/// The whole player object of a match, with its body, a boost manager, and a running match
/// (a pause manager that is not paused).
class PlayerBodyTest : public PlayerTest
{
protected:
    struct Body
    {
        Rig rig;
        Player* player = nullptr;
        Health* health = nullptr;
        Stamina* stamina = nullptr;
        HealthManager* manager = nullptr;
        HealthRegenerator* regenerator = nullptr;
        HealthUIController* overlays = nullptr;
        BoostManager* boosts = nullptr;
    };

    void SetUp() override
    {
        PlayerTest::SetUp();
        Ground();
        PlayerHooks::isPaused = [] { return false; };
    }

    Body MakeBody(bool ready = true)
    {
        if (ready)
        {
            ProfileAndLanguageReady();
            Settings();
        }
        Body b;
        b.boosts = &Active().CreateObject("BoostManager").AddComponent<BoostManager>();
        b.rig = MakePlayer({0, 1.1f, 0},
                           [](Rig& r)
                           {
                               r.object->AddComponent<Health>();
                               r.object->AddComponent<Stamina>();
                               r.object->AddComponent<HealthRegenerator>();
                               r.object->AddComponent<HealthUIController>();
                               r.object->AddComponent<HealthManager>();
                               r.object->AddComponent<Player>();
                           });
        GameObject& o = *b.rig.object;
        b.player = o.GetComponent<Player>();
        b.health = o.GetComponent<Health>();
        b.stamina = o.GetComponent<Stamina>();
        b.manager = o.GetComponent<HealthManager>();
        b.regenerator = o.GetComponent<HealthRegenerator>();
        b.overlays = o.GetComponent<HealthUIController>();
        return b;
    }
    /// Takes `to` hit points away from full health in one hit.
    void HitTo(Body& b, float to) { b.health->TakeDamage(b.health->Value() - to, DamageType::Slashing); }
    void HoldRun(Body& b, bool hold)
    {
        glm::vec2 at = At(*b.rig.runButton);
        Push(hold ? InputEvent::FingerDown(7, at) : InputEvent::FingerUp(7, at));
    }
};

TEST_F(PlayerBodyTest, WaitsForProfileAndSettingsThenAddsSurvivalistAndRegisters)
{
    Skills().Survivalist = 2;
    Body b = MakeBody(false);
    Frames(3);
    EXPECT_FALSE(DependencyController::IsLoaded<Player>());
    EXPECT_FLOAT_EQ(b.health->MaxValue(), 100);
    ProfileAndLanguageReady();
    Settings();
    Frames(2);
    ASSERT_TRUE(DependencyController::IsLoaded<Player>());
    EXPECT_EQ(DependencyController::Table().at(Player::kClassName), DependencyType::Local);
    EXPECT_EQ(Player::Instance(), b.player);
    EXPECT_EQ(Player::characterController(), b.rig.capsule);
    EXPECT_FLOAT_EQ(b.health->MaxValue(), 110); // 5 per level
    EXPECT_FLOAT_EQ(b.health->Value(), 110);
}

TEST_F(PlayerBodyTest, DamageReductionNeverTurnsAHitIntoAHeal)
{
    Body b = MakeBody();
    b.boosts->GiveDamageReductionBoost(0.25f, 100);
    b.health->TakeDamage(40, DamageType::BallisticPistol);
    EXPECT_FLOAT_EQ(b.health->Value(), 70 + 1) << "30 taken, and the first point regained at once";

    // Stacked past 100 %: the hit does nothing.
    b.boosts->GiveUniqueDamageReductionBoost(0.8f, 100, "Skill_HardTrained");
    float before = b.health->Value();
    float taken = -1;
    b.health->OnHit().AddListener([&](Health&, DamageType, float d) { taken = d; });
    b.health->TakeDamage(50, DamageType::Slashing);
    EXPECT_FLOAT_EQ(taken, 0);
    EXPECT_FLOAT_EQ(b.health->Value(), before);
}

TEST_F(PlayerBodyTest, SprintDrainsToZeroThenTiredUntilStaminaIsBackToTwenty)
{
    Body b = MakeBody();
    FP_Controller& c = *b.rig.controller;
    b.stamina->Drain(99 / 25.0f);
    ASSERT_NEAR(b.stamina->Value(), 1, 1e-4);
    HoldRun(b, true);
    Frames(1, 0.05f); // 1.25 drained: 0, not below
    EXPECT_EQ(b.stamina->Value(), 0);
    EXPECT_TRUE(b.player->Tired());
    EXPECT_FLOAT_EQ(c.runSpeed, c.walkSpeed);

    Frames(30); // still holding: a tired player drains nothing
    HoldRun(b, false);
    Frames(1);
    // 0.5 every third frame at 60 frames a second: 10 a second.
    float start = b.stamina->Value();
    Seconds(1);
    EXPECT_NEAR(b.stamina->Value() - start, 10, 0.5f);
    EXPECT_TRUE(b.player->Tired());
    Seconds(1.2);
    EXPECT_FALSE(b.player->Tired());
    EXPECT_FLOAT_EQ(c.runSpeed, 11);

    // No pause manager in the scene: the sprint is not handled.
    PlayerHooks::isPaused = nullptr;
    float now = b.stamina->Value();
    HoldRun(b, true);
    Frames(10);
    EXPECT_GE(b.stamina->Value(), now);
}

TEST_F(PlayerBodyTest, ThresholdsStayAndRecoveryEndsJustAboveTheMaximum)
{
    Body b = MakeBody();
    b.stamina->SetMaxStamina(120); // the Sportsman ability
    EXPECT_FLOAT_EQ(b.player->GaspPoint(), 50);
    EXPECT_FLOAT_EQ(b.player->RunnableStaminaAfterTired(), 20);

    b.stamina->SetMaxStamina(100);
    b.stamina->Drain(0.2f / 25);
    ASSERT_NEAR(b.stamina->Value(), 99.8f, 1e-4);
    Seconds(1);
    EXPECT_NEAR(b.stamina->Value(), 100.3f, 1e-4);
}

TEST_F(PlayerBodyTest, NearDeathFromFiftyAndRegenerationOfAPointASecond)
{
    Body b = MakeBody();
    int shown = 0, hidden = 0, hits = 0;
    b.overlays->onShowDeathClose.AddListener([&] { ++shown; });
    b.overlays->onHideDeathClose.AddListener([&] { ++hidden; });
    b.overlays->onShowHit.AddListener([&] { ++hits; });

    HitTo(b, 60);
    EXPECT_FLOAT_EQ(b.health->Value(), 61) << "the first point comes back in the frame of the hit";
    EXPECT_TRUE(b.regenerator->IsWorking());
    Seconds(1.5);
    EXPECT_FLOAT_EQ(b.health->Value(), 62);

    HitTo(b, 50); // the regenerator already works: no point back at once
    EXPECT_TRUE(b.manager->IsCloseDeath());
    EXPECT_EQ(shown, 1);
    Seconds(1);
    EXPECT_FLOAT_EQ(b.health->Value(), 51);
    EXPECT_FALSE(b.manager->IsCloseDeath());
    EXPECT_EQ(hidden, 1);

    HitTo(b, 49);
    Seconds(1); // healed to exactly 50: still near death
    EXPECT_FLOAT_EQ(b.health->Value(), 50);
    EXPECT_TRUE(b.manager->IsCloseDeath());
    Seconds(1);
    EXPECT_FALSE(b.manager->IsCloseDeath());
    EXPECT_EQ(hits, 3);

    Seconds(60);
    EXPECT_FLOAT_EQ(b.health->Value(), 100);
    EXPECT_FALSE(b.regenerator->IsWorking());

    // A hit that leaves the player full (all of it reduced away) still leaves the regenerator
    // ready for the next one.
    b.boosts->GiveDamageReductionBoost(1, 5);
    HitTo(b, 90);
    EXPECT_FALSE(b.regenerator->IsWorking());
    Seconds(6);
    HitTo(b, 90);
    EXPECT_TRUE(b.regenerator->IsWorking());
}

TEST_F(PlayerBodyTest, AvengerBelowItsThresholdAndBerserkerPerMissingTenth)
{
    Skills().Avenger = 2;
    Skills().Berserker = 3;
    Body b = MakeBody();
    EXPECT_FLOAT_EQ(b.manager->SkillActivateHP(), 20);
    int effect = 0;
    PlayerHooks::showAvengerEffect = [&](bool on) { effect += on ? 1 : -1; };

    HitTo(b, 19); // regains 1 at once: 20 is not above the threshold, so it stays on
    EXPECT_TRUE(b.manager->IsAvengerSkillWorking());
    EXPECT_FLOAT_EQ(b.health->Value(), 20);
    EXPECT_FLOAT_EQ(b.boosts->SpeedBoost(), 0.1f);
    EXPECT_FLOAT_EQ(b.boosts->ReloadBoost(), 0.2f);
    EXPECT_FLOAT_EQ(b.boosts->DamageBoost(), 0.1f);
    EXPECT_EQ(effect, 1);
    Seconds(1); // 21
    EXPECT_FALSE(b.manager->IsAvengerSkillWorking());
    EXPECT_NEAR(b.boosts->SpeedBoost(), 0, 1e-6);
    EXPECT_NEAR(b.boosts->DamageBoost(), 0, 1e-6);
    EXPECT_EQ(effect, 0);

    // Berserker only with a melee weapon in hand: at 61 of 100, 3 tenths missing, 3 x 3 x 2 %.
    b.regenerator->Stop();
    b.health->SetValue(100);
    HitTo(b, 61);
    EXPECT_NEAR(b.boosts->DamageBoost(), 0, 1e-6);
    b.regenerator->Stop();
    b.health->SetValue(100);
    PlayerHooks::holdingMeleeWeapon = [] { return true; };
    HitTo(b, 61);
    b.regenerator->Stop();
    EXPECT_FLOAT_EQ(b.health->Value(), 62);
    EXPECT_NEAR(b.boosts->DamageBoost(), 0.18f, 1e-6);
}

TEST_F(PlayerBodyTest, DeathRunsOnceAndTheGameIsOverFiveSecondsLater)
{
    Body b = MakeBody();
    int gameOvers = 0, deaths = 0, hides = 0, hits = 0;
    PlayerHooks::gameOver = [&] { ++gameOvers; };
    PlayerHooks::hideWeapons = [&] { ++hides; };
    b.overlays->onShowDeath.AddListener([&] { ++deaths; });
    b.overlays->onShowHit.AddListener([&] { ++hits; });

    b.health->Kill();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(hits, 0) << "the killing hit plays no pain and starts nothing";
    EXPECT_FALSE(b.regenerator->IsWorking());
    EXPECT_TRUE(b.manager->IsDead());
    EXPECT_FALSE(b.rig.joystick->Enabled());
    EXPECT_EQ(hides, 1);
    b.manager->HandleDead(*b.health); // a second death does nothing
    b.health->TakeDamage(10, DamageType::Slashing);
    EXPECT_EQ(deaths, 1);

    // Game time stands still while paused: no game over.
    Time::SetTimeScale(0);
    Frames(600);
    EXPECT_EQ(gameOvers, 0);
    Time::SetTimeScale(1);
    Seconds(4.9);
    EXPECT_EQ(gameOvers, 0);
    Seconds(0.2);
    EXPECT_EQ(gameOvers, 1);
    Seconds(10);
    EXPECT_EQ(gameOvers, 1);
    EXPECT_EQ(hides, 1);
}

TEST_F(PlayerBodyTest, ZoomAndTheFlashbangFlash)
{
    Body b = MakeBody();
    ASSERT_NE(b.player->MainCamera(), nullptr);
    b.player->Zoom(2);
    EXPECT_FLOAT_EQ(b.player->MainCamera()->fieldOfView, 30);
    b.player->Zoom(8);
    EXPECT_FLOAT_EQ(b.player->MainCamera()->fieldOfView, 10);
    b.player->Unzoom();
    EXPECT_FLOAT_EQ(b.player->MainCamera()->fieldOfView, 60);
    float flash = 0;
    PlayerHooks::showFlashbangHit = [&](float seconds) { flash = seconds; };
    b.player->Stun(4.5f);
    EXPECT_FLOAT_EQ(flash, 1.5f);
    EXPECT_FALSE(b.player->Stunned());
}

TEST_F(PlayerBodyTest, PainOnAHitDeathOnTheKillAndBreathingOnlyAboveFifty)
{
    Body b = MakeBody();
    auto clip = [](const char* name)
    { return AudioClip::Create(name, 1, 8000, std::vector<float>(8000 * 30, 0.0f)); };
    b.manager->painSounds = {clip("pain1"), clip("pain2"), clip("pain3")};
    b.manager->deathSounds = {clip("death1"), clip("death2")};
    b.manager->breathSounds = {clip("b1"), clip("b2"), clip("b3"), clip("b4")};
    b.player->m_BreathSounds = {clip("gasp1"), clip("gasp2")};
    b.player->m_BreathEndSound = clip("gasp_end");
    AudioSystem& audio = AudioSystem::Get();
    auto voices = [&] { return audio.VoiceCount(); };

    HitTo(b, 80);
    EXPECT_EQ(voices(), 1) << "one pain clip";

    // Out of breath with more than 50 hit points: a gasp at once, then every 1.5 s.
    b.stamina->Drain(90 / 25.0f); // 10 left: 4 s to recover to 50
    Frames(1);
    EXPECT_EQ(voices(), 2);
    Seconds(1.6);
    EXPECT_EQ(voices(), 3);

    // At 50 or fewer the gasps fall silent (the near-death breathing takes over).
    HitTo(b, 45); // a pain clip and the first near-death breath
    EXPECT_EQ(voices(), 5);
    Seconds(1.6); // one gasp slot and one near-death breath later
    EXPECT_EQ(voices(), 6);

    b.health->Kill();
    EXPECT_EQ(voices(), 7) << "a death clip, and no pain for the killing hit";
}
