#include "scenes/art/SentryArt.h"

#include "platform/models/Model.h"
#include "platform/render/Material.h"
#include "platform/render/SurfaceTexture.h"

#include <cmath>

using namespace engine;

namespace
{
constexpr Color kBody = Color::Rgb(0x4E5A3C);
constexpr Color kBodyDark = Color::Rgb(0x323A27);
constexpr Color kMobileBody = Color::Rgb(0x5C6470);
constexpr Color kMobileDark = Color::Rgb(0x3A4048);
constexpr Color kGunmetal = Color::Rgb(0x2B2D31);
constexpr Color kSteel = Color::Rgb(0x8C9096);
constexpr Color kStripe = Color::Rgb(0xE2B13C);
constexpr Color kLens = Color::Rgb(0x1B6FA8);
constexpr Color kAmber = Color::Rgb(0xFFB02E);
constexpr Color kRed = Color::Rgb(0xFF3324);

std::shared_ptr<Material> Painted()
{
    auto m = Material::Make("Sentry", Color::White());
    m->texture = Surface::Metal;
    m->textureScale = 2.5f;
    m->textureStrength = 0.4f;
    m->specular = 0.35f;
    return m;
}

/// Three splayed legs from a hub at `height`, each ending in a foot pad.
void Tripod(MeshBuilder& b, float height, float spread, float thickness)
{
    const float tilt = glm::degrees(std::atan2(spread, height));
    const float length = std::sqrt(spread * spread + height * height);
    for (int i = 0; i < 3; ++i)
    {
        const float yaw = 30.0f + 120.0f * static_cast<float>(i);
        b.PushTransform(MeshBuilder::Pose({0, height, 0}, {0, yaw, 0}));
        // Positive pitch turns -Y toward -Z, so the leg leans out toward +Z by the negative.
        b.PushTransform(MeshBuilder::Pose({0, 0, 0}, {-tilt, 0, 0}));
        b.SetColor(kGunmetal);
        b.Box({0, -length / 2, 0}, {thickness, length, thickness}, thickness * 0.2f);
        b.PopTransform();
        b.SetColor(kBodyDark);
        b.Box({0, -height + 0.015f, spread}, {thickness * 2.6f, 0.03f, thickness * 3.2f}, 0.008f);
        b.PopTransform();
    }
    b.SetColor(kGunmetal);
    b.PushTransform(MeshBuilder::Pose({0, height, 0}));
    b.Cylinder(thickness * 1.8f, 0.14f, 10); // the hub, up to the yaw ring
    b.PopTransform();
}

/// A barrel along +Z from the gun's pivot, with its cooling jacket and muzzle brake.
void Barrel(MeshBuilder& b, float length, float radius)
{
    b.PushTransform(MeshBuilder::Pose({0, 0, 0}, {90, 0, 0}));
    b.SetColor(kGunmetal);
    b.Lathe({{0, -0.02f}, {radius, -0.02f}, {radius, length}, {0, length}}, 10);
    b.SetColor(kBodyDark);
    b.Lathe({{0, 0.12f}, {radius * 2.1f, 0.12f}, {radius * 2.1f, length * 0.6f}, {0, length * 0.6f}}, 12);
    b.SetColor(kGunmetal);
    for (float y = 0.16f; y < length * 0.58f; y += 0.05f)
        b.Lathe({{0, y}, {radius * 2.35f, y}, {radius * 2.35f, y + 0.012f}, {0, y + 0.012f}}, 12);
    b.SetColor(kSteel);
    b.Lathe({{0, length - 0.07f},
             {radius * 1.7f, length - 0.07f},
             {radius * 1.7f, length},
             {radius * 0.9f, length + 0.005f},
             {0, length + 0.005f}},
            10);
    b.PopTransform();
}
} // namespace

std::shared_ptr<Model> MakeSentryModel(bool mobile)
{
    auto model = std::make_shared<Model>(mobile ? "MobileSentryGun" : "SentryGun");
    model->material = Painted();
    const Color body = mobile ? kMobileBody : kBody;
    const Color dark = mobile ? kMobileDark : kBodyDark;
    const float pivot = mobile ? 0.62f : 0.9f;

    auto& base = model->Root().Add("Base");
    Tripod(base.shapes, pivot - 0.06f, mobile ? 0.42f : 0.55f, mobile ? 0.035f : 0.045f);

    auto& turret = model->Root().Add("Turret", {0, pivot, 0});
    auto& t = turret.shapes;
    // The yaw ring and the receiver box with its ammunition feed on the left.
    t.SetColor(kGunmetal);
    t.Cylinder(mobile ? 0.09f : 0.12f, 0.05f, 14);
    t.SetColor(body);
    t.Box({0, 0.12f, -0.04f}, mobile ? glm::vec3{0.26f, 0.18f, 0.36f} : glm::vec3{0.3f, 0.2f, 0.44f}, 0.025f);
    t.SetColor(dark);
    t.Box({0, 0.225f, -0.06f}, mobile ? glm::vec3{0.22f, 0.03f, 0.3f} : glm::vec3{0.26f, 0.03f, 0.38f},
          0.01f);
    t.SetColor(kStripe);
    t.Box({0, 0.12f, -0.262f}, {0.2f, 0.04f, 0.01f});
    if (mobile)
    {
        // A carry handle over the case and a sensor eye beside the gun.
        t.SetColor(kGunmetal);
        t.Box({0, 0.3f, -0.16f}, {0.02f, 0.12f, 0.02f});
        t.Box({0, 0.3f, 0.06f}, {0.02f, 0.12f, 0.02f});
        t.Box({0, 0.36f, -0.05f}, {0.03f, 0.02f, 0.26f}, 0.006f);
        t.SetColor(kLens);
        t.Box({0.1f, 0.17f, 0.15f}, {0.05f, 0.05f, 0.02f}, 0.01f);
    }
    else
    {
        // The drum on the left and an armour shield in front.
        t.PushTransform(MeshBuilder::Pose({-0.24f, 0.1f, -0.05f}, {0, 0, 90}));
        t.SetColor(dark);
        t.Cylinder(0.13f, 0.14f, 16);
        t.SetColor(kStripe);
        t.Cylinder(0.135f, 0.02f, 16);
        t.PopTransform();
        t.SetColor(body);
        t.Box({0, 0.2f, 0.26f}, {0.46f, 0.3f, 0.025f}, 0.01f);
        t.SetColor(kLens);
        t.Box({0.12f, 0.28f, 0.275f}, {0.05f, 0.04f, 0.01f}, 0.005f);
    }

    auto& low = turret.Add("LowAmmo", {mobile ? 0.1f : 0.12f, 0.245f, -0.2f});
    low.shapes.SetColor(kAmber);
    low.shapes.Sphere(0.025f, 8, 6);
    auto& none = turret.Add("NoAmmo", {mobile ? -0.1f : -0.12f, 0.245f, -0.2f});
    none.shapes.SetColor(kRed);
    none.shapes.Sphere(0.025f, 8, 6);

    const float length = mobile ? 0.55f : 0.8f;
    auto& gun = turret.Add("Gun", {0, mobile ? 0.14f : 0.16f, 0.05f});
    auto& g = gun.shapes;
    g.SetColor(kGunmetal);
    g.Box({0, 0, -0.02f}, {0.1f, 0.1f, 0.18f}, 0.012f);
    g.PushTransform(MeshBuilder::Pose({0, 0, 0}, {0, 0, 90}));
    g.Cylinder(0.03f, 0.16f, 10); // trunnion
    g.PopTransform();
    Barrel(g, length, mobile ? 0.014f : 0.018f);
    gun.Add("ShootPoint", {0, 0, length + 0.02f});

    model->Finish();
    return model;
}
