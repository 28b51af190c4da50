#include "scenes/art/ZombieWounds.h"

#include "platform/models/MeshBuilder.h"
#include "scenes/art/ZombieModel.h"

#include <cmath>
#include <numbers>
#include <vector>

using engine::Color;
using engine::MeshBuilder;

namespace
{
const Color kLip = Color::Rgb(0x3C0A0B);
const Color kHole = Color::Rgb(0x1A0304);
const Color kRaw = Color::Rgb(0xB03428);

/// A number in 0..1 that depends only on its arguments.
float Hash(int seed, int i)
{
    const float v =
        std::sin(static_cast<float>(seed) * 12.9898f + static_cast<float>(i) * 78.233f) * 43758.5453f;
    return v - std::floor(v);
}

/// A ragged ring of `count` points round an ellipse of half-sizes `radii`, counter-clockwise,
/// each pulled in or pushed out by up to `tear` of its radius.
std::vector<glm::vec2> Ragged(glm::vec2 radii, int count, float tear, int seed)
{
    std::vector<glm::vec2> points;
    points.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
    {
        const float a = 2 * std::numbers::pi_v<float> * (static_cast<float>(i) + 0.4f * Hash(seed, i + 40)) /
                        static_cast<float>(count);
        const float r = 1 - tear + 2 * tear * Hash(seed, i);
        points.push_back(radii * r * glm::vec2(std::cos(a), std::sin(a)));
    }
    return points;
}

/// The ring as a flat-topped slab from the face (z = -0.002, inside it) up to `top`: a fan on
/// top and walls round it, no bottom, which lies in the body.
void Slab(MeshBuilder& b, const std::vector<glm::vec2>& ring, glm::vec2 centre, float top)
{
    const float bottom = -0.002f;
    const std::size_t n = ring.size();
    for (std::size_t i = 0; i < n; ++i)
    {
        const glm::vec2 p = centre + ring[i], q = centre + ring[(i + 1) % n];
        b.Triangle({centre, top}, {p, top}, {q, top});
        b.Quad({p, bottom}, {q, bottom}, {q, top}, {p, top});
    }
}
} // namespace

namespace ZombieWounds
{
void Wound(MeshBuilder& b, glm::vec3 at, glm::vec2 size, int seed, glm::vec3 facing)
{
    const Color was = b.CurrentColor();
    const glm::vec2 radii = size * 0.5f;
    b.PushTransform(MeshBuilder::Pose(at, facing));
    b.SetColor(kLip);
    Slab(b, Ragged(radii, 8, 0.3f, seed), {0, 0}, 0.007f);
    b.SetColor(kRaw);
    const glm::vec2 off = radii * glm::vec2(Hash(seed, 90) - 0.5f, Hash(seed, 91) - 0.5f) * 0.2f;
    Slab(b, Ragged(radii * 0.68f, 7, 0.25f, seed + 7), off, 0.005f);
    b.SetColor(kHole);
    Slab(b, Ragged(radii * 0.3f, 5, 0.3f, seed + 13), off * 1.5f, 0.0035f);
    // What has run from it.
    if (size.y >= 0.05f)
    {
        b.SetColor(ZombiePaint::kBlood);
        const float x = radii.x * (Hash(seed, 95) - 0.5f);
        const float drop = size.y * (0.5f + 0.5f * Hash(seed, 96));
        Slab(b, Ragged({radii.x * 0.16f, drop * 0.5f}, 4, 0.2f, seed + 21),
             {x, -radii.y * 0.7f - drop * 0.45f}, 0.004f);
    }
    b.PopTransform();
    b.SetColor(was);
}

void Patch(MeshBuilder& b, glm::vec3 at, glm::vec2 size, int seed, Color color, glm::vec3 facing)
{
    const Color was = b.CurrentColor();
    b.PushTransform(MeshBuilder::Pose(at, facing));
    b.SetColor(color);
    Slab(b, Ragged(size * 0.5f, 9, 0.35f, seed), {0, 0}, 0.004f);
    b.PopTransform();
    b.SetColor(was);
}

void Splash(MeshBuilder& b, glm::vec3 at, glm::vec2 size, int seed, glm::vec3 facing)
{
    const Color was = b.CurrentColor();
    const glm::vec2 radii = size * 0.5f;
    b.PushTransform(MeshBuilder::Pose(at, facing));
    b.SetColor(ZombiePaint::kBlood);
    Slab(b, Ragged(radii, 8, 0.4f, seed), {0, 0}, 0.004f);
    for (int run = 0; run < 2; ++run)
    {
        const float x = radii.x * (Hash(seed, 60 + run) - 0.5f) * 1.4f;
        const float drop = size.y * (0.35f + 0.6f * Hash(seed, 70 + run));
        Slab(b, Ragged({radii.x * 0.13f, drop * 0.5f}, 5, 0.15f, seed + 31 + run),
             {x, -radii.y * 0.6f - drop * 0.45f}, 0.0035f);
    }
    b.PopTransform();
    b.SetColor(was);
}
} // namespace ZombieWounds
