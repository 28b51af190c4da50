#include "WeaponArena.h"

#include "platform/core/Application.h"
#include "profile/PlayerDataManager.h"
#include "profile/ProfileMigration.h"
#include "scenes/WeaponTemplates.h"
#include "scenes/art/WeaponArt.h"
#include "weapons/Crossbow.h"
#include "weapons/SlideStopWeapon.h"

#include <fmt/format.h>

#include <map>

using namespace engine;

namespace
{
struct ArmoryModel
{
    std::string name;
};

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

/// Every held weapon with every combination of the upgrades of its slots in a new profile (after
/// the profile's migration has replaced the withdrawn slots).
std::vector<ArmedModel> EveryCombination()
{
    std::vector<ArmedModel> result;
    PlayerData fresh;
    fresh.weapons = PlayerDataManager::CreateInitialWeapons();
    ProfileMigration::Run(fresh);
    const auto& weapons = fresh.weapons;
    for (const std::string& name : WeaponArtNames())
    {
        const ArmoryModel model{name};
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
/// a weapon in hand, in its own view and clips:
/// the draw, firing until the clip is empty, the reload, the sprint and the aim. No error may be
/// logged, every reload must end, and every round is either in the gun, in the reserve or fired.
class ArsenalTest : public WeaponArena, public ::testing::WithParamInterface<ArmedModel>
{
protected:
    /// The model in hand, past its draw: the match's own held weapon (its view, clips and
    /// sounds).
    WeaponBase& InHand(const ArmoryModel& model)
    {
        Build();
        // The arena's own weapon of that name, if any, gives way to the match's.
        if (auto standIn = m_Manager->weapons.find(model.name); standIn != m_Manager->weapons.end())
        {
            engine::Destroy(*standIn->second);
            m_Manager->weapons.erase(standIn);
        }
        Run(1);
        engine::Application::SetContentPath(TESSAROK_CONTENT_DIR);
        Eng().BeginBuild();
        Transform& eye = Active().CreateObject("Eye", &m_Manager->GetTransform()).GetTransform();
        WeaponBase* weapon = &AddHeldWeapon(Active(), *m_Manager, eye, model.name);
        Eng().EndBuild();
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

/// One upgrade of one weapon: every slot of a new profile.
std::vector<ArmedModel> EverySingleUpgrade()
{
    std::vector<ArmedModel> result;
    for (const ArmedModel& armed : EveryCombination())
        if (armed.upgrades.size() == 1)
            result.push_back(armed);
    return result;
}

class UpgradeShownTest : public ArsenalTest
{
protected:
    /// Whether each part of the held weapon is shown, by its path below the view.
    static std::map<std::string, bool> Shown(const Transform& weapon, const std::string& path = "")
    {
        std::map<std::string, bool> shown;
        for (const Transform* child : weapon.Children())
        {
            const std::string at = path + "/" + child->Owner().Name();
            shown[at] = child->Owner().ActiveSelf();
            shown.merge(Shown(*child, at));
        }
        return shown;
    }
};

// Every upgrade that the armory sells changes what the held weapon shows, but a plain damage
// upgrade, which by its rules has nothing to show.
TEST_P(UpgradeShownTest, AttachedItShowsOnTheHeldWeapon)
{
    const ArmedModel& armed = GetParam();
    WeaponBase& plain = InHand(armed.model);
    const auto before = Shown(*plain.Owner().GetTransform().FindDeep("Weapon"));
    engine::Destroy(plain.Owner());
    m_Manager->weapons.erase(armed.model.name);
    Run(1);
    Attach(armed.model.name, armed.upgrades.front());
    WeaponBase& upgraded = InHand(armed.model);
    const auto after = Shown(*upgraded.Owner().GetTransform().FindDeep("Weapon"));
    if (armed.upgrades.front() == "Damage")
        EXPECT_EQ(after, before);
    else
        EXPECT_NE(after, before) << "nothing shown or hidden";
}

INSTANTIATE_TEST_SUITE_P(EverySlot, UpgradeShownTest, ::testing::ValuesIn(EverySingleUpgrade()),
                         [](const ::testing::TestParamInfo<ArmedModel>& info)
                         { return info.param.model.name + "_" + info.param.upgrades.front(); });

class ModelTest : public ArsenalTest
{
protected:
    const ArmoryModel kSix12{"Six12"};
    const ArmoryModel kCrossbow{"Crossbow"};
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
