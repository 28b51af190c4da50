#include "scenes/art/ClipMaker.h"
#include "scenes/art/EquipmentParts.h"
#include "scenes/art/HandArt.h"
#include "scenes/art/WeaponArtRegistry.h"
#include "scenes/art/WeaponClipKit.h"
#include "scenes/art/WeaponParts.h"

#include "platform/models/Model.h"

using namespace engine;
using Clip = std::shared_ptr<AnimationClip>;

namespace
{
// Colt9mmSMG -----------------------------------------------------------------------------------

// With the grip upgrade the support hand holds the foregrip ("ForeGrip/GripHand"), so the
// handguard hand stays out of sight, below the view, except while it works the magazine and
// the charging handle; for that time the foregrip hand leaves.
constexpr float kAway = -0.5f;

void GripHands(ClipMaker& c, bool grip, float length)
{
    if (grip)
        c.Move("LeftArm", 'y', {{0, kAway}, {length, kAway}});
}

void ForegripHandAway(ClipMaker& c, bool grip, float length, float from, float to)
{
    if (grip)
        c.Move("Weapon/ForeGrip/GripHand", 'y',
               {{0, 0}, {from, 0}, {from + 0.2f, -0.45f}, {to - 0.2f, -0.45f}, {to, 0}, {length, 0}});
}

Clip ColtFire(const ModelPart& pivot, const std::string& name, bool grip)
{
    const float t = 0.13f;
    ClipMaker c(name, t, false, pivot);
    c.Move("", 'z', {{0, 0}, {0.012f, -0.02f}, {t, 0}});
    c.Move("", 'y', {{0, 0}, {0.015f, 0.004f}, {t, 0}});
    c.Turn("", 'x', {{0, 0}, {0.015f, -2.6f}, {t, 0}});
    c.Turn("", 'z', {{0, 0}, {0.02f, 0.8f}, {t, 0}});
    c.Move("Weapon/Bolt", 'z', {{0, 0}, {0.02f, -0.034f}, {0.07f, 0}});
    c.Turn("Weapon/Trigger", 'x', {{0, 0}, {0.01f, 16}, {0.09f, 0}});
    c.Event(0.004f, "OnCaseOut");
    GripHands(c, grip, t);
    return c.Finish();
}

/// The magazine change; with `empty`, then the charging handle.
Clip ColtReload(const ModelPart& pivot, const std::string& name, bool empty, bool grip)
{
    const float t = empty ? 2.7f : 2.05f;
    ClipMaker c(name, t, false, pivot);
    const float settle = empty ? 2.35f : 1.7f;
    // The gun comes up and nearer and turns its magazine well a little towards the eye, so that
    // the well and the hand working it show above the bottom of the view, staying in the lower
    // right.
    c.Move("", 'y', {{0, 0}, {0.3f, 0.09f}, {1.3f, 0.095f}, {1.36f, 0.088f}, {settle, 0.06f}, {t, 0}});
    c.Move("", 'x', {{0, 0}, {0.3f, -0.02f}, {settle, -0.02f}, {t, 0}});
    c.Move("", 'z', {{0, 0}, {0.3f, -0.05f}, {settle, -0.04f}, {t, 0}});
    c.Turn("", 'z', {{0, 0}, {0.3f, -18}, {1.3f, -20}, {1.36f, -16}, {settle, -12}, {t, 0}});
    c.Turn("", 'x', {{0, 0}, {0.3f, -4}, {1.3f, -5}, {1.36f, -7}, {settle, -3}, {t, 0}});
    c.Turn("", 'y', {{0, 0}, {0.3f, -8}, {settle, -5}, {t, 0}});
    // The support hand leaves the handguard, pulls the magazine out and down, brings the fresh
    // one up in the same grasp and seats it; from empty it goes on to the charging handle.
    WeaponClipKit::MagazineCarry carry;
    carry.magazines = {"Weapon/Magazine"};
    carry.handToMag = kColtHandToMagazine;
    carry.out = {0, -1, -0.1f};
    carry.drop = 0.3f;
    carry.rest = {0, grip ? kAway : 0.0f, 0};
    carry.leave = 0.1f;
    carry.grasp = 0.36f;
    carry.release = 0.44f;
    carry.below = 0.7f;
    carry.back = 0.9f;
    carry.seat = 1.3f;
    WeaponClipKit::Path hand = WeaponClipKit::CarryMagazine(c, carry);
    const glm::vec3 home = carry.rest;
    if (empty)
    {
        // The support hand slaps the bolt catch on the left of the receiver, above the well,
        // and the bolt runs home; the hand stays low, clear of the eye.
        const glm::vec3 hit{-0.036f, 0.012f, -0.2f};
        const glm::vec3 slapped = hit + glm::vec3(0.012f, 0.006f, 0);
        hand.insert(hand.end(), {{1.42f, hand.back().second},
                                 {1.78f, hit},
                                 {1.86f, hit},
                                 {1.92f, slapped},
                                 {2.02f, slapped},
                                 {2.3f, home},
                                 {t, home}});
        c.Move("Weapon/Bolt", 'z',
               {{0, 0}, {1.78f, 0}, {1.86f, -0.036f}, {1.92f, -0.036f}, {1.96f, 0}, {t, 0}});
        c.Event(1.97f, "OnBoltPulled");
    }
    else
        hand.insert(hand.end(), {{1.42f, hand.back().second}, {1.7f, home}, {t, home}});
    WeaponClipKit::Along(c, "LeftArm", hand);
    c.Event(t - 0.15f, "OnReloadFinish");
    ForegripHandAway(c, grip, t, 0.3f, empty ? 2.35f : 1.75f);
    // From the grasp until the fresh magazine is seated the hand closed on it stands in for the
    // open one.
    auto clip = c.Finish();
    const float closes = carry.grasp, opens = carry.seat + 0.06f;
    clip->AddCurve("Pivot/LeftArm/Carry/localScale", ShownBetween(closes, opens, t));
    HideOpenHand(*clip, "Pivot/LeftArm/Hold", {{closes, opens}});
    return clip;
}

} // namespace

std::vector<WeaponState> Colt9mmSMGStates(const ModelPart& pivot)
{
    std::vector<WeaponState> states;
    for (bool grip : {false, true})
    {
        const std::string s = grip ? "Grip" : "";
        auto held = [grip](float length)
        { return [grip, length](ClipMaker& c) { GripHands(c, grip, length); }; };
        states.push_back({"Idle" + s, WeaponClipKit::Idle(pivot, "Idle" + s, held(3.2f)), ""});
        states.push_back({"Draw" + s, WeaponClipKit::Draw(pivot, "Draw" + s, 0.6f, held(0.6f)), ""});
        states.push_back({"Fire" + s, ColtFire(pivot, "Fire" + s, grip), ""});
        states.push_back({"Reload" + s, ColtReload(pivot, "Reload" + s, false, grip), "ReloadSpeed"});
        states.push_back(
            {"ReloadEmpty" + s, ColtReload(pivot, "ReloadEmpty" + s, true, grip), "ReloadSpeed"});
        states.push_back(
            {"RunIdle" + s,
             WeaponClipKit::Run(pivot, "RunIdle" + s, {-0.06f, -0.03f, -0.02f}, {12, -38, 22}, held(0.66f)),
             ""});
    }
    return states;
}

namespace
{
// M36 ------------------------------------------------------------------------------------------

constexpr float kHammerCocked = -38;

void HammerCocked(ClipMaker& c, float length)
{
    c.Turn("Weapon/Hammer", 'x', {{0, kHammerCocked}, {length, kHammerCocked}});
}

/// The shot: the hammer falls, the snub nose flips up, the thumb cocks the hammer again, which
/// turns the cylinder to the next chamber.
Clip M36Fire(const ModelPart& pivot, const std::string& name, float scale)
{
    const float t = 0.45f * scale;
    ClipMaker c(name, t, false, pivot);
    c.TimeScale(scale);
    c.Move("", 'z', {{0, 0}, {0.02f, -0.026f}, {0.2f, 0}, {0.45f, 0}});
    c.Move("", 'y', {{0, 0}, {0.025f, 0.012f}, {0.22f, 0}, {0.45f, 0}});
    c.Turn("", 'x', {{0, 0}, {0.03f, -13}, {0.22f, 0.5f}, {0.3f, 0}, {0.45f, 0}});
    c.Turn("Weapon/Hammer", 'x',
           {{0, kHammerCocked}, {0.008f, 0}, {0.22f, 0}, {0.33f, kHammerCocked}, {0.45f, kHammerCocked}});
    c.Turn("Weapon/Trigger", 'x', {{0, 0}, {0.008f, 22}, {0.14f, 22}, {0.26f, 0}, {0.45f, 0}});
    c.Turn("Weapon/Crane/Cylinder", 'z', {{0, 0}, {0.22f, 0}, {0.33f, 72}, {0.45f, 72}});
    c.Turn("RightArm", 'x', {{0, 0}, {0.22f, 0}, {0.27f, -3}, {0.33f, 0}, {0.45f, 0}});
    c.Event(0.3f, "OnPulledHammer");
    return c.Finish();
}

/// Swing out, dump the cases, load from a speedloader, close and cock.
Clip M36Reload(const ModelPart& pivot)
{
    const float t = 3.3f;
    ClipMaker c("Reload", t, false, pivot);
    // Up and turned so that the cylinder swings out in view; muzzle up to dump the cases, then
    // a little down to load.
    c.Move("", 'x', {{0, 0}, {0.3f, -0.04f}, {2.7f, -0.04f}, {3.05f, 0}, {t, 0}});
    c.Move("", 'y',
           {{0, 0}, {0.3f, 0.04f}, {0.8f, 0.06f}, {1.2f, 0.05f}, {2.4f, 0.045f}, {3.05f, 0}, {t, 0}});
    c.Move("", 'z', {{0, 0}, {0.3f, 0.03f}, {2.7f, 0.03f}, {3.05f, 0}, {t, 0}});
    c.Turn("", 'x',
           {{0, 0},
            {0.3f, -5},
            {0.6f, -7},
            {0.85f, -22},
            {1.05f, -21},
            {1.35f, 8},
            {2.2f, 7},
            {2.45f, 2},
            {3.05f, 0},
            {t, 0}});
    c.Turn("", 'z', {{0, 0}, {0.3f, -20}, {2.45f, -17}, {3.05f, 0}, {t, 0}});
    c.Turn("", 'y', {{0, 0}, {0.3f, 10}, {2.45f, 8}, {3.05f, 0}, {t, 0}});
    c.Turn("Weapon/Hammer", 'x',
           {{0, kHammerCocked}, {0.15f, 0}, {2.8f, 0}, {2.92f, kHammerCocked}, {t, kHammerCocked}});
    c.Turn("Weapon/Crane", 'z',
           {{0, 0}, {0.34f, 0}, {0.5f, 88}, {0.56f, 84}, {2.3f, 84}, {2.42f, 0}, {t, 0}});
    c.Move("Weapon/Crane/Cylinder/EjectorRod", 'z',
           {{0, 0}, {0.78f, 0}, {0.86f, -0.02f}, {1.0f, -0.02f}, {1.08f, 0}, {t, 0}});
    // The empty cases come out with the rod, fall away, and the new rounds arrive with the
    // speedloader and go home as it is pushed in.
    c.Move("Weapon/Crane/Cylinder/Cases", 'z',
           {{0, 0},
            {0.78f, 0},
            {0.86f, -0.02f},
            {1.3f, -0.14f},
            {1.6f, -0.14f},
            {1.61f, -0.05f},
            {1.74f, -0.05f},
            {1.92f, 0},
            {t, 0}});
    c.Move("Weapon/Crane/Cylinder/Cases", 'x',
           {{0, 0}, {0.9f, 0}, {1.3f, -0.45f}, {1.6f, -0.45f}, {1.61f, 0}, {t, 0}});
    // The speedloader rises from below the view in the left hand, is pushed onto the open
    // cylinder, lets go of its rounds and is carried away again.
    const glm::vec3 open{-0.0165f, 0.5735f, 0};
    const WeaponClipKit::Path loader = {{0, glm::vec3(0)},
                                        {1.2f, {-0.02f, 0, -0.2f}},
                                        {1.6f, {-0.018f, 0.575f, -0.08f}},
                                        {1.74f, {-0.0175f, 0.5735f, -0.0495f}},
                                        {1.92f, open},
                                        {2.0f, open},
                                        {2.1f, {-0.04f, 0.56f, -0.04f}},
                                        {2.35f, {-0.1f, 0, -0.15f}},
                                        {t, {-0.1f, 0, -0.15f}}};
    WeaponClipKit::Along(c, "Speedloader", loader);
    // The left hand lets go and drops below the view while the muzzle is up, comes back with
    // the loader in its fingers, and takes the grip again once it has dropped the empty loader.
    const glm::vec3 handAtLoader{-0.017f, 0.058f, -0.015f};
    WeaponClipKit::Path hand = {
        {0, glm::vec3(0)}, {0.3f, {0.03f, -0.12f, -0.02f}}, {0.9f, {0.0f, -0.4f, -0.1f}}};
    for (const auto& [at, place] : loader)
        if (at >= 1.2f && at <= 2.35f)
            hand.push_back({at, place - open + handAtLoader});
    hand.insert(hand.end(), {{2.75f, glm::vec3(0)}, {t, glm::vec3(0)}});
    WeaponClipKit::Along(c, "LeftArm", hand);
    c.Event(0.36f, "OnMagOut");
    c.Event(0.86f, "OnBulletsOut");
    c.Event(1.92f, "OnMagIn");
    c.Event(2.42f, "OnBoltPulled");
    c.Event(2.86f, "OnPulledHammer");
    c.Event(3.1f, "OnReloadFinish");
    return c.Finish();
}

} // namespace

std::vector<WeaponState> M36States(const ModelPart& pivot)
{
    auto cocked = [](float length) { return [length](ClipMaker& c) { HammerCocked(c, length); }; };
    auto draw = [](ClipMaker& c)
    {
        c.Turn("Weapon/Hammer", 'x', {{0, 0}, {0.36f, 0}, {0.48f, kHammerCocked}, {0.55f, kHammerCocked}});
        c.Event(0.44f, "OnPulledHammer");
    };
    return {
        {"Idle", WeaponClipKit::Idle(pivot, "Idle", cocked(3.2f)), ""},
        {"Draw", WeaponClipKit::Draw(pivot, "Draw", 0.55f, draw), ""},
        {"Fire", M36Fire(pivot, "Fire", 1), ""},
        {"FireFast", M36Fire(pivot, "FireFast", 0.6f), ""},
        {"Reload", M36Reload(pivot), "ReloadSpeed"},
        {"RunIdle",
         WeaponClipKit::Run(pivot, "RunIdle", {-0.04f, -0.06f, -0.05f}, {30, -20, 25}, cocked(0.66f)), ""},
    };
}

namespace
{
// M9Knife --------------------------------------------------------------------------------------

/// A slash from upper right to lower left; the blade meets its target at the event.
Clip KnifeSlash(const ModelPart& pivot)
{
    const float t = 0.6f;
    ClipMaker c("Fire", t, false, pivot);
    c.Move("", 'x', {{0, 0}, {0.1f, 0.05f}, {0.2f, -0.12f}, {0.28f, -0.26f}, {0.45f, -0.1f}, {t, 0}});
    c.Move("", 'y', {{0, 0}, {0.1f, 0.07f}, {0.2f, 0.01f}, {0.28f, -0.06f}, {0.45f, -0.05f}, {t, 0}});
    c.Move("", 'z', {{0, 0}, {0.1f, -0.03f}, {0.2f, 0.08f}, {0.28f, 0.05f}, {0.45f, 0.0f}, {t, 0}});
    c.Turn("", 'y', {{0, 0}, {0.1f, 35}, {0.2f, -20}, {0.28f, -60}, {0.45f, -25}, {t, 0}});
    c.Turn("", 'z', {{0, 0}, {0.1f, -50}, {0.2f, -70}, {0.28f, -80}, {0.45f, -30}, {t, 0}});
    c.Turn("", 'x', {{0, 0}, {0.1f, -25}, {0.2f, 10}, {0.28f, 25}, {0.45f, 10}, {t, 0}});
    c.Event(0.2f, "OnMeleeAttack");
    return c.Finish();
}

/// A straight thrust.
Clip KnifeStab(const ModelPart& pivot)
{
    const float t = 0.55f;
    ClipMaker c("Fire2", t, false, pivot);
    c.Move("", 'x', {{0, 0}, {0.1f, 0.02f}, {0.19f, -0.12f}, {0.3f, -0.11f}, {t, 0}});
    c.Move("", 'y', {{0, 0}, {0.1f, -0.02f}, {0.19f, 0.06f}, {0.3f, 0.05f}, {t, 0}});
    c.Move("", 'z', {{0, 0}, {0.1f, -0.07f}, {0.19f, 0.2f}, {0.3f, 0.17f}, {t, 0}});
    c.Turn("", 'y', {{0, 0}, {0.1f, 4}, {0.19f, 12}, {0.3f, 12}, {t, 0}});
    c.Turn("", 'x', {{0, 0}, {0.1f, 6}, {0.19f, 4}, {t, 0}});
    c.Turn("", 'z', {{0, 0}, {0.1f, 10}, {0.19f, 20}, {0.3f, 18}, {t, 0}});
    c.Event(0.18f, "OnMeleeAttack");
    return c.Finish();
}

} // namespace

std::vector<WeaponState> M9KnifeStates(const ModelPart& pivot)
{
    return {
        {"Idle", WeaponClipKit::Idle(pivot, "Idle", nullptr), ""},
        {"Draw", WeaponClipKit::Draw(pivot, "Draw", 0.5f, nullptr), ""},
        {"Fire", KnifeSlash(pivot), "AttackSpeed"},
        {"Fire2", KnifeStab(pivot), "AttackSpeed"},
        {"RunIdle", WeaponClipKit::Run(pivot, "RunIdle", {-0.03f, -0.04f, -0.04f}, {20, -10, 10}, nullptr),
         ""},
    };
}
