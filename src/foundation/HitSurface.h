#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace engine
{
class AudioSource;
class GameObject;
class ParticleSystem;
} // namespace engine

/// What a shot strikes, as it is heard and seen.
enum class HitSurface
{
    Concrete = 0, ///< concrete, stone and tile: grey chips
    Metal,        ///< hot sparks and a ring
    Wood,         ///< brown splinters and a knock
    Earth,        ///< sand, dirt and grass: a puff
    Flesh,        ///< a zombie
};
inline constexpr std::size_t kHitSurfaceCount = 5;

/// The surface that a collider's tag names ("Concrete", "Tile", "Metal", "Wood", "Sand", "Dirt",
/// "Grass"; any case); `ground` for an untagged collider or a tag that names none, as a step
/// on it sounds as the map's own ground.
HitSurface HitSurfaceOfTag(std::string_view tag, HitSurface ground);
/// The surface that a struck object is made of: flesh for an "Enemy", else as its tag says.
HitSurface HitSurfaceOf(const engine::GameObject& struck, HitSurface ground);
/// The name of a surface's impact sound ("impact_concrete", ...).
std::string_view HitSurfaceSound(HitSurface surface);

/// On a pooled hit effect: how it looks and sounds on each surface. The effect is one object
/// for every surface (its sparks on the object itself, its dust on the child "Dust"); `Show`
/// colours them for the surface struck and plays that surface's sound from the hit point.
class HitSurfaceLook : public engine::Component
{
public:
    struct Look
    {
        /// Played from the effect's own source; none: silent.
        engine::AudioClipPtr sound;
        /// The sparks (or chips, or splinters): how many, their colours from start to end,
        /// whether they glow, how heavily they fall and how long they streak.
        int sparks = 14;
        engine::Color sparkA = engine::Color::White();
        engine::Color sparkB = engine::Color::White();
        engine::Color sparkEnd = engine::Color::White();
        bool glow = true;
        float gravity = 0.7f;
        float streak = 0.035f;
        /// The puff of dust: how many, how big (metres at the start) and their colours.
        int dust = 6;
        float dustSize = 0.12f;
        engine::Color dustA = engine::Color::White();
        engine::Color dustB = engine::Color::White();
    };
    std::array<Look, kHitSurfaceCount> looks{};
    /// Whether `Show` recolours the particles; an effect of one colour (blood) only sounds.
    bool tinted = true;

    /// Colours the effect for `surface` and, when `withSound`, plays its sound.
    void Show(HitSurface surface, bool withSound);
    /// The surface last shown.
    HitSurface Shown() const { return m_Shown; }

private:
    HitSurface m_Shown = HitSurface::Concrete;
};
