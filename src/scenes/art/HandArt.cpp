#include "scenes/art/HandArt.h"

#include "platform/models/MeshBuilder.h"
#include "platform/models/Model.h"

#include <glm/gtc/matrix_transform.hpp>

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

/// One finger: `joints` points joined by tapering segments.
void Finger(MeshBuilder& b, const std::vector<glm::vec3>& joints, float radius)
{
    for (std::size_t i = 0; i + 1 < joints.size(); ++i)
    {
        float r0 = radius * (1.0f - 0.09f * static_cast<float>(i));
        float r1 = radius * (1.0f - 0.09f * static_cast<float>(i + 1));
        AddLimb(b, joints[i], joints[i + 1], r0, r1, 8);
    }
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

glm::vec3 AddGripHand(MeshBuilder& b, const GripHand& hand, const GlovePalette& palette)
{
    const float side = hand.left ? -1.0f : 1.0f;
    const float r = hand.handleRadius;
    const float fingerRadius = 0.0088f;
    const float ring = r + fingerRadius * 0.9f;
    // A point on the circle round the handle: angle 0 on the palm's side, growing round the
    // front (+Z); `y` along the handle.
    auto round = [&](float angle, float y, float radius) {
        return Apply(hand.frame, {side * radius * std::cos(angle), y, radius * std::sin(angle)});
    };

    // The four fingers, index first (highest on the handle), each wrapping from its knuckle.
    const float spacing = 0.0205f;
    const float lengths[4][3] = {
        {0.046f, 0.027f, 0.023f}, {0.05f, 0.03f, 0.024f}, {0.047f, 0.028f, 0.023f}, {0.037f, 0.022f, 0.02f}};
    const float reach = 2 * kPi * hand.wrap;
    b.SetColor(palette.glove);
    for (int f = 0; f < 4; ++f)
    {
        float y = hand.along + spacing * (1.5f - static_cast<float>(f));
        float start = -0.25f;
        std::vector<glm::vec3> joints;
        if (f == 0 && hand.triggerFinger)
        {
            // Straight along the side, curling a little at the tip onto the trigger.
            glm::vec3 base = round(start + 0.55f, y, ring);
            glm::vec3 dir = Apply(hand.frame, {0, -0.12f, 1}) - Apply(hand.frame, {0, 0, 0});
            dir = glm::normalize(dir);
            glm::vec3 mid = base + dir * lengths[0][0];
            glm::vec3 tipDir = glm::normalize(dir - side * glm::vec3(hand.frame[0]) * 0.9f);
            glm::vec3 tip = mid + dir * lengths[0][1] * 0.8f + tipDir * lengths[0][2];
            joints = {base, mid, mid + dir * lengths[0][1] * 0.8f, tip};
        }
        else
        {
            float total = lengths[f][0] + lengths[f][1] + lengths[f][2];
            float scale = reach / (total / ring);
            float angle = start + 0.2f;
            joints.push_back(round(angle, y, ring));
            for (int s = 0; s < 3; ++s)
            {
                angle += lengths[f][s] / ring * std::min(scale, 1.0f);
                joints.push_back(round(angle, y, ring * (s == 2 ? 0.97f : 1.0f)));
            }
        }
        Finger(b, joints, fingerRadius * (f == 3 ? 0.88f : 1.0f));
        // Knuckle pad over the first joint.
        b.SetColor(palette.knuckles);
        glm::vec3 k = round(start + 0.05f, y, r + 0.02f);
        AddLimb(b, k, round(start + 0.22f, y, r + 0.019f), 0.0075f, 0.0068f, 6);
        b.SetColor(palette.glove);
    }

    // The palm: a rounded block on the palm side, from the knuckles back to the wrist.
    const float palmCenterAngle = -0.85f;
    glm::vec3 palmCenter = round(palmCenterAngle, hand.along, r + 0.016f);
    glm::vec3 radial = glm::normalize(palmCenter - Apply(hand.frame, {0, hand.along, 0}));
    glm::vec3 axis = glm::normalize(glm::vec3(hand.frame[1]));
    glm::vec3 around = glm::normalize(glm::cross(axis, radial)) * side;
    glm::mat4 palmFrame(1);
    palmFrame[0] = glm::vec4(radial, 0);
    palmFrame[1] = glm::vec4(axis, 0);
    palmFrame[2] = glm::vec4(glm::cross(radial, axis), 0);
    palmFrame[3] = glm::vec4(palmCenter, 1);
    b.PushTransform(palmFrame);
    b.Box({0, 0, 0}, {0.026f, 0.082f, 0.07f}, 0.012f);
    b.SetColor(palette.knuckles);
    b.Box({0.0115f, 0.0f, 0.01f}, {0.008f, 0.064f, 0.036f}, 0.0035f); // back-of-hand pad
    b.SetColor(palette.stitching);
    b.Box({0.0152f, 0.0f, 0.01f}, {0.002f, 0.048f, 0.003f}, 0.0f);
    b.PopTransform();
    b.SetColor(palette.glove);

    // The thumb: from the base of the palm round the back of the handle to the far side.
    glm::vec3 thumbBase = round(-1.25f, hand.along + 0.035f, r + 0.012f);
    float thumbEnd = -1.25f - 2 * kPi * hand.thumbWrap;
    glm::vec3 thumbMid = round((-1.25f + thumbEnd) * 0.5f - 0.2f, hand.along + 0.05f, ring + 0.002f);
    glm::vec3 thumbTip = round(thumbEnd, hand.along + 0.052f, ring);
    AddLimb(b, thumbBase, thumbMid, 0.0125f, 0.0098f, 8);
    AddLimb(b, thumbMid, thumbTip, 0.0098f, 0.0088f, 8);

    // The wrist lies behind the palm, along the way the palm runs away from the knuckles.
    return palmCenter - around * 0.05f + radial * 0.002f;
}

void AddForearm(MeshBuilder& b, glm::vec3 wrist, glm::vec3 elbow, const GlovePalette& palette)
{
    glm::vec3 d = glm::normalize(elbow - wrist);
    glm::vec3 cuffEnd = wrist + d * 0.05f;
    b.SetColor(palette.cuff);
    AddLimb(b, wrist - d * 0.01f, cuffEnd, 0.029f, 0.033f, 10);
    b.SetColor(palette.sleeveShade);
    glm::vec3 rollEnd = cuffEnd + d * 0.035f;
    AddLimb(b, cuffEnd - d * 0.004f, rollEnd, 0.04f, 0.041f, 10);
    b.SetColor(palette.sleeve);
    AddLimb(b, rollEnd - d * 0.01f, elbow, 0.037f, 0.048f, 10);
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
