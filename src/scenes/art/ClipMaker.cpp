/*
 * Turns lists of (time, offset) keys into curves on one animation clip, and joins two finished
 * clips into a controller. Move and Turn find the part, read its rest value on the axis and hand
 * it to Track, which adds the offsets. The time scale is applied as each call is made, so it must
 * be set before the keys and events it should affect.
 */
#include "scenes/art/ClipMaker.h"

#include "platform/animation/AnimatorController.h"

#include "platform/core/Errors.h"
#include "platform/models/Model.h"

#include <algorithm>

using namespace engine;

// The pivot is kept by reference and must outlive this object; the clip receives plain numbers and
// does not need it afterwards.
ClipMaker::ClipMaker(std::string name, float length, bool looping, const ModelPart& pivot)
    : m_Clip(std::make_shared<AnimationClip>(std::move(name), length, looping)), m_Pivot(pivot)
{
}

// Walks one path segment per turn: "Weapon/Button" finds "Weapon", then "Button" among its direct
// children. An empty path skips the loop and gives the pivot. With siblings of equal name the last
// one wins.
const ModelPart& ClipMaker::Part(const std::string& path) const
{
    const ModelPart* part = &m_Pivot;
    std::size_t start = 0;
    while (start < path.size())
    {
        std::size_t end = path.find('/', start);
        std::string name = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const ModelPart* next = nullptr;
        for (const auto& c : part->children)
            if (c->name == name)
                next = c.get();
        if (!next)
            throw Exception("No part '" + path + "' in the view of " + m_Pivot.name);
        part = next;
        start = end == std::string::npos ? path.size() : end + 1;
    }
    return *part;
}

// For "Weapon/Button" at rest y -0.025, an offset of -0.006 is stored as -0.031 under
// "Pivot/Weapon/Button/localPosition.y".
ClipMaker& ClipMaker::Track(const std::string& part, const char* channel, char axis, float rest,
                            const Keys& keys)
{
    std::vector<Keyframe> frames;
    // Scaled times are capped at the clip's length, so several late keys may land together at its
    // end.
    for (const auto& [time, value] : keys)
        frames.push_back(
            {std::min(time * m_TimeScale, m_Clip->Length()), rest + value, Interpolation::Smooth});
    std::string property = "Pivot/";
    if (!part.empty())
        property += part + "/";
    property += channel;
    property += '.';
    property += axis;
    m_Clip->AddCurve(std::move(property), std::move(frames));
    return *this;
}

ClipMaker& ClipMaker::Move(const std::string& part, char axis, const Keys& keys)
{
    const ModelPart& p = Part(part);
    // 'x', 'y' and 'z' become index 0, 1 and 2; no other character is valid.
    return Track(part, "localPosition", axis, p.position[axis - 'x'], keys);
}

ClipMaker& ClipMaker::Turn(const std::string& part, char axis, const Keys& keys)
{
    const ModelPart& p = Part(part);
    // Angles add per axis: a leg folded at 88 with an offset of -88 ends at 0.
    return Track(part, "localEulerAngles", axis, p.rotation[axis - 'x'], keys);
}

ClipMaker& ClipMaker::Event(float time, std::string name)
{
    // The same scale and cap as the keys keep an event in step with its motion.
    m_Clip->AddEvent(std::min(time * m_TimeScale, m_Clip->Length()), std::move(name));
    return *this;
}

std::shared_ptr<engine::AnimatorController> OneUseController(const std::string& name,
                                                             std::shared_ptr<engine::AnimationClip> idle,
                                                             std::shared_ptr<engine::AnimationClip> use)
{
    auto c = std::make_shared<engine::AnimatorController>(name);
    c->AddFloat("UsingSpeed", 1);
    auto& base = c->AddLayer("Base");
    base.AddState("Idle", std::move(idle));
    base.AddState("Draw", std::move(use)).SpeedParameter("UsingSpeed");
    // The only transition made here; "Draw" has to be started by whoever uses the controller.
    base.AddTransition("Draw", "Idle").ExitTime(1).Duration(0.05f);
    base.Entry("Idle");
    c->Build();
    return c;
}
