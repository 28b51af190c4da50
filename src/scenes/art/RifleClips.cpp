#include "scenes/art/ClipMaker.h"
#include "scenes/art/RifleKit.h"
#include "scenes/art/WeaponClipKit.h"

#include "platform/models/Model.h"

using namespace engine;
using Clip = std::shared_ptr<AnimationClip>;
using Keys = ClipMaker::Keys;

namespace
{
// With a foregrip the support hand holds it ("Weapon/Grip/GripHand"), so the handguard hand
// waits below the view except while it works the magazine or the bolt; for that time the
// foregrip hand leaves.
constexpr float kAway = -0.5f;

void Away(ClipMaker& c, bool grip, float length)
{
    if (grip)
        c.Move("LeftArm", 'y', {{0, kAway}, {length, kAway}});
}

/// The support hand's magazine change, in the reload's own times: to the magazine, down out of
/// view with it, up with a fresh one, seated at 1.3 s ("OnMagIn"); the old one leaves at 0.46 s
/// ("OnMagOut"), rocking out of its well by `rock` degrees.
WeaponClipKit::Path MagazineChange(ClipMaker& c, const RifleKit::MagazineMotion& m, float rest)
{
    WeaponClipKit::MagazineCarry carry;
    for (const auto& mag : m.magazines)
        carry.magazines.push_back("Weapon/" + mag);
    carry.handToMag = m.handToMag;
    carry.out = {0, -1, -0.12f};
    carry.drop = 0.34f;
    carry.rest = {0, rest, 0};
    for (const auto& mag : carry.magazines)
        c.Turn(mag, 'x',
               {{0, 0},
                {0.4f, 0},
                {0.48f, m.magRock},
                {0.72f, m.magRock + 8},
                {1.05f, 6},
                {1.2f, m.magRock},
                {1.3f, 0}});
    return WeaponClipKit::CarryMagazine(c, carry);
}

/// The gun lifted and rolled to show its magazine well, back at rest by `t`; with a lift, it
/// also comes up (and dips its muzzle) while the charging handle is pulled, from 1.65 s to
/// 2.05 s.
void Roll(ClipMaker& c, float settle, float t, glm::vec3 lift = glm::vec3(0), float tilt = 0)
{
    // Within about 20 degrees, so that the gun stays in the lower right of the view.
    Keys y = {{0, 0}, {0.3f, 0.035f}, {1.3f, 0.04f}, {1.36f, 0.034f}};
    Keys x = {{0, 0}, {0.3f, -0.012f}};
    Keys z = {{0, 0}, {0.3f, -0.015f}};
    Keys pitch = {{0, 0}, {0.3f, -4}, {1.3f, -5}, {1.36f, -7}};
    if (lift != glm::vec3(0) || tilt != 0)
    {
        y.insert(y.end(), {{1.65f, 0.034f}, {1.85f, 0.034f + lift.y}, {2.05f, 0.034f + lift.y}});
        x.insert(x.end(), {{1.65f, -0.012f}, {1.85f, -0.012f + lift.x}, {2.05f, -0.012f + lift.x}});
        z.insert(z.end(), {{1.65f, -0.015f}, {1.85f, -0.015f + lift.z}, {2.05f, -0.015f + lift.z}});
        pitch.insert(pitch.end(), {{1.65f, -7}, {1.85f, -7 + tilt}, {2.05f, -7 + tilt}});
    }
    y.insert(y.end(), {{settle, 0.03f}, {t, 0}});
    x.insert(x.end(), {{settle, -0.012f}, {t, 0}});
    z.insert(z.end(), {{settle, -0.015f}, {t, 0}});
    pitch.insert(pitch.end(), {{settle, -3}, {t, 0}});
    c.Move("", 'y', y);
    c.Move("", 'x', x);
    c.Move("", 'z', z);
    c.Turn("", 'z', {{0, 0}, {0.3f, -17}, {1.3f, -19}, {1.36f, -15}, {settle, -11}, {t, 0}});
    c.Turn("", 'x', pitch);
    c.Turn("", 'y', {{0, 0}, {0.3f, -7}, {settle, -5}, {t, 0}});
}

void ForegripHandAway(ClipMaker& c, const RifleKit::MagazineMotion& m, float length, float to)
{
    if (m.grip)
        c.Move(m.gripHand, 'y',
               {{0, 0}, {0.05f, 0}, {0.25f, -0.45f}, {to - 0.2f, -0.45f}, {to, 0}, {length, 0}});
}

Clip MagazineFire(const ModelPart& pivot, const std::string& name, const RifleKit::MagazineMotion& m)
{
    const bool grip = m.grip && name.find("Grip") != std::string::npos;
    auto more = [&](ClipMaker& c)
    {
        c.Move("Weapon/" + m.bolt, 'z', {{0, 0}, {0.018f, -m.boltTravel}, {0.065f, 0}});
        c.Turn("Weapon/" + m.trigger, 'x', {{0, 0}, {0.01f, 14}, {0.08f, 0}});
        c.Event(0.004f, "OnCaseOut");
        Away(c, grip, m.fireLength);
    };
    return WeaponClipKit::Kick(pivot, name, m.fireLength, m.kick, m.climb, more);
}

/// The magazine change; with `empty`, then the charging handle, pulled by the support hand.
Clip MagazineReload(const ModelPart& pivot, const std::string& name, bool empty, bool grip,
                    const RifleKit::MagazineMotion& m)
{
    const float base = empty ? 2.9f : 2.2f;
    const float t = empty ? m.reloadEmpty : m.reload;
    ClipMaker c(name, t, false, pivot);
    c.TimeScale(t / base);
    const float settle = empty ? 2.55f : 1.85f;
    if (empty)
        Roll(c, settle, base, m.chargerLift, m.chargerTilt);
    else
        Roll(c, settle, base);
    const float rest = grip ? kAway : 0.0f;
    WeaponClipKit::Path hand = MagazineChange(c, m, rest);
    const glm::vec3 home{0, rest, 0};
    if (empty)
    {
        // Up to the handle, a sharp pull at 1.95 s, let go, back to the handguard.
        const glm::vec3 h = m.handToCharger;
        const glm::vec3 pulled = h - glm::vec3(0, 0, m.chargerTravel);
        hand.insert(hand.end(), {{1.42f, hand.back().second},
                                 {1.7f, h},
                                 {1.84f, h},
                                 {1.95f, pulled},
                                 {2.05f, pulled},
                                 {2.4f, home},
                                 {base, home}});
        c.Move("Weapon/" + m.charger, 'z',
               {{0, 0}, {1.84f, 0}, {1.95f, -m.chargerTravel}, {1.99f, -m.chargerTravel}, {2.03f, 0}});
        if (m.bolt != m.charger)
            c.Move("Weapon/" + m.bolt, 'z',
                   {{0, 0}, {1.84f, 0}, {1.95f, -m.boltTravel}, {1.99f, -m.boltTravel}, {2.02f, 0}});
        c.Event(1.97f, "OnBoltPulled");
    }
    else
        hand.insert(hand.end(), {{1.42f, hand.back().second}, {settle, home}, {base, home}});
    WeaponClipKit::Along(c, "LeftArm", hand);
    c.Event(base - 0.15f, "OnReloadFinish");
    if (grip)
        ForegripHandAway(c, m, base, settle);
    return c.Finish();
}

// Bolt action -------------------------------------------------------------------------------

/// The right hand leaves the grip for the bolt handle at `from`, lifts it, draws it back
/// ("OnBoltPulled", with the case thrown out), pushes it home ("OnBoltForwarded") and takes the
/// grip again; 0.6 s from reaching the handle to the grip.
void WorkBolt(ClipMaker& c, const RifleKit::BoltMotion& m, float from, float length, bool caseOut)
{
    const float a = from, at = from + 0.12f;
    const glm::vec3 h = m.handToBolt;
    const std::string bolt = "Weapon/" + m.bolt;
    c.Turn(bolt, 'z', {{0, 0}, {at, 0}, {at + 0.06f, m.boltLift}, {at + 0.27f, m.boltLift}, {at + 0.31f, 0}});
    c.Move(
        bolt, 'z',
        {{0, 0}, {at + 0.06f, 0}, {at + 0.14f, -m.boltTravel}, {at + 0.19f, -m.boltTravel}, {at + 0.27f, 0}});
    c.Move("RightArm", 'x', {{0, 0}, {a, 0}, {at, h.x}, {at + 0.33f, h.x}, {at + 0.48f, 0}, {length, 0}});
    c.Move("RightArm", 'y',
           {{0, 0},
            {a, 0},
            {at, h.y},
            {at + 0.06f, h.y + 0.012f},
            {at + 0.27f, h.y + 0.012f},
            {at + 0.31f, h.y},
            {at + 0.33f, h.y},
            {at + 0.48f, 0},
            {length, 0}});
    c.Move("RightArm", 'z',
           {{0, 0},
            {a, 0},
            {at, h.z},
            {at + 0.06f, h.z},
            {at + 0.14f, h.z - m.boltTravel},
            {at + 0.19f, h.z - m.boltTravel},
            {at + 0.27f, h.z},
            {at + 0.33f, h.z},
            {at + 0.48f, 0},
            {length, 0}});
    c.Turn("RightArm", 'z', {{0, 0}, {a, 0}, {at, -18}, {at + 0.33f, -18}, {at + 0.48f, 0}, {length, 0}});
    c.Event(at + 0.13f, "OnBoltPulled");
    if (caseOut)
        c.Event(at + 0.15f, "OnCaseOut");
    c.Event(at + 0.27f, "OnBoltForwarded");
}

Clip BoltFire(const ModelPart& pivot, const RifleKit::BoltMotion& m)
{
    const float base = 1.0f;
    const float t = m.fireLength;
    ClipMaker c("Fire", t, false, pivot);
    c.TimeScale(t / base);
    c.Move("", 'z', {{0, 0}, {0.014f, -m.kick}, {0.3f, 0}, {base, 0}});
    // Up and in as the bolt is worked, its right side rolled towards the eye.
    c.Move(
        "", 'y',
        {{0, 0}, {0.018f, m.kick * 0.25f}, {0.3f, 0}, {0.42f, 0.03f}, {0.78f, 0.03f}, {0.92f, 0}, {base, 0}});
    c.Move("", 'x', {{0, 0}, {0.3f, 0}, {0.42f, -0.03f}, {0.78f, -0.03f}, {0.92f, 0}, {base, 0}});
    c.Turn("", 'x', {{0, 0}, {0.02f, -m.climb}, {0.26f, 0.6f}, {0.34f, 0}, {base, 0}});
    c.Turn("", 'z',
           {{0, 0}, {0.02f, m.climb * 0.3f}, {0.3f, 0}, {0.42f, 20}, {0.78f, 20}, {0.92f, 0}, {base, 0}});
    c.Turn("Weapon/Trigger", 'x', {{0, 0}, {0.01f, 14}, {0.14f, 14}, {0.24f, 0}});
    WorkBolt(c, m, 0.3f, base, true);
    return c.Finish();
}

Clip BoltReload(const ModelPart& pivot, const std::string& name, bool empty, const RifleKit::BoltMotion& m)
{
    const float base = empty ? 3.1f : 2.2f;
    const float t = empty ? m.reloadEmpty : m.reload;
    ClipMaker c(name, t, false, pivot);
    c.TimeScale(t / base);
    const float settle = empty ? 2.75f : 1.85f;
    Roll(c, settle, base);
    RifleKit::MagazineMotion magazine;
    magazine.magazines = m.magazines;
    magazine.handToMag = m.handToMag;
    WeaponClipKit::Path hand = MagazineChange(c, magazine, 0);
    hand.insert(hand.end(), {{1.42f, hand.back().second}, {1.75f, glm::vec3(0)}, {base, glm::vec3(0)}});
    WeaponClipKit::Along(c, "LeftArm", hand);
    if (empty)
        WorkBolt(c, m, 1.75f, base, false);
    c.Event(base - 0.15f, "OnReloadFinish");
    return c.Finish();
}
} // namespace

namespace RifleKit
{
std::vector<WeaponState> MagazineStates(const ModelPart& pivot, const MagazineMotion& motion)
{
    std::vector<WeaponState> states;
    for (bool grip : {false, true})
    {
        if (grip && !motion.grip)
            break;
        const std::string s = grip ? "Grip" : "";
        auto held = [grip](float length) { return [grip, length](ClipMaker& c) { Away(c, grip, length); }; };
        states.push_back({"Idle" + s, WeaponClipKit::Idle(pivot, "Idle" + s, held(3.2f)), ""});
        states.push_back({"Draw" + s, WeaponClipKit::Draw(pivot, "Draw" + s, 0.65f, held(0.65f)), ""});
        states.push_back({"Fire" + s, MagazineFire(pivot, "Fire" + s, motion), ""});
        states.push_back(
            {"Reload" + s, MagazineReload(pivot, "Reload" + s, false, grip, motion), "ReloadSpeed"});
        states.push_back(
            {"ReloadEmpty" + s, MagazineReload(pivot, "ReloadEmpty" + s, true, grip, motion), "ReloadSpeed"});
        states.push_back(
            {"RunIdle" + s,
             WeaponClipKit::Run(pivot, "RunIdle" + s, motion.runPlace, motion.runTurn, held(0.66f)), ""});
    }
    return states;
}

std::vector<WeaponState> BoltStates(const ModelPart& pivot, const BoltMotion& motion)
{
    return {
        {"Idle", WeaponClipKit::Idle(pivot, "Idle", nullptr), ""},
        {"Draw", WeaponClipKit::Draw(pivot, "Draw", 0.7f, nullptr), ""},
        {"Fire", BoltFire(pivot, motion), ""},
        {"Reload", BoltReload(pivot, "Reload", false, motion), "ReloadSpeed"},
        {"ReloadEmpty", BoltReload(pivot, "ReloadEmpty", true, motion), "ReloadSpeed"},
        {"RunIdle", WeaponClipKit::Run(pivot, "RunIdle", motion.runPlace, motion.runTurn, nullptr), ""},
    };
}
} // namespace RifleKit
