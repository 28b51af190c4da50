#include "scenes/art/ClipMaker.h"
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
    // The gun comes up and rolls its magazine well towards the eye.
    c.Move("", 'y', {{0, 0}, {0.3f, 0.075f}, {1.3f, 0.08f}, {1.36f, 0.072f}, {settle, 0.06f}, {t, 0}});
    c.Move("", 'x', {{0, 0}, {0.3f, -0.02f}, {settle, -0.02f}, {t, 0}});
    c.Move("", 'z', {{0, 0}, {0.3f, -0.03f}, {settle, -0.03f}, {t, 0}});
    c.Turn("", 'z', {{0, 0}, {0.3f, -34}, {1.3f, -36}, {1.36f, -31}, {settle, -24}, {t, 0}});
    c.Turn("", 'x', {{0, 0}, {0.3f, -6}, {1.3f, -7}, {1.36f, -10}, {settle, -4}, {t, 0}});
    c.Turn("", 'y', {{0, 0}, {0.3f, -12}, {settle, -8}, {t, 0}});
    // Out: the catch is pressed, the magazine drops away.
    c.Move("Weapon/Magazine", 'y',
           {{0, 0},
            {0.42f, 0},
            {0.46f, -0.012f},
            {0.7f, -0.4f},
            {0.9f, -0.4f},
            {1.0f, -0.2f},
            {1.2f, -0.03f},
            {1.3f, 0},
            {t, 0}});
    c.Move("Weapon/Magazine", 'z',
           {{0, 0}, {0.46f, 0}, {0.7f, -0.03f}, {0.9f, -0.05f}, {1.05f, -0.02f}, {1.2f, 0}, {t, 0}});
    c.Turn("Weapon/Magazine", 'x', {{0, 0}, {0.5f, 0}, {0.7f, 12}, {1.0f, 10}, {1.2f, 0}, {t, 0}});
    // The support hand leaves the handguard, fetches the new magazine and seats it; from empty
    // it goes on to the charging handle (below).
    const float rest = grip ? kAway : 0.0f;
    ClipMaker::Keys handY = {{0, rest},      {0.35f, rest},  {0.7f, -0.32f},  {0.9f, -0.35f},
                             {1.0f, -0.22f}, {1.2f, -0.24f}, {1.32f, -0.215f}};
    ClipMaker::Keys handZ = {{0, 0}, {0.35f, 0}, {0.8f, -0.12f}, {1.2f, -0.13f}};
    if (!empty)
    {
        handY.insert(handY.end(), {{1.45f, -0.22f}, {1.7f, rest}, {t, rest}});
        handZ.insert(handZ.end(), {{1.45f, -0.13f}, {1.7f, 0}, {t, 0}});
        c.Move("LeftArm", 'y', handY);
        c.Move("LeftArm", 'z', handZ);
    }
    c.Move("LeftArm", 'x',
           {{0, 0}, {0.35f, 0}, {0.8f, -0.02f}, {1.2f, -0.012f}, {1.45f, -0.012f}, {1.7f, 0}, {t, 0}});
    c.Turn("LeftArm", 'x', {{0, 0}, {0.5f, -10}, {1.2f, -25}, {1.45f, -25}, {1.7f, 0}, {t, 0}});
    c.Event(0.44f, "OnMagOut");
    c.Event(1.3f, "OnMagIn");
    if (empty)
    {
        // The support hand reaches back over the receiver and pulls the charging handle.
        handY.insert(handY.end(),
                     {{1.45f, -0.2f}, {1.7f, 0.05f}, {1.85f, 0.06f}, {2.0f, 0.06f}, {2.3f, rest}, {t, rest}});
        handZ.insert(handZ.end(),
                     {{1.45f, -0.15f}, {1.75f, -0.27f}, {1.9f, -0.33f}, {2.02f, -0.33f}, {2.3f, 0}, {t, 0}});
        c.Move("LeftArm", 'y', handY);
        c.Move("LeftArm", 'z', handZ);
        c.Move("Weapon/ChargingHandle", 'z',
               {{0, 0}, {1.78f, 0}, {1.92f, -0.062f}, {1.96f, -0.062f}, {2.0f, 0}, {t, 0}});
        c.Move("Weapon/Bolt", 'z',
               {{0, 0}, {1.78f, 0}, {1.92f, -0.036f}, {1.96f, -0.036f}, {1.99f, 0}, {t, 0}});
        c.Event(1.97f, "OnBoltPulled");
    }
    c.Event(t - 0.15f, "OnReloadFinish");
    ForegripHandAway(c, grip, t, 0.3f, empty ? 2.35f : 1.75f);
    return c.Finish();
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
            {0.3f, -6},
            {0.6f, -8},
            {0.85f, -40},
            {1.05f, -38},
            {1.35f, 12},
            {2.2f, 10},
            {2.45f, 2},
            {3.05f, 0},
            {t, 0}});
    c.Turn("", 'z', {{0, 0}, {0.3f, -30}, {2.45f, -26}, {3.05f, 0}, {t, 0}});
    c.Turn("", 'y', {{0, 0}, {0.3f, 12}, {2.45f, 10}, {3.05f, 0}, {t, 0}});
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
    c.Move("Speedloader", 'x',
           {{0, 0}, {1.2f, -0.02f}, {1.6f, -0.018f}, {1.95f, -0.0165f}, {2.3f, -0.1f}, {t, -0.1f}});
    c.Move("Speedloader", 'y',
           {{0, 0},
            {1.2f, 0},
            {1.6f, 0.575f},
            {1.74f, 0.5735f},
            {1.95f, 0.5735f},
            {2.1f, 0.56f},
            {2.35f, 0},
            {t, 0}});
    c.Move("Speedloader", 'z',
           {{0, 0},
            {1.2f, -0.2f},
            {1.6f, -0.08f},
            {1.74f, -0.0495f},
            {1.92f, 0.0f},
            {2.0f, 0.0f},
            {2.3f, -0.15f},
            {t, -0.15f}});
    // The left hand lets go and drops below the view while the gun is rolled (its elbow would
    // swing up across the eye), pushes the loader up from below, and takes the grip again.
    c.Move("LeftArm", 'x', {{0, 0}, {0.3f, 0.03f}, {2.3f, 0.03f}, {2.6f, 0}, {t, 0}});
    c.Move("LeftArm", 'y',
           {{0, 0},
            {0.3f, -0.12f},
            {1.2f, -0.4f},
            {1.65f, -0.13f},
            {2.0f, -0.13f},
            {2.3f, -0.4f},
            {2.75f, 0},
            {t, 0}});
    c.Move("LeftArm", 'z',
           {{0, 0}, {0.3f, -0.02f}, {1.2f, -0.1f}, {1.74f, -0.04f}, {2.3f, -0.05f}, {2.75f, 0}, {t, 0}});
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
