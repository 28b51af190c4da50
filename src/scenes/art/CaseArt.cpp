#include "scenes/art/CaseArt.h"

#include "platform/models/MeshBuilder.h"
#include "platform/models/Model.h"
#include "platform/render/Material.h"
#include "platform/render/SurfaceTexture.h"

using namespace engine;

namespace
{
constexpr Color kBrass = Color::Rgb(0xF0C55E);
constexpr Color kBrassDark = Color::Rgb(0x7A5A22);
constexpr Color kHull = Color::Rgb(0xB3262A);
constexpr Color kGrenadeAlloy = Color::Rgb(0x9AA0A4);

/// A lathed profile of (radius, height) pairs about the vertical axis.
void Along(MeshBuilder& b, const std::vector<glm::vec2>& profile, int segments)
{
    b.Lathe(profile, segments);
}
} // namespace

std::shared_ptr<Model> MakeCaseModel()
{
    auto model = std::make_shared<Model>("Case");
    auto metal = Material::Make("CaseMetal", Color::White());
    metal->texture = Surface::Metal;
    metal->textureScale = 8;
    metal->textureStrength = 0.3f;
    metal->specular = 0.6f;
    model->material = metal;

    // 9 mm: a straight case with its extractor groove and a dark open mouth.
    auto& pistol = model->Root().Add("PistolCase").shapes;
    pistol.SetColor(kBrass);
    Along(pistol,
          {{0, 0},
           {0.0049f, 0},
           {0.0049f, 0.0012f},
           {0.0042f, 0.0016f},
           {0.0042f, 0.0024f},
           {0.0048f, 0.0028f},
           {0.0047f, 0.019f}},
          10);
    pistol.SetColor(kBrassDark);
    Along(pistol, {{0.0047f, 0.019f}, {0.0038f, 0.0188f}, {0, 0.016f}}, 10);

    // 5.56 mm: a longer bottleneck case.
    auto& rifle = model->Root().Add("RifleCase").shapes;
    rifle.SetColor(kBrass);
    Along(rifle,
          {{0, 0},
           {0.0048f, 0},
           {0.0048f, 0.0012f},
           {0.0040f, 0.0017f},
           {0.0040f, 0.0028f},
           {0.0048f, 0.0032f},
           {0.0046f, 0.036f},
           {0.0032f, 0.039f},
           {0.0029f, 0.0445f}},
          10);
    rifle.SetColor(kBrassDark);
    Along(rifle, {{0.0029f, 0.0445f}, {0.0022f, 0.0443f}, {0, 0.041f}}, 10);

    // 12 gauge: a red hull on a tall brass head, its crimp folded in.
    auto& shell = model->Root().Add("Shell").shapes;
    shell.SetColor(kBrass);
    Along(shell, {{0, 0}, {0.0112f, 0}, {0.0112f, 0.0015f}, {0.0104f, 0.002f}, {0.0104f, 0.014f}}, 14);
    shell.SetColor(kHull);
    Along(shell, {{0.0104f, 0.014f}, {0.0101f, 0.014f}, {0.0101f, 0.066f}, {0.0088f, 0.069f}}, 14);
    shell.SetColor(Color::Rgb(0x6E1518));
    Along(shell, {{0.0088f, 0.069f}, {0.004f, 0.068f}, {0, 0.066f}}, 14);

    // 25 mm grenade: a short alloy cup with a rim.
    auto& grenade = model->Root().Add("GrenadeCase").shapes;
    grenade.SetColor(kGrenadeAlloy);
    Along(grenade, {{0, 0}, {0.0145f, 0}, {0.0145f, 0.003f}, {0.0128f, 0.0035f}, {0.0128f, 0.036f}}, 16);
    grenade.SetColor(Color::Rgb(0x5A5E62));
    Along(grenade, {{0.0128f, 0.036f}, {0.0115f, 0.036f}, {0, 0.031f}}, 16);

    model->Finish();
    return model;
}
