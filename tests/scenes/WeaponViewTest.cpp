#include "../platform/core/EngineFixture.h"

#include "scenes/art/RifleKit.h"
#include "scenes/art/RifleParts.h"
#include "scenes/art/WeaponArt.h"
#include "scenes/art/WeaponArtRegistry.h"
#include "scenes/art/WeaponClips.h"
#include "scenes/art/WeaponView.h"

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "weapons/WeaponDefinition.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

using namespace engine;

namespace
{
// Every animation event a weapon's clips may call: the base's, the melee attack, the revolver's
// and the bolt-action rifles'.
const char* const kKnownEvents[] = {"OnDraw",         "OnDrawRelease",  "OnMagOut",       "OnMagIn",
                                    "OnBoltPulled",   "OnReloadFinish", "OnCaseOut",      "OnMeleeAttack",
                                    "OnPulledHammer", "OnBulletsOut",   "OnBoltForwarded"};

// The guns that throw out a case with each shot.
const std::set<std::string> kEjecting = {
    "Colt9mmSMG", "AKS74U",   "AKM",  "M16A4", "MK18", "RecAR15", "G3",        "HuntingRifle", "M24",
    "AWM",        "MK18MOD1", "AK12", "AN94",  "SVD",  "M14",     "M1Carbine", "RDB"};

struct Expected
{
    const char* weapon;
    /// The states the weapon's rules request (with its upgrades' names), and the idle pose.
    std::set<std::string> states;
    std::set<std::string> parameters;
};

const Expected kWeapons[] = {
    {"Colt9mmSMG",
     {"Idle", "Draw", "Fire", "Reload", "ReloadEmpty", "RunIdle", "IdleGrip", "DrawGrip", "FireGrip",
      "ReloadGrip", "ReloadEmptyGrip", "RunIdleGrip"},
     {"ReloadSpeed"}},
    {"M36", {"Idle", "Draw", "Fire", "FireFast", "Reload", "RunIdle"}, {"ReloadSpeed"}},
    {"M9Knife", {"Idle", "Draw", "Fire", "Fire2", "RunIdle"}, {"ReloadSpeed", "AttackSpeed"}},
    {"AKS74U", {"Idle", "Draw", "Fire", "Reload", "ReloadEmpty", "RunIdle"}, {"ReloadSpeed"}},
    {"AKM",
     {"Idle", "Draw", "Fire", "Reload", "ReloadEmpty", "RunIdle", "IdleGrip", "DrawGrip", "FireGrip",
      "ReloadGrip", "ReloadEmptyGrip", "RunIdleGrip"},
     {"ReloadSpeed"}},
    {"M16A4",
     {"Idle", "Draw", "Fire", "Reload", "ReloadEmpty", "RunIdle", "IdleGrip", "DrawGrip", "FireGrip",
      "ReloadGrip", "ReloadEmptyGrip", "RunIdleGrip"},
     {"ReloadSpeed"}},
    {"MK18",
     {"Idle", "Draw", "Fire", "Reload", "ReloadEmpty", "RunIdle", "IdleGrip", "DrawGrip", "FireGrip",
      "ReloadGrip", "ReloadEmptyGrip", "RunIdleGrip"},
     {"ReloadSpeed"}},
    {"RecAR15", {"Idle", "Draw", "Fire", "Reload", "ReloadEmpty", "RunIdle"}, {"ReloadSpeed"}},
    {"MK18MOD1",
     {"Idle", "Draw", "Fire", "Reload", "ReloadEmpty", "RunIdle", "IdleGrip", "DrawGrip", "FireGrip",
      "ReloadGrip", "ReloadEmptyGrip", "RunIdleGrip"},
     {"ReloadSpeed"}},
    {"G3", {"Idle", "Draw", "Fire", "Reload", "ReloadEmpty", "RunIdle"}, {"ReloadSpeed"}},
    {"AK12",
     {"Idle", "Draw", "Fire", "Reload", "ReloadEmpty", "RunIdle", "IdleGrip", "DrawGrip", "FireGrip",
      "ReloadGrip", "ReloadEmptyGrip", "RunIdleGrip"},
     {"ReloadSpeed"}},
    {"AN94", {"Idle", "Draw", "Fire", "Reload", "ReloadEmpty", "RunIdle"}, {"ReloadSpeed"}},
    {"SVD", {"Idle", "Draw", "Fire", "Reload", "ReloadEmpty", "RunIdle"}, {"ReloadSpeed"}},
    {"M14", {"Idle", "Draw", "Fire", "Reload", "ReloadEmpty", "RunIdle"}, {"ReloadSpeed"}},
    {"M1Carbine", {"Idle", "Draw", "Fire", "Reload", "ReloadEmpty", "RunIdle"}, {"ReloadSpeed"}},
    {"RDB", {"Idle", "Draw", "Fire", "Reload", "ReloadEmpty", "RunIdle"}, {"ReloadSpeed"}},
    {"HuntingRifle", {"Idle", "Draw", "Fire", "Reload", "ReloadEmpty", "RunIdle"}, {"ReloadSpeed"}},
    {"M24", {"Idle", "Draw", "Fire", "Reload", "ReloadEmpty", "RunIdle"}, {"ReloadSpeed"}},
    {"AWM", {"Idle", "Draw", "Fire", "Reload", "ReloadEmpty", "RunIdle"}, {"ReloadSpeed"}},
};

/// Per state, the events the rules rely on it to fire (at least these; in this order).
const std::map<std::string, std::vector<std::string>> kRequiredEvents = {
    {"Colt9mmSMG/Draw", {"OnDraw"}},
    {"Colt9mmSMG/Fire", {"OnCaseOut"}},
    {"Colt9mmSMG/Reload", {"OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"Colt9mmSMG/ReloadEmpty", {"OnMagOut", "OnMagIn", "OnBoltPulled", "OnReloadFinish"}},
    {"Colt9mmSMG/FireGrip", {"OnCaseOut"}},
    {"Colt9mmSMG/ReloadGrip", {"OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"Colt9mmSMG/ReloadEmptyGrip", {"OnMagOut", "OnMagIn", "OnBoltPulled", "OnReloadFinish"}},
    {"M36/Draw", {"OnDraw"}},
    {"M36/Reload", {"OnMagOut", "OnBulletsOut", "OnMagIn", "OnReloadFinish"}},
    {"M9Knife/Draw", {"OnDraw"}},
    {"M9Knife/Fire", {"OnMeleeAttack"}},
    {"M9Knife/Fire2", {"OnMeleeAttack"}},
    {"AKS74U/Draw", {"OnDraw"}},
    {"AKS74U/Fire", {"OnCaseOut"}},
    {"AKS74U/Reload", {"OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"AKS74U/ReloadEmpty", {"OnMagOut", "OnMagIn", "OnBoltPulled", "OnReloadFinish"}},
    {"AKM/Draw", {"OnDraw"}},
    {"AKM/Fire", {"OnCaseOut"}},
    {"AKM/Reload", {"OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"AKM/ReloadEmpty", {"OnMagOut", "OnMagIn", "OnBoltPulled", "OnReloadFinish"}},
    {"AKM/DrawGrip", {"OnDraw"}},
    {"AKM/FireGrip", {"OnCaseOut"}},
    {"AKM/ReloadGrip", {"OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"AKM/ReloadEmptyGrip", {"OnMagOut", "OnMagIn", "OnBoltPulled", "OnReloadFinish"}},
    {"M16A4/Draw", {"OnDraw"}},
    {"M16A4/Fire", {"OnCaseOut"}},
    {"M16A4/Reload", {"OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"M16A4/ReloadEmpty", {"OnMagOut", "OnMagIn", "OnBoltPulled", "OnReloadFinish"}},
    {"M16A4/DrawGrip", {"OnDraw"}},
    {"M16A4/FireGrip", {"OnCaseOut"}},
    {"M16A4/ReloadGrip", {"OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"M16A4/ReloadEmptyGrip", {"OnMagOut", "OnMagIn", "OnBoltPulled", "OnReloadFinish"}},
    {"MK18/Draw", {"OnDraw"}},
    {"MK18/Fire", {"OnCaseOut"}},
    {"MK18/Reload", {"OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"MK18/ReloadEmpty", {"OnMagOut", "OnMagIn", "OnBoltPulled", "OnReloadFinish"}},
    {"MK18/DrawGrip", {"OnDraw"}},
    {"MK18/FireGrip", {"OnCaseOut"}},
    {"MK18/ReloadGrip", {"OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"MK18/ReloadEmptyGrip", {"OnMagOut", "OnMagIn", "OnBoltPulled", "OnReloadFinish"}},
    {"RecAR15/Draw", {"OnDraw"}},
    {"RecAR15/Fire", {"OnCaseOut"}},
    {"RecAR15/Reload", {"OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"RecAR15/ReloadEmpty", {"OnMagOut", "OnMagIn", "OnBoltPulled", "OnReloadFinish"}},
    {"MK18MOD1/Draw", {"OnDraw"}},
    {"MK18MOD1/Fire", {"OnCaseOut"}},
    {"MK18MOD1/Reload", {"OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"MK18MOD1/ReloadEmpty", {"OnMagOut", "OnMagIn", "OnBoltPulled", "OnReloadFinish"}},
    {"MK18MOD1/DrawGrip", {"OnDraw"}},
    {"MK18MOD1/FireGrip", {"OnCaseOut"}},
    {"MK18MOD1/ReloadGrip", {"OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"MK18MOD1/ReloadEmptyGrip", {"OnMagOut", "OnMagIn", "OnBoltPulled", "OnReloadFinish"}},
    {"AK12/Draw", {"OnDraw"}},
    {"AK12/Fire", {"OnCaseOut"}},
    {"AK12/Reload", {"OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"AK12/ReloadEmpty", {"OnMagOut", "OnMagIn", "OnBoltPulled", "OnReloadFinish"}},
    {"AK12/DrawGrip", {"OnDraw"}},
    {"AK12/FireGrip", {"OnCaseOut"}},
    {"AK12/ReloadGrip", {"OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"AK12/ReloadEmptyGrip", {"OnMagOut", "OnMagIn", "OnBoltPulled", "OnReloadFinish"}},
    {"AN94/Draw", {"OnDraw"}},
    {"AN94/Fire", {"OnCaseOut"}},
    {"AN94/Reload", {"OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"AN94/ReloadEmpty", {"OnMagOut", "OnMagIn", "OnBoltPulled", "OnReloadFinish"}},
    {"SVD/Draw", {"OnDraw"}},
    {"SVD/Fire", {"OnCaseOut"}},
    {"SVD/Reload", {"OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"SVD/ReloadEmpty", {"OnMagOut", "OnMagIn", "OnBoltPulled", "OnReloadFinish"}},
    {"M14/Draw", {"OnDraw"}},
    {"M14/Fire", {"OnCaseOut"}},
    {"M14/Reload", {"OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"M14/ReloadEmpty", {"OnMagOut", "OnMagIn", "OnBoltPulled", "OnReloadFinish"}},
    {"M1Carbine/Draw", {"OnDraw"}},
    {"M1Carbine/Fire", {"OnCaseOut"}},
    {"M1Carbine/Reload", {"OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"M1Carbine/ReloadEmpty", {"OnMagOut", "OnMagIn", "OnBoltPulled", "OnReloadFinish"}},
    {"RDB/Draw", {"OnDraw"}},
    {"RDB/Fire", {"OnCaseOut"}},
    {"RDB/Reload", {"OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"RDB/ReloadEmpty", {"OnMagOut", "OnMagIn", "OnBoltPulled", "OnReloadFinish"}},
    {"G3/Draw", {"OnDraw"}},
    {"G3/Fire", {"OnCaseOut"}},
    {"G3/Reload", {"OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"G3/ReloadEmpty", {"OnMagOut", "OnMagIn", "OnBoltPulled", "OnReloadFinish"}},
    {"HuntingRifle/Draw", {"OnDraw"}},
    {"HuntingRifle/Fire", {"OnBoltPulled", "OnCaseOut", "OnBoltForwarded"}},
    {"HuntingRifle/Reload", {"OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"HuntingRifle/ReloadEmpty",
     {"OnMagOut", "OnMagIn", "OnBoltPulled", "OnBoltForwarded", "OnReloadFinish"}},
    {"M24/Draw", {"OnDraw"}},
    {"M24/Fire", {"OnBoltPulled", "OnCaseOut", "OnBoltForwarded"}},
    {"M24/Reload", {"OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"M24/ReloadEmpty", {"OnMagOut", "OnMagIn", "OnBoltPulled", "OnBoltForwarded", "OnReloadFinish"}},
    {"AWM/Draw", {"OnDraw"}},
    {"AWM/Fire", {"OnBoltPulled", "OnCaseOut", "OnBoltForwarded"}},
    {"AWM/Reload", {"OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"AWM/ReloadEmpty", {"OnMagOut", "OnMagIn", "OnBoltPulled", "OnBoltForwarded", "OnReloadFinish"}},
};

bool IsOneShot(const std::string& state)
{
    return state.rfind("Idle", 0) != 0 && state.rfind("RunIdle", 0) != 0;
}
} // namespace

class WeaponViewTest : public EngineTest
{
protected:
    struct View
    {
        GameObject* root = nullptr;
        Animator* animator = nullptr;
        std::vector<std::string> fired;
    };

    /// The held weapon under a camera, with a handler that records every known event.
    std::unique_ptr<View> Hold(const std::string& name)
    {
        auto view = std::make_unique<View>();
        auto& camera = Active().CreateObject("Main Camera").AddComponent<Camera>();
        AddWeaponCamera(camera);
        view->root = &BuildWeaponView(Active(), name, &camera.GetTransform());
        view->animator = view->root->GetComponent<Animator>();
        View* v = view.get();
        for (const char* event : kKnownEvents)
            view->animator->AddEventHandler(event, [v, event] { v->fired.emplace_back(event); });
        Frames(2);
        return view;
    }
};

// The controller holds exactly the states and parameters that the weapon's rules and upgrades
// ask for, and every event its clips fire is one the weapon answers.
TEST_F(WeaponViewTest, StatesParametersAndEventsAreTheWeaponsOwn)
{
    for (const auto& expected : kWeapons)
    {
        SCOPED_TRACE(expected.weapon);
        const auto& data = WeaponController(expected.weapon)->Data();
        std::set<std::string> states, parameters;
        for (const auto& s : data.layers.at(0).states)
            states.insert(s.name);
        for (const auto& p : data.parameters)
            parameters.insert(p.name);
        EXPECT_EQ(states, expected.states);
        EXPECT_EQ(parameters, expected.parameters);
        for (const auto& name : data.eventNames)
        {
            EXPECT_NE(std::find_if(std::begin(kKnownEvents), std::end(kKnownEvents),
                                   [&](const char* e) { return name == e; }),
                      std::end(kKnownEvents))
                << name;
        }
    }
}

// Each state, asked for as the rules ask, fires each event of its clip exactly once per pass,
// in order, with short frames and with frames longer than the clip; a one-shot state then
// returns to its idle pose. No error is logged on the way.
TEST_F(WeaponViewTest, EveryStateFiresItsEventsOncePerPassAndReturnsToIdle)
{
    for (const auto& expected : kWeapons)
        for (float dt : {1.0f / 60.0f, 0.7f})
            for (const auto& state : WeaponStateEvents(expected.weapon))
            {
                SCOPED_TRACE(std::string(expected.weapon) + "/" + state.state + " at dt " +
                             std::to_string(dt));
                auto view = Hold(expected.weapon);
                view->fired.clear();
                view->animator->CrossFade(state.state, 0.01f);
                float length = 4;
                Frames(static_cast<int>(length / dt) + 1, dt);
                if (IsOneShot(state.state))
                {
                    EXPECT_EQ(view->fired, state.events);
                    bool grip = state.state.find("Grip") != std::string::npos;
                    EXPECT_EQ(view->animator->GetCurrentStateName(), grip ? "IdleGrip" : "Idle");
                }
                auto required = kRequiredEvents.find(std::string(expected.weapon) + "/" + state.state);
                if (required != kRequiredEvents.end())
                {
                    std::vector<std::string> seen;
                    for (const auto& e : view->fired)
                        if (std::find(required->second.begin(), required->second.end(), e) !=
                            required->second.end())
                            seen.push_back(e);
                    EXPECT_EQ(seen, required->second);
                }
                EXPECT_EQ(Log::ErrorCount(), 0) << Log::LastError();
                engine::Destroy(*view->root);
                Frames(1);
            }
}

// The reload speed parameter scales the reload: at 2 the reload ends in half the time.
TEST_F(WeaponViewTest, ReloadSpeedShortensTheReload)
{
    auto finishTime = [&](float speed)
    {
        auto view = Hold("Colt9mmSMG");
        view->animator->SetFloat("ReloadSpeed", speed);
        view->fired.clear();
        view->animator->CrossFade("Reload", 0.01f);
        int frames = 0;
        while (std::find(view->fired.begin(), view->fired.end(), "OnReloadFinish") == view->fired.end() &&
               frames < 1000)
        {
            Frames(1);
            ++frames;
        }
        engine::Destroy(*view->root);
        return frames;
    };
    int normal = finishTime(1), fast = finishTime(2);
    EXPECT_GT(normal, 60);
    EXPECT_NEAR(fast, normal / 2, 2);
}

// The view carries its named points, a flash on a gun's muzzle, its upgrade parts hidden,
// and lies on the layer that only the weapon camera draws.
TEST_F(WeaponViewTest, ViewCarriesItsPointsAndLiesOnTheWeaponLayer)
{
    for (const auto& expected : kWeapons)
    {
        SCOPED_TRACE(expected.weapon);
        auto view = Hold(expected.weapon);
        Transform& root = view->root->GetTransform();
        EXPECT_EQ(view->root->Name(), expected.weapon);
        Transform* weapon = root.Find("Pivot")->Find("Weapon");
        ASSERT_NE(weapon, nullptr);
        ASSERT_NE(weapon->Find("Muzzle"), nullptr);
        EXPECT_EQ(weapon->Find("CaseSpawnPoint") != nullptr, kEjecting.count(expected.weapon) == 1)
            << "where cases leave, on the gun that ejects them";
        ASSERT_NE(root.Find("Pivot")->Find("RightArm"), nullptr);
        bool gun = std::string(expected.weapon) != "M9Knife";
        Transform* flash = weapon->Find("Muzzle")->Find("MuzzleFlash");
        EXPECT_EQ(flash != nullptr, gun);
        if (flash)
        {
            auto* particles = flash->Owner().GetComponent<ParticleSystem>();
            ASSERT_NE(particles, nullptr);
            EXPECT_FALSE(particles->IsPlaying()) << "waits for the first shot";
            particles->Stop();
            particles->Play();
            Frames(1);
            EXPECT_GT(particles->ParticleCount(), 0);
            EXPECT_TRUE(flash->Owner().GetComponent<Light>()->Enabled()) << "glows while the flash plays";
            Frames(30);
            EXPECT_FALSE(flash->Owner().GetComponent<Light>()->Enabled()) << "and only then";
        }
        for (const char* hidden :
             {"HolographicSight", "ForeGrip", "LongBarrel", "Grip", "Stock", "NewBody", "ExMag",
              "TelescopicScope", "Muzzlebrake", "HologramSight", "CheekPad", "ACOG"})
            if (Transform* t = weapon->Find(hidden))
            {
                EXPECT_FALSE(t->Owner().ActiveSelf()) << hidden;
            }
        std::vector<Transform*> all{&root};
        for (std::size_t i = 0; i < all.size(); ++i)
        {
            EXPECT_EQ(all[i]->Owner().Layer(), FirstPersonLayer()) << all[i]->Owner().Name();
            for (auto* c : all[i]->Children())
                all.push_back(c);
        }
    }
}

// The player's camera leaves the weapon layer to the weapon camera, which draws it after the
// world over a cleared depth.
TEST_F(WeaponViewTest, WeaponCameraDrawsOnlyTheWeaponLayerAfterTheWorld)
{
    auto& main = Active().CreateObject("Main Camera").AddComponent<Camera>();
    Camera& weapon = AddWeaponCamera(main);
    const std::uint32_t bit = 1u << FirstPersonLayer();
    EXPECT_EQ(main.cullingMask & bit, 0u);
    EXPECT_NE(main.cullingMask & 1u, 0u) << "the world stays the main camera's";
    EXPECT_EQ(weapon.cullingMask, bit);
    EXPECT_EQ(weapon.clearFlags, CameraClear::DepthOnly);
    EXPECT_GT(weapon.depth, main.depth);
    EXPECT_EQ(weapon.GetTransform().Parent(), &main.GetTransform()) << "it looks where the eye looks";
}

TEST_F(WeaponViewTest, UnknownWeaponIsAnError)
{
    EXPECT_THROW(WeaponController("NoSuchGun"), Exception);
    EXPECT_THROW(BuildWeaponView(Active(), "NoSuchGun", nullptr), Exception);
}

// Aimed by the offsets of its weapon file, the SMG's rear aperture and front post tip both lie
// on the eye's axis, and the revolver's bore points along it.
TEST_F(WeaponViewTest, AimOffsetsOfTheWeaponFilesLineUpTheSights)
{
    auto aimed = [&](const std::string& name)
    {
        std::string path = TESSAROK_CONTENT_DIR;
        path += "/weapons/" + name + ".json";
        auto file = nlohmann::json::parse(std::ifstream(path));
        auto vec = [&](const char* key)
        {
            auto v = file.at(key);
            return glm::vec3(v.at(0).get<float>(), v.at(1).get<float>(), v.at(2).get<float>());
        };
        auto view = Hold(name);
        Transform& t = view->root->GetTransform();
        t.SetLocalPosition(t.LocalPosition() + vec("ironSightOffset"));
        t.SetLocalEulerAngles(t.LocalEulerAngles() + vec("ironSightAngleOffset"));
        return view;
    };
    auto onAxis = [](glm::vec3 p)
    {
        EXPECT_NEAR(p.x, 0, 0.0015f);
        EXPECT_NEAR(p.y, 0, 0.0015f);
        EXPECT_GT(p.z, 0.1f) << "in front of the eye";
    };
    {
        auto colt = aimed("Colt9mmSMG");
        Transform& weapon = *colt->root->GetTransform().FindDeep("Weapon");
        onAxis(weapon.Find("DefaultSight")->TransformPoint({0, 0.062f, -0.091f}));
        onAxis(weapon.FindDeep("FrontSight")->TransformPoint({0, 0.008f, 0}));
    }
    {
        auto m36 = aimed("M36");
        Transform& muzzle = *m36->root->GetTransform().FindDeep("Muzzle");
        EXPECT_NEAR(glm::dot(muzzle.Forward(), glm::vec3(0, 0, 1)), 1, 1e-4);
        glm::vec3 p = muzzle.Position();
        EXPECT_NEAR(p.x, 0, 0.0015f);
        EXPECT_NEAR(p.y, -0.013f, 0.0015f) << "the bore just below the sight line";
    }
}

// The rules aim with the content's sight offsets; the art knows where its sights are. The two
// must agree for every gun with art, for its own sights and for the sight an upgrade mounts, or
// the aimed view would not look through them.
TEST_F(WeaponViewTest, TheContentsSightOffsetsAreTheArtsOwn)
{
    for (const std::string& name : WeaponArtNames())
    {
        SCOPED_TRACE(name);
        const WeaponArtEntry& art = GetWeaponArt(name);
        if (art.flashes.empty())
            continue; // melee weapons do not aim
        const WeaponDefinition def =
            WeaponDefinition::Load(std::string(TESSAROK_CONTENT_DIR) + "/weapons", name);
        auto near = [](glm::vec3 a, glm::vec3 b) { return glm::length(a - b) < 1e-3f; };
        EXPECT_TRUE(near(def.ironSightOffset, art.pose.ironSightOffset));
        EXPECT_TRUE(near(def.ironSightAngleOffset, art.pose.ironSightAngleOffset));
        for (const auto& [upgrade, tuning] : def.upgrades)
        {
            if (!tuning.values.count("newIronSightOffset"))
                continue;
            SCOPED_TRACE(upgrade);
            glm::vec3 offset{0}, angle{0};
            tuning.Take("newIronSightOffset", offset);
            tuning.Take("newIronSightAngleOffset", angle);
            EXPECT_TRUE(near(offset, art.pose.upgradeSightOffset));
            EXPECT_TRUE(near(angle, art.pose.upgradeSightAngleOffset));
        }
    }
}

// Aimed by its weapon file's offsets, each rifle's sights lie on the eye's axis: both iron
// sights (rear notch or aperture, then the front post's tip), and the sight each upgrade
// mounts, with the upgrade's own offsets and its parts shown.
TEST_F(WeaponViewTest, RifleSightsLineUpWhenAimed)
{
    struct Sight
    {
        const char* weapon;
        const char* upgrade; // "" for the iron sights
        const char* part;
        glm::vec3 point;
    };
    const Sight kSights[] = {
        {"AKS74U", "", "Receiver", {0, AkSightLine, 0.063f}},
        {"AKS74U", "", "Receiver", {0, AkSightLine, 0.245f}},
        {"AKS74U", "HologramSight", "Reticle", {0, 0, 0}},
        {"AKM", "", "Receiver", {0, AkSightLine, 0.063f}},
        {"AKM", "", "Receiver", {0, AkSightLine, 0.46f}},
        {"AKM", "HologramSight", "Reticle", {0, 0, 0}},
        {"M16A4", "", "RearSight", {0, ArSightLine, 0}},
        {"M16A4", "", "Receiver", {0, ArSightLine, 0.372f}},
        {"M16A4", "HologramSight", "Reticle", {0, 0, 0}},
        {"MK18", "", "RearSight", {0, ArSightLine, 0}},
        {"MK18", "", "Receiver", {0, ArSightLine, 0.264f}},
        {"MK18", "HologramSight", "Reticle", {0, 0, 0}},
        {"RecAR15", "", "RearSight", {0, ArSightLine, 0}},
        {"RecAR15", "", "Receiver", {0, ArSightLine, 0.345f}},
        {"MK18MOD1", "", "OriginalSights", {0, ArSightLine, 0}},
        {"MK18MOD1", "", "OriginalSights", {0, ArSightLine, 0.365f}},
        {"MK18MOD1", "HologramSight", "Reticle", {0, 0, 0}},
        {"AK12", "", "RearSight", {0, Ak12SightLine, 0}},
        {"AK12", "", "Receiver", {0, Ak12SightLine, 0.345f}},
        {"AK12", "HologramSight", "Reticle", {0, 0, 0}},
        {"AN94", "", "Receiver", {0, An94SightLine, -0.14f}},
        {"AN94", "", "Receiver", {0, An94SightLine, 0.43f}},
        {"AN94", "HologramSight", "Reticle", {0, 0, 0}},
        {"SVD", "", "Receiver", {0, AkSightLine, 0.063f}},
        {"SVD", "", "Receiver", {0, AkSightLine, 0.59f}},
        {"SVD", "TelescopicScope", "TelescopicScope", {0, RifleKit::kScopeAxisHeight, 0.12f}},
        {"M14", "", "Receiver", {0, M14SightLine, -0.105f}},
        {"M14", "", "Receiver", {0, M14SightLine, 0.53f}},
        {"M14", "HologramSight", "Reticle", {0, 0, 0}},
        {"M1Carbine", "", "Receiver", {0, M1CarbineSightLine, -0.085f}},
        {"M1Carbine", "", "Receiver", {0, M1CarbineSightLine, 0.345f}},
        {"M1Carbine", "HologramSight", "Reticle", {0, 0, 0}},
        {"RDB", "", "IronSight", {0, RdbSightLine, -0.17f}},
        {"RDB", "", "IronSight", {0, RdbSightLine, 0.105f}},
        {"RDB", "HologramSight", "Reticle", {0, 0, 0}},
        {"G3", "", "Receiver", {0, G3SightLine, -0.128f}},
        {"G3", "", "Receiver", {0, G3SightLine, 0.433f}},
        {"G3", "HologramSight", "Reticle", {0, 0, 0}},
        {"HuntingRifle", "", "IronSight", {0, HuntingSightLine, 0.2f}},
        {"HuntingRifle", "", "IronSight", {0, HuntingSightLine, 0.585f}},
        {"HuntingRifle", "TelescopicScope", "TelescopicScope", {0, RifleKit::kScopeAxisHeight, -0.15f}},
        {"HuntingRifle", "TelescopicScope", "TelescopicScope", {0, RifleKit::kScopeAxisHeight, 0.15f}},
        {"M24", "", "IronSight", {0, M24SightLine, -0.115f}},
        {"M24", "", "IronSight", {0, M24SightLine, 0.64f}},
        {"M24", "TelescopicScope", "TelescopicScope", {0, RifleKit::kScopeAxisHeight, 0.18f}},
        {"AWM", "", "IronSights", {0, AwmSightLine, -0.112f}},
        {"AWM", "", "IronSights", {0, AwmSightLine, 0.072f}},
        {"AWM", "TelescopicScope", "TelescopicScope", {0, RifleKit::kScopeAxisHeight, 0.17f}},
    };
    for (const Sight& sight : kSights)
    {
        SCOPED_TRACE(std::string(sight.weapon) + " " + sight.upgrade + " " + sight.part);
        std::string path = TESSAROK_CONTENT_DIR;
        path += std::string("/weapons/") + sight.weapon + ".json";
        const auto file = nlohmann::json::parse(std::ifstream(path));
        const bool upgraded = *sight.upgrade != '\0';
        const auto& offsets = upgraded ? file.at("upgrades").at(sight.upgrade) : file;
        auto vec = [&](const char* key)
        {
            const auto& v = offsets.at(key);
            return glm::vec3(v.at(0).get<float>(), v.at(1).get<float>(), v.at(2).get<float>());
        };
        auto view = Hold(sight.weapon);
        Transform& t = view->root->GetTransform();
        Transform& weapon = *t.FindDeep("Weapon");
        ShowWeaponUpgrades(weapon, sight.weapon, upgraded);
        t.SetLocalPosition(t.LocalPosition() + vec(upgraded ? "newIronSightOffset" : "ironSightOffset"));
        t.SetLocalEulerAngles(t.LocalEulerAngles() +
                              vec(upgraded ? "newIronSightAngleOffset" : "ironSightAngleOffset"));
        const glm::vec3 p = weapon.FindDeep(sight.part)->TransformPoint(sight.point);
        EXPECT_NEAR(p.x, 0, 0.0015f);
        EXPECT_NEAR(p.y, 0, 0.0015f);
        EXPECT_GT(p.z, 0.1f) << "in front of the eye";
    }
}
