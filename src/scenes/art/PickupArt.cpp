#include "scenes/art/PickupArt.h"

#include "platform/models/Model.h"
#include "platform/render/Material.h"
#include "platform/render/SurfaceTexture.h"

using namespace engine;

namespace
{
constexpr Color kOlive = Color::Rgb(0x56603A);
constexpr Color kOliveDark = Color::Rgb(0x3C4428);
constexpr Color kSteel = Color::Rgb(0x8C9096);
constexpr Color kStencil = Color::Rgb(0xE2C24A);
constexpr Color kBrass = Color::Rgb(0xC9A24B);

std::shared_ptr<Material> Painted(const char* name)
{
    auto m = Material::Make(name, Color::White());
    m->texture = Surface::Metal;
    m->textureScale = 3;
    m->textureStrength = 0.45f;
    m->specular = 0.25f;
    return m;
}
} // namespace

std::shared_ptr<Model> MakeAmmoBoxModel()
{
    // A 0.5 x 0.22 x 0.3 m can: ribbed body, a lid with its hinge and latch, a carry handle,
    // a yellow stencil band and a few loose rounds on top so it reads as ammunition at range.
    auto model = std::make_shared<Model>("AmmoBox");
    model->material = Painted("AmmoCan");
    auto& body = model->Root().Add("Body");
    auto& b = body.shapes;
    b.SetColor(kOlive);
    b.Box({0, 0.11f, 0}, {0.5f, 0.22f, 0.28f}, 0.012f);
    b.SetColor(kOliveDark);
    for (float x : {-0.17f, 0.0f, 0.17f})
        b.Box({x, 0.1f, 0}, {0.035f, 0.16f, 0.29f}, 0.006f); // pressed ribs
    b.SetColor(kStencil);
    b.Box({0, 0.15f, 0.142f}, {0.3f, 0.035f, 0.004f});
    b.Box({0, 0.15f, -0.142f}, {0.3f, 0.035f, 0.004f});

    auto& lid = model->Root().Add("Lid", {0, 0.22f, 0});
    auto& l = lid.shapes;
    l.SetColor(kOliveDark);
    l.Box({0, 0.018f, 0}, {0.52f, 0.036f, 0.3f}, 0.01f);
    l.SetColor(kSteel);
    l.Box({0.25f, 0.0f, 0}, {0.03f, 0.05f, 0.1f}, 0.005f);    // latch
    l.Box({-0.25f, 0.01f, 0}, {0.02f, 0.02f, 0.26f}, 0.004f); // hinge
    // Carry handle: two posts and a grip.
    l.Box({-0.09f, 0.05f, 0}, {0.02f, 0.03f, 0.03f});
    l.Box({0.09f, 0.05f, 0}, {0.02f, 0.03f, 0.03f});
    l.Box({0, 0.07f, 0}, {0.2f, 0.02f, 0.035f}, 0.006f);

    auto& rounds = model->Root().Add("Rounds", {0.13f, 0.258f, 0.06f}, {0, 0, 90});
    auto& r = rounds.shapes;
    for (int i = 0; i < 3; ++i)
    {
        r.PushTransform(MeshBuilder::Pose({0, 0, i * 0.022f}));
        r.SetColor(kBrass);
        r.Lathe({{0, 0}, {0.0065f, 0}, {0.0065f, 0.045f}, {0.0058f, 0.05f}}, 8);
        r.SetColor(Color::Rgb(0xB06A3A));
        r.Lathe({{0.0058f, 0.05f}, {0.005f, 0.06f}, {0.0025f, 0.068f}, {0, 0.07f}}, 8);
        r.PopTransform();
    }
    model->Finish();
    return model;
}

std::shared_ptr<Model> MakeHandGrenadeModel()
{
    // A round-bodied fragmentation grenade: olive body, fuze with its spoon, pin and ring.
    auto model = std::make_shared<Model>("HandGrenade");
    model->material = Painted("Grenade");
    auto& body = model->Root().Add("Body");
    auto& b = body.shapes;
    b.SetColor(kOlive);
    b.Lathe({{0, 0},
             {0.02f, 0.004f},
             {0.031f, 0.02f},
             {0.033f, 0.04f},
             {0.03f, 0.06f},
             {0.02f, 0.074f},
             {0.012f, 0.078f},
             {0, 0.078f}},
            14);
    b.SetColor(kStencil);
    b.Lathe({{0.0335f, 0.036f}, {0.0335f, 0.044f}}, 14); // the band round the middle
    auto& fuze = model->Root().Add("Fuze", {0, 0.078f, 0});
    auto& f = fuze.shapes;
    f.SetColor(kSteel);
    f.Cylinder(0.011f, 0.02f, 10);
    f.Box({0.014f, -0.02f, 0}, {0.008f, 0.05f, 0.016f}, 0.002f); // the spoon down the side
    f.Box({0.006f, 0.012f, 0}, {0.02f, 0.006f, 0.016f}, 0.002f);
    auto& ring = model->Root().Add("Ring", {-0.02f, 0.085f, 0}, {90, 0, 0});
    ring.shapes.SetColor(kSteel);
    Outline loop{Outline::Circle({0, 0}, 0.013f, 14), {Outline::Circle({0, 0}, 0.0105f, 14)}};
    ring.shapes.Extrude(loop, 0.003f);
    model->Finish();
    return model;
}
