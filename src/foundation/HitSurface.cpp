/*
 * Works out what a shot hit and makes one hit effect fit it. `HitSurfaceOf` settles the enemy case
 * itself and leaves every other tag to the table in `HitSurfaceOfTag`, which falls back to the
 * caller's `ground`. The resulting `HitSurface` then serves twice: as the key to a sound name, and
 * as the index with which `Show` picks an entry of `looks`.
 */
#include "foundation/HitSurface.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace
{
bool Same(std::string_view a, std::string_view b)
{
    // The size test comes first because `std::equal` gets no end for `b`: a shorter `b` would be
    // read past its end. The cast to unsigned char is needed as `std::tolower` is undefined for
    // negative values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) {
                                                  return std::tolower(static_cast<unsigned char>(x)) ==
                                                         std::tolower(static_cast<unsigned char>(y));
                                              });
}

void Recolour(engine::ParticleSystem& p, int count, engine::Color a, engine::Color b)
{
    // Every burst gets the full `count`, not a share of it.
    for (engine::ParticleBurst& burst : p.bursts)
        burst.minCount = burst.maxCount = count;
    p.startColorA = a;
    p.startColorB = b;
}
} // namespace

HitSurface HitSurfaceOfTag(std::string_view tag, HitSurface ground)
{
    struct Named
    {
        std::string_view tag;
        HitSurface surface;
    };
    static constexpr Named kNames[] = {
        {"Concrete", HitSurface::Concrete}, {"Tile", HitSurface::Concrete}, {"Metal", HitSurface::Metal},
        {"Wood", HitSurface::Wood},         {"Sand", HitSurface::Earth},    {"Dirt", HitSurface::Earth},
        {"Grass", HitSurface::Earth},
    };
    for (const Named& named : kNames)
        if (Same(named.tag, tag))
            return named.surface;
    return ground;
}

HitSurface HitSurfaceOf(const engine::GameObject& struck, HitSurface ground)
{
    // This comparison respects case, unlike the table's: "enemy" isn't flesh and ends up as
    // `ground`.
    if (struck.Tag() == "Enemy")
        return HitSurface::Flesh;
    return HitSurfaceOfTag(struck.Tag(), ground);
}

std::string_view HitSurfaceSound(HitSurface surface)
{
    switch (surface)
    {
    case HitSurface::Metal:
        return "impact_metal";
    case HitSurface::Wood:
        return "impact_wood";
    case HitSurface::Earth:
        return "impact_sand";
    case HitSurface::Flesh:
        return "impact_flesh";
    case HitSurface::Concrete:
    default:
        return "impact_concrete";
    }
}

void HitSurfaceLook::Show(HitSurface surface, bool withSound)
{
    m_Shown = surface;
    // The enum value is the index, so `looks` must follow the order of `HitSurface`, and
    // `kHitSurfaceCount` must grow with the enum.
    const Look& look = looks[static_cast<std::size_t>(surface)];
    if (tinted)
    {
        if (auto* sparks = Owner().GetComponent<engine::ParticleSystem>())
        {
            Recolour(*sparks, look.sparks, look.sparkA, look.sparkB);
            sparks->gravityModifier = look.gravity;
            sparks->lengthScale = look.streak;
            sparks->blend = look.glow ? engine::BlendMode::Additive : engine::BlendMode::Transparent;
            sparks->colorOverLifetime.keys = {
                {0, engine::Color::White()}, {0.6f, look.sparkEnd}, {1, look.sparkEnd.WithAlpha(0)}};
        }
        if (engine::Transform* child = GetTransform().Find("Dust"))
            if (auto* dust = child->Owner().GetComponent<engine::ParticleSystem>())
            {
                Recolour(*dust, look.dust, look.dustA, look.dustB);
                // A third either side of `dustSize`: 0.12 gives sizes from 0.08 to 0.16.
                dust->startSize = {look.dustSize * 2 / 3, look.dustSize * 4 / 3};
            }
    }
    if (withSound && look.sound)
        if (auto* source = Owner().GetComponent<engine::AudioSource>())
            source->PlayOneShot(look.sound);
}
