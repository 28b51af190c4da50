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

/// The icons in light, drawn with boxes in a unit square round `c` at scale `s`: each kind of
/// shop shows what it sells, in profile, muzzle to the right.
struct Glyph
{
    MeshBuilder& g;
    glm::vec3 c;
    float s;
    void operator()(float x, float y, float w, float h, float turn = 0) const
    {
        g.PushTransform(MeshBuilder::Pose(c + glm::vec3(x * s, y * s, 0), {0, 0, turn}));
        g.Box({0, 0, 0}, {w * s, h * s, 0.03f});
        g.PopTransform();
    }
};

void GunGlyph(MeshBuilder& g, glm::vec3 c, float s, ShopType type)
{
    const Glyph box{g, c, s};
    switch (type)
    {
    case ShopType::Handgun:
        box(0.05f, 0.14f, 0.6f, 0.2f);          // slide
        box(-0.12f, -0.14f, 0.18f, 0.42f, -12); // grip
        box(0.1f, -0.04f, 0.18f, 0.05f);        // trigger guard
        box(0.33f, 0.27f, 0.05f, 0.06f);        // front sight
        break;
    case ShopType::Shotgun:
        box(-0.1f, 0.12f, 0.5f, 0.16f);      // receiver
        box(0.45f, 0.15f, 0.62f, 0.07f);     // barrel
        box(0.38f, 0.04f, 0.34f, 0.1f);      // pump
        box(-0.28f, -0.02f, 0.1f, 0.2f, 20); // grip
        box(-0.58f, 0.06f, 0.4f, 0.14f, 8);  // stock
        break;
    case ShopType::Rifle:
        box(-0.05f, 0.12f, 0.5f, 0.18f);       // receiver
        box(0.45f, 0.13f, 0.5f, 0.06f);        // barrel
        box(0.3f, 0.1f, 0.3f, 0.12f);          // handguard
        box(0.05f, -0.14f, 0.12f, 0.34f, -15); // curved magazine
        box(-0.2f, -0.08f, 0.1f, 0.22f, 15);   // grip
        box(-0.55f, 0.08f, 0.32f, 0.16f);      // stock
        box(0.02f, 0.27f, 0.2f, 0.06f);        // carry rail
        break;
    case ShopType::DMR:
        box(-0.05f, 0.1f, 0.5f, 0.16f);      // receiver
        box(0.5f, 0.11f, 0.6f, 0.05f);       // long barrel
        box(0.04f, -0.1f, 0.1f, 0.22f);      // box magazine
        box(-0.2f, -0.08f, 0.1f, 0.22f, 15); // grip
        box(-0.58f, 0.06f, 0.36f, 0.16f);    // stock
        box(0.0f, 0.3f, 0.36f, 0.08f);       // short scope
        box(0.0f, 0.22f, 0.04f, 0.08f);      // its mount
        break;
    case ShopType::SniperRifle:
        box(-0.1f, 0.08f, 0.5f, 0.14f);      // receiver
        box(0.52f, 0.09f, 0.76f, 0.045f);    // very long barrel
        box(-0.62f, 0.03f, 0.34f, 0.2f, 6);  // stock
        box(-0.08f, 0.28f, 0.5f, 0.1f);      // long scope
        box(0.2f, 0.28f, 0.08f, 0.14f);      // objective bell
        box(0.52f, -0.08f, 0.04f, 0.3f, 25); // bipod legs
        box(0.58f, -0.08f, 0.04f, 0.3f, -25);
        break;
    case ShopType::Explosive:
        box(0.0f, 0.12f, 1.0f, 0.16f);        // launcher tube
        box(0.58f, 0.12f, 0.2f, 0.26f);       // warhead
        box(0.72f, 0.12f, 0.12f, 0.12f, 45);  // its point
        box(-0.12f, -0.06f, 0.1f, 0.22f, 15); // grip
        box(0.12f, -0.06f, 0.1f, 0.2f);       // fore grip
        box(-0.1f, 0.28f, 0.12f, 0.08f);      // sight
        break;
    case ShopType::Sentry:
        box(0.05f, 0.24f, 0.5f, 0.22f);        // turret body
        box(0.5f, 0.27f, 0.42f, 0.07f);        // gun
        box(0.0f, 0.03f, 0.08f, 0.24f);        // mast
        box(-0.2f, -0.24f, 0.06f, 0.42f, -32); // tripod legs
        box(0.2f, -0.24f, 0.06f, 0.42f, 32);
        box(0.0f, -0.28f, 0.05f, 0.34f);
        break;
    default:                               // the SMG
        box(0.02f, 0.12f, 0.7f, 0.2f);     // receiver
        box(0.5f, 0.14f, 0.32f, 0.08f);    // barrel
        box(0.62f, 0.2f, 0.05f, 0.06f);    // front sight
        box(-0.05f, -0.14f, 0.12f, 0.34f); // magazine
        box(0.2f, -0.08f, 0.12f, 0.24f);   // grip
        box(-0.45f, 0.1f, 0.22f, 0.1f);    // stock arm
        box(-0.58f, 0.04f, 0.06f, 0.26f);  // butt plate
        break;
    }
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
        object.AddComponent<SentryShop>();
        break;
    case ShopType::SentryAmmoRefill:
        break; // on the turrets themselves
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
    g.PushTransform(MeshBuilder::Pose({0, 0, 0}, {0, 180, 0}));
    g.Box({0, 0.265f, 0.03f}, {0.72f, 0.03f, 0.01f});
    g.Box({0, -0.265f, 0.03f}, {0.72f, 0.03f, 0.01f});
    AmmoGlyph(g, {0, 0, 0.035f}, 0.46f);
    g.PopTransform();
    g.PopTransform();
    Draw(root, "CrateGlow", g, glow, false);
}

/// The colours of one kind of locker: the carcass, its trim and the doors.
struct LockerColors
{
    Color body;
    Color trim;
    Color door;
};

LockerColors ColorsOf(ShopType type)
{
    switch (type)
    {
    case ShopType::Handgun: // a gun shop's counter
        return {Color::Rgb(0x4A4038), Color::Rgb(0x2E2822), Color::Rgb(0x5A4C40)};
    case ShopType::SMG: // a roller-shutter cabinet
        return {Color::Rgb(0x34495A), Color::Rgb(0x24323E), Color::Rgb(0x4A6478)};
    case ShopType::Shotgun: // a wooden gun cabinet
        return {Color::Rgb(0x6B4A2E), Color::Rgb(0x4E341F), Color::Rgb(0x7A5635)};
    case ShopType::Rifle: // a military double locker
        return {Color::Rgb(0x3D4A2C), Color::Rgb(0x2C3620), Color::Rgb(0x4B5A36)};
    case ShopType::DMR: // a mesh cage
        return {Color::Rgb(0x3A3F45), Color::Rgb(0x272B30), Color::Rgb(0x4A5058)};
    case ShopType::SniperRifle: // a tall case with the rifles across it
        return {Color::Rgb(0x6E634C), Color::Rgb(0x3A352A), Color::Rgb(0x7E7056)};
    case ShopType::Explosive: // a hazard cabinet
        return {Color::Rgb(0x8E3322), Color::Rgb(0x5E2216), Color::Rgb(0x9E3C28)};
    default:
        return {Color::Rgb(0x2C3642), Color::Rgb(0x22272E), Color::Rgb(0x364252)};
    }
}

/// What every weapon locker has: the plinth, the carcass (sides, back, top), the back's ribs and
/// stencil band, the sign box on top with the icon in light on its front and on its back, and light
/// strips up all four upright edges, so that it reads as a shop from any side.
void LockerShell(MeshBuilder& b, MeshBuilder& g, const LockerColors& c, ShopType type)
{
    b.SetColor(Color::Rgb(0x1E2226));
    b.Box({0, 0.05f, 0}, {1.2f, 0.1f, 0.62f});
    b.SetColor(c.body);
    for (float x : {-0.53f, 0.53f})
        b.Box({x, 1.05f, 0}, {0.04f, 1.9f, 0.58f}, 0.008f);
    b.Box({0, 1.05f, -0.26f}, {1.1f, 1.9f, 0.04f}, 0.008f);
    b.Box({0, 1.98f, 0.01f}, {1.1f, 0.05f, 0.58f});
    b.SetColor(c.trim);
    for (float x : {-0.36f, 0.0f, 0.36f})
        b.Box({x, 1.05f, -0.29f}, {0.07f, 1.8f, 0.03f}, 0.008f);
    b.SetColor(Color::Rgb(0xC9B25A));
    b.Box({0, 1.5f, -0.31f}, {0.98f, 0.1f, 0.012f});
    b.SetColor(kSignFace);
    b.Box({0, 2.24f, 0.0f}, {1.16f, 0.46f, 0.56f}, 0.015f);

    for (float z : {0.29f, -0.29f})
    {
        for (float x : {-0.565f, 0.565f})
            g.Box({x, 1.05f, z}, {0.025f, 1.86f, 0.02f});
        g.Box({0, 2.01f, z}, {1.16f, 0.025f, 0.02f});
        g.Box({0, 2.47f, z}, {1.16f, 0.025f, 0.02f});
    }
    GunGlyph(g, {0, 2.22f, 0.285f}, 0.5f, type);
    g.PushTransform(MeshBuilder::Pose({0, 0, 0}, {0, 180, 0}));
    GunGlyph(g, {0, 2.22f, 0.285f}, 0.5f, type);
    g.PopTransform();
}

/// A gun's silhouette in the locker's own mesh, in dark steel: `turn` about the view axis, lying
/// back by `tilt` about X.
void GunShape(MeshBuilder& b, ShopType type, glm::vec3 at, float scale, float turn, float tilt = 0)
{
    b.SetColor(Color::Rgb(0x17191C));
    b.PushTransform(MeshBuilder::Pose(at, {tilt, 0, turn}));
    GunGlyph(b, {0, 0, 0}, scale, type);
    b.PopTransform();
}

/// Two steel doors with vents, handles and a hasp.
void DoubleDoors(MeshBuilder& b, const LockerColors& c)
{
    for (float x : {-0.26f, 0.26f})
    {
        b.SetColor(c.door);
        b.Box({x, 1.04f, 0.27f}, {0.5f, 1.82f, 0.03f}, 0.005f);
        b.SetColor(c.trim);
        for (int i = 0; i < 4; ++i)
            b.Box({x, 1.7f - i * 0.07f, 0.29f}, {0.34f, 0.025f, 0.012f});
        b.Box({x + (x < 0 ? 0.19f : -0.19f), 1.0f, 0.3f}, {0.03f, 0.24f, 0.03f});
    }
}

void WeaponLocker(engine::Transform& root, const std::shared_ptr<Material>& body,
                  const std::shared_ptr<Material>& glow, ShopType type)
{
    const LockerColors c = ColorsOf(type);
    MeshBuilder b;
    MeshBuilder g;
    LockerShell(b, g, c, type);
    const Color dark = Color::Rgb(0x1A1D21);
    switch (type)
    {
    case ShopType::Handgun:
    {
        // A shop counter with a glass case of pistols, a pegboard of them above.
        b.SetColor(c.door);
        b.Box({0, 0.5f, 0.03f}, {1.06f, 0.8f, 0.52f}, 0.01f);
        b.SetColor(c.trim);
        for (float y : {0.32f, 0.62f})
            b.Box({0, y, 0.295f}, {1.0f, 0.02f, 0.012f});
        for (float x : {-0.3f, 0.3f})
            b.Box({x, 0.47f, 0.3f}, {0.16f, 0.03f, 0.03f});
        b.SetColor(Color::Rgb(0x24343C));
        b.Box({0, 0.96f, 0.05f}, {1.04f, 0.12f, 0.48f}, 0.01f);
        for (float x : {-0.32f, 0.0f, 0.32f})
            GunShape(b, ShopType::Handgun, {x, 1.035f, 0.05f}, 0.26f, 0, -90);
        b.SetColor(Color::Rgb(0x8A6E4E));
        b.Box({0, 1.5f, -0.225f}, {1.02f, 0.9f, 0.03f});
        b.SetColor(Color::Rgb(0x4E3E2C));
        for (int row = 0; row < 8; ++row)
            for (int col = 0; col < 11; ++col)
                b.Box({-0.45f + col * 0.09f, 1.12f + row * 0.11f, -0.208f}, {0.014f, 0.014f, 0.006f});
        for (float x : {-0.3f, 0.04f, 0.34f})
            GunShape(b, ShopType::Handgun, {x, 1.55f, -0.19f}, 0.38f, x < 0 ? 8.0f : -6.0f);
        g.Box({0, 1.025f, 0.295f}, {1.04f, 0.015f, 0.015f});
        break;
    }
    case ShopType::SMG:
    {
        // A roller shutter drawn down, its bar and its lock.
        for (int i = 0; i < 22; ++i)
        {
            b.SetColor(i % 2 == 0 ? c.door : Color::Rgb(0x425A6C));
            b.Box({0, 0.17f + i * 0.082f, 0.275f}, {1.02f, 0.072f, 0.03f}, 0.006f);
        }
        b.SetColor(c.trim);
        b.Box({0, 1.92f, 0.27f}, {1.06f, 0.1f, 0.06f}, 0.01f);
        b.SetColor(Color::Rgb(0xA9B0B6));
        b.Box({0, 0.2f, 0.3f}, {0.6f, 0.035f, 0.035f}, 0.01f);
        b.SetColor(Color::Rgb(0xC9B25A));
        b.Box({0.32f, 0.21f, 0.305f}, {0.08f, 0.1f, 0.03f});
        b.Box({-0.3f, 1.6f, 0.295f}, {0.28f, 0.14f, 0.01f});
        break;
    }
    case ShopType::Shotgun:
    {
        // Two glazed doors in wooden frames over green felt, four shotguns standing in the rack.
        b.SetColor(Color::Rgb(0x23402F));
        b.Box({0, 1.06f, -0.2f}, {1.02f, 1.78f, 0.02f});
        for (float x : {-0.39f, -0.13f, 0.13f, 0.39f})
            GunShape(b, ShopType::Shotgun, {x, 1.1f, -0.12f}, 0.95f, 90);
        b.SetColor(c.trim);
        b.Box({0, 0.3f, -0.05f}, {1.02f, 0.04f, 0.4f}); // the rack's foot
        b.SetColor(c.door);
        for (float x : {-0.51f, 0.0f, 0.51f})
            b.Box({x, 1.05f, 0.27f}, {x == 0.0f ? 0.06f : 0.07f, 1.84f, 0.04f}, 0.008f);
        for (float y : {0.17f, 1.93f})
            b.Box({0, y, 0.27f}, {1.08f, 0.08f, 0.04f}, 0.008f);
        b.SetColor(Color::Rgb(0x9FB8C0)); // the glass's gleam
        for (float x : {-0.36f, 0.16f})
            b.Box({x, 1.5f, 0.258f}, {0.02f, 0.5f, 0.004f});
        b.SetColor(Color::Rgb(0xC8A040));
        for (float x : {-0.06f, 0.06f})
            b.Box({x, 1.05f, 0.3f}, {0.03f, 0.03f, 0.03f}, 0.01f);
        break;
    }
    case ShopType::DMR:
    {
        // A cage of steel mesh with three rifles behind it.
        b.SetColor(dark);
        b.Box({0, 1.06f, -0.21f}, {1.02f, 1.78f, 0.02f});
        for (float x : {-0.32f, 0.0f, 0.32f})
            GunShape(b, ShopType::DMR, {x, 1.08f, -0.12f}, 0.9f, 90);
        b.SetColor(c.door);
        for (float x : {-0.51f, 0.51f})
            b.Box({x, 1.05f, 0.27f}, {0.06f, 1.84f, 0.05f}, 0.008f);
        for (float y : {0.17f, 1.05f, 1.93f})
            b.Box({0, y, 0.27f}, {1.08f, 0.06f, 0.05f}, 0.008f);
        b.SetColor(Color::Rgb(0x5A6068));
        for (int i = 0; i < 13; ++i)
            b.Box({-0.45f + i * 0.075f, 1.05f, 0.265f}, {0.012f, 1.72f, 0.012f});
        for (int i = 0; i < 12; ++i)
            b.Box({0, 0.25f + i * 0.145f, 0.275f}, {0.96f, 0.012f, 0.012f});
        b.SetColor(Color::Rgb(0xB0B4B8));
        b.Box({0.38f, 1.05f, 0.31f}, {0.1f, 0.12f, 0.04f}, 0.01f); // the padlock
        break;
    }
    case ShopType::SniperRifle:
    {
        // An open case lined in felt: three long rifles lie across it on pegs.
        b.SetColor(Color::Rgb(0x6A5E48));
        b.Box({0, 1.06f, -0.21f}, {1.02f, 1.78f, 0.02f});
        b.SetColor(c.trim);
        for (float y : {0.55f, 1.05f, 1.55f})
        {
            for (float x : {-0.36f, 0.36f})
                b.Box({x, y - 0.1f, -0.12f}, {0.04f, 0.04f, 0.18f});
            GunShape(b, ShopType::SniperRifle, {0.0f, y, -0.05f}, 0.6f, 0);
        }
        b.SetColor(c.door);
        for (float x : {-0.51f, 0.51f})
            b.Box({x, 1.05f, 0.27f}, {0.07f, 1.84f, 0.05f}, 0.008f);
        for (float y : {0.17f, 1.93f})
            b.Box({0, y, 0.27f}, {1.08f, 0.08f, 0.05f}, 0.008f);
        break;
    }
    case ShopType::Explosive:
    {
        // A heavy hazard cabinet: riveted doors, warning diamonds, a wheel lock, stripes below.
        DoubleDoors(b, c);
        b.SetColor(Color::Rgb(0xD8B024));
        for (float x : {-0.26f, 0.26f})
        {
            b.PushTransform(MeshBuilder::Pose({x, 1.32f, 0.292f}, {0, 0, 45}));
            b.Box({0, 0, 0}, {0.22f, 0.22f, 0.01f});
            b.SetColor(Color::Rgb(0x1E1E1E));
            b.Box({0, 0, 0.006f}, {0.15f, 0.15f, 0.01f});
            b.SetColor(Color::Rgb(0xD8B024));
            b.Box({0, 0, 0.011f}, {0.1f, 0.1f, 0.01f});
            b.PopTransform();
        }
        for (int i = 0; i < 10; ++i)
        {
            b.SetColor(i % 2 == 0 ? Color::Rgb(0xD8B024) : Color::Rgb(0x1E1E1E));
            b.Box({-0.4725f + i * 0.105f, 0.26f, 0.292f}, {0.105f, 0.14f, 0.012f});
        }
        b.SetColor(Color::Rgb(0x7A7E84));
        for (float x : {-0.49f, -0.03f, 0.03f, 0.49f})
            for (float y : {0.2f, 0.75f, 1.3f, 1.85f})
                b.Box({x, y, 0.292f}, {0.02f, 0.02f, 0.012f}, 0.005f);
        b.PushTransform(MeshBuilder::Pose({0, 0.95f, 0.3f}, {90, 0, 0}));
        b.Cylinder(0.09f, 0.025f, 12);
        b.PopTransform();
        break;
    }
    default:
    {
        // The rifle locker: military doors with a stencil band and a hasp.
        DoubleDoors(b, c);
        b.SetColor(Color::Rgb(0xC9B25A));
        b.Box({0, 0.55f, 0.292f}, {1.0f, 0.1f, 0.01f});
        b.SetColor(Color::Rgb(0xA9B0B6));
        b.Box({0, 1.0f, 0.31f}, {0.08f, 0.1f, 0.04f}, 0.01f);
        break;
    }
    }
    Draw(root, "LockerBody", b, body, true);
    Draw(root, "LockerGlow", g, glow, false);
}

/// A sentry place: a concrete pad with hazard stripes round its edge and anchor bolts, and a
/// sign on a post behind it with the turret's icon. The turret built here stands on the pad.
void SentryPad(engine::Transform& root, const std::shared_ptr<Material>& body,
               const std::shared_ptr<Material>& glow)
{
    MeshBuilder b;
    b.SetColor(Color::Rgb(0x7D7A73));
    b.Box({0, 0.05f, 0}, {1.5f, 0.1f, 1.5f}, 0.02f);
    // Yellow and black stripes along the four edges.
    for (int side = 0; side < 4; ++side)
    {
        b.PushTransform(MeshBuilder::Pose({0, 0, 0}, {0, 90.0f * static_cast<float>(side), 0}));
        for (int i = 0; i < 7; ++i)
        {
            b.SetColor(i % 2 == 0 ? Color::Rgb(0xD8B024) : Color::Rgb(0x1E1E1E));
            b.Box({-0.6f + 0.2f * static_cast<float>(i), 0.102f, 0.68f}, {0.2f, 0.006f, 0.12f});
        }
        b.PopTransform();
    }
    b.SetColor(Color::Rgb(0x3A3D42));
    for (float x : {-0.35f, 0.35f})
        for (float z : {-0.35f, 0.35f})
        {
            b.PushTransform(MeshBuilder::Pose({x, 0.1f, z}, {0, 0, 0}));
            b.Cylinder(0.03f, 0.03f, 8);
            b.PopTransform();
        }
    b.SetColor(Color::Rgb(0x2A2F36));
    b.Box({0, 0.75f, -0.82f}, {0.06f, 1.3f, 0.06f});
    b.PushTransform(MeshBuilder::Pose({0, 1.5f, -0.8f}, {-8, 0, 0}));
    b.SetColor(kSignFace);
    b.Box({0, 0, 0}, {0.62f, 0.5f, 0.05f}, 0.01f);
    b.PopTransform();
    Draw(root, "PadBody", b, body, true);

    MeshBuilder g;
    for (int side = 0; side < 4; ++side)
    {
        g.PushTransform(MeshBuilder::Pose({0, 0, 0}, {0, 90.0f * static_cast<float>(side), 0}));
        g.Box({0, 0.106f, 0.745f}, {1.5f, 0.008f, 0.015f});
        g.PopTransform();
    }
    g.PushTransform(MeshBuilder::Pose({0, 1.5f, -0.8f}, {-8, 0, 0}));
    g.Box({0, 0.235f, 0.03f}, {0.62f, 0.03f, 0.01f});
    g.Box({0, -0.235f, 0.03f}, {0.62f, 0.03f, 0.01f});
    GunGlyph(g, {0, 0, 0.035f}, 0.4f, ShopType::Sentry);
    g.PushTransform(MeshBuilder::Pose({0, 0, 0}, {0, 180, 0}));
    g.Box({0, 0.235f, 0.03f}, {0.62f, 0.03f, 0.01f});
    g.Box({0, -0.235f, 0.03f}, {0.62f, 0.03f, 0.01f});
    GunGlyph(g, {0, 0, 0.035f}, 0.4f, ShopType::Sentry);
    g.PopTransform();
    g.PopTransform();
    Draw(root, "PadGlow", g, glow, false);
}
} // namespace

glm::vec3 ShopStandSize(ShopType type)
{
    if (type == ShopType::Sentry)
        return {1.5f, 0.1f, 1.5f};
    return type == ShopType::Ammo ? glm::vec3(1.3f, 0.82f, 0.76f) : glm::vec3(1.2f, 2.0f, 0.62f);
}

const char* ShopStandSurface(ShopType type)
{
    if (type == ShopType::Sentry)
        return "Concrete";
    return type == ShopType::Ammo ? "Wood" : "Metal";
}

engine::GameObject& BuildShopStand(engine::Scene& scene, ShopType type, glm::vec3 at, float yaw)
{
    const bool crate = type == ShopType::Ammo;
    const bool pad = type == ShopType::Sentry;
    auto& stand = scene.CreateObject(crate ? "AmmoCrate" : pad ? "SentryPlace" : "WeaponLocker");
    stand.GetTransform().SetPosition(at);
    stand.GetTransform().SetEulerAngles({0, yaw, 0});
    auto body = Material::Make("ShopStand", Color::White());
    body->texture = engine::Surface::Noise;
    body->textureStrength = 0.35f;
    auto glow = Glowing("ShopGlow");
    if (crate)
        AmmoCrate(stand.GetTransform(), body, glow);
    else if (pad)
        SentryPad(stand.GetTransform(), body, glow);
    else
        WeaponLocker(stand.GetTransform(), body, glow, type);

    auto& lamp = scene.CreateObject("ShopLight", &stand.GetTransform());
    lamp.GetTransform().SetLocalPosition({0, crate ? 1.9f : pad ? 2.2f : 2.8f, 1.1f});
    auto& light = lamp.AddComponent<engine::Light>();
    light.type = engine::LightType::Point;
    light.color = Color::Rgb(0xFF9A48);
    light.range = 4.5f;
    light.intensity = 0.8f;

    // The marker's box takes in the sign too, so that looking at it is using the shop. It sits
    // at the stand's foot: a turret built on a sentry place takes the marker's place.
    auto& marker = scene.CreateObject("ShopMarker", &stand.GetTransform());
    marker.SetLayer(engine::LayerMask::NameToLayer("Shop"));
    const glm::vec3 size = crate ? glm::vec3(1.4f, 1.9f, 0.9f)
                           : pad ? glm::vec3(1.5f, 1.7f, 1.9f)
                                 : glm::vec3(1.3f, 2.55f, 0.75f);
    auto& box = marker.AddComponent<engine::BoxCollider>();
    box.size = size;
    box.center = {0, size.y / 2, pad ? -0.2f : 0.0f};
    box.isTrigger = true;
    AddMarker(marker, type);
    return marker;
}
