#include "WeaponArena.h"

#include "platform/core/Application.h"
#include "profile/PlayerDataManager.h"
#include "profile/ProfileMigration.h"
#include "scenes/WeaponTemplates.h"
#include "scenes/art/WeaponArt.h"
#include "weapons/Crossbow.h"
#include "weapons/SlideStopWeapon.h"

#include <fmt/format.h>

using namespace engine;

namespace
{
/// How a model's clips are laid out, by the states and events that its class asks for.
enum class Clips
{
    Magazine,     // draw, fire, reload with rounds left and from empty, sprint
    BoltAction,   // the magazine clips, and the bolt going home after each shot
    Cylinder,     // one reload clip, with the spent rounds falling out
    BreakAction,  // one reload clip, with the barrels broken open
    OneReload,    // one reload clip and nothing more
    SlideStop,    // the magazine clips, and the slide locked back when empty
    ShellByShell, // the insertion clips
    Bow,          // one bolt on the string, shown and hidden by the clips
    Melee,        // the attack states, striking at their event
    Launcher,     // one reload clip with the launcher's own events
    Charge        // placed charges: the clips with and without a charge left
};

struct ArmoryModel
{
    const char* name;
    Clips clips;
};

// Every model of the armory that is built on a family of its own kind.
constexpr ArmoryModel kModels[] = {{"M36", Clips::Cylinder},
                                   {"PPK", Clips::SlideStop},
                                   {"Glock17", Clips::SlideStop},
                                   {"MP40", Clips::SlideStop},
                                   {"M1911", Clips::SlideStop},
                                   {"DesertEagle", Clips::SlideStop},
                                   {"Judge", Clips::Cylinder},
                                   {"M500", Clips::Cylinder},
                                   {"BugKillerMK1", Clips::SlideStop},
                                   {"USP", Clips::SlideStop},
                                   {"Colt9mmSMG", Clips::Magazine},
                                   {"MP5K", Clips::Magazine},
                                   {"M12", Clips::Magazine},
                                   {"MPX", Clips::Magazine},
                                   {"Mac10", Clips::Magazine},
                                   {"Thompson", Clips::Magazine},
                                   {"Vityaz", Clips::Magazine},
                                   {"P90", Clips::Magazine},
                                   {"KrissVector", Clips::Magazine},
                                   {"Evo", Clips::Magazine},
                                   {"UMP45", Clips::Magazine},
                                   {"SG500", Clips::ShellByShell},
                                   {"M3", Clips::ShellByShell},
                                   {"DblShotgun", Clips::BreakAction},
                                   {"M4", Clips::ShellByShell},
                                   {"Six12", Clips::OneReload},
                                   {"Saiga12K", Clips::Magazine},
                                   {"AA12", Clips::Magazine},
                                   {"KSG", Clips::ShellByShell},
                                   {"AKS74U", Clips::Magazine},
                                   {"MK18", Clips::Magazine},
                                   {"RecAR15", Clips::Magazine},
                                   {"M16A4", Clips::Magazine},
                                   {"G3", Clips::Magazine},
                                   {"AKM", Clips::Magazine},
                                   {"AN94", Clips::Magazine},
                                   {"AK12", Clips::Magazine},
                                   {"MK18MOD1", Clips::Magazine},
                                   {"RDB", Clips::Magazine},
                                   {"M1Carbine", Clips::Magazine},
                                   {"SVD", Clips::Magazine},
                                   {"M14", Clips::Magazine},
                                   {"HuntingRifle", Clips::BoltAction},
                                   {"Crossbow", Clips::Bow},
                                   {"M24", Clips::BoltAction},
                                   {"AWM", Clips::BoltAction},
                                   {"M9Knife", Clips::Melee},
                                   {"ColdSteelBat", Clips::Melee},
                                   {"Sledgehammer", Clips::Melee},
                                   {"FireAxe", Clips::Melee},
                                   {"BallisticKnife", Clips::Melee},
                                   {"Warhammer", Clips::Melee},
                                   {"GrenadePistol", Clips::Launcher},
                                   {"STKGW", Clips::Launcher},
                                   {"M79", Clips::Launcher},
                                   {"M320", Clips::Launcher},
                                   {"XM25", Clips::Launcher},
                                   {"M72", Clips::Launcher},
                                   {"RPG7", Clips::Launcher},
                                   {"C4", Clips::Charge},
                                   {"Claymore", Clips::Charge},
                                   {"Tranquilizer", Clips::OneReload},
                                   {"TranquilizerRifle", Clips::OneReload}};
/// A model with a set of its upgrades attached.
struct ArmedModel
{
    ArmoryModel model;
    std::vector<std::string> upgrades;
};

void PrintTo(const ArmedModel& armed, std::ostream* out)
{
    *out << armed.model.name;
    for (const auto& u : armed.upgrades)
        *out << "+" << u;
}

/// Every model with every combination of the upgrades of its slots in a new profile (after the
/// profile's migration has replaced the withdrawn slots).
std::vector<ArmedModel> EveryCombination()
{
    std::vector<ArmedModel> result;
    PlayerData fresh;
    fresh.weapons = PlayerDataManager::CreateInitialWeapons();
    ProfileMigration::Run(fresh);
    const auto& weapons = fresh.weapons;
    for (const ArmoryModel& model : kModels)
    {
        std::vector<std::string> slots;
        for (const auto& record : weapons)
            if (record.WeaponName == model.name)
                for (const auto& slot : record.Upgrades)
                    slots.push_back(slot.Name);
        for (unsigned mask = 0; mask < (1u << slots.size()); ++mask)
        {
            ArmedModel armed{model, {}};
            for (std::size_t i = 0; i < slots.size(); ++i)
                if (mask & (1u << i))
                    armed.upgrades.push_back(slots[i]);
            result.push_back(std::move(armed));
        }
    }
    return result;
}
} // namespace

/// Each model with its content numbers and each combination of its upgrades through the life of
/// a weapon in hand, in its own view and clips where it has art, else in stand-in clips:
/// the draw, firing until the clip is empty, the reload, the sprint and the aim. No error may be
/// logged, every reload must end, and every round is either in the gun, in the reserve or fired.
class ArsenalTest : public WeaponArena, public ::testing::WithParamInterface<ArmedModel>
{
protected:
    using EventList = std::vector<std::pair<float, std::string>>;

    static std::shared_ptr<AnimatorController> Controller(const ArmoryModel& model)
    {
        switch (model.clips)
        {
        case Clips::Magazine:
            return GunController(model.name, {"", "Grip"});
        case Clips::ShellByShell:
            return ShotgunController();
        case Clips::Melee:
            return MeleeController(model.name);
        default:
            return OwnController(model);
        }
    }

    static std::shared_ptr<AnimatorController> MeleeController(const std::string& name)
    {
        auto controller = std::make_shared<AnimatorController>(name);
        controller->AddFloat("ReloadSpeed", 1);
        controller->AddFloat("AttackSpeed", 1);
        auto& base = controller->AddLayer("Base");
        base.AddState("Idle", Clip("Idle", 1, true));
        OneShot(base, "Draw", 0.3f, {{0.05f, "OnDraw"}});
        for (const std::string& attack : Definition(name).fireAnimations)
            OneShot(base, attack, 0.5f, {{0.2f, "OnMeleeAttack"}}, "AttackSpeed");
        // The special melee weapons' second attack and the reload of its charges.
        OneShot(base, "AltFire", 0.6f, {{0.3f, name == "Warhammer" ? "OnAltAttack" : "OnShootBlade"}});
        OneShot(base, "AltFireHit", 0.4f, {});
        OneShot(base, "Reload", 1.0f, {{0.6f, "OnMagIn"}, {0.9f, "OnReloadFinish"}}, "ReloadSpeed");
        base.AddState("RunIdle", Clip("RunIdle", 0.6f, true)).ReleaseTo("Idle", 0.1f);
        controller->Build();
        return controller;
    }

    /// The models whose clips carry events of their own class.
    static std::shared_ptr<AnimatorController> OwnController(const ArmoryModel& model)
    {
        auto controller = std::make_shared<AnimatorController>(model.name);
        controller->AddFloat("ReloadSpeed", 1);
        auto& base = controller->AddLayer("Base");
        base.AddState("Idle", Clip("Idle", 1, true));
        const bool empties =
            model.clips == Clips::SlideStop || model.clips == Clips::Bow || model.clips == Clips::Charge;
        OneShot(base, "Draw", 0.5f, {{0.05f, "OnDraw"}});
        base.AddState("RunIdle", Clip("RunIdle", 0.6f, true)).ReleaseTo("Idle", 0.1f);
        if (empties)
        {
            OneShot(base, "DrawEmpty", 0.5f, {{0.05f, "OnDraw"}});
            base.AddState("RunIdleEmpty", Clip("RunIdleEmpty", 0.6f, true)).ReleaseTo("Idle", 0.1f);
        }
        EventList reload{{1.0f, "OnMagIn"}, {1.4f, "OnReloadFinish"}};
        switch (model.clips)
        {
        case Clips::BoltAction:
            OneShot(base, "Fire", 0.8f,
                    {{0.02f, "OnBoltPulled"}, {0.5f, "OnCaseOut"}, {0.7f, "OnBoltForwarded"}});
            OneShot(base, "Reload", 1.5f, {{0.3f, "OnMagOut"}, {1.0f, "OnMagIn"}, {1.4f, "OnReloadFinish"}},
                    "ReloadSpeed");
            OneShot(
                base, "ReloadEmpty", 2.0f,
                {{0.3f, "OnMagOut"}, {1.0f, "OnMagIn"}, {1.6f, "OnBoltForwarded"}, {1.9f, "OnReloadFinish"}},
                "ReloadSpeed");
            break;
        case Clips::Cylinder:
            OneShot(base, "Fire", 0.3f, {});
            reload.insert(reload.begin(), {0.4f, "OnBulletsOut"});
            OneShot(base, "Reload", 1.5f, reload, "ReloadSpeed");
            break;
        case Clips::BreakAction:
            OneShot(base, "Fire", 0.2f, {});
            reload.insert(reload.begin(), {0.3f, "OnBarrelsOpen"});
            OneShot(base, "Reload", 1.5f, reload, "ReloadSpeed");
            break;
        case Clips::OneReload:
            OneShot(base, "Fire", 0.3f, {{0.1f, "OnCaseOut"}});
            OneShot(base, "Reload", 1.5f, reload, "ReloadSpeed");
            // An overriding grip has its own clips.
            OneShot(base, "DrawGrip", 0.5f, {{0.05f, "OnDraw"}});
            OneShot(base, "FireGrip", 0.3f, {{0.1f, "OnCaseOut"}});
            OneShot(base, "ReloadGrip", 1.5f, reload, "ReloadSpeed");
            base.AddState("RunIdleGrip", Clip("RunIdleGrip", 0.6f, true)).ReleaseTo("Idle", 0.1f);
            break;
        case Clips::SlideStop:
            OneShot(base, "Fire", 0.1f, {{0.02f, "OnCaseOut"}});
            OneShot(base, "FireLast", 0.1f, {{0.02f, "OnCaseOut"}});
            OneShot(base, "Reload", 1.5f, reload, "ReloadSpeed");
            OneShot(base, "ReloadEmpty", 1.8f,
                    {{1.0f, "OnMagIn"}, {1.4f, "OnBoltPulled"}, {1.7f, "OnReloadFinish"}}, "ReloadSpeed");
            break;
        case Clips::Launcher:
        {
            const std::string name = model.name;
            EventList fire;
            if (name == "RPG7")
            {
                fire = {{0.01f, "OnHideWarhead"}};
                reload = {{0.4f, "OnShowWarhead"},
                          {0.7f, "OnWarheadSpin"},
                          {1.0f, "OnMagIn"},
                          {1.4f, "OnReloadFinish"}};
            }
            else if (name == "M72")
                reload.insert(reload.begin(), {0.3f, "OnCapOpen"});
            else if (name == "STKGW")
                reload = {{0.5f, "OnMagIn"},
                          {0.9f, "OnBulletInserted"},
                          {1.2f, "OnBoltForwarded"},
                          {1.4f, "OnReloadFinish"}};
            else if (name != "XM25")
                reload = {{0.3f, "OnBarrelOpen"},
                          {1.0f, "OnMagIn"},
                          {1.2f, "OnBarrelClose"},
                          {1.4f, "OnReloadFinish"}};
            OneShot(base, "Fire", 0.3f, fire);
            OneShot(base, "Reload", 1.5f, reload, "ReloadSpeed");
            if (name == "XM25")
                OneShot(base, "ReloadEmpty", 1.8f, {{1.0f, "OnMagIn"}, {1.6f, "OnReloadFinish"}},
                        "ReloadSpeed");
            break;
        }
        case Clips::Charge:
            OneShot(base, "Fire", 0.4f, {});
            OneShot(base, "FireEmpty", 0.4f, {});
            OneShot(base, "Reload", 0.8f, {{0.5f, "OnMagIn"}, {0.7f, "OnReloadFinish"}}, "ReloadSpeed");
            OneShot(base, "Detonate", 0.4f, {});
            OneShot(base, "DetonateEmpty", 0.4f, {});
            break;
        case Clips::Bow:
            OneShot(base, "Fire", 0.3f, {{0.01f, "OnHideBolt"}});
            OneShot(base, "Reload", 1.5f, {{0.6f, "OnShowBolt"}, {1.0f, "OnMagIn"}, {1.4f, "OnReloadFinish"}},
                    "ReloadSpeed");
            break;
        default:
            break;
        }
        controller->Build();
        return controller;
    }

    /// The model in hand, past its draw: the match's own held weapon where it has art (its
    /// view, clips and sounds), else a stand-in.
    WeaponBase& InHand(const ArmoryModel& model)
    {
        Build();
        WeaponBase* weapon = nullptr;
        if (HasWeaponArt(model.name))
        {
            if (auto standIn = m_Manager->weapons.find(model.name); standIn != m_Manager->weapons.end())
            {
                engine::Destroy(*standIn->second);
                m_Manager->weapons.erase(standIn);
            }
            Run(1);
            engine::Application::SetContentPath(TESSAROK_CONTENT_DIR);
            Eng().BeginBuild();
            Transform& eye = Active().CreateObject("Eye", &m_Manager->GetTransform()).GetTransform();
            weapon = &AddHeldWeapon(Active(), *m_Manager, eye, model.name);
            Eng().EndBuild();
        }
        else if (auto found = m_Manager->weapons.find(model.name); found != m_Manager->weapons.end())
            weapon = found->second->GetComponent<WeaponBase>();
        else
        {
            // Every part that a model's upgrades and class look for: a stand-in carries them all.
            weapon = &MakeWeapon<WeaponBase>(model.name, Controller(model),
                                             {"CaseSpawnPoint",
                                              "MuzzleFlash",
                                              "Grip",
                                              "HologramSight",
                                              "OriginalSight",
                                              "OriginalBarrel",
                                              "LongBarrel",
                                              "LongBarrelFlash",
                                              "ShortBarrel",
                                              "ShortBarrelFlash",
                                              "Suppressor",
                                              "OriginalBody",
                                              "NewBody",
                                              "Compensator",
                                              "CompensatorFlash",
                                              "OriginalMag",
                                              "ExMag",
                                              "OriginalStock",
                                              "NewStock",
                                              "CheekPad",
                                              "Scope",
                                              "IronSight",
                                              "LaserSight",
                                              "LaserObject",
                                              "OriginalMuzzlebrake",
                                              "NewMuzzlebrake",
                                              "ShellCarrier",
                                              "Shell",
                                              "Bolt",
                                              "WarheadPG7",
                                              "WarheadPG7VR"});
            if (auto* melee = dynamic_cast<MeleeWeapon*>(weapon))
                melee->hitSounds = {Silence("Hit")};
        }
        m_Manager->Init();
        Run(1);
        DesktopInput();
        m_Manager->primaryWeapon = m_Manager->weapons.at(model.name);
        m_Manager->CurrentWeaponBase()->Owner().SetActive(false);
        m_Manager->currentWeapon = m_Manager->primaryWeapon;
        m_Manager->ReselectWeapon();
        return *weapon;
    }

    std::string State(const WeaponBase& w) const { return w.GetAnimator()->GetCurrentStateName(); }
    int Rounds(const WeaponBase& w) const { return w.bulletsInClip + w.bulletsLeft; }

    /// Runs `seconds` at most, frame by frame, counting the rounds that leave the clip by a shot;
    /// stops early once `done` holds.
    template <typename Done>
    bool RunUntil(WeaponBase& w, double seconds, Done done)
    {
        for (int frame = 0; frame < static_cast<int>(seconds / kDt); ++frame)
        {
            if (done())
                return true;
            const int clip = w.bulletsInClip;
            const int reserve = w.bulletsLeft;
            Run(1);
            if (w.bulletsLeft == reserve && w.bulletsInClip < clip)
                m_Fired += clip - w.bulletsInClip;
        }
        return done();
    }

    int m_Fired = 0;
};

TEST_P(ArsenalTest, DrawFireToEmptyReloadSprintAndAim)
{
    const ArmoryModel& model = GetParam().model;
    for (const auto& upgrade : GetParam().upgrades)
        Attach(model.name, upgrade);
    WeaponBase& w = InHand(model);
    ASSERT_TRUE(w.isInitialized);
    EXPECT_EQ(w.WeaponName(), model.name);
    EXPECT_NE(WeaponManager::GetWeaponNameWithType(w), "Unknown") << "the display name of the model";
    EXPECT_EQ(State(w), w.GetDrawAnimationName());
    RunSeconds(0.6);
    const int total = Rounds(w);
    const bool melee = w.weaponType == TessarokGame::Weapon::WeaponType::Melee;

    // Fire with the input held until the clip is empty (a melee weapon swings a few times).
    HoldFire(true);
    if (melee)
    {
        RunSeconds(2 * w.fireRate + 0.5);
        EXPECT_EQ(Rounds(w), total) << "a plain melee weapon spends nothing";
    }
    else
    {
        const double budget = w.ammoPerClip * (w.fireRate + 1) + 2;
        EXPECT_TRUE(RunUntil(w, budget, [&] { return w.bulletsInClip == 0; }))
            << "still " << w.bulletsInClip << " in the clip";
        EXPECT_EQ(m_Fired, w.ammoPerClip);
    }
    HoldFire(false);
    Run(1);

    // The reload ends, with the clip full, back at rest.
    if (!melee)
    {
        if (!w.isReloading)
            Tap(Key::R);
        auto rested = [&]
        { return !w.isReloading && w.bulletsInClip == w.ammoPerClip && State(w).rfind("Idle", 0) == 0; };
        EXPECT_TRUE(RunUntil(w, 3 + w.ammoPerClip * 1.0, rested))
            << "reloading " << w.isReloading << ", " << w.bulletsInClip << " in the clip, state " << State(w);
        EXPECT_EQ(Rounds(w) + m_Fired, total) << "no round made or lost";
    }

    // Running holds the sprint pose, and no shot goes off.
    const int clip = w.bulletsInClip;
    Push(InputEvent::KeyDown(Key::LeftShift));
    Run(3);
    EXPECT_TRUE(w.isRunning);
    EXPECT_EQ(State(w), w.GetSprintAnimationName());
    HoldFire(true);
    RunSeconds(0.3);
    EXPECT_EQ(w.bulletsInClip, clip);
    HoldFire(false);
    Push(InputEvent::KeyUp(Key::LeftShift));
    RunSeconds(0.3);
    EXPECT_FALSE(w.isRunning);

    // Aiming brings the sights up on every gun; a melee weapon does not aim.
    Push(InputEvent::MouseDown({640, 360}, MouseButton::Right));
    RunSeconds(0.5);
    EXPECT_EQ(w.m_AimedTime > 0, w.canAim);
    Push(InputEvent::MouseUp({640, 360}, MouseButton::Right));
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(w.m_AimedTime, 0);
    EXPECT_EQ(Rounds(w) + m_Fired, total);
}

INSTANTIATE_TEST_SUITE_P(EveryModel, ArsenalTest, ::testing::ValuesIn(EveryCombination()),
                         [](const ::testing::TestParamInfo<ArmedModel>& info)
                         {
                             std::string name = info.param.model.name;
                             for (const auto& u : info.param.upgrades)
                                 name += "_" + u;
                             return name;
                         });

class ModelTest : public ArsenalTest
{
protected:
    static constexpr ArmoryModel kSix12{"Six12", Clips::OneReload};
    static constexpr ArmoryModel kCrossbow{"Crossbow", Clips::Bow};
};

TEST_F(ModelTest, TheSix12ReloadsWithTheGripClipWhetherOrNotTheCylinderIsEmpty)
{
    Attach("Six12", "Grip");
    WeaponBase& gun = InHand(kSix12);
    RunSeconds(0.6);
    for (int clip : {3, 0})
    {
        gun.bulletsInClip = clip;
        EXPECT_EQ(gun.GetReloadAnimationName(), "ReloadGrip") << clip << " in the cylinder";
    }
    gun.GetGripUpgrade()->Disable();
    EXPECT_EQ(gun.GetReloadAnimationName(), "Reload");
}

TEST_F(ModelTest, TheCrossbowDrawnEmptyShowsNoBoltUntilItsReloadPutsOneOnTheString)
{
    auto& bow = dynamic_cast<Crossbow&>(InHand(kCrossbow));
    RunSeconds(0.6);
    ASSERT_TRUE(bow.m_Bolt);
    EXPECT_TRUE(bow.m_Bolt->ActiveSelf());
    HoldFire(true);
    Run(3);
    HoldFire(false);
    EXPECT_EQ(bow.bulletsInClip, 0);
    EXPECT_FALSE(bow.m_Bolt->ActiveSelf()) << "the bolt has flown";

    // Switched away and back while empty: the empty draw, and no bolt.
    bow.StopAllRoutines();
    bow.isReloading = false;
    m_Manager->ReselectWeapon();
    bow.m_Bolt->SetActive(true);
    EXPECT_EQ(State(bow), "DrawEmpty");
    Run(6);
    EXPECT_FALSE(bow.m_Bolt->ActiveSelf());
    EXPECT_EQ(bow.GetSprintAnimationName(), "RunIdleEmpty");

    Tap(Key::R);
    RunSeconds(1.6);
    EXPECT_EQ(bow.bulletsInClip, 1);
    EXPECT_TRUE(bow.m_Bolt->ActiveSelf());
    EXPECT_EQ(bow.GetDrawAnimationName(), "Draw");
    EXPECT_EQ(bow.GetSprintAnimationName(), "RunIdle");
}
