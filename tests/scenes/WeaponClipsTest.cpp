#include "WeaponViewFixture.h"

using namespace engine;
using namespace weapon_view;

namespace
{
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
    {"M500/Draw", {"OnDraw"}},
    {"M500/Reload", {"OnMagOut", "OnBulletsOut", "OnMagIn", "OnBoltPulled", "OnReloadFinish"}},
    {"Judge/Draw", {"OnDraw"}},
    {"Judge/Reload", {"OnMagOut", "OnBulletsOut", "OnMagIn", "OnBoltPulled", "OnReloadFinish"}},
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
    {"SG500/Draw", {"OnDraw"}},
    {"SG500/Fire", {"OnCaseOut", "OnPumped"}},
    {"SG500/ReloadEmptyStart", {"OnMagIn", "OnPumped", "CheckReloadAfterFirstInsertion"}},
    {"SG500/ReloadInsertStart", {"CheckNextInsertion"}},
    {"SG500/ReloadInsertAmmo", {"OnMagIn", "CheckNextInsertion"}},
    {"SG500/ReloadInsertEnd", {"OnReloadFinish"}},
    {"DblShotgun/Reload", {"OnBarrelsOpen", "OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"M79/Reload", {"OnBarrelOpen", "OnMagIn", "OnBarrelClose", "OnReloadFinish"}},
    {"GrenadePistol/Reload", {"OnBarrelOpen", "OnMagOut", "OnMagIn", "OnBarrelClose", "OnReloadFinish"}},
    {"M320/Reload", {"OnBarrelOpen", "OnMagOut", "OnMagIn", "OnBarrelClose", "OnReloadFinish"}},
    // The grenade rifle: the bolt back, the cover up, each round in at its own event, the cover
    // shut, the bolt home; its shot throws the case out.
    {"STKGW/Fire", {"OnCaseOut"}},
    {"STKGW/Reload",
     {"OnBoltPulled", "OnMagOut", "OnBulletInserted", "OnBulletInserted", "OnBulletInserted", "OnMagIn",
      "OnBoltForwarded", "OnReloadFinish"}},
    {"XM25/Fire", {"OnCaseOut"}},
    {"XM25/Reload", {"OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"XM25/ReloadEmpty", {"OnMagOut", "OnMagIn", "OnBoltPulled", "OnReloadFinish"}},
    {"RPG7/Fire", {"OnHideWarhead"}},
    {"RPG7/Reload", {"OnShowWarhead", "OnWarheadSpin", "OnMagIn", "OnReloadFinish"}},
    {"M72/Reload", {"OnCapOpen", "OnMagIn", "OnReloadFinish"}},
    {"Warhammer/Fire", {"OnMeleeAttack"}},
    {"Warhammer/AltFire", {"OnAltAttack"}},
    {"Warhammer/Reload", {"OnMagIn", "OnReloadFinish"}},
    {"BallisticKnife/Fire", {"OnMeleeAttack"}},
    {"BallisticKnife/AltFire", {"OnShootBlade"}},
    {"BallisticKnife/Reload", {"OnMagIn", "OnReloadFinish"}},
    {"Saiga12K/Fire", {"OnCaseOut"}},
    {"Saiga12K/Reload", {"OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"Saiga12K/ReloadEmpty", {"OnMagOut", "OnMagIn", "OnBoltPulled", "OnReloadFinish"}},
    {"Saiga12K/FireGrip", {"OnCaseOut"}},
    {"Saiga12K/ReloadGrip", {"OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"Saiga12K/ReloadEmptyGrip", {"OnMagOut", "OnMagIn", "OnBoltPulled", "OnReloadFinish"}},
    {"AA12/Fire", {"OnCaseOut"}},
    {"AA12/Reload", {"OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"AA12/ReloadEmpty", {"OnMagOut", "OnMagIn", "OnBoltPulled", "OnReloadFinish"}},
    {"Six12/Reload", {"OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"Six12/ReloadGrip", {"OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"ColdSteelBat/Fire", {"OnMeleeAttack"}},
    {"ColdSteelBat/Fire2", {"OnMeleeAttack"}},
    {"FireAxe/Fire", {"OnMeleeAttack"}},
    {"FireAxe/Fire2", {"OnMeleeAttack"}},
    {"Sledgehammer/Fire", {"OnMeleeAttack"}},
    {"Sledgehammer/Fire2", {"OnMeleeAttack"}},
    {"Crossbow/Fire", {"OnHideBolt"}},
    {"Crossbow/Reload", {"OnShowBolt", "OnMagIn", "OnReloadFinish"}},
    {"KSG/Fire", {"OnCaseOut", "OnPumped"}},
    {"KSG/ReloadEmptyStart", {"OnMagIn", "OnPumped", "CheckReloadAfterFirstInsertion"}},
    {"KSG/ReloadInsertAmmo", {"OnMagIn", "CheckNextInsertion"}},
    {"KSG/ReloadInsertEnd", {"OnReloadFinish"}},
    {"M3/Fire", {"OnCaseOut", "OnPumped"}},
    {"M3/Reload", {"OnMagIn", "OnPumped", "OnReloadFinish"}},
    {"M3/ReloadEmptyStart", {"OnMagIn", "OnPumped", "CheckReloadAfterFirstInsertion"}},
    {"M3/ReloadInsertStart", {"CheckNextInsertion"}},
    {"M3/ReloadInsertAmmo", {"OnMagIn", "CheckNextInsertion"}},
    {"M3/ReloadInsertEnd", {"OnReloadFinish"}},
    // Self-loading: the shot throws the shell out, the bolt is worked by hand only when empty.
    {"M4/Fire", {"OnCaseOut"}},
    {"M4/Reload", {"OnMagIn", "OnBoltPulled", "OnReloadFinish"}},
    {"M4/ReloadEmptyStart", {"OnMagIn", "OnBoltPulled", "CheckReloadAfterFirstInsertion"}},
    {"M4/ReloadInsertStart", {"CheckNextInsertion"}},
    {"M4/ReloadInsertAmmo", {"OnMagIn", "CheckNextInsertion"}},
    {"M4/ReloadInsertEnd", {"OnReloadFinish"}},
    // The dart pistol's breech opens, takes the dart and closes; the rifle's bolt is worked after
    // each shot and after the magazine change.
    {"Tranquilizer/Draw", {"OnDraw"}},
    {"Tranquilizer/Reload", {"OnMagOut", "OnMagIn", "OnBoltPulled", "OnReloadFinish"}},
    {"TranquilizerRifle/Draw", {"OnDraw"}},
    {"TranquilizerRifle/Fire", {"OnBoltPulled"}},
    {"TranquilizerRifle/Reload", {"OnMagOut", "OnMagIn", "OnBoltPulled", "OnReloadFinish"}},
    // The next charge comes to hand at the reload; the remote clicks as it sets them off.
    {"C4/Draw", {"OnDraw"}},
    {"C4/DrawEmpty", {"OnDraw"}},
    {"C4/Reload", {"OnMagIn", "OnReloadFinish"}},
    {"C4/Detonate", {"OnBoltPulled"}},
    {"C4/DetonateEmpty", {"OnBoltPulled"}},
    {"Claymore/Draw", {"OnDraw"}},
    {"Claymore/DrawEmpty", {"OnDraw"}},
    {"Claymore/Reload", {"OnMagIn", "OnReloadFinish"}},
};

/// What every slide-stop gun's clips must fire: the draw, a case per shot, the magazine change
/// and, from empty, the slide let go.
const std::map<std::string, std::vector<std::string>> kSlideStopEvents = {
    {"Draw", {"OnDraw"}},
    {"DrawEmpty", {"OnDraw"}},
    {"Fire", {"OnCaseOut"}},
    {"FireLast", {"OnCaseOut"}},
    {"Reload", {"OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"ReloadEmpty", {"OnMagOut", "OnMagIn", "OnBoltPulled", "OnReloadFinish"}},
};

/// What every magazine-fed gun's clips must fire (with or without the grip): the draw, a case per
/// shot, the magazine change and, from empty, the cocking handle.
const std::map<std::string, std::vector<std::string>> kMagazineEvents = {
    {"Draw", {"OnDraw"}},
    {"Fire", {"OnCaseOut"}},
    {"Reload", {"OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"ReloadEmpty", {"OnMagOut", "OnMagIn", "OnBoltPulled", "OnReloadFinish"}},
};

/// The events that `weapon`'s clip for `state` must fire, or null.
const std::vector<std::string>* RequiredEvents(const Expected& weapon, const std::string& state)
{
    if (auto found = kRequiredEvents.find(std::string(weapon.weapon) + "/" + state);
        found != kRequiredEvents.end())
        return &found->second;
    if (weapon.states == kSlideStopStates)
        if (auto found = kSlideStopEvents.find(state); found != kSlideStopEvents.end())
            return &found->second;
    if (weapon.states == kMagazineStates || weapon.states == kMagazineGripStates)
    {
        const bool grip = state.size() > 4 && state.compare(state.size() - 4, 4, "Grip") == 0;
        if (auto found = kMagazineEvents.find(grip ? state.substr(0, state.size() - 4) : state);
            found != kMagazineEvents.end())
            return &found->second;
    }
    return nullptr;
}

bool IsOneShot(const std::string& state)
{
    return state.rfind("Idle", 0) != 0 && state.rfind("RunIdle", 0) != 0;
}

/// Where a one-shot state comes to rest: with a grip, on the grip; after the last round, a draw
/// with none or a charge thrown, empty (the slide locked back, the hand down); otherwise, and
/// after every reload, at "Idle".
std::string RestAfter(const std::string& weapon, const std::string& state)
{
    auto ends = [&state](const std::string& suffix)
    {
        return state.size() >= suffix.size() &&
               state.compare(state.size() - suffix.size(), suffix.size(), suffix) == 0;
    };
    if (ends("Grip"))
        return "IdleGrip";
    if (kCharges.count(weapon) && (state.rfind("Fire", 0) == 0 || ends("Empty")))
        return "IdleEmpty";
    // The slide-stop guns rest with the slide locked back; the bow, drawn empty, as it is.
    if ((state == "FireLast" || state == "DrawEmpty") && weapon != "Crossbow")
        return "IdleEmpty";
    return "Idle";
}
} // namespace

class WeaponClipsTest : public WeaponViewTest
{
};

// The controller holds exactly the states and parameters that the weapon's rules and upgrades
// ask for, and every event its clips fire is one the weapon answers.
TEST_F(WeaponClipsTest, StatesParametersAndEventsAreTheWeaponsOwn)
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
TEST_F(WeaponClipsTest, EveryStateFiresItsEventsOncePerPassAndReturnsToIdle)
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
                    EXPECT_EQ(view->animator->GetCurrentStateName(), RestAfter(expected.weapon, state.state));
                }
                if (const auto* required = RequiredEvents(expected, state.state))
                {
                    std::vector<std::string> seen;
                    for (const auto& e : view->fired)
                        if (std::find(required->begin(), required->end(), e) != required->end())
                            seen.push_back(e);
                    EXPECT_EQ(seen, *required);
                }
                EXPECT_EQ(Log::ErrorCount(), 0) << Log::LastError();
                engine::Destroy(*view->root);
                Frames(1);
            }
}

// The reload speed parameter scales the reload: at 2 the reload ends in half the time.
TEST_F(WeaponClipsTest, ReloadSpeedShortensTheReload)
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

// A gun loaded shell by shell has the shell it loads in its left hand only while it loads: out
// of sight at rest, never flung away on the way, and at the gun when it goes in.
TEST_F(WeaponClipsTest, TheLoadingShellIsInTheHandOnlyWhileLoading)
{
    for (const char* name : {"SG500", "M3", "M4", "KSG"})
    {
        SCOPED_TRACE(name);
        auto view = Hold(name);
        Frames(30);
        Transform& root = view->root->GetTransform();
        Transform& shell = *root.FindDeep("Shell");
        Transform& weapon = *root.FindDeep("Weapon");
        EXPECT_LT(shell.Position().y, -1) << "out of sight at rest";
        // Where the shell is when it goes in, in the gun's space (the bore along +Z).
        glm::vec3 atMagIn{1};
        view->animator->AddEventHandler("OnMagIn",
                                        [&] { atMagIn = weapon.InverseTransformPoint(shell.Position()); });
        // As the rules do: from the start of the loading into one insertion, and no further.
        int checks = 0;
        view->animator->AddEventHandler("CheckNextInsertion",
                                        [&]
                                        {
                                            if (++checks == 1)
                                                view->animator->CrossFade("ReloadInsertAmmo", 0.01f);
                                        });
        view->animator->CrossFade("ReloadInsertStart", 0.01f);
        float farthest = 0;
        for (int frame = 0; frame < 90 && checks < 2; ++frame)
        {
            Frames(1);
            if (checks >= 1) // from the first check on, a shell is shown in the hand
                farthest = std::max(farthest, glm::length(shell.Position()));
        }
        EXPECT_EQ(checks, 2);
        EXPECT_LT(farthest, 0.8f) << "within arm's reach all the way";
        EXPECT_LT(glm::length(glm::vec2(atMagIn)), 0.06f) << "in a tube under the barrel";
        EXPECT_GT(atMagIn.z, -0.35f) << "ahead of the butt";
        EXPECT_LT(atMagIn.z, 0.2f) << "behind the fore-end";

        // Nor does it ever rise over the view in any reload clip (as an eased curve overshooting
        // next to the jump from its resting place would).
        for (const auto& state : WeaponStateEvents(name))
            if (state.state.rfind("Reload", 0) == 0)
            {
                view->animator->CrossFade(state.state, 0.01f);
                float highest = -10;
                for (int frame = 0; frame < 100; ++frame)
                {
                    Frames(1);
                    highest = std::max(highest, shell.Position().y);
                }
                EXPECT_LT(highest, 0.15f) << state.state;
            }
        engine::Destroy(*view->root);
        Frames(1);
    }
}

// A left hand that changes its grasp to load is never drawn twice: while the hand closed on the
// shell, round, bolt or magazine shows, the open hand on the fore-end is hidden or down out of the view,
// and every reload does show the closed hand at some point.
TEST_F(WeaponClipsTest, TheLoadingHandStandsInForTheOpenOne)
{
    struct Case
    {
        const char* weapon;
        bool tube; // the fore-end hand goes down out of the view instead of being hidden
    };
    for (const Case& c :
         {Case{"SG500", true}, Case{"M3", true}, Case{"M4", true}, Case{"KSG", true}, Case{"M79", false},
          Case{"M320", false}, Case{"GrenadePistol", false}, Case{"STKGW", false}, Case{"DblShotgun", false},
          Case{"Crossbow", false}, Case{"Colt9mmSMG", false}})
    {
        SCOPED_TRACE(c.weapon);
        auto view = Hold(c.weapon);
        Frames(30);
        Transform& root = view->root->GetTransform();
        Transform& arm = *root.FindDeep("LeftArm");
        Transform* closed = c.tube ? root.FindDeep("LoadingArm") : nullptr;
        if (!closed)
            for (const char* carrier : {"Round", "Shell"}) // the closed hand rides with what it carries
                if (Transform* part = arm.Find(carrier); part && part->Find("Hand") && !closed)
                    closed = part->Find("Hand");
        if (!closed)
            closed = arm.Find("Carry");
        ASSERT_NE(closed, nullptr);
        Transform* hold = arm.Find("Hold");
        ASSERT_TRUE(c.tube || hold != nullptr);
        auto closedShown = [&] { return closed->Position().y > -1 && closed->LossyScale().x > 0.5f; };
        auto openShown = [&]
        {
            if (c.tube)
                return glm::length(arm.LocalPosition()) < 0.25f;
            return hold->LossyScale().x > 0.5f;
        };
        EXPECT_TRUE(openShown()) << "the open hand at rest";
        EXPECT_FALSE(closedShown()) << "the closed one out of sight at rest";
        for (const auto& state : WeaponStateEvents(c.weapon))
        {
            if (state.state.rfind("Reload", 0) != 0)
                continue;
            SCOPED_TRACE(state.state);
            view->animator->CrossFade(state.state, 0.01f);
            int both = 0;
            for (int frame = 0; frame < 160; ++frame)
            {
                Frames(1);
                both += closedShown() && openShown() ? 1 : 0;
            }
            EXPECT_EQ(both, 0) << "frames with both left hands in sight";
        }
        // Through a whole load, the closed hand does its work.
        bool carried = false;
        view->animator->CrossFade(c.tube ? "ReloadInsertAmmo" : "Reload", 0.01f);
        for (int frame = 0; frame < 160; ++frame)
        {
            Frames(1);
            carried = carried || closedShown();
        }
        EXPECT_TRUE(carried);
        engine::Destroy(*view->root);
        Frames(1);
    }
}

// A launcher loaded by hand has the round it loads in its left hand only while it loads: out
// of sight at rest, within arm's reach all the way, and at the breech when it goes in; the
// grenade rifle's three rounds each go down through the top of the receiver at their own event.
TEST_F(WeaponClipsTest, TheLaunchersRoundIsInTheHandOnlyWhileLoading)
{
    for (const char* name : {"M79", "GrenadePistol", "M320", "STKGW"})
    {
        SCOPED_TRACE(name);
        const bool fromTop = std::string(name) == "STKGW";
        auto view = Hold(name);
        Frames(30);
        Transform& root = view->root->GetTransform();
        Transform& round = *root.FindDeep("LeftArm")->Find("Round");
        Transform& weapon = *root.FindDeep("Weapon");
        EXPECT_LT(round.Position().y, -1) << "out of sight at rest";
        std::vector<float> gaps;
        std::vector<glm::vec3> inserted;
        // Looked at in the short frame after each insertion event, when its pose is drawn.
        bool pending = false;
        view->animator->AddEventHandler(fromTop ? "OnBulletInserted" : "OnMagIn", [&] { pending = true; });
        bool finished = false;
        view->animator->AddEventHandler("OnReloadFinish", [&] { finished = true; });
        view->animator->CrossFade("Reload", 0.01f);
        float farthest = 0;
        for (int frame = 0; frame < 1200 && !finished; ++frame)
        {
            Frames(1, 1.0f / 240.0f);
            if (round.Position().y > -1)
                farthest = std::max(farthest, glm::length(round.Position()));
            if (!pending)
                continue;
            pending = false;
            inserted.push_back(weapon.InverseTransformPoint(round.Position()));
            if (!fromTop)
                gaps.push_back(glm::distance(round.Position(), root.FindDeep("Chambered")->Position()));
        }
        EXPECT_TRUE(finished);
        EXPECT_LT(farthest, 0.8f) << "within arm's reach all the way";
        ASSERT_EQ(inserted.size(), fromTop ? 3u : 1u);
        for (float gap : gaps)
            EXPECT_LT(gap, 0.01f) << "its base at the chamber's mouth";
        if (fromTop)
            for (const glm::vec3& at : inserted)
            {
                EXPECT_LT(std::abs(at.x), 0.02f) << "over the middle of the receiver";
                EXPECT_GT(at.y, 0.0f) << "above the bore";
                EXPECT_LT(at.y, 0.1f) << "down in the port";
                EXPECT_GT(at.z, -0.25f) << "ahead of the stock";
                EXPECT_LT(at.z, 0.05f) << "behind the barrel";
            }
        Frames(10);
        EXPECT_LT(round.Position().y, -1) << "out of sight again at rest";
        engine::Destroy(*view->root);
        Frames(1);
    }
}

// A placed charge is gone from the hand as soon as it is thrown or set down, and the hand goes
// down out of sight and stays there empty; the reload brings the next charge up to where the
// first was held.
TEST_F(WeaponClipsTest, AThrownChargeLeavesTheHandEmptyUntilTheReload)
{
    for (const char* name : {"C4", "Claymore"})
    {
        SCOPED_TRACE(name);
        auto view = Hold(name);
        Frames(30);
        Transform& root = view->root->GetTransform();
        Transform& charge = *root.FindDeep("Charge");
        Transform& hand = *root.FindDeep("RightArm");
        const glm::vec3 held = charge.Position();
        EXPECT_NEAR(charge.LossyScale().x, 1, 1e-4);

        view->animator->CrossFade("Fire", 0.01f);
        Frames(15); // a quarter of a second
        EXPECT_LT(charge.LossyScale().x, 1e-3) << "out of the hand";
        Frames(60);
        EXPECT_EQ(view->animator->GetCurrentStateName(), "IdleEmpty");
        EXPECT_LT(hand.Position().y, held.y - 0.3f) << "the empty hand out of sight";

        view->animator->CrossFade("Reload", 0.01f);
        Frames(90);
        EXPECT_EQ(view->animator->GetCurrentStateName(), "Idle");
        EXPECT_NEAR(charge.LossyScale().x, 1, 1e-4);
        EXPECT_LT(glm::length(charge.Position() - held), 0.01f) << "the next one where the first was held";
        engine::Destroy(*view->root);
        Frames(1);
    }
}

// The dart pistol's next dart rides in the free hand until it drops into the breech at the
// magazine event; from then on it is the gun's, the hand has none, and the hand goes back out of
// sight.
TEST_F(WeaponClipsTest, TheNextDartChangesHandsAsItGoesIntoTheBreech)
{
    auto view = Hold("Tranquilizer");
    Transform& pivot = *view->root->GetTransform().Find("Pivot");
    Transform& hand = *pivot.Find("LeftArm");
    Transform& inHand = *hand.Find("Dart");
    Transform& inGun = *pivot.Find("Weapon")->Find("Dart");
    Transform& gun = *pivot.Find("Weapon");
    const float away = hand.Position().y;
    bool loaded = false;
    float distance = 1;
    view->animator->AddEventHandler("OnMagIn",
                                    [&]
                                    {
                                        loaded = true;
                                        distance = glm::length(gun.InverseTransformPoint(inHand.Position()) -
                                                               gun.InverseTransformPoint(inGun.Position()));
                                    });
    view->animator->CrossFade("Reload", 0.01f);
    for (int frame = 0; frame < 120 && !loaded; ++frame)
    {
        Frames(1);
        if (!loaded && frame > 3)
        {
            EXPECT_NEAR(inHand.LossyScale().x, 1, 1e-3) << "in the hand before, at " << frame;
            EXPECT_LT(inGun.LossyScale().x, 1e-3) << "the breech empty before, at " << frame;
        }
    }
    ASSERT_TRUE(loaded);
    EXPECT_LT(distance, 0.05f) << "the hand has brought it to the breech";
    Frames(1);
    EXPECT_NEAR(inGun.LossyScale().x, 1, 1e-3) << "in the breech from the event on";
    EXPECT_LT(inHand.LossyScale().x, 1e-3);
    Frames(90);
    EXPECT_EQ(view->animator->GetCurrentStateName(), "Idle");
    EXPECT_LT(hand.Position().y, away + 0.05f) << "the free hand back out of sight";
}
