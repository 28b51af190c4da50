/*
 * Turns a ChargeMotion, which holds timings, part paths and optional callbacks, into the animation
 * states of a hand-held charge, and wraps them with model, hands and pose into a registry entry.
 * The entry keeps only a function that yields the motion; its clips are built when the states are
 * asked for with a pivot. States with a charge in hand and their empty twins share the same clip
 * builders, the empty ones adding a hold that keeps the carriers down.
 */
#include "scenes/art/ClipMaker.h"
#include "scenes/art/EquipmentParts.h"
#include "scenes/art/WeaponArtRegistry.h"
#include "scenes/art/WeaponClipKit.h"

#include "platform/animation/AnimationClip.h"
#include "platform/models/MeshBuilder.h"
#include "platform/models/Model.h"
#include "platform/render/Material.h"
#include "platform/render/SurfaceTexture.h"

#include <cmath>
#include <utility>

using namespace engine;

// What the C4 and the claymore share: their entries, their wires, and the clips of the hand with
// a charge in it and of the hand gone down empty.
namespace
{
using Clip = std::shared_ptr<AnimationClip>;

/// The carriers held down for the whole clip.
WeaponClipKit::Hold Lowered(const ChargeMotion& m, float length)
{
    // The motion is captured by reference, so this hold must not be used after the ChargeMotion is
    // gone. Two equal keys pin the height from start to end, so `length` should match the clip it
    // is applied to.
    return [&m, length](ClipMaker& c)
    {
        for (const auto& part : m.carriers)
            c.Move(part, 'y', {{0, m.down}, {length, m.down}});
    };
}

Clip Release(const ModelPart& pivot, const ChargeMotion& m, const std::string& name)
{
    ClipMaker c(name, m.releaseLength, false, pivot);
    if (m.release)
        m.release(c);
    auto clip = c.Finish();
    // The visibility curve goes onto the finished clip, and its switch comes at `releaseAt`,
    // within the hand's longer motion.
    clip->AddCurve("Pivot/" + m.charge + "/localScale", ShownBetween(0, m.releaseAt, m.releaseLength));
    return clip;
}

Clip Reload(const ModelPart& pivot, const ChargeMotion& m)
{
    const float t = m.reloadLength;
    ClipMaker c("Reload", t, false, pivot);
    for (const auto& part : m.carriers)
    {
        // Keys are fractions of the reload's length, so the whole motion stretches with it. At 2 s
        // the carriers overshoot to 0.006 at 1.24 s and settle at 1.6 s, with OnMagIn at 1.2 s and
        // OnReloadFinish at 1.8 s.
        c.Move(part, 'y', {{0, m.down}, {t * 0.62f, 0.006f}, {t * 0.8f, 0}});
        c.Move(part, 'z', {{0, -0.05f}, {t * 0.62f, 0}});
        c.Turn(part, 'x', {{0, 30}, {t * 0.62f, -3}, {t * 0.85f, 0}});
    }
    if (m.reload)
        m.reload(c);
    c.Event(t * 0.6f, "OnMagIn");
    c.Event(t * 0.9f, "OnReloadFinish");
    return c.Finish();
}

Clip Detonate(const ModelPart& pivot, const ChargeMotion& m, bool empty)
{
    const std::string name = empty ? "DetonateEmpty" : "Detonate";
    ClipMaker c(name, m.detonateLength, false, pivot);
    // Called without a test: ChargeStates builds these clips only when `detonate` is set.
    m.detonate(c);
    if (empty)
        Lowered(m, m.detonateLength)(c);
    auto clip = c.Finish();
    if (m.detonateMore)
        m.detonateMore(*clip);
    return clip;
}
} // namespace

std::vector<WeaponState> ChargeStates(const ModelPart& pivot, const ChargeMotion& m)
{
    using namespace WeaponClipKit;
    std::vector<WeaponState> states = {
        {"Idle", Idle(pivot, "Idle", nullptr), ""},
        {"IdleEmpty", Idle(pivot, "IdleEmpty", Lowered(m, 3.2f)), ""},
        {"Draw", Draw(pivot, "Draw", 0.5f, nullptr), ""},
        {"DrawEmpty", Draw(pivot, "DrawEmpty", 0.5f, Lowered(m, 0.5f)), ""},
        {"Fire", Release(pivot, m, "Fire"), ""},
        {"Reload", Reload(pivot, m), "ReloadSpeed"},
        {"RunIdle", Run(pivot, "RunIdle", m.runPlace, m.runTurn, nullptr), ""},
        {"RunIdleEmpty", Run(pivot, "RunIdleEmpty", m.runPlace, m.runTurn, Lowered(m, 0.66f)), ""},
    };
    // Optional states exist only if the motion asks for them, so a controller must not count on
    // them for every charge.
    if (m.fireEmpty)
        states.push_back({"FireEmpty", Release(pivot, m, "FireEmpty"), ""});
    if (m.detonate)
    {
        states.push_back({"Detonate", Detonate(pivot, m, false), ""});
        states.push_back({"DetonateEmpty", Detonate(pivot, m, true), ""});
    }
    return states;
}

std::shared_ptr<Material> MatteCaseMaterial(const std::string& name)
{
    auto m = Material::Make(name, Color::White());
    m->texture = Surface::Grain;
    m->textureScale = 5;
    m->textureStrength = 0.25f;
    m->specular = 0.12f;
    return m;
}

std::vector<std::pair<std::string, std::string>> ChargeRests()
{
    // Once thrown, the charge has left the hand, so Fire settles into the lowered idle.
    return {{"Fire", "IdleEmpty"}};
}

WeaponArtEntry ChargeArtEntry(std::string name, WeaponArtEntry::Build build, WeaponArtEntry::Hands hands,
                              ChargeMotion (*motion)(), glm::vec3 position, glm::vec3 euler)
{
    WeaponArtEntry e;
    e.name = std::move(name);
    e.build = std::move(build);
    e.hands = std::move(hands);
    // The temporary from `motion()` lives until ChargeStates returns, which covers the references
    // that Lowered takes to it.
    e.states = [motion](const ModelPart& pivot) { return ChargeStates(pivot, motion()); };
    e.restAfter = ChargeRests();
    e.pose.position = position;
    e.pose.euler = euler;
    return e;
}

void AddWire(MeshBuilder& b, const std::vector<glm::vec3>& points, float radius)
{
    // Writing the test as `i + 1 < size` keeps an empty list from wrapping the unsigned size;
    // fewer than two points draw nothing.
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
    {
        const glm::vec3 a = points[i], d = points[i + 1] - a;
        const float length = glm::length(d);
        // Up (+Y) turned onto the segment: pitch about X, then yaw about Y.
        const float yaw = glm::degrees(std::atan2(d.x, d.z));
        // Pitch is measured from +Y: a segment along +Z gives 90 with yaw 0, one straight up gives
        // 0.
        const float pitch = glm::degrees(std::atan2(glm::length(glm::vec2(d.x, d.z)), d.y));
        b.PushTransform(MeshBuilder::Pose(a + d * 0.5f, {pitch, yaw, 0}));
        // The extra `radius` of length runs half a radius past each end, so neighbouring segments
        // overlap at a bend.
        b.Cylinder(radius, length + radius, 6);
        b.PopTransform();
    }
}
