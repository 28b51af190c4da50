/*
 * Holds the hand-keyed clips of Colt9mmSMG, M36 and M9Knife and builds an animator controller from
 * them. Build picks the weapon's list of states by name, adds them to a single layer and gives
 * each state that is not an idle a way back to one. The state names drive this: the prefix tells
 * idles and sprints from one-shot states, and the suffix "Grip" selects the idle for the foregrip.
 * WeaponController checks the name, builds on first request and caches the result, which
 * WeaponStateEvents reads to list the events of each state.
 */
#include "scenes/art/WeaponClips.h"

#include "scenes/art/ClipMaker.h"
#include "scenes/art/WeaponArt.h"

#include "platform/animation/AnimatorController.h"
#include "platform/core/Errors.h"
#include "platform/core/StaticReset.h"
#include "platform/models/Model.h"

#include <functional>
#include <map>

using namespace engine;
using Clip = std::shared_ptr<AnimationClip>;

namespace
{
// Seconds of blending from the end of a one-shot state into its idle.
constexpr float kReturnFade = 0.12f;
// Seconds of blending from the sprint into its idle once it is no longer requested.
constexpr float kSprintRelease = 0.18f;

/// The states of one weapon as they are added: name, clip, and whether it returns to idle.
struct StateSpec
{
    std::string name;
    Clip clip;
    // Names the float that scales the state's speed, or is empty for none. Build has to add a
    // float of that name to the controller.
    std::string speedParameter;
};

// Shared motions of the whole view.

Clip Idle(const ModelPart& pivot, const std::string& name, const std::function<void(ClipMaker&)>& hold)
{
    // Each track ends on the value it starts with, so the loop joins without a jump. The roll
    // peaks at 1.1 s and 2.4 s, away from the 1.6 s peak of the height and pitch, which keeps the
    // three from moving as one.
    ClipMaker c(name, 3.2f, true, pivot);
    c.Move("", 'y', {{0, 0}, {1.6f, -0.0022f}, {3.2f, 0}});
    c.Turn("", 'x', {{0, 0}, {1.6f, 0.5f}, {3.2f, 0}});
    c.Turn("", 'z', {{0, 0}, {1.1f, -0.3f}, {2.4f, 0.2f}, {3.2f, 0}});
    if (hold)
        hold(c);
    return c.Finish();
}

Clip Draw(const ModelPart& pivot, const std::string& name, float length,
          const std::function<void(ClipMaker&)>& more)
{
    ClipMaker c(name, length, false, pivot);
    // The view rises slightly past its place and then settles: with a length of 0.6 s it is 4 mm
    // too high at 0.45 s, and at 0.48 s the muzzle is 2 degrees too high. Every time but the
    // event's scales with `length`.
    c.Move("", 'y', {{0, -0.16f}, {length * 0.75f, 0.004f}, {length, 0}});
    c.Move("", 'z', {{0, -0.05f}, {length * 0.8f, 0}});
    c.Turn("", 'x', {{0, 38}, {length * 0.8f, -2}, {length, 0}});
    c.Turn("", 'z', {{0, -20}, {length * 0.85f, 0}});
    c.Event(0.02f, "OnDraw");
    if (more)
        more(c);
    return c.Finish();
}

Clip Run(const ModelPart& pivot, const std::string& name, glm::vec3 place, glm::vec3 turn,
         const std::function<void(ClipMaker&)>& hold)
{
    const float t = 0.66f;
    ClipMaker c(name, t, true, pivot);
    c.Move("", 'x',
           {{0, place.x}, {t * 0.25f, place.x + 0.012f}, {t * 0.75f, place.x - 0.012f}, {t, place.x}});
    // One loop is two steps: the view dips twice, at 0.165 s and 0.495 s, but sways to each side
    // once. A place.y of -0.03 dips to -0.046.
    c.Move("", 'y',
           {{0, place.y},
            {t * 0.25f, place.y - 0.016f},
            {t * 0.5f, place.y},
            {t * 0.75f, place.y - 0.016f},
            {t, place.y}});
    c.Move("", 'z', {{0, place.z}, {t, place.z}});
    c.Turn("", 'x', {{0, turn.x}, {t * 0.5f, turn.x + 3}, {t, turn.x}});
    c.Turn("", 'y', {{0, turn.y}, {t * 0.5f, turn.y - 4}, {t, turn.y}});
    c.Turn("", 'z', {{0, turn.z}, {t * 0.25f, turn.z + 4}, {t * 0.75f, turn.z - 4}, {t, turn.z}});
    if (hold)
        hold(c);
    return c.Finish();
}

// Colt9mmSMG -----------------------------------------------------------------------------------

// With the grip upgrade the support hand holds the foregrip ("Grip/GripHand"), so the
// handguard hand stays out of sight, below the view, except while it works the magazine and
// the charging handle; for that time the foregrip hand leaves.
constexpr float kAway = -0.5f;

// Two equal keys pin the handguard hand at -0.5 for the whole clip, so `length` must be the clip's
// own length. Without the grip no track is made, which leaves the hand at rest. ColtReload does
// not call this, because it keys the same channel itself.
void GripHands(ClipMaker& c, bool grip, float length)
{
    if (grip)
        c.Move("LeftArm", 'y', {{0, kAway}, {length, kAway}});
}

// The foregrip hand takes 0.2 s to drop and 0.2 s to return, so `to` must be more than 0.4 s after
// `from`, and before `length`. In the plain reload (0.3 to 1.75) it is down from 0.5 s to 1.55 s.
void ForegripHandAway(ClipMaker& c, bool grip, float length, float from, float to)
{
    if (grip)
        c.Move("Weapon/Grip/GripHand", 'y',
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
    // The bolt is back at 0.02 s and home at 0.07 s, well inside the 0.13 s clip, so the return to
    // idle starts with the gun closed.
    c.Move("Weapon/Bolt", 'z', {{0, 0}, {0.02f, -0.034f}, {0.07f, 0}});
    c.Turn("Weapon/Trigger", 'x', {{0, 0}, {0.01f, 16}, {0.09f, 0}});
    c.Event(0.004f, "OnCaseOut");
    GripHands(c, grip, t);
    return c.Finish();
}

/// The magazine change; with `empty`, then the charging handle.
Clip ColtReload(const ModelPart& pivot, const std::string& name, bool empty, bool grip)
{
    // The longer clip leaves room for the charging handle. `settle` is when the gun starts back to
    // rest; it must stay after 1.36 s, the last fixed key before it in the tracks below.
    const float t = empty ? 2.7f : 2.05f;
    ClipMaker c(name, t, false, pivot);
    const float settle = empty ? 2.35f : 1.7f;
    // The gun comes up and rolls its magazine well towards the eye.
    c.Move("", 'y', {{0, 0}, {0.3f, 0.075f}, {1.3f, 0.08f}, {1.36f, 0.072f}, {settle, 0.06f}, {t, 0}});
    c.Move("", 'x', {{0, 0}, {0.3f, -0.02f}, {settle, -0.02f}, {t, 0}});
    c.Move("", 'z', {{0, 0}, {0.3f, -0.03f}, {settle, -0.03f}, {t, 0}});
    // The magazine seats at 1.3 s, and the roll then springs from -36 to -31 degrees in 0.06 s.
    // Height and pitch jump at the same moment, so together they read as the push of the hand;
    // move all three if the seating time changes.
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
    // One part plays both magazines: it stays 0.4 m down from 0.7 s to 0.9 s as the old one and
    // comes back up as the fresh one.
    c.Move("Weapon/Magazine", 'z',
           {{0, 0}, {0.46f, 0}, {0.7f, -0.03f}, {0.9f, -0.05f}, {1.05f, -0.02f}, {1.2f, 0}, {t, 0}});
    c.Turn("Weapon/Magazine", 'x', {{0, 0}, {0.5f, 0}, {0.7f, 12}, {1.0f, 10}, {1.2f, 0}, {t, 0}});
    // The support hand leaves the handguard, fetches the new magazine and seats it.
    const float rest = grip ? kAway : 0.0f;
    // The hand's y and z are keyed in full either here or in the empty branch below, so that each
    // channel is written once per clip. The y keys of both versions agree up to 1.32 s, where the
    // magazine is home; a change to that stretch belongs in both.
    if (!empty)
        c.Move("LeftArm", 'y',
               {{0, rest},
                {0.35f, rest},
                {0.7f, -0.32f},
                {0.9f, -0.35f},
                {1.0f, -0.22f},
                {1.2f, -0.24f},
                {1.32f, -0.215f},
                {1.45f, -0.22f},
                {1.7f, rest},
                {t, rest}});
    if (!empty)
        c.Move("LeftArm", 'z',
               {{0, 0}, {0.35f, 0}, {0.8f, -0.12f}, {1.2f, -0.13f}, {1.45f, -0.13f}, {1.7f, 0}, {t, 0}});
    // The sideways move and the turn serve both reloads. In the empty one they are back at 0 by
    // 1.7 s, while y and z go on to the charging handle.
    c.Move("LeftArm", 'x',
           {{0, 0}, {0.35f, 0}, {0.8f, -0.02f}, {1.2f, -0.012f}, {1.45f, -0.012f}, {1.7f, 0}, {t, 0}});
    c.Turn("LeftArm", 'x', {{0, 0}, {0.5f, -10}, {1.2f, -25}, {1.45f, -25}, {1.7f, 0}, {t, 0}});
    // The two magazine events follow the keys by hand: 0.44 s lies in the first small drop (0.42
    // to 0.46 s), and 1.3 s is where the magazine's height returns to 0.
    c.Event(0.44f, "OnMagOut");
    c.Event(1.3f, "OnMagIn");
    if (empty)
    {
        // The support hand reaches back over the receiver and pulls the charging handle.
        c.Move("LeftArm", 'y',
               {{0, rest},
                {0.35f, rest},
                {0.7f, -0.32f},
                {0.9f, -0.35f},
                {1.0f, -0.22f},
                {1.2f, -0.24f},
                {1.32f, -0.215f},
                {1.45f, -0.2f},
                {1.7f, 0.05f},
                {1.85f, 0.06f},
                {2.0f, 0.06f},
                {2.3f, rest},
                {t, rest}});
        // From 1.75 s to 1.9 s the hand goes back 6 cm, about as far as the charging handle
        // travels. It then stays at -0.33 until 2.02 s, so the handle springs forward out of a
        // still hand.
        c.Move("LeftArm", 'z',
               {{0, 0},
                {0.35f, 0},
                {0.8f, -0.12f},
                {1.2f, -0.13f},
                {1.45f, -0.15f},
                {1.75f, -0.27f},
                {1.9f, -0.33f},
                {2.02f, -0.33f},
                {2.3f, 0},
                {t, 0}});
        // The handle and the bolt move back over the same 1.78 to 1.92 s, though the handle goes
        // 62 mm and the bolt 36 mm. Both are released at 1.96 s, and "OnBoltPulled" fires just
        // after, at 1.97 s.
        c.Move("Weapon/ChargingHandle", 'z',
               {{0, 0}, {1.78f, 0}, {1.92f, -0.062f}, {1.96f, -0.062f}, {2.0f, 0}, {t, 0}});
        c.Move("Weapon/Bolt", 'z',
               {{0, 0}, {1.78f, 0}, {1.92f, -0.036f}, {1.96f, -0.036f}, {1.99f, 0}, {t, 0}});
        c.Event(1.97f, "OnBoltPulled");
    }
    // Measured from the end so that it fits both lengths: 1.9 s for the plain reload and 2.55 s
    // for the empty one, each after the gun has begun to settle.
    c.Event(t - 0.15f, "OnReloadFinish");
    // The foregrip hand is back 0.05 s after the handguard hand has left the view again (1.7 s, or
    // 2.3 s when empty), so the two hardly overlap.
    ForegripHandAway(c, grip, t, 0.3f, empty ? 2.35f : 1.75f);
    return c.Finish();
}

// Makes the same six states twice, without and with the suffix "Grip". Build compares the last
// four letters of each name with "Grip", so the suffix has to stay as it is and at the end.
std::vector<StateSpec> ColtStates(const ModelPart& pivot)
{
    std::vector<StateSpec> states;
    for (bool grip : {false, true})
    {
        const std::string s = grip ? "Grip" : "";
        // The inner lambda copies `grip` and `length`, because it is still called after this one
        // has returned. The lengths passed below repeat those of the clips: 3.2 s is fixed inside
        // Idle and 0.66 s inside Run, so a change there needs one here.
        auto held = [grip](float length)
        { return [grip, length](ClipMaker& c) { GripHands(c, grip, length); }; };
        states.push_back({"Idle" + s, Idle(pivot, "Idle" + s, held(3.2f)), ""});
        states.push_back({"Draw" + s, Draw(pivot, "Draw" + s, 0.6f, held(0.6f)), ""});
        states.push_back({"Fire" + s, ColtFire(pivot, "Fire" + s, grip), ""});
        states.push_back({"Reload" + s, ColtReload(pivot, "Reload" + s, false, grip), "ReloadSpeed"});
        states.push_back(
            {"ReloadEmpty" + s, ColtReload(pivot, "ReloadEmpty" + s, true, grip), "ReloadSpeed"});
        states.push_back({"RunIdle" + s,
                          Run(pivot, "RunIdle" + s, {-0.06f, -0.03f, -0.02f}, {12, -38, 22}, held(0.66f)),
                          ""});
    }
    return states;
}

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
    // The keys below are written for the shot of 0.45 s, and this fits them to `t`. For "FireFast"
    // the scale of 0.6 gives a clip of 0.27 s, so the last key, written at 0.45, falls on its end.
    c.TimeScale(scale);
    c.Move("", 'z', {{0, 0}, {0.02f, -0.026f}, {0.2f, 0}, {0.45f, 0}});
    c.Move("", 'y', {{0, 0}, {0.025f, 0.012f}, {0.22f, 0}, {0.45f, 0}});
    c.Turn("", 'x', {{0, 0}, {0.03f, -13}, {0.22f, 0.5f}, {0.3f, 0}, {0.45f, 0}});
    c.Turn("Weapon/Hammer", 'x',
           {{0, kHammerCocked}, {0.008f, 0}, {0.22f, 0}, {0.33f, kHammerCocked}, {0.45f, kHammerCocked}});
    c.Turn("Weapon/Trigger", 'x', {{0, 0}, {0.008f, 22}, {0.14f, 22}, {0.26f, 0}, {0.45f, 0}});
    // 72 degrees is a fifth of a turn, one chamber of five. The cylinder turns from 0.22 s to 0.33
    // s, exactly while the hammer is drawn back.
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
    // The hammer goes down by 0.15 s, before the crane starts to open at 0.34 s, and is cocked
    // only from 2.8 s, after the cylinder has closed at 2.42 s.
    c.Turn("Weapon/Hammer", 'x',
           {{0, kHammerCocked}, {0.15f, 0}, {2.8f, 0}, {2.92f, kHammerCocked}, {t, kHammerCocked}});
    // The crane swings a little too far, to 88 degrees, and falls back to 84, where it stays while
    // the gun is emptied and loaded.
    c.Turn("Weapon/Crane", 'z',
           {{0, 0}, {0.34f, 0}, {0.5f, 88}, {0.56f, 84}, {2.3f, 84}, {2.42f, 0}, {t, 0}});
    // The rod is pushed while the muzzle points up, the pitch being at its steepest (-40 degrees)
    // at 0.85 s.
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
    // One part plays the empty and the new rounds. At 1.6 s it is 0.45 m aside; by 1.61 s it has
    // jumped to 5 cm behind the chambers, ready to go in with the speedloader. The jump takes 10
    // ms so that it is not seen as a movement.
    c.Move("Weapon/Crane/Cylinder/Cases", 'x',
           {{0, 0}, {0.9f, 0}, {1.3f, -0.45f}, {1.6f, -0.45f}, {1.61f, 0}, {t, 0}});
    c.Move("Speedloader", 'x',
           {{0, 0}, {1.2f, -0.02f}, {1.6f, -0.018f}, {1.95f, -0.0165f}, {2.3f, -0.1f}, {t, -0.1f}});
    // The speedloader hangs under the pivot, not under the crane, so it does not follow the
    // cylinder. Its x and y keys have to be matched by hand to where the open cylinder stands; a
    // new crane angle means new keys here.
    c.Move("Speedloader", 'y',
           {{0, 0},
            {1.2f, 0},
            {1.6f, 0.575f},
            {1.74f, 0.5735f},
            {1.95f, 0.5735f},
            {2.1f, 0.56f},
            {2.35f, 0},
            {t, 0}});
    // At 1.74 s the loader is at -0.0495 and the cases at -0.05, and both reach 0 at 1.92 s, so
    // the rounds seem to be pushed home by it. The loader then backs off alone.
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
    // The hand stays at -0.13 from 1.65 s to 2.0 s, which covers the push that ends at 1.92 s, and
    // is down at -0.4 before and after it.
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
    // Nothing ties the events to the keys, so they have to be moved together: the crane has just
    // begun to open at 0.36 s, the rod is fully in at 0.86 s, the rounds are home at 1.92 s, the
    // cylinder is shut at 2.42 s and the hammer is on its way back at 2.86 s.
    c.Event(0.36f, "OnMagOut");
    c.Event(0.86f, "OnBulletsOut");
    c.Event(1.92f, "OnMagIn");
    c.Event(2.42f, "OnBoltPulled");
    c.Event(2.86f, "OnPulledHammer");
    c.Event(3.1f, "OnReloadFinish");
    return c.Finish();
}

std::vector<StateSpec> M36States(const ModelPart& pivot)
{
    auto cocked = [](float length) { return [length](ClipMaker& c) { HammerCocked(c, length); }; };
    // The gun comes up with the hammer down, and the thumb cocks it from 0.36 s to 0.48 s, with
    // the event in between. The last key matches the 0.55 s given to Draw below.
    auto draw = [](ClipMaker& c)
    {
        c.Turn("Weapon/Hammer", 'x', {{0, 0}, {0.36f, 0}, {0.48f, kHammerCocked}, {0.55f, kHammerCocked}});
        c.Event(0.44f, "OnPulledHammer");
    };
    return {
        {"Idle", Idle(pivot, "Idle", cocked(3.2f)), ""},
        {"Draw", Draw(pivot, "Draw", 0.55f, draw), ""},
        {"Fire", M36Fire(pivot, "Fire", 1), ""},
        {"FireFast", M36Fire(pivot, "FireFast", 0.6f), ""},
        {"Reload", M36Reload(pivot), "ReloadSpeed"},
        {"RunIdle", Run(pivot, "RunIdle", {-0.04f, -0.06f, -0.05f}, {30, -20, 25}, cocked(0.66f)), ""},
    };
}

// M9Knife --------------------------------------------------------------------------------------

/// A slash from upper right to lower left; the blade meets its target at the event.
Clip KnifeSlash(const ModelPart& pivot)
{
    const float t = 0.6f;
    ClipMaker c("Fire", t, false, pivot);
    // The arm draws back to the right until 0.1 s and sweeps across to -0.26 by 0.28 s. The event
    // at 0.2 s falls in mid-sweep, where the z track reaches furthest forward (0.08).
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
    // The blade is pulled back 7 cm, then driven 20 cm forward by 0.19 s and held near there until
    // 0.3 s. The event comes 0.01 s before full reach.
    c.Move("", 'z', {{0, 0}, {0.1f, -0.07f}, {0.19f, 0.2f}, {0.3f, 0.17f}, {t, 0}});
    c.Turn("", 'y', {{0, 0}, {0.1f, 4}, {0.19f, 12}, {0.3f, 12}, {t, 0}});
    c.Turn("", 'x', {{0, 0}, {0.1f, 6}, {0.19f, 4}, {t, 0}});
    c.Turn("", 'z', {{0, 0}, {0.1f, 10}, {0.19f, 20}, {0.3f, 18}, {t, 0}});
    c.Event(0.18f, "OnMeleeAttack");
    return c.Finish();
}

std::vector<StateSpec> KnifeStates(const ModelPart& pivot)
{
    return {
        {"Idle", Idle(pivot, "Idle", nullptr), ""},
        {"Draw", Draw(pivot, "Draw", 0.5f, nullptr), ""},
        {"Fire", KnifeSlash(pivot), "AttackSpeed"},
        {"Fire2", KnifeStab(pivot), "AttackSpeed"},
        {"RunIdle", Run(pivot, "RunIdle", {-0.03f, -0.04f, -0.04f}, {20, -10, 10}, nullptr), ""},
    };
}

std::shared_ptr<const AnimatorController> Build(std::string_view weaponName)
{
    const ModelPart& pivot = WeaponViewModel(weaponName)->Root();
    std::vector<StateSpec> states;
    if (weaponName == "Colt9mmSMG")
        states = ColtStates(pivot);
    else if (weaponName == "M36")
        states = M36States(pivot);
    else
        states = KnifeStates(pivot);

    auto controller = std::make_shared<AnimatorController>(std::string(weaponName));
    controller->AddFloat("ReloadSpeed", 1);
    // Both knife attacks name this float as their speed parameter.
    if (weaponName == "M9Knife")
        controller->AddFloat("AttackSpeed", 1);
    auto& base = controller->AddLayer("Base");
    for (const auto& s : states)
    {
        // "FireGrip" returns to "IdleGrip" and "Fire" to "Idle". The size test comes first because
        // subtracting 4 from a shorter length would wrap around, and the comparison would throw.
        bool grip = s.name.size() > 4 && s.name.compare(s.name.size() - 4, 4, "Grip") == 0;
        std::string idle = grip ? "IdleGrip" : "Idle";
        auto& state = base.AddState(s.name, s.clip);
        if (!s.speedParameter.empty())
            state.SpeedParameter(s.speedParameter);
        // Sprints are sorted out first: "RunIdle" does not begin with "Idle", so the next test
        // would take it for a one-shot state. Plain idles match neither test and get no way out
        // here.
        if (s.name.rfind("RunIdle", 0) == 0)
            state.ReleaseTo(idle, kSprintRelease);
        else if (s.name.rfind("Idle", 0) != 0)
            base.AddTransition(s.name, idle).ExitTime(1).Duration(kReturnFade);
    }
    base.Entry("Idle");
    controller->Build();
    return controller;
}

// The transparent comparator std::less<> lets a lookup use the string_view directly; a std::string
// is made only when a controller is stored.
std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>>& Cache()
{
    static std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> cache;
    // The static initialiser registers the clearing once, on the first call. Controllers that
    // callers still hold survive it through their shared pointers.
    static bool registered = StaticReset::Register([] { Cache().clear(); });
    (void)registered;
    return cache;
}
} // namespace

std::shared_ptr<const AnimatorController> WeaponController(std::string_view weaponName)
{
    // Checked before the cache is touched, so an unknown name throws without starting a build.
    if (!HasWeaponArt(weaponName))
        throw Exception("No weapon art for " + std::string(weaponName));
    auto& cache = Cache();
    auto it = cache.find(weaponName);
    if (it == cache.end())
        it = cache.emplace(std::string(weaponName), Build(weaponName)).first;
    return it->second;
}

std::vector<WeaponClipEvents> WeaponStateEvents(std::string_view weaponName)
{
    std::vector<WeaponClipEvents> result;
    // Both references rely on the cache to keep the controller alive after the temporary pointers
    // are gone, so the cache must not be cleared during the loop.
    const auto& layer = WeaponController(weaponName)->Data().layers.at(0);
    const auto& data = WeaponController(weaponName)->Data();
    for (const auto& state : layer.states)
    {
        WeaponClipEvents e{state.name, {}};
        if (state.clip >= 0)
            for (const auto& event : data.clips[static_cast<std::size_t>(state.clip)].clip->Events())
                e.events.push_back(event.name);
        result.push_back(std::move(e));
    }
    return result;
}
