#include "scenes/art/PistolKit.h"

#include "scenes/art/ClipMaker.h"
#include "scenes/art/WeaponArtRegistry.h"
#include "scenes/art/WeaponClipKit.h"

#include "platform/models/Model.h"

#include <algorithm>

using namespace engine;

// The clips of a gun whose slide (or bolt) locks back on an empty magazine.

namespace PistolKit
{
namespace
{
using Clip = std::shared_ptr<AnimationClip>;
using Keys = ClipMaker::Keys;

/// The slide (every part on it) held back by `back` for the whole clip.
void HoldSlide(ClipMaker& c, const SlideMotion& m, float back, float length)
{
    for (const auto& slide : m.slides)
        c.Move(slide, 'z', {{0, -back}, {length, -back}});
}

void HammerAt(ClipMaker& c, const SlideMotion& m, float length)
{
    if (!m.hammer.empty())
        c.Turn(m.hammer, 'x', {{0, m.hammerCocked}, {length, m.hammerCocked}});
}

/// One shot: the kick, the slide running back and (unless it was the last round) home again.
Clip Fire(const ModelPart& pivot, const SlideMotion& m, const std::string& name, bool last)
{
    const float t = m.fireLength;
    auto more = [&](ClipMaker& c)
    {
        const float back = t * 0.22f;
        for (const auto& slide : m.slides)
        {
            if (last)
                c.Move(slide, 'z', {{0, 0}, {back, -m.travel}, {back + 0.03f, -m.locked}, {t, -m.locked}});
            else
                c.Move(slide, 'z', {{0, 0}, {back, -m.travel}, {t * 0.6f, 0}, {t, 0}});
        }
        if (!m.hammer.empty())
            c.Turn(m.hammer, 'x',
                   {{0, m.hammerCocked},
                    {0.004f, 0},
                    {back, m.hammerCocked * 1.15f},
                    {t * 0.6f, m.hammerCocked},
                    {t, m.hammerCocked}});
        c.Turn(m.trigger, 'x', {{0, 0}, {0.006f, 14}, {t * 0.7f, 0}, {t, 0}});
        c.Event(back * 0.8f, "OnCaseOut");
    };
    return WeaponClipKit::Kick(pivot, name, t, m.kick, m.climb, more);
}

/// The magazine change; with `empty`, the slide starts locked back and is released at the end.
Clip Reload(const ModelPart& pivot, const SlideMotion& m, const std::string& name, bool empty)
{
    const float seat = m.reloadLength * 0.66f;
    const float t = m.reloadLength + (empty ? 0.45f : 0);
    ClipMaker c(name, t, false, pivot);
    const float settle = t - 0.35f;
    // Up and rolled so that the butt faces the support hand: the roll, the tip and the turn
    // add up on a gun already turned to show its side, so each stays small.
    c.Move("", 'y',
           {{0, 0}, {0.25f, 0.03f}, {seat, 0.035f}, {seat + 0.05f, 0.028f}, {settle, 0.02f}, {t, 0}});
    c.Move("", 'x', {{0, 0}, {0.25f, -0.025f}, {settle, -0.02f}, {t, 0}});
    c.Turn("", 'z', {{0, 0}, {0.25f, -13}, {seat, -15}, {seat + 0.05f, -11}, {settle, -7}, {t, 0}});
    c.Turn("", 'x', {{0, 0}, {0.25f, -5}, {seat, -6}, {seat + 0.05f, -8}, {settle, -3}, {t, 0}});
    c.Turn("", 'y', {{0, 0}, {0.25f, 6}, {settle, 4}, {t, 0}});
    // The catch is pressed and the magazine falls; the support hand fetches the new one from
    // below, brings it up the grip in its fingers and slaps it home; from empty its thumb then
    // comes up over the slide and trips the catch.
    const float out = 0.3f;
    const glm::vec3 up = m.grip.Up();
    WeaponClipKit::MagazineCarry carry;
    carry.magazines = m.magazines;
    carry.handToMag = -up * 0.075f + glm::vec3(-0.006f, 0, 0);
    carry.out = -up;
    carry.drop = std::min(m.magDrop, 0.34f);
    carry.leave = 0.04f;
    carry.grasp = out - 0.02f;
    carry.release = out + 0.02f;
    carry.below = out + 0.28f;
    carry.back = seat - 0.35f;
    carry.seat = seat;
    WeaponClipKit::Path hand = WeaponClipKit::CarryMagazine(c, carry);
    const float release = seat + 0.3f;
    const float back = empty ? release + 0.15f : settle;
    const glm::vec3 reach = m.releaseReach;
    if (empty)
        hand.insert(hand.end(), {{seat + 0.06f, hand.back().second},
                                 {release - 0.12f, reach * 0.75f},
                                 {release - 0.04f, reach},
                                 {release, reach - glm::vec3(0, 0, m.pullToRelease ? m.travel : 0.0f)},
                                 {back, glm::vec3(0)},
                                 {t, glm::vec3(0)}});
    else
        hand.insert(hand.end(), {{seat + 0.1f, hand.back().second}, {back, glm::vec3(0)}, {t, glm::vec3(0)}});
    WeaponClipKit::Along(c, "LeftArm", hand);
    HammerAt(c, m, t);
    if (empty)
    {
        for (const auto& slide : m.slides)
        {
            if (m.pullToRelease)
                c.Move(slide, 'z',
                       {{0, -m.locked},
                        {release - 0.1f, -m.locked},
                        {release - 0.04f, -m.travel},
                        {release, 0},
                        {t, 0}});
            else
                c.Move(slide, 'z',
                       {{0, -m.locked}, {release - 0.01f, -m.locked}, {release + 0.025f, 0}, {t, 0}});
        }
        c.Event(release + 0.02f, "OnBoltPulled");
    }
    c.Event(t - 0.12f, "OnReloadFinish");
    return c.Finish();
}
} // namespace

std::vector<WeaponState> SlideStopStates(const ModelPart& pivot, const SlideMotion& m)
{
    auto at = [&m](float back)
    {
        return [&m, back](float length)
        {
            return [&m, back, length](ClipMaker& c)
            {
                HoldSlide(c, m, back, length);
                HammerAt(c, m, length);
            };
        };
    };
    auto ready = at(0);
    auto empty = at(m.locked);
    return {
        {"Idle", WeaponClipKit::Idle(pivot, "Idle", ready(3.2f)), ""},
        {"IdleEmpty", WeaponClipKit::Idle(pivot, "IdleEmpty", empty(3.2f)), ""},
        {"Draw", WeaponClipKit::Draw(pivot, "Draw", 0.5f, ready(0.5f)), ""},
        {"DrawEmpty", WeaponClipKit::Draw(pivot, "DrawEmpty", 0.5f, empty(0.5f)), ""},
        {"Fire", Fire(pivot, m, "Fire", false), ""},
        {"FireLast", Fire(pivot, m, "FireLast", true), ""},
        {"Reload", Reload(pivot, m, "Reload", false), "ReloadSpeed"},
        {"ReloadEmpty", Reload(pivot, m, "ReloadEmpty", true), "ReloadSpeed"},
        {"RunIdle", WeaponClipKit::Run(pivot, "RunIdle", m.runPlace, m.runTurn, ready(0.66f)), ""},
        {"RunIdleEmpty", WeaponClipKit::Run(pivot, "RunIdleEmpty", m.runPlace, m.runTurn, empty(0.66f)), ""},
    };
}
} // namespace PistolKit
