#include "scenes/art/ShopArt.h"

#include "match/ShopBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/models/MeshBuilder.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

#include <memory>

using engine::Color;
using engine::Material;
using engine::MeshBuilder;

namespace
{
const Color kGlow = Color::Rgb(0xFF6E14);
const Color kSignFace = Color::Rgb(0x14181E);

std::shared_ptr<Material> Glowing(const char* name)
{
    // Unlit, the colour is what shows; a little emission for the glow pass, no more, or the
    // orange washes out to yellow.
    auto glow = Material::Make(name, kGlow);
    glow->emission = kGlow;
    glow->emissionIntensity = 0.25f;
    glow->unlit = true;
    return glow;
}

void Draw(engine::Transform& parent, const char* name, const MeshBuilder& b,
          std::shared_ptr<Material> material, bool shadows)
{
    auto& object = parent.Owner().GetScene().CreateObject(name, &parent);
    auto& renderer = object.AddComponent<engine::MeshRenderer>(b.Build(25), std::move(material));
    renderer.castShadows = shadows;
}

/// The ammunition icon in light: three cartridges standing side by side, the middle one taller.
void AmmoGlyph(MeshBuilder& g, glm::vec3 c, float s)
{
    for (int i = -1; i <= 1; ++i)
    {
        const float h = i == 0 ? 1.0f : 0.82f;
        const glm::vec3 foot = c + glm::vec3(i * 0.3f * s, -0.42f * s, 0);
        g.Box(foot + glm::vec3(0, 0.05f * s, 0), {0.22f * s, 0.1f * s, 0.03f});                     // rim
        g.Box(foot + glm::vec3(0, (0.1f + 0.28f * h) * s, 0), {0.18f * s, 0.56f * h * s, 0.03f});   // case
        g.Box(foot + glm::vec3(0, (0.1f + 0.56f * h + 0.1f) * s, 0), {0.13f * s, 0.2f * s, 0.03f}); // bullet
        g.Box(foot + glm::vec3(0, (0.1f + 0.56f * h + 0.23f) * s, 0), {0.07f * s, 0.07f * s, 0.03f}); // tip
    }
}

/// The weapon locker's icon in light: a submachine gun in profile, muzzle to the right.
void GunGlyph(MeshBuilder& g, glm::vec3 c, float s)
{
    auto box = [&](float x, float y, float w, float h) {
        g.Box(c + glm::vec3(x * s, y * s, 0), {w * s, h * s, 0.03f});
    };
    box(0.02f, 0.12f, 0.7f, 0.2f);     // receiver
    box(0.5f, 0.14f, 0.32f, 0.08f);    // barrel
    box(0.62f, 0.2f, 0.05f, 0.06f);    // front sight
    box(-0.05f, -0.14f, 0.12f, 0.34f); // magazine
    box(0.2f, -0.08f, 0.12f, 0.24f);   // grip
    box(-0.45f, 0.1f, 0.22f, 0.1f);    // stock arm
    box(-0.58f, 0.04f, 0.06f, 0.26f);  // butt plate
}

void AddMarker(engine::GameObject& object, ShopType type)
{
    switch (type)
    {
    case ShopType::Ammo:
        object.AddComponent<AmmoShop>();
        break;
    case ShopType::Handgun:
        object.AddComponent<HandgunShop>();
        break;
    case ShopType::SMG:
        object.AddComponent<SMGShop>();
        break;
    case ShopType::Shotgun:
        object.AddComponent<ShotgunShop>();
        break;
    case ShopType::Rifle:
        object.AddComponent<RifleShop>();
        break;
    case ShopType::DMR:
        object.AddComponent<DMRShop>();
        break;
    case ShopType::SniperRifle:
        object.AddComponent<SniperRifleShop>();
        break;
    case ShopType::Explosive:
        object.AddComponent<ExplosiveShop>();
        break;
    case ShopType::Interaction:
        object.AddComponent<InteractionShop>();
        break;
    case ShopType::Sentry:
    case ShopType::SentryAmmoRefill:
        break; // the sentries' places come with the sentries
    }
}

void AmmoCrate(engine::Transform& root, const std::shared_ptr<Material>& body,
               const std::shared_ptr<Material>& glow)
{
    MeshBuilder b;
    // An olive crate on two skids, its lid and rope handles, stencil band across the front.
    b.SetColor(Color::Rgb(0x3C4A2C));
    b.Box({0, 0.06f, 0}, {1.3f, 0.12f, 0.12f});
    b.SetColor(Color::Rgb(0x2E3A22));
    b.Box({0, 0.06f, 0.25f}, {1.3f, 0.12f, 0.1f});
    b.Box({0, 0.06f, -0.25f}, {1.3f, 0.12f, 0.1f});
    b.SetColor(Color::Rgb(0x52633A));
    b.Box({0, 0.42f, 0}, {1.2f, 0.6f, 0.7f}, 0.02f);
    b.SetColor(Color::Rgb(0x46562F));
    b.Box({0, 0.76f, 0}, {1.26f, 0.08f, 0.76f}, 0.015f);
    b.SetColor(Color::Rgb(0x2A2F26));
    for (float x : {-0.66f, 0.66f})
        b.Box({x, 0.5f, 0}, {0.06f, 0.06f, 0.3f});
    b.SetColor(Color::Rgb(0xC9B25A));
    b.Box({0, 0.42f, 0.352f}, {1.0f, 0.12f, 0.01f});
    // The sign on a post behind the lid, leaning back a little toward the eye.
    b.SetColor(Color::Rgb(0x2A2F36));
    b.Box({0, 1.05f, -0.22f}, {0.06f, 0.55f, 0.06f});
    b.PushTransform(MeshBuilder::Pose({0, 1.48f, -0.2f}, {-10, 0, 0}));
    b.SetColor(kSignFace);
    b.Box({0, 0, 0}, {0.72f, 0.56f, 0.05f}, 0.01f);
    b.PopTransform();
    Draw(root, "CrateBody", b, body, true);

    MeshBuilder g;
    // Lit edges along the lid and the skids, and the icon on the sign.
    g.Box({0, 0.805f, 0.385f}, {1.26f, 0.025f, 0.02f});
    g.Box({0, 0.805f, -0.385f}, {1.26f, 0.025f, 0.02f});
    g.Box({0.635f, 0.805f, 0}, {0.02f, 0.025f, 0.76f});
    g.Box({-0.635f, 0.805f, 0}, {0.02f, 0.025f, 0.76f});
    g.PushTransform(MeshBuilder::Pose({0, 1.48f, -0.2f}, {-10, 0, 0}));
    g.Box({0, 0.265f, 0.03f}, {0.72f, 0.03f, 0.01f});
    g.Box({0, -0.265f, 0.03f}, {0.72f, 0.03f, 0.01f});
    AmmoGlyph(g, {0, 0, 0.035f}, 0.46f);
    g.PopTransform();
    Draw(root, "CrateGlow", g, glow, false);
}

void WeaponLocker(engine::Transform& root, const std::shared_ptr<Material>& body,
                  const std::shared_ptr<Material>& glow)
{
    MeshBuilder b;
    // A steel cabinet on a plinth: two doors with vents and handles, a sign box on top.
    b.SetColor(Color::Rgb(0x22272E));
    b.Box({0, 0.05f, 0}, {1.2f, 0.1f, 0.62f});
    b.SetColor(Color::Rgb(0x2C3642));
    b.Box({0, 1.05f, 0}, {1.1f, 1.9f, 0.56f}, 0.02f);
    b.SetColor(Color::Rgb(0x364252));
    for (float x : {-0.275f, 0.275f})
    {
        b.Box({x, 1.0f, 0.285f}, {0.52f, 1.7f, 0.02f}, 0.005f);
        b.SetColor(Color::Rgb(0x2A3038));
        for (int i = 0; i < 4; ++i)
            b.Box({x, 1.62f - i * 0.07f, 0.3f}, {0.36f, 0.025f, 0.01f});
        b.Box({x + (x < 0 ? 0.2f : -0.2f), 1.0f, 0.305f}, {0.03f, 0.24f, 0.03f});
        b.SetColor(Color::Rgb(0x364252));
    }
    b.SetColor(kSignFace);
    b.Box({0, 2.24f, 0.02f}, {1.16f, 0.46f, 0.5f}, 0.015f);
    Draw(root, "LockerBody", b, body, true);

    MeshBuilder g;
    // Light strips up both front edges and round the sign, and the icon on its face.
    for (float x : {-0.565f, 0.565f})
        g.Box({x, 1.05f, 0.29f}, {0.025f, 1.86f, 0.02f});
    g.Box({0, 2.01f, 0.28f}, {1.16f, 0.025f, 0.02f});
    g.Box({0, 2.47f, 0.28f}, {1.16f, 0.025f, 0.02f});
    GunGlyph(g, {0, 2.22f, 0.3f}, 0.5f);
    Draw(root, "LockerGlow", g, glow, false);
}
} // namespace

glm::vec3 ShopStandSize(ShopType type)
{
    return type == ShopType::Ammo ? glm::vec3(1.3f, 0.82f, 0.76f) : glm::vec3(1.2f, 2.0f, 0.62f);
}

engine::GameObject& BuildShopStand(engine::Scene& scene, ShopType type, glm::vec3 at, float yaw)
{
    const bool crate = type == ShopType::Ammo;
    auto& stand = scene.CreateObject(crate ? "AmmoCrate" : "WeaponLocker");
    stand.GetTransform().SetPosition(at);
    stand.GetTransform().SetEulerAngles({0, yaw, 0});
    auto body = Material::Make("ShopStand", Color::White());
    body->texture = engine::Surface::Noise;
    body->textureStrength = 0.35f;
    auto glow = Glowing("ShopGlow");
    if (crate)
        AmmoCrate(stand.GetTransform(), body, glow);
    else
        WeaponLocker(stand.GetTransform(), body, glow);

    auto& lamp = scene.CreateObject("ShopLight", &stand.GetTransform());
    lamp.GetTransform().SetLocalPosition({0, crate ? 1.9f : 2.8f, 1.1f});
    auto& light = lamp.AddComponent<engine::Light>();
    light.type = engine::LightType::Point;
    light.color = Color::Rgb(0xFF9A48);
    light.range = 4.5f;
    light.intensity = 0.8f;

    // The marker's box takes in the sign too, so that looking at it is using the shop.
    auto& marker = scene.CreateObject("ShopMarker", &stand.GetTransform());
    marker.SetLayer(engine::LayerMask::NameToLayer("Shop"));
    const glm::vec3 size = crate ? glm::vec3(1.4f, 1.9f, 0.9f) : glm::vec3(1.3f, 2.55f, 0.75f);
    marker.GetTransform().SetLocalPosition({0, size.y / 2, 0});
    auto& box = marker.AddComponent<engine::BoxCollider>();
    box.size = size;
    box.isTrigger = true;
    AddMarker(marker, type);
    return marker;
}
