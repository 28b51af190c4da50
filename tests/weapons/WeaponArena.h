#pragma once

#include "../combatants/ZombieArena.h"
#include "../platform/storage/TempFolder.h"

#include "combatants/BoostManager.h"
#include "combatants/FP_CameraLook.h"
#include "combatants/FP_Controller.h"
#include "combatants/FP_Input.h"
#include "combatants/HealthManager.h"
#include "combatants/Player.h"
#include "combatants/PlayerHooks.h"
#include "combatants/Stamina.h"
#include "foundation/DependencyController.h"
#include "foundation/GameConfig.h"
#include "foundation/GameSettingManager.h"
#include "foundation/MultiChannelAudioSource.h"
#include "match/PointSystem.h"
#include "match/UIManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Application.h"
#include "platform/input/Input.h"
#include "platform/online/LocalGameServices.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Text.h"
#include "profile/ProfileStore.h"
#include "scenes/ItemTemplates.h"
#include "scenes/WeaponAssembly.h"
#include "services/PlayGamesManager.h"
#include "weapons/AllUpgrades.h"
#include "weapons/AmmoInsertionWeapon.h"
#include "weapons/BobStyle1.h"
#include "weapons/ClaymoreProjectile.h"
#include "weapons/Colt9mmSMG.h"
#include "weapons/Explosive.h"
#include "weapons/LookFollowRotator.h"
#include "weapons/M3.h"
#include "weapons/M36.h"
#include "weapons/M9Knife.h"
#include "weapons/PooledAmmoBox.h"
#include "weapons/PooledAmmoHandGrenade.h"
#include "weapons/PooledCase.h"
#include "weapons/PooledGrenade.h"
#include "weapons/PooledRocket.h"
#include "weapons/WeaponDefinition.h"
#include "weapons/WeaponManager.h"
#include "weapons/WeaponSway.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

/// The zombie arena with the real player in it, the match's managers and the weapon manager with
/// stand-in weapon objects under the camera, built as the content builds them: the model class,
/// its numbers from content/weapons, an animator with exactly the states, parameters and events
/// that the weapon asks for (short clips), a sound source of three channels, the look-follow
/// rotator, a bob, a sway, the upgrades of the weapon's profile slots, a muzzle point and, for
/// the guns that throw cases, a case point. The pools add the cases, blood and sparks and
/// ammunition boxes that can be picked up.
///
/// The player stands at `kPlayerAt` looking along +x; zombies come without a target and stand.
/// Frames run at 64 a second, so that the content's delays are whole numbers of frames.
class WeaponArena : public ZombieArena
{
protected:
    static constexpr float kDt = 1.0f / 64.0f;
    static constexpr glm::vec3 kPlayerAt{-16, 1.1f, -12};

    struct PlayerParts
    {
        engine::GameObject* object = nullptr;
        Player* player = nullptr;
        Health* health = nullptr;
        FP_Controller* controller = nullptr;
        FP_CameraLook* look = nullptr;
        engine::Transform* camera = nullptr;
    };

    void SetUp() override
    {
        ZombieArena::SetUp();
        // The hit effects sound from the content's impacts.
        engine::Application::SetContentPath(TESSAROK_CONTENT_DIR);
        engine::Input::Install(Eng());
        PlayerData& profile = PlayerDataManager::SavedData();
        profile.weapons = PlayerDataManager::CreateInitialWeapons();
        profile.equipment = PlayerDataManager::GetInitialEquipment();
        PlayerHooks::isPaused = [] { return false; };
        GameConfig::SetCurrent(GameConfig::Load(std::string(TESSAROK_CONTENT_DIR) + "/config.json"));
    }

    void TearDown() override
    {
        if (m_Services)
            engine::online::GameServices::Reset();
        ZombieArena::TearDown();
        engine::SettingsStore::ResetInstance();
        ProfileStore::ResetSavedData();
        m_Services.reset();
    }

    /// The game services of this build, keeping their files in a folder of the test's own, with
    /// the manager that the feats report through, signed in.
    void SignIn()
    {
        m_Services.emplace();
        engine::online::GameServices::Install(
            std::make_unique<engine::online::LocalGameServices>(m_Services->Path()));
        Eng().BeginBuild();
        auto& services = Active().CreateObject("PlayGamesManager").AddComponent<PlayGamesManager>();
        Eng().EndBuild();
        bool signedIn = false;
        services.SignIn([&signedIn] { signedIn = true; }, {});
        Run(2);
        ASSERT_TRUE(signedIn);
    }
    /// The names (as the configuration knows them) of the achievements that the services
    /// recorded as unlocked since the last call.
    std::set<std::string> TakeUnlocked()
    {
        std::set<std::string> names;
        const std::filesystem::path file = m_Services->Path() / "achievements.json";
        if (!std::filesystem::exists(file))
            return names;
        const auto all = nlohmann::json::parse(TempFolder::Read(file));
        for (const auto& achievement : GameConfig::Current().achievements)
            if (all.contains(achievement.id) && all[achievement.id].value("unlocked", false))
                names.insert(achievement.name);
        std::filesystem::remove(file);
        return names;
    }

    void Run(int frames) { Frames(frames, kDt); }
    void RunSeconds(double seconds) { Run(static_cast<int>(std::lround(seconds / kDt))); }

    /// Level, pools, the managers, the player and the weapon manager with the loadout's three
    /// weapons and a shell-by-shell shotgun; `Init` not yet called.
    void Build()
    {
        BuildLevel();
        m_Pools = &Pools();
        AddItemPools(*m_Pools);
        Point({0, 0, -12}, SpawnType::Normal, 90);
        m_Spawner = &Spawner(nullptr);
        Managers();
        MakePlayer();
        MakeWeapons();
        Run(2);
    }

    /// `Build` and the manager's `Init`, as the match controller does.
    void BuildAndInit()
    {
        Build();
        ASSERT_TRUE(DependencyController::IsLoaded(WeaponManager::kClassName));
        m_Manager->Init();
        Run(1);
    }

    void Managers()
    {
        Eng().BeginBuild();
        m_Boosts = &Active().CreateObject("BoostManager").AddComponent<BoostManager>();
        auto& hud = Active().CreateObject("UIManager");
        m_Ui = &hud.AddComponent<UIManager>();
        m_Ui->boostText =
            &Active().CreateObject("BoostText", &hud.GetTransform()).AddComponent<engine::ui::Text>();
        m_Points = &Active().CreateObject("PointSystem").AddComponent<PointSystem>();
        auto& store = engine::SettingsStore::Instance();
        store.SetInt("GameSettingSet", 1);
        store.SetFloat("CameraSensitivity", 1);
        auto& settings = Active().CreateObject("GameSettingManager").AddComponent<GameSettingManager>();
        Eng().EndBuild();
        // Off unless a test asks for it: the touch automatic fire would shoot at every zombie.
        settings.SetAutoFire(false);
        DependencyController::SetLoaded(PlayerDataManager::kClassName, DependencyType::Global);
    }

    void MakePlayer()
    {
        using namespace engine;
        Eng().BeginBuild();
        auto& o = Active().CreateObject("Player");
        o.SetTag("Player");
        o.GetTransform().SetPosition(kPlayerAt);
        o.GetTransform().SetEulerAngles({0, 90, 0});
        auto& capsule = o.AddComponent<CharacterController>();
        capsule.height = 1.8f; // the match's player: eyes at 1.63 over the floor
        capsule.radius = 0.4f;
        o.AddComponent<AudioSource>();
        o.AddComponent<AudioSource>();
        m_Player.object = &o;
        m_Player.health = &o.AddComponent<Health>();
        o.AddComponent<Stamina>();
        o.AddComponent<FP_Input>();
        m_Player.controller = &o.AddComponent<FP_Controller>();
        o.AddComponent<HealthManager>();
        auto& head = Active().CreateObject("PlayerHead", &o.GetTransform());
        auto& camera = Active().CreateObject("Main Camera", &head.GetTransform());
        camera.AddComponent<Camera>();
        m_Player.camera = &camera.GetTransform();
        m_Player.look = &o.AddComponent<FP_CameraLook>();
        m_Player.look->PlayerHead = &head.GetTransform();
        m_Player.look->headBob.MainCamera = m_Player.camera;
        m_Player.player = &o.AddComponent<Player>();
        auto& managerObject = Active().CreateObject("Weapons", m_Player.camera);
        m_Manager = &managerObject.AddComponent<WeaponManager>();
        Eng().EndBuild();
    }

    /// The numbers of a weapon as the content gives them.
    static WeaponDefinition Definition(const std::string& name)
    {
        return WeaponDefinition::Load(std::string(TESSAROK_CONTENT_DIR) + "/weapons", name);
    }

    /// A stand-in model as the art makes one: its animator and the named parts that the weapon
    /// and its upgrades look for, then assembled as the match scene assembles it.
    template <typename T>
    T& MakeWeapon(const std::string& name, std::shared_ptr<engine::AnimatorController> controller,
                  std::initializer_list<const char*> parts)
    {
        using namespace engine;
        Eng().BeginBuild();
        auto& o = Active().CreateObject(name, &m_Manager->GetTransform());
        o.GetTransform().SetLocalPosition({0.15f, -0.2f, 0.35f});
        o.AddComponent<Animator>().SetController(std::move(controller));
        auto& muzzle = Active().CreateObject("ShootPoint", &o.GetTransform());
        muzzle.GetTransform().SetLocalPosition({0, 0.05f, 0.4f});
        for (const char* part : parts)
        {
            auto& child = Active().CreateObject(part, &o.GetTransform());
            if (std::string_view(part).ends_with("Flash"))
                child.AddComponent<ParticleSystem>();
        }
        auto& weapon = dynamic_cast<T&>(
            WeaponAssembly::Assemble(o, name, std::string(TESSAROK_CONTENT_DIR) + "/weapons"));
        weapon.fireSounds = {Silence("Shot")};
        weapon.dryFireSound = Silence("Dry");
        weapon.maginSound = Silence("MagIn");
        Eng().EndBuild();
        m_Manager->weapons[name] = &o;
        return weapon;
    }

    void MakeWeapons()
    {
        m_Colt = &MakeWeapon<Colt9mmSMG>(
            "Colt9mmSMG", GunController("Colt9mmSMG", {"", "Grip"}),
            {"CaseSpawnPoint", "MuzzleFlash", "Grip", "HologramSight", "OriginalSight"});
        m_M36 = &MakeWeapon<M36>("M36", RevolverController(),
                                 {"MuzzleFlash", "OriginalBarrel", "LongBarrel", "LongBarrelFlash"});
        m_Knife = &MakeWeapon<M9Knife>("M9Knife", KnifeController(), {});
        m_Knife->hitSounds = {Silence("Flesh")};
        m_Shotgun = &MakeWeapon<M3>(
            "M3", ShotgunController(),
            {"CaseSpawnPoint", "MuzzleFlash", "Shell", "ShellCarrier", "OriginalMag", "ExMag"});
    }

    /// Marks an upgrade of a weapon attached in the profile (before `Init`).
    static void Attach(std::string_view weapon, std::string_view upgrade)
    {
        PlayerData& profile = PlayerDataManager::SavedData();
        profile.CreateWeaponUpgradeIfNotExists(weapon, upgrade);
        profile.GetWeaponUpgrade(weapon, upgrade).Attached = true;
    }

    /// A standing zombie with its feet at `at`, after the physics has placed it.
    Enemy& ZombieAt(const glm::vec3& at)
    {
        Enemy& zombie = Spawn();
        AgentOf(zombie).Warp(at);
        Steps(2);
        return zombie;
    }

    /// Puts the muzzle at `at`, pointing along +x, for the shot that follows in this frame.
    static void Muzzle(WeaponBase& weapon, const glm::vec3& at)
    {
        weapon.shootPoint->SetPosition(at);
        weapon.shootPoint->SetRotation(engine::Transform::EulerToQuat({0, 90, 0}));
    }

    // Desktop input: Caps Lock switches it on at the next frame.
    void DesktopInput()
    {
        Push(engine::InputEvent::KeyDown(engine::Key::CapsLock));
        Run(1);
        Push(engine::InputEvent::KeyUp(engine::Key::CapsLock));
        Run(1);
        ASSERT_TRUE(m_Player.controller->EmulatePCInput());
    }
    static void Push(const engine::InputEvent& e) { engine::Input::Push(e); }
    void HoldFire(bool down)
    {
        Push(down ? engine::InputEvent::MouseDown({640, 360}) : engine::InputEvent::MouseUp({640, 360}));
    }
    void Tap(engine::Key key)
    {
        Push(engine::InputEvent::KeyDown(key));
        Run(1);
        Push(engine::InputEvent::KeyUp(key));
        Run(1);
    }

    // Stand-in animators.
    static std::shared_ptr<engine::AnimationClip>
    Clip(const std::string& name, float length, bool looping,
         const std::vector<std::pair<float, std::string>>& events = {})
    {
        auto clip = std::make_shared<engine::AnimationClip>(name, length, looping);
        for (auto& [time, event] : events)
            clip->AddEvent(time, event);
        return clip;
    }
    static void OneShot(engine::AnimatorLayer& base, const std::string& name, float length,
                        const std::vector<std::pair<float, std::string>>& events, const char* speed = nullptr)
    {
        auto& state = base.AddState(name, Clip(name, length, false, events));
        if (speed)
            state.SpeedParameter(speed);
        base.AddTransition(name, "Idle").ExitTime(1).Duration(0.05f);
    }

    /// A magazine-fed gun, once per suffix ("" and the grip's "Grip"): draw, fire (throws a
    /// case), reload with rounds left and from empty, the sprint pose.
    static std::shared_ptr<engine::AnimatorController> GunController(const std::string& name,
                                                                     const std::vector<std::string>& suffixes)
    {
        auto controller = std::make_shared<engine::AnimatorController>(name);
        controller->AddFloat("ReloadSpeed", 1);
        auto& base = controller->AddLayer("Base");
        base.AddState("Idle", Clip("Idle", 1, true));
        for (const std::string& s : suffixes)
        {
            OneShot(base, "Draw" + s, 0.5f, {{0.05f, "OnDraw"}, {0.3f, "OnDrawRelease"}});
            OneShot(base, "Fire" + s, 0.1f, {{0.02f, "OnCaseOut"}});
            OneShot(base, "Reload" + s, 1.5f,
                    {{0.3f, "OnMagOut"}, {1.0f, "OnMagIn"}, {1.4f, "OnReloadFinish"}}, "ReloadSpeed");
            OneShot(base, "ReloadEmpty" + s, 2.0f,
                    {{0.3f, "OnMagOut"}, {1.0f, "OnMagIn"}, {1.5f, "OnBoltPulled"}, {1.9f, "OnReloadFinish"}},
                    "ReloadSpeed");
            base.AddState("RunIdle" + s, Clip("RunIdle" + s, 0.6f, true)).ReleaseTo("Idle", 0.1f);
        }
        controller->Build();
        return controller;
    }

    /// The revolver: one reload clip; the fast-fire upgrade's own fire state.
    static std::shared_ptr<engine::AnimatorController> RevolverController()
    {
        auto controller = std::make_shared<engine::AnimatorController>("M36");
        controller->AddFloat("ReloadSpeed", 1);
        auto& base = controller->AddLayer("Base");
        base.AddState("Idle", Clip("Idle", 1, true));
        OneShot(base, "Draw", 0.5f, {{0.05f, "OnDraw"}});
        OneShot(base, "Fire", 0.35f, {{0.25f, "OnPulledHammer"}});
        OneShot(base, "FireFast", 0.25f, {});
        OneShot(
            base, "Reload", 2.5f,
            {{0.4f, "OnBulletsOut"}, {1.6f, "OnMagIn"}, {2.0f, "OnPulledHammer"}, {2.4f, "OnReloadFinish"}},
            "ReloadSpeed");
        base.AddState("RunIdle", Clip("RunIdle", 0.6f, true)).ReleaseTo("Idle", 0.1f);
        controller->Build();
        return controller;
    }

    /// The knife: two attacks that strike a fifth of a second in, at the attack speed.
    static std::shared_ptr<engine::AnimatorController> KnifeController()
    {
        auto controller = std::make_shared<engine::AnimatorController>("M9Knife");
        controller->AddFloat("ReloadSpeed", 1);
        controller->AddFloat("AttackSpeed", 1);
        auto& base = controller->AddLayer("Base");
        base.AddState("Idle", Clip("Idle", 1, true));
        OneShot(base, "Draw", 0.3f, {{0.05f, "OnDraw"}});
        OneShot(base, "Fire", 0.5f, {{0.2f, "OnMeleeAttack"}}, "AttackSpeed");
        OneShot(base, "Fire2", 0.5f, {{0.2f, "OnMeleeAttack"}}, "AttackSpeed");
        base.AddState("RunIdle", Clip("RunIdle", 0.6f, true)).ReleaseTo("Idle", 0.1f);
        controller->Build();
        return controller;
    }

    /// A pump gun loaded shell by shell: each insertion clip moves one shell and then asks
    /// whether to go on.
    static std::shared_ptr<engine::AnimatorController> ShotgunController()
    {
        auto controller = std::make_shared<engine::AnimatorController>("M3");
        controller->AddFloat("ReloadSpeed", 1);
        auto& base = controller->AddLayer("Base");
        base.AddState("Idle", Clip("Idle", 1, true));
        OneShot(base, "Draw", 0.5f, {{0.05f, "OnDraw"}});
        OneShot(base, "Fire", 0.6f, {{0.3f, "OnPumped"}, {0.35f, "OnCaseOut"}});
        OneShot(base, "Reload", 1.2f, {{0.8f, "OnMagIn"}, {1.1f, "OnReloadFinish"}}, "ReloadSpeed");
        OneShot(base, "ReloadEmptyStart", 0.8f,
                {{0.5f, "OnMagIn"}, {0.75f, "CheckReloadAfterFirstInsertion"}}, "ReloadSpeed");
        OneShot(base, "ReloadInsertStart", 0.3f, {{0.28f, "CheckNextInsertion"}}, "ReloadSpeed");
        OneShot(base, "ReloadInsertAmmo", 0.45f, {{0.3f, "OnMagIn"}, {0.43f, "CheckNextInsertion"}},
                "ReloadSpeed");
        OneShot(base, "ReloadInsertEnd", 0.5f, {{0.2f, "OnPumped"}, {0.45f, "OnReloadFinish"}},
                "ReloadSpeed");
        base.AddState("RunIdle", Clip("RunIdle", 0.6f, true)).ReleaseTo("Idle", 0.1f);
        controller->Build();
        return controller;
    }

    static engine::AudioClipPtr Silence(const std::string& name)
    {
        return engine::AudioClip::Create(name, 1, 22050, std::vector<float>(441, 0.0f));
    }

    /// Blood and sparks, and the match's pickups and cases.
    void AddItemPools(PoolManager& pools)
    {
        auto group = [](const std::string& name, engine::Prefab prefab, int size)
        {
            auto g = std::make_shared<PoolGroup>();
            g->name = name;
            g->targetTemplate = std::move(prefab);
            g->defaultSize = size;
            g->extendSize = 1;
            return g;
        };
        auto plain = [](const std::string& name)
        {
            return engine::Prefab{name, [name](engine::Scene& scene) -> engine::GameObject& {
                                      return scene.CreateObject(name);
                                  }};
        };
        pools.m_SceneOnlyPoolGroups.push_back(group("Blood", plain("Blood"), 2));
        pools.m_SceneOnlyPoolGroups.push_back(group("Spark", plain("Spark"), 2));
        // The arena's plain boxes give way to the match's pickups and cases.
        auto& groups = pools.m_SceneOnlyPoolGroups;
        groups.erase(std::remove_if(groups.begin(), groups.end(),
                                    [](const auto& g)
                                    { return g->name == "AmmoBox" || g->name == "AmmoHandGrenade"; }),
                     groups.end());
        ItemTemplates::AddPools(pools);
        AddLaunchedPools(pools);
    }

    /// Stand-ins for what the launchers fire and the charges placed, under the content's pool
    /// names: a small ball with a rigid body that floats where it is sent (no gravity) and whose
    /// blast sound lasts 0.02 s. The grenade carries its three round models, the rocket its three
    /// models each with an animator that has the fins' "WingOpen" state, the mine its lamp.
    static void AddLaunchedPools(PoolManager& pools)
    {
        using namespace engine;
        auto add = [&pools](const std::string& name, auto dress)
        {
            auto g = std::make_shared<PoolGroup>();
            g->name = name;
            g->targetTemplate = {name,
                                 [name, dress](Scene& scene) -> GameObject&
                                 {
                                     GameObject& root = scene.CreateObject(name);
                                     root.SetLayer(LayerMask::NameToLayer("Ignore Raycast"));
                                     root.AddComponent<SphereCollider>().radius = 0.05f;
                                     root.AddComponent<Rigidbody>().mass = 0.4f;
                                     root.AddComponent<AudioSource>();
                                     ThrownProjectile& p = dress(scene, root);
                                     p.m_UseGravity = false;
                                     p.m_ExplosionSoundClip = Silence("Blast");
                                     return p.Owner();
                                 }};
            g->defaultSize = 2;
            g->extendSize = 1;
            pools.m_SceneOnlyPoolGroups.push_back(g);
        };
        auto child = [](Scene& scene, GameObject& root, const char* name) -> GameObject&
        { return scene.CreateObject(name, &root.GetTransform()); };
        add("LauncherGrenade",
            [child](Scene& scene, GameObject& root) -> ThrownProjectile&
            {
                auto& g = root.AddComponent<PooledGrenade>();
                g.m_Grenade40mm = &child(scene, root, "Grenade40mm");
                g.m_Grenade20mm = &child(scene, root, "Grenade20mm");
                g.m_GrenadeSTKGW = &child(scene, root, "GrenadeSTKGW");
                return g;
            });
        add("LauncherRocket",
            [child](Scene& scene, GameObject& root) -> ThrownProjectile&
            {
                auto& r = root.AddComponent<PooledRocket>();
                GameObject* models[3] = {&child(scene, root, "RocketM72"),
                                         &child(scene, root, "RocketRPG7Original"),
                                         &child(scene, root, "RocketRPG7Tandom")};
                Ref<Animator> animators[3];
                for (int i = 0; i < 3; ++i)
                {
                    auto& animator = models[i]->AddComponent<Animator>();
                    animator.SetController(WingController());
                    animators[i] = &animator;
                }
                r.m_RocketM72 = models[0];
                r.m_RocketRPG7Original = models[1];
                r.m_RocketRPG7Tandom = models[2];
                r.m_RocketM72Animator = animators[0];
                r.m_RocketRPG7OriginalAnimator = animators[1];
                r.m_RocketRPG7TandomAnimator = animators[2];
                return r;
            });
        add("C4Charge",
            [](Scene&, GameObject& root) -> ThrownProjectile&
            {
                auto& c = root.AddComponent<Explosive>();
                c.m_AutoDetonation = false;
                return c;
            });
        add("ClaymoreMine",
            [child](Scene& scene, GameObject& root) -> ThrownProjectile&
            {
                auto& m = root.AddComponent<ClaymoreProjectile>();
                m.m_AutoDetonation = false;
                m.m_ActivatedFeedback = &child(scene, root, "Lamp");
                return m;
            });
    }

    /// The rocket's fins: folded, or unfolding once.
    static std::shared_ptr<const engine::AnimatorController> WingController()
    {
        static std::shared_ptr<engine::AnimatorController> controller;
        if (!controller)
        {
            controller = std::make_shared<engine::AnimatorController>("Wings");
            auto& base = controller->AddLayer("Base");
            base.AddState("Folded", Clip("Folded", 1, true));
            base.AddState("WingOpen", Clip("WingOpen", 0.1f, false));
            controller->Build();
        }
        return controller;
    }

    std::optional<TempFolder> m_Services;
    PoolManager* m_Pools = nullptr;
    BoostManager* m_Boosts = nullptr;
    UIManager* m_Ui = nullptr;
    PointSystem* m_Points = nullptr;
    WeaponManager* m_Manager = nullptr;
    PlayerParts m_Player;
    Colt9mmSMG* m_Colt = nullptr;
    M36* m_M36 = nullptr;
    M9Knife* m_Knife = nullptr;
    M3* m_Shotgun = nullptr;
};
