#include "scenes/art/PistolKit.h"

#include "scenes/art/ClipMaker.h"
#include "scenes/art/HandArt.h"
#include "scenes/art/SideShapes.h"
#include "scenes/art/SightKit.h"
#include "scenes/art/WeaponArtRegistry.h"
#include "scenes/art/WeaponClipKit.h"

#include "platform/models/Model.h"

#include <cmath>

using namespace engine;

namespace PistolKit
{
void Tube(MeshBuilder& b, glm::vec2 at, const std::vector<glm::vec2>& profile, int segments)
{
    AlongBore(b, at, profile, segments);
}

void Rod(MeshBuilder& b, glm::vec2 at, float radius, float z0, float z1, int segments)
{
    RodAlongBore(b, at, radius, z0, z1, segments);
}

void BoreMouth(MeshBuilder& b, glm::vec2 at, float radius, float z)
{
    const Color saved = b.CurrentColor();
    b.SetColor(kHole);
    Rod(b, at, radius, z - 0.0004f, z + 0.0004f, 10);
    b.SetColor(saved);
}

void IronSights(MeshBuilder& b, float frontZ, float rearZ, float baseY, float sightY, bool dots, Color color)
{
    const float h = sightY - baseY;
    b.SetColor(color);
    b.Box({0, baseY + h * 0.5f, frontZ}, {0.003f, h, 0.005f}, 0.0004f);
    b.Box({0, baseY + h * 0.2f, rearZ}, {0.017f, h * 0.4f, 0.006f}, 0.0008f);
    for (float side : {-1.0f, 1.0f}) // the two ears, the notch between them
        b.Box({side * 0.0055f, baseY + h * 0.5f, rearZ}, {0.006f, h, 0.006f}, 0.0006f);
    if (dots)
    {
        b.SetColor(kWhite);
        b.Box({0, sightY - 0.0016f, frontZ - 0.0026f}, {0.0016f, 0.0016f, 0.0004f}, 0);
        for (float side : {-1.0f, 1.0f})
            b.Box({side * 0.0048f, sightY - 0.0016f, rearZ - 0.0031f}, {0.0016f, 0.0016f, 0.0004f}, 0);
    }
}

void Serrations(MeshBuilder& b, float z0, float z1, float y0, float y1, float halfWidth, int count)
{
    b.SetColor(kHole);
    const float step = (z1 - z0) / static_cast<float>(count);
    for (int i = 0; i < count; ++i)
        for (float side : {-1.0f, 1.0f})
            b.Box({side * halfWidth, (y0 + y1) * 0.5f, z0 + step * (static_cast<float>(i) + 0.5f)},
                  {0.0012f, y1 - y0, step * 0.4f}, 0);
}

float Grip::Rake() const
{
    const glm::vec3 up = Up();
    return glm::degrees(std::atan2(up.z, up.y));
}

glm::vec3 Grip::Up() const
{
    return glm::normalize(top - bottom);
}

ModelPart& GripMagazine(ModelPart& weapon, const std::string& name, const Grip& grip, glm::vec2 size,
                        float below, Color body, Color plate)
{
    ModelPart& mag = weapon.Add(name, grip.top, {grip.Rake(), 0, 0});
    mag.creaseDegrees = 25;
    MeshBuilder& m = mag.shapes;
    const float length = grip.Length() + below;
    m.SetColor(body);
    m.Box({0, -length * 0.5f, 0}, {size.x, length, size.y}, 0.002f);
    m.SetColor(plate);
    m.Box({0, -length - 0.003f, -0.001f}, {size.x + 0.004f, 0.007f, size.y + 0.006f}, 0.002f);
    m.SetColor(kBrass);
    m.Box({0, -0.004f, 0.002f}, {size.x * 0.5f, 0.008f, size.y * 0.6f}, 0.003f); // the top round
    return mag;
}

ModelPart& Trigger(ModelPart& weapon, glm::vec3 at, float length, Color color)
{
    ModelPart& trigger = weapon.Add("Trigger", at);
    trigger.shapes.SetColor(color);
    Extruded(trigger.shapes,
             {{-0.003f, 0},
              {0.004f, 0},
              {0.0035f, -length * 0.5f},
              {0.0f, -length},
              {-0.0045f, -length * 0.95f},
              {-0.001f, -length * 0.5f}},
             0.005f, 0.001f);
    return trigger;
}

ModelPart& RedDot(ModelPart& weapon, const std::string& name, glm::vec3 base, float dotHeight, float length)
{
    ModelPart& sight = weapon.Add(name, base);
    sight.creaseDegrees = 25;
    MeshBuilder& o = sight.shapes;
    o.SetColor(kPolymer);
    const float half = length * 0.5f;
    o.Box({0, 0.004f, 0}, {0.024f, 0.008f, length}, 0.002f);
    // The window: a hood open at both ends round the glass.
    o.SetColor(kBlack);
    Outline hood;
    const float top = dotHeight + 0.011f;
    hood.outer = Outline::RoundedRectangle({-0.0135f, 0.006f}, {0.0135f, top}, 0.004f);
    hood.holes.push_back(
        {{-0.0105f, 0.008f}, {0.0105f, 0.008f}, {0.0105f, top - 0.003f}, {-0.0105f, top - 0.003f}});
    o.PushTransform(MeshBuilder::Pose({0, 0, half * 0.25f}));
    o.Extrude(hood, length * 0.55f, 0.0008f);
    o.PopTransform();
    o.SetColor(kSteel);
    o.Box({0.0142f, 0.006f, -half * 0.55f}, {0.004f, 0.006f, 0.008f}, 0.001f); // brightness button
    SightKit::AddGlass(sight, {0, (top + 0.005f) * 0.5f, half * 0.45f}, {0.02f, top - 0.011f, 0.0012f});
    ModelPart& dot = SightKit::AddReticle(sight, {0, dotHeight, half * 0.45f + 0.001f});
    dot.shapes.Box({0, 0, 0}, {0.0014f, 0.0014f, 0.0005f}, 0);
    return sight;
}

std::shared_ptr<Material> GloveMaterial()
{
    static std::shared_ptr<Material> glove = Material::Make("Glove", Color::White());
    return glove;
}

void AddPistolHands(ModelPart& pivot, const Grip& g, float handleRadius, float indexY)
{
    const glm::vec3 axis = g.top - g.bottom;
    const glm::vec3 middle = (g.top + g.bottom) * 0.5f;
    // The index finger lies 1.5 finger spacings above the middle of the hand.
    const float along = (indexY - middle.y) / g.Up().y - 0.031f;

    GripHand grip;
    grip.frame = AxisFrame(middle, axis, {0, 0, 1});
    grip.handleRadius = handleRadius;
    grip.triggerFinger = true;
    grip.along = along;
    grip.wrap = 0.5f;
    grip.thumbWrap = 0.14f;
    AddArm(pivot, "RightArm", grip, {0.1f, -0.3f, -0.32f}, GloveMaterial());

    // The support hand closes round the fingers of the right one from the left.
    GripHand support;
    support.left = true;
    support.frame = AxisFrame(middle + glm::vec3(0, -0.012f, 0.01f), axis, {0, 0, 1});
    support.handleRadius = handleRadius * 1.9f;
    support.wrap = 0.3f;
    support.thumbWrap = 0.06f;
    support.along = along - 0.022f;
    AddArm(pivot, "LeftArm", support, {-0.24f, -0.3f, -0.2f}, GloveMaterial());
}

namespace
{
using Clip = std::shared_ptr<AnimationClip>;
using Keys = ClipMaker::Keys;

Keys Scaled(const Keys& keys, float factor)
{
    Keys out;
    for (const auto& [t, v] : keys)
        out.push_back({t, v * factor});
    return out;
}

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
    // Up and rolled so that the butt faces the support hand.
    c.Move("", 'y',
           {{0, 0}, {0.25f, 0.03f}, {seat, 0.035f}, {seat + 0.05f, 0.028f}, {settle, 0.02f}, {t, 0}});
    c.Move("", 'x', {{0, 0}, {0.25f, -0.025f}, {settle, -0.02f}, {t, 0}});
    c.Turn("", 'z', {{0, 0}, {0.25f, -24}, {seat, -26}, {seat + 0.05f, -20}, {settle, -14}, {t, 0}});
    c.Turn("", 'x', {{0, 0}, {0.25f, -8}, {seat, -10}, {seat + 0.05f, -13}, {settle, -5}, {t, 0}});
    c.Turn("", 'y', {{0, 0}, {0.25f, 10}, {settle, 6}, {t, 0}});
    // The catch is pressed, the magazine falls, the new one comes up the grip and is slapped home.
    const float out = 0.3f;
    const Keys drop = {{0, 0},
                       {out, 0},
                       {out + 0.03f, -0.012f},
                       {out + 0.25f, -m.magDrop},
                       {seat - 0.35f, -m.magDrop},
                       {seat - 0.22f, -0.09f},
                       {seat - 0.06f, -0.03f},
                       {seat, 0},
                       {t, 0}};
    const glm::vec3 up = m.grip.Up();
    for (const auto& mag : m.magazines)
    {
        c.Move(mag, 'y', Scaled(drop, up.y));
        c.Move(mag, 'z', Scaled(drop, up.z));
    }
    // The support hand lets go, fetches the magazine from below and pushes it in; from empty its
    // thumb then comes up over the slide and trips the catch.
    const float release = seat + 0.3f;
    const float back = empty ? release + 0.15f : settle;
    Keys lift = {
        {0, 0},         {0.2f, -0.04f}, {seat - 0.4f, -0.3f}, {seat - 0.22f, -0.13f}, {seat - 0.06f, -0.075f},
        {seat, -0.052f}};
    const glm::vec3 reach = m.releaseReach;
    if (empty)
        lift.insert(lift.end(), {{release - 0.12f, reach.y * 0.75f}, {release, reach.y}, {back, 0}, {t, 0}});
    else
        lift.insert(lift.end(), {{seat + 0.1f, -0.06f}, {back, 0}, {t, 0}});
    c.Move("LeftArm", 'y', lift);
    if (empty)
    {
        c.Move("LeftArm", 'z',
               {{0, 0},
                {0.2f, -0.02f},
                {seat - 0.4f, -0.08f},
                {seat - 0.1f, -0.03f},
                {seat + 0.05f, -0.03f},
                {release - 0.12f, reach.z},
                {release - 0.04f, reach.z},
                {release, reach.z - m.travel},
                {back, 0},
                {t, 0}});
        c.Move("LeftArm", 'x',
               {{0, 0},
                {0.2f, -0.01f},
                {seat, 0.005f},
                {release - 0.12f, reach.x},
                {release, reach.x},
                {back, 0},
                {t, 0}});
    }
    else
    {
        c.Move("LeftArm", 'z',
               {{0, 0},
                {0.2f, -0.02f},
                {seat - 0.4f, -0.08f},
                {seat - 0.1f, -0.03f},
                {seat + 0.1f, -0.03f},
                {back, 0},
                {t, 0}});
        c.Move("LeftArm", 'x', {{0, 0}, {0.2f, -0.01f}, {seat, 0.005f}, {back, 0}, {t, 0}});
    }
    c.Event(out + 0.02f, "OnMagOut");
    c.Event(seat, "OnMagIn");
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
