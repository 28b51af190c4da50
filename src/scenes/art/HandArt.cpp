#include "scenes/art/HandArt.h"

#include "platform/animation/AnimationClip.h"
#include "platform/models/MeshBuilder.h"
#include "platform/models/Model.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

using engine::MeshBuilder;

namespace
{
constexpr float kPi = 3.14159265f;

glm::vec3 Apply(const glm::mat4& m, glm::vec3 p)
{
    return glm::vec3(m * glm::vec4(p, 1));
}

/// A finger's joint from `a` to `c`: a rounded bar, `width` along `up` and `depth` along `out`,
/// oval in section and closed by round ends that overlap the next joint's, so that the joints
/// meet in rounded knuckles. `round` is kept for the tip, which ends a little fuller.
void Segment(MeshBuilder& b, glm::vec3 a, glm::vec3 c, glm::vec3 up, glm::vec3 out, float width, float depth,
             float round)
{
    glm::vec3 along = c - a;
    const float length = glm::length(along);
    if (length < 1e-6f)
        return;
    along /= length;
    glm::vec3 y = up - along * glm::dot(up, along);
    if (glm::dot(y, y) < 1e-8f)
        y = glm::cross(along, out);
    y = glm::normalize(y);
    glm::vec3 z = glm::cross(along, y);
    if (glm::dot(z, out) < 0)
        z = -z;
    // Lathed round the local Y (the joint's length) at unit radius, then pressed to the oval
    // section; the ends' caps are as deep as the thinner side.
    const float cap = std::min(width, depth) * (0.5f + 0.2f * round) * 0.5f;
    const float h = length * 0.5f;
    std::vector<glm::vec2> profile;
    constexpr int kRings = 3;
    for (int i = 0; i <= kRings; ++i)
    {
        const float t = -kPi * 0.5f + kPi * 0.5f * static_cast<float>(i) / kRings;
        profile.push_back({std::cos(t), -h + cap * std::sin(t)});
    }
    for (int i = 0; i <= kRings; ++i)
    {
        const float t = kPi * 0.5f * static_cast<float>(i) / kRings;
        profile.push_back({std::cos(t), h + cap * std::sin(t)});
    }
    profile.front().x = 0;
    profile.back().x = 0;
    glm::mat4 m(1);
    m[0] = glm::vec4(y * (width * 0.5f), 0);
    m[1] = glm::vec4(along, 0);
    m[2] = glm::vec4(z * (depth * 0.5f), 0);
    m[3] = glm::vec4((a + c) * 0.5f, 1);
    if (glm::dot(glm::cross(glm::vec3(m[0]), glm::vec3(m[1])), glm::vec3(m[2])) < 0)
        m[0] = -m[0]; // kept right-handed, so that the lathe's faces look outward
    b.PushTransform(m);
    b.Lathe(profile, 8);
    b.PopTransform();
}
} // namespace

glm::mat4 AxisFrame(glm::vec3 origin, glm::vec3 axis, glm::vec3 forwardHint)
{
    glm::vec3 y = glm::normalize(axis);
    glm::vec3 x = glm::cross(y, forwardHint);
    if (glm::dot(x, x) < 1e-10f)
        x = glm::cross(y, glm::vec3(1, 0, 0));
    x = glm::normalize(x);
    glm::vec3 z = glm::cross(x, y);
    glm::mat4 m(1);
    m[0] = glm::vec4(x, 0);
    m[1] = glm::vec4(y, 0);
    m[2] = glm::vec4(z, 0);
    m[3] = glm::vec4(origin, 1);
    return m;
}

void AddLimb(MeshBuilder& b, glm::vec3 a, glm::vec3 c, float ra, float rb, int segments)
{
    glm::vec3 d = c - a;
    float length = glm::length(d);
    if (length < 1e-6f)
        return;
    float h = length * 0.5f;
    std::vector<glm::vec2> profile;
    const int rings = 3;
    for (int i = 0; i <= rings; ++i)
    {
        float t = -kPi * 0.5f + kPi * 0.5f * static_cast<float>(i) / rings;
        profile.push_back({ra * std::cos(t), -h + ra * std::sin(t)});
    }
    for (int i = 0; i <= rings; ++i)
    {
        float t = kPi * 0.5f * static_cast<float>(i) / rings;
        profile.push_back({rb * std::cos(t), h + rb * std::sin(t)});
    }
    profile.front().x = 0;
    profile.back().x = 0;
    b.PushTransform(AxisFrame((a + c) * 0.5f, d, glm::vec3(0, 0, 1)));
    b.Lathe(profile, segments);
    b.PopTransform();
}

glm::vec3 AddGripHand(MeshBuilder& b, const GripHand& given, const GlovePalette& palette)
{
    // Built at the hand's own size in a frame scaled by `scale`, round a handle that the scale
    // brings back to the true one.
    GripHand hand = given;
    const float size = std::max(given.scale, 0.1f);
    hand.frame = given.frame * glm::scale(glm::mat4(1), glm::vec3(size));
    hand.handleRadius = given.handleRadius / size;
    hand.along = given.along / size;

    const float side = hand.left ? -1.0f : 1.0f;
    const float r = hand.handleRadius;
    const float thick = kFingerDepth; // radially
    const float ring = r + thick * 0.5f;
    // A point round the handle: angle 0 on the palm's side, growing round the front (+Z); `y`
    // along the handle.
    auto round = [&](float angle, float y, float radius) {
        return Apply(hand.frame, {side * radius * std::cos(angle), y, radius * std::sin(angle)});
    };
    auto radialAt = [&](float angle) {
        return glm::normalize(
            glm::vec3(hand.frame * glm::vec4(side * std::cos(angle), 0, std::sin(angle), 0)));
    };
    const glm::vec3 axis = glm::normalize(glm::vec3(hand.frame[1]));

    // The four fingers, index first (highest on the handle), each of three flat-sided joints
    // that wrap from the knuckle line round the front of the handle.
    const float spacing = kFingerSpacing;
    const float widths[4] = {0.0185f, 0.0192f, 0.0182f, 0.0158f};
    const float lengths[4][3] = {{0.044f, 0.027f, 0.022f},
                                 {0.048f, 0.03f, 0.023f},
                                 {0.045f, 0.028f, 0.022f},
                                 {0.036f, 0.022f, 0.019f}};
    const float reach = 2 * kPi * hand.wrap;
    const float knuckle = 0.1f; // the angle of the knuckle line, just ahead of the palm's side
    b.SetColor(palette.glove);
    for (int f = 0; f < 4; ++f)
    {
        const float y = hand.along + spacing * (1.5f - static_cast<float>(f));
        std::vector<glm::vec3> joints;
        if (f == 0 && hand.triggerFinger)
        {
            // Straight along the side of the frame, its tip curled in onto the trigger.
            const glm::vec3 base = round(knuckle + 0.35f, y, ring);
            glm::vec3 dir = glm::normalize(glm::vec3(hand.frame * glm::vec4(-side * 0.22f, -0.12f, 1, 0)));
            const glm::vec3 mid = base + dir * lengths[0][0] * 0.82f * size;
            const glm::vec3 tipDir =
                glm::normalize(glm::vec3(hand.frame * glm::vec4(-side * 1.2f, -0.5f, 0.45f, 0)));
            joints = {base, mid, mid + tipDir * lengths[0][1] * size * 0.9f,
                      mid + tipDir * lengths[0][1] * size * 0.9f + tipDir * lengths[0][2] * size * 0.8f};
        }
        else
        {
            const float total = lengths[f][0] + lengths[f][1] + lengths[f][2];
            const float squeeze = std::min(reach / (total / ring), 1.0f);
            float angle = knuckle;
            joints.push_back(round(angle, y, ring));
            for (int s = 0; s < 3; ++s)
            {
                angle += lengths[f][s] / ring * squeeze;
                joints.push_back(round(angle, y, ring));
            }
        }
        for (std::size_t j = 0; j + 1 < joints.size(); ++j)
        {
            const float taper = 1.0f - 0.08f * static_cast<float>(j);
            const glm::vec3 mid = (joints[j] + joints[j + 1]) * 0.5f;
            const glm::vec3 out = glm::normalize(mid - Apply(hand.frame, {0, y, 0}));
            Segment(b, joints[j], joints[j + 1], axis, out, widths[f] * taper * size, thick * taper * size,
                    j + 2 == joints.size() ? 0.45f : 0.3f);
        }
    }

    // The back of the hand: the palm, a block on the palm's side from the knuckle line back to
    // the heel, a little wider at the knuckles, and the knuckle ridge across the four fingers.
    const float palmAngle = -0.62f;
    const glm::vec3 radial = radialAt(palmAngle);
    const glm::vec3 around = glm::normalize(glm::cross(axis, radial)) * side; // toward the front
    const glm::vec3 palmCenter = Apply(hand.frame, {0, hand.along, 0}) + radial * (r + 0.0125f) * size;
    glm::mat4 palmFrame(1);
    palmFrame[0] = glm::vec4(radial, 0);
    palmFrame[1] = glm::vec4(axis, 0);
    palmFrame[2] = glm::vec4(around, 0);
    palmFrame[3] = glm::vec4(palmCenter, 1);
    b.PushTransform(palmFrame * glm::scale(glm::mat4(1), glm::vec3(size)));
    b.SetColor(palette.glove);
    // From the knuckle line (+Z, toward the front of the handle) back to the heel over the
    // wrist, as wide as the four fingers and rounded off like a padded glove.
    // Each a rounded pad of oval section, so that the hand reads soft instead of boxed.
    const glm::vec3 x{1, 0, 0}, y{0, 1, 0};
    b.Box({0, 0.0f, -0.002f}, {0.02f, 0.072f, 0.066f}, 0.0085f); // the core, under the pads
    Segment(b, {0, 0, -0.03f}, {0, 0, 0.026f}, y, x, 0.082f, 0.026f, 1);
    Segment(b, {-0.001f, -0.006f, -0.042f}, {-0.001f, -0.006f, -0.03f}, y, x, 0.064f, 0.023f,
            1); // the heel
    // The knuckle ridge: one padded roll across the fingers' roots, a shade darker than the
    // glove; four separate knuckles read as a row of beads from behind.
    b.SetColor(engine::Lerp(palette.glove, palette.knuckles, 0.4f));
    const float ridge = kFingerSpacing * 1.5f;
    Segment(b, {0.003f, ridge, 0.029f}, {0.003f, -ridge, 0.029f}, {0, 0, 1}, x, 0.017f, 0.015f, 1);
    // The padding over the back of the hand, low and rounded into the palm.
    b.SetColor(engine::Lerp(palette.glove, palette.knuckles, 0.4f));
    Segment(b, {0.0085f, 0, -0.014f}, {0.0085f, 0, 0.018f}, y, x, 0.058f, 0.012f, 1);
    b.PopTransform();

    // The thumb: from the web behind the index finger, forward along the near side or round
    // the back of the handle to the far side, lying along it.
    b.SetColor(palette.glove);
    if (hand.thumbForward)
    {
        // From the web at the back of the palm's side forward along the handle's side, above
        // the fingers, its tip past the handle's front.
        const glm::vec3 thumbBase = Apply(hand.frame, {side * (r + 0.012f), hand.along + 0.032f, -r * 0.3f});
        const glm::vec3 thumbMid = Apply(hand.frame, {side * (ring + 0.002f), hand.along + 0.044f, r * 0.8f});
        const glm::vec3 thumbTip =
            Apply(hand.frame, {side * (ring + 0.001f), hand.along + 0.048f, r * 0.8f + 0.03f});
        const glm::vec3 outward = glm::normalize(glm::vec3(hand.frame * glm::vec4(side, 0, 0, 0)));
        Segment(b, thumbBase, thumbMid, axis, outward, 0.021f * size, 0.017f * size, 0.35f);
        Segment(b, thumbMid, thumbTip, axis, outward, 0.018f * size, 0.015f * size, 0.45f);
    }
    else
    {
        const float thumbStart = -1.2f;
        const float thumbEnd = thumbStart - 2 * kPi * hand.thumbWrap;
        const glm::vec3 thumbBase = round(thumbStart + 0.15f, hand.along + 0.03f, r + 0.013f);
        // Held a little off the handle, so that it lies along a flat-sided frame instead of in it.
        const glm::vec3 thumbMid =
            round((thumbStart + thumbEnd) * 0.5f - 0.1f, hand.along + 0.046f, ring + 0.005f);
        const glm::vec3 thumbTip = round(thumbEnd, hand.along + 0.05f, ring + 0.004f);
        const glm::vec3 thumbOut = glm::normalize(thumbMid - Apply(hand.frame, {0, hand.along + 0.046f, 0}));
        Segment(b, thumbBase, thumbMid, axis, thumbOut, 0.021f * size, 0.017f * size, 0.35f);
        Segment(b, thumbMid, thumbTip, axis, thumbOut, 0.018f * size, 0.015f * size, 0.45f);
    }

    // The wrist lies behind the heel of the palm.
    return palmCenter - around * 0.052f * size - radial * 0.003f * size;
}

void AddForearm(MeshBuilder& b, glm::vec3 wrist, glm::vec3 elbow, const GlovePalette& palette)
{
    const glm::vec3 d = elbow - wrist;
    const float length = glm::length(d);
    if (length < 0.1f)
        return;
    // Lathed along the arm from the wrist (height 0) to the elbow: the glove's gauntlet flaring
    // over the wrist, the sleeve's turned-back cuff over it, then the sleeve over a forearm that
    // swells below the elbow. Eight sides keep it in the low-poly look of the guns.
    b.PushTransform(AxisFrame(wrist, d, glm::vec3(0, 0, 1)));
    b.SetColor(palette.cuff);
    b.Lathe(
        {{0, -0.024f}, {0.0195f, -0.024f}, {0.0215f, 0.0f}, {0.0255f, 0.036f}, {0.0282f, 0.05f}, {0, 0.05f}},
        8);
    b.SetColor(palette.sleeveShade);
    b.Lathe({{0, 0.044f}, {0.029f, 0.044f}, {0.0325f, 0.05f}, {0.0335f, 0.074f}, {0.031f, 0.08f}, {0, 0.08f}},
            8, 22.5f);
    b.SetColor(palette.sleeve);
    const float l = length;
    b.Lathe({{0, 0.076f},
             {0.0295f, 0.076f},
             {0.0315f, 0.12f},
             {0.0345f, l * 0.45f},
             {0.0352f, l * 0.55f},
             {0.0338f, l * 0.62f},
             {0.0362f, l * 0.7f},
             {0.0375f, l},
             {0, l}},
            8, 22.5f);
    // A fold where the sleeve bunches.
    b.SetColor(palette.sleeveShade);
    b.Lathe({{0, l * 0.6f}, {0.0345f, l * 0.6f}, {0.0362f, l * 0.625f}, {0.0345f, l * 0.65f}, {0, l * 0.65f}},
            8, 22.5f);
    b.PopTransform();
}

engine::ModelPart& AddArm(engine::ModelPart& parent, const std::string& name, const GripHand& hand,
                          glm::vec3 elbow, const std::shared_ptr<engine::Material>& glove)
{
    engine::ModelPart& arm = parent.Add(name);
    arm.creaseDegrees = 40;
    arm.material = glove;
    const glm::vec3 wrist = AddGripHand(arm.shapes, hand);
    AddForearm(arm.shapes, wrist, elbow);
    return arm;
}

GripHand SupportHand(glm::vec3 at, float radius)
{
    GripHand support;
    support.left = true;
    support.frame = AxisFrame(at, {0, 0, 1}, {1, 0, 0});
    support.handleRadius = radius;
    support.wrap = 0.36f;
    support.thumbWrap = 0.22f;
    return support;
}

engine::ModelPart& AddLongGunArms(engine::ModelPart& pivot, const LongGunArms& a)
{
    GripHand grip;
    grip.frame = AxisFrame((a.gripTop + a.gripBottom) * 0.5f, a.gripTop - a.gripBottom, {0, 0, 1});
    grip.handleRadius = a.gripRadius;
    grip.triggerFinger = true;
    grip.along = -0.004f;
    grip.wrap = 0.5f;
    engine::ModelPart& right = AddArm(pivot, "RightArm", grip, a.rightElbow,
                                      engine::Material::Make("Glove", engine::Color::White()));

    return AddArm(pivot, "LeftArm", SupportHand(a.support, a.supportRadius), a.leftElbow, right.material);
}

engine::ModelPart& AddKnifeArm(engine::ModelPart& pivot, glm::vec3 handle)
{
    GripHand grip;
    grip.frame = AxisFrame(handle, {0, 0, 1}, {0, -1, 0});
    grip.handleRadius = 0.015f;
    grip.wrap = 0.55f;
    grip.thumbWrap = 0.32f;
    return AddArm(pivot, "RightArm", grip, {0.1f, -0.17f, -0.33f},
                  engine::Material::Make("Glove", engine::Color::White()));
}

engine::ModelPart& AddVerticalGripHand(engine::ModelPart& grip, const glm::mat4& frame, float radius,
                                       glm::vec3 elbow, const std::shared_ptr<engine::Material>& glove)
{
    GripHand vertical;
    vertical.left = true;
    vertical.frame = frame;
    vertical.handleRadius = radius;
    vertical.along = -0.004f;
    return AddArm(grip, "GripHand", vertical, elbow, glove);
}

glm::mat4 ForegripFrame(float palmY)
{
    return AxisFrame({0, palmY, 0.003f}, {0, 1, 0.1f}, {0, 0, 1});
}

engine::ModelPart& SplitOpenHand(engine::ModelPart& arm)
{
    engine::ModelPart& hold = arm.Add("Hold");
    hold.creaseDegrees = arm.creaseDegrees;
    hold.material = arm.material;
    std::swap(hold.shapes, arm.shapes);
    return hold;
}

engine::ModelPart& AddClosedLeftHand(engine::ModelPart& part, glm::vec3 at, float radius, glm::vec3 forearm,
                                     const std::shared_ptr<engine::Material>& glove)
{
    engine::ModelPart& hand = part.Add("Hand");
    hand.creaseDegrees = 40;
    hand.material = glove;
    // The fingers close round it from below, the palm on the left and the thumb along the far
    // side, a little turned towards the eye.
    GripHand grip;
    grip.left = true;
    grip.frame = AxisFrame(at, {0, 0, 1}, {1, 0, 0.35f});
    grip.handleRadius = radius;
    grip.wrap = radius < 0.012f ? 0.6f : 0.45f;
    grip.thumbWrap = 0.28f;
    const glm::vec3 wrist = AddGripHand(hand.shapes, grip);
    AddForearm(hand.shapes, wrist, wrist + forearm);
    return hand;
}

engine::ModelPart& AddMagazineHand(engine::ModelPart& arm, glm::vec3 at, float radius, glm::vec3 forearm)
{
    SplitOpenHand(arm);
    engine::ModelPart& carry = arm.Add("Carry");
    carry.creaseDegrees = 40;
    carry.material = arm.material;
    carry.scale = glm::vec3(0);
    GripHand grip;
    grip.left = true;
    // The magazine runs from the little finger up to the index finger; the fingers come round
    // its front, turned a little towards the eye so that they show from behind the gun.
    grip.frame = AxisFrame(at, {0, 1, 0}, {0.35f, 0, 1});
    grip.handleRadius = radius;
    grip.wrap = 0.5f;
    grip.thumbWrap = 0.3f;
    const glm::vec3 wrist = AddGripHand(carry.shapes, grip);
    AddForearm(carry.shapes, wrist, wrist + forearm);
    return carry;
}

void HideOpenHand(engine::AnimationClip& clip, const std::string& hold,
                  const std::vector<std::pair<float, float>>& windows)
{
    constexpr float e = 0.001f;
    const float length = clip.Length();
    std::vector<engine::Keyframe> keys;
    auto key = [&keys](float t, float v) { keys.push_back({t, v, engine::Interpolation::Linear}); };
    key(0, windows.front().first <= 0 ? 0.0f : 1.0f);
    for (const auto& [from, to] : windows)
    {
        if (from > 0)
            key(from - e, 1), key(from, 0);
        if (to < length)
            key(to - e, 0), key(to, 1);
    }
    key(length, windows.back().second < length ? 1.0f : 0.0f);
    clip.AddCurve(hold + "/localScale", keys);
}
