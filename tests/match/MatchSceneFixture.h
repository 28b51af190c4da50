#pragma once

#include "support/GameFixture.h"

#include "combatants/BoostManager.h"
#include "combatants/FP_Input.h"
#include "combatants/Health.h"
#include "combatants/Player.h"
#include "combatants/PlayerHooks.h"
#include "combatants/Stamina.h"
#include "foundation/DependencyController.h"
#include "match/EnemySpawner.h"
#include "match/GameManager.h"
#include "match/MatchHooks.h"
#include "match/PauseGame.h"
#include "match/PointSystem.h"
#include "match/SurvivalGameMode.h"
#include "match/UIManager.h"
#include "menus/MainScene.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "profile/PlayerDataManager.h"
#include "scenes/MatchHud.h"
#include "weapons/WeaponBase.h"
#include "weapons/WeaponManager.h"

#include <string>
#include <vector>

/// A gun with no model: what the match controller asks of the weapon in hand.
class TestPistol : public WeaponBase
{
public:
    std::string_view WeaponName() const override { return "M36"; }
};

/// A Survival mode whose wave the test sets.
class TestSurvival : public SurvivalGameMode
{
public:
    void SetWave(int wave) { m_Waves = wave; }
};

/// The booted game with a small match scene of its own: the display as the match scene builds
/// it, a player (health, stamina, input, boosts, pause), points, a spawner, a Survival mode that
/// is still preparing its first wave, a weapon manager holding one pistol, and the match
/// controller. The touch layout manager is not built here: `OthersReady` registers it as it
/// would.
class MatchSceneTest : public GameTest
{
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        ASSERT_TRUE(BootToMenu());
        MatchHooks::setGrenadesHave = [this](int n) { calls.push_back("Grenades " + std::to_string(n)); };
        MatchHooks::setFlashbangsHave = [this](int n) { calls.push_back("Flashbangs " + std::to_string(n)); };
    }

    /// Loads the match scene under `name` and runs two frames: everything but the match
    /// controller is then ready.
    void Open(const std::string& name = "sv_island")
    {
        Eng().RegisterScene(name, [this](engine::Scene& scene) { Build(scene); });
        Eng().LoadScene(name);
        Frames(2);
    }
    void OthersReady()
    {
        DependencyController::SetLoaded("InGameLayoutManager", DependencyType::Local);
        Frames(2);
    }
    void Start(const std::string& name = "sv_island")
    {
        Open(name);
        OthersReady();
        ASSERT_TRUE(match->Started());
    }

    void Build(engine::Scene& scene)
    {
        hud = BuildMatchHud(scene);
        auto& body = scene.CreateObject("Player");
        body.SetTag("Player");
        health = &body.AddComponent<Health>();
        stamina = &body.AddComponent<Stamina>();
        input = &body.AddComponent<FP_Input>();
        boosts = &body.AddComponent<BoostManager>();
        player = &body.AddComponent<Player>();
        pause = &body.AddComponent<PauseGame>();
        WirePlayer(hud, *input, nullptr);
        WirePause(hud, *pause);
        scene.CreateObject("PointSystem").AddComponent<PointSystem>().pointsText = hud.pointsText;
        scene.CreateObject("EnemySpawner").AddComponent<EnemySpawner>().player = &body;
        auto& modeObject = scene.CreateObject("GameMode");
        modeObject.AddComponent<engine::AudioSource>();
        mode = &modeObject.AddComponent<TestSurvival>();
        mode->hud = hud.hud;
        mode->preparingTime = 1000; // no zombie comes: the scene has no pools
        auto& armory = scene.CreateObject("WeaponManager", &body.GetTransform());
        weapons = &armory.AddComponent<WeaponManager>();
        auto& gun = scene.CreateObject("M36", &armory.GetTransform());
        gun.SetActive(false);
        pistol = &gun.AddComponent<TestPistol>();
        weapons->weapons["M36"] = &gun;
        Profile().equipment.primaryWeapon = "M36";
        Profile().equipment.secondaryWeapon.reset();
        Profile().equipment.meleeWeapon.reset();
        match = &scene.CreateObject("GameManager").AddComponent<GameManager>();
    }

    PlayerData& Profile() { return PlayerDataManager::SavedData(); }

    MatchHud hud;
    Health* health = nullptr;
    Stamina* stamina = nullptr;
    FP_Input* input = nullptr;
    BoostManager* boosts = nullptr;
    Player* player = nullptr;
    PauseGame* pause = nullptr;
    TestSurvival* mode = nullptr;
    WeaponManager* weapons = nullptr;
    TestPistol* pistol = nullptr;
    GameManager* match = nullptr;
    /// The weapon manager's and the equipment managers' calls, in order.
    std::vector<std::string> calls;
};
