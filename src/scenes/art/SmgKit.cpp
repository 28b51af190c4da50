/*
 * Poses the hands of a submachine gun, draws its flip-up sights and curved magazine, and builds
 * its animation states. A weapon passes a Hold to AddHands and a Motion to MagazineStates, which
 * gets its clips from Fire, Reload and WeaponClipKit. Hand positions in the clips are offsets from
 * the built pose, so changing the hold also shifts where the Motion's reaches end. With a foregrip
 * there are two left hands, and the "Grip" clips keep the idle one below the view.
 */
#include "scenes/art/SmgKit.h"

#include "scenes/art/ClipMaker.h"
#include "scenes/art/HandArt.h"
#include "scenes/art/WeaponArtRegistry.h"
#include "scenes/art/WeaponClipKit.h"

#include "platform/models/Model.h"

#include <cmath>

using namespace engine;

namespace SmgKit
{
void AddHands(ModelPart& pivot, const Hold& h)
{
    GripHand grip;
    const glm::vec3 middle = (h.grip.top + h.grip.bottom) * 0.5f;
    grip.frame = AxisFrame(middle, h.grip.top - h.grip.bottom, {0, 0, 1});
    grip.handleRadius = h.gripRadius;
    grip.triggerFinger = true;
    // Dividing by the vertical share of the grip's direction turns a height into a distance along
    // the slanted handle, so the grip must not lie level. For the Thompson, middle.y is -0.0775
    // and indexY -0.046, a rise of 0.0315 before the division.
    grip.along = (h.indexY - middle.y) / h.grip.Up().y - 0.031f;
    grip.wrap = 0.5f;
    AddArm(pivot, "RightArm", grip, h.rightElbow, PistolKit::GloveMaterial());

    GripHand support;
    support.left = true;
    support.frame = h.support;
    support.handleRadius = h.supportRadius;
    support.wrap = h.wrap;
    support.thumbWrap = h.thumbWrap;
    AddArm(pivot, "LeftArm", support, h.leftElbow, PistolKit::GloveMaterial());
}

void AddForegripHand(ModelPart& foregrip, glm::vec3 bottom, glm::vec3 top, float radius, glm::vec3 elbow)
{
    AddVerticalGripHand(foregrip, AxisFrame((bottom + top) * 0.5f, top - bottom, {0, 0, 1}), radius, elbow,
                        PistolKit::GloveMaterial());
}

void FlipUpSights(MeshBuilder& b, float railTop, float sightY, float rearZ, float frontZ)
{
    for (float z : {rearZ, frontZ})
        b.Box({0, railTop + 0.005f, z}, {0.016f, 0.01f, 0.014f}, 0.002f);
    for (float side : {-1.0f, 1.0f})
    {
        b.Box({side * 0.0055f, (railTop + sightY + 0.005f) * 0.5f, rearZ},
              {0.005f, sightY + 0.005f - railTop, 0.004f}, 0.0005f);
        b.Box({side * 0.0065f, (railTop + sightY + 0.004f) * 0.5f, frontZ},
              {0.003f, sightY + 0.004f - railTop, 0.008f}, 0.0005f);
    }
    b.Box({0, (railTop + sightY) * 0.5f, rearZ}, {0.016f, sightY - railTop, 0.004f}, 0.0005f);
    // Raised by 0.004 and shortened by 0.008, the post still ends at sightY while its foot sits
    // inside the base block. sightY must lie more than 0.008 above railTop.
    b.Box({0, (railTop + sightY) * 0.5f + 0.004f, frontZ}, {0.0026f, sightY - railTop - 0.008f, 0.003f}, 0);
}

ModelPart& CurvedMagazine(ModelPart& weapon, const std::string& name, glm::vec3 top, float length, float bend,
                          glm::vec2 size, Color body, Color plate, int segments)
{
    ModelPart& mag = weapon.Add(name, top);
    mag.creaseDegrees = 25;
    MeshBuilder& m = mag.shapes;
    const float piece = length / static_cast<float>(segments);
    glm::vec3 at{0};
    float angle = 0;
    for (int i = 0; i < segments; ++i)
    {
        // Each piece hangs from the bottom of the one above, turned a little further forward.
        m.PushTransform(MeshBuilder::Pose(at, {-angle, 0, 0}));
        m.SetColor(body);
        // The extra 4% makes neighbouring pieces overlap, covering the wedge that would open at
        // each bend.
        m.Box({0, -piece * 0.5f, 0}, {size.x, piece * 1.04f, size.y}, 0.0015f);
        if (i == segments - 1)
        {
            m.SetColor(plate);
            m.Box({0, -piece - 0.003f, 0}, {size.x + 0.004f, 0.007f, size.y + 0.005f}, 0.002f);
        }
        m.PopTransform();
        const float a = glm::radians(angle);
        // Steps to the lower end of the piece just drawn, so this must run before the angle grows.
        // With bend 30 and 6 segments the pieces hang at 0, 5, 10 and so on up to 25 degrees.
        at += glm::vec3(0, -std::cos(a), std::sin(a)) * piece;
        angle += bend / static_cast<float>(segments);
    }
    m.SetColor(PistolKit::kBrass);
    m.Box({0, -0.004f, 0.003f}, {size.x * 0.5f, 0.008f, size.y * 0.6f}, 0.003f);
    return mag;
}

namespace
{
using Clip = std::shared_ptr<AnimationClip>;
using Keys = ClipMaker::Keys;

/// With the foregrip the handguard hand is out of sight below the view.
constexpr float kAway = -0.5f;

void GripHands(ClipMaker& c, bool grip, float length)
{
    if (grip)
        c.Move("LeftArm", 'y', {{0, kAway}, {length, kAway}});
}

Clip Fire(const ModelPart& pivot, const Motion& m, const std::string& name, bool grip)
{
    const float t = m.fireLength;
    auto more = [&](ClipMaker& c)
    {
        // These times scale with the shot: a fireLength of 0.085 has the bolt fully back at 0.021
        // and home at 0.064. The trigger's 0.01 key is fixed, so fireLength must exceed 0.0125 to
        // keep the keys in order.
        if (!m.bolt.empty())
            c.Move(m.bolt, 'z', {{0, 0}, {t * 0.25f, -m.boltTravel}, {t * 0.75f, 0}, {t, 0}});
        c.Turn(m.trigger, 'x', {{0, 0}, {0.01f, 16}, {t * 0.8f, 0}, {t, 0}});
        c.Event(0.004f, "OnCaseOut");
        GripHands(c, grip, t);
    };
    return WeaponClipKit::Kick(pivot, name, t, m.kick, m.climb, more);
}

/// The magazine change; with `empty`, then the cocking handle.
Clip Reload(const ModelPart& pivot, const Motion& m, const std::string& name, bool empty, bool grip)
{
    // Taken from reloadLength rather than t, so both reloads seat the magazine at the same moment;
    // 2.2 gives 1.364. It must stay above 1.1, or the carry's back key (seat - 0.4) would come
    // before its below key at 0.7.
    const float seat = m.reloadLength * 0.62f;
    const float t = m.reloadLength + (empty ? 0.6f : 0);
    const float settle = t - 0.35f;
    ClipMaker c(name, t, false, pivot);
    // The gun comes up and turns its magazine well a little towards the eye, staying in the
    // lower right of the view.
    c.Move("", 'y',
           {{0, 0}, {0.3f, 0.035f}, {seat, 0.04f}, {seat + 0.06f, 0.034f}, {settle, 0.025f}, {t, 0}});
    c.Move("", 'x', {{0, 0}, {0.3f, -0.01f}, {settle, -0.01f}, {t, 0}});
    c.Move("", 'z', {{0, 0}, {0.3f, -0.015f}, {settle, -0.015f}, {t, 0}});
    c.Turn("", 'z', {{0, 0}, {0.3f, -18}, {seat, -20}, {seat + 0.06f, -16}, {settle, -11}, {t, 0}});
    c.Turn("", 'x', {{0, 0}, {0.3f, -4}, {seat, -5}, {seat + 0.06f, -7}, {settle, -3}, {t, 0}});
    c.Turn("", 'y', {{0, 0}, {0.3f, -8}, {settle, -5}, {t, 0}});
    // The support hand leaves its place, pulls the magazine out and down, brings the fresh one
    // up in the same grasp and seats it; from empty it then reaches the handle and pulls it.
    const float out = 0.4f;
    WeaponClipKit::MagazineCarry carry;
    carry.magazines = m.magazines;
    carry.handToMag = m.handToMag;
    carry.out = m.magOut;
    carry.drop = m.magDrop;
    // With the foregrip this hand starts and ends out of view. GripHands is not called here
    // because the carry path already drives the arm.
    carry.rest = {0, grip ? kAway : 0.0f, 0};
    carry.leave = 0.1f;
    carry.grasp = out - 0.04f;
    carry.release = out + 0.02f;
    carry.below = out + 0.3f;
    carry.back = seat - 0.4f;
    carry.seat = seat;
    WeaponClipKit::Path hand = WeaponClipKit::CarryMagazine(c, carry);
    const glm::vec3 home = carry.rest;
    if (empty)
    {
        const float pull = seat + 0.45f;
        const glm::vec3 r = m.handleReach;
        const glm::vec3 pulled = r - glm::vec3(0, 0, m.handleTravel);
        // The list is built before the insert, so hand.back() is still the last carry key and the
        // hand rests there briefly after seating.
        hand.insert(hand.end(), {{seat + 0.08f, hand.back().second},
                                 {pull - 0.15f, r},
                                 {pull - 0.02f, r},
                                 {pull + 0.08f, pulled},
                                 {pull + 0.15f, pulled},
                                 {settle, home},
                                 {t, home}});
        // The handle starts home at pull + 0.12 while the hand stays back until pull + 0.15, so it
        // springs out of the grasp. m.handle must name a part, since "" is the path that moves the
        // whole gun.
        c.Move(m.handle, 'z',
               {{0, 0},
                {pull, 0},
                {pull + 0.08f, -m.handleTravel},
                {pull + 0.12f, -m.handleTravel},
                {pull + 0.16f, 0},
                {t, 0}});
        // When the bolt is its own handle, the curve above already moves it, and a second z curve
        // would compete for the same part.
        if (!m.bolt.empty() && m.bolt != m.handle)
            c.Move(m.bolt, 'z',
                   {{0, 0},
                    {pull, 0},
                    {pull + 0.08f, -m.boltTravel},
                    {pull + 0.12f, -m.boltTravel},
                    {pull + 0.15f, 0},
                    {t, 0}});
        c.Event(pull + 0.15f, "OnBoltPulled");
    }
    else
        hand.insert(hand.end(), {{seat + 0.12f, hand.back().second}, {settle, home}, {t, home}});
    WeaponClipKit::Along(c, "LeftArm", hand);
    // The foregrip hand drops while the other works and is back at settle, just when the other
    // reaches its place below the view.
    if (grip)
        c.Move(m.foregripHand, 'y',
               {{0, 0}, {0.3f, 0}, {0.5f, -0.45f}, {settle - 0.2f, -0.45f}, {settle, 0}, {t, 0}});
    c.Event(t - 0.15f, "OnReloadFinish");
    return c.Finish();
}
} // namespace

std::vector<WeaponState> MagazineStates(const ModelPart& pivot, const Motion& m)
{
    std::vector<WeaponState> states;
    std::vector<bool> grips = {false};
    if (!m.foregripHand.empty())
        grips.push_back(true);
    for (bool grip : grips)
    {
        const std::string s = grip ? "Grip" : "";
        // The inner lambda copies grip and length, so it stays valid after held returns.
        auto held = [grip](float length)
        { return [grip, length](ClipMaker& c) { GripHands(c, grip, length); }; };
        states.push_back({"Idle" + s, WeaponClipKit::Idle(pivot, "Idle" + s, held(3.2f)), ""});
        states.push_back({"Draw" + s, WeaponClipKit::Draw(pivot, "Draw" + s, 0.6f, held(0.6f)), ""});
        states.push_back({"Fire" + s, Fire(pivot, m, "Fire" + s, grip), ""});
        states.push_back({"Reload" + s, Reload(pivot, m, "Reload" + s, false, grip), "ReloadSpeed"});
        states.push_back({"ReloadEmpty" + s, Reload(pivot, m, "ReloadEmpty" + s, true, grip), "ReloadSpeed"});
        states.push_back({"RunIdle" + s,
                          WeaponClipKit::Run(pivot, "RunIdle" + s, m.runPlace, m.runTurn, held(0.66f)), ""});
    }
    return states;
}
} // namespace SmgKit
