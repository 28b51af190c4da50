/*
 * Describes the one-shot effects as lists of burst settings and turns them into prefabs, which
 * AddEffectPools registers with the pool manager. EffectTemplate keeps the settings in a build
 * function that makes the root, its child objects and, where asked, a light. With wraps such a
 * prefab to add further components, as blood and sparks do for sound and surface looks. The case
 * skips that path and assembles its models and physics itself. Build functions run after the
 * template functions have returned, so they own what they capture. The muzzle flash is not pooled:
 * it is built at once under a given muzzle.
 */
#include "scenes/EffectTemplates.h"

#include "foundation/HitSurface.h"
#include "foundation/ParticleLight.h"
#include "foundation/PoolManager.h"
#include "foundation/PooledParticle.h"
#include "scenes/GameContent.h"
#include "scenes/art/CaseArt.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/GameObject.h"
#include "platform/models/Model.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace
{
/// One one-shot burst of an effect: `count` particles at the start of a single cycle of
/// `seconds`, flying in world space, and how they look and move. Unset fields keep the particle
/// system's own defaults.
struct BurstLook
{
    /// The child of the effect's root it sits on; none: the root itself.
    const char* child = nullptr;
    // AddBurst copies every field from here on to the particle system, so an effect that leaves
    // one out gets the value written here. Changing a default therefore changes each burst that
    // does not name the field.
    int count = 10;
    // Length of the single cycle, not of the particles. The burst fires at time 0, so a particle
    // outlives a 0.1 cycle by its own lifetime.
    float seconds = 0.1f;
    ParticleShape shape = ParticleShape::Cone;
    float angle = 25;
    float radius = 0.05f;
    ParticleRange lifetime{1, 1};
    // A range with equal ends, as in these defaults, gives the particles of a burst one common
    // value. Looks that should scatter name two different ends.
    ParticleRange speed{2, 2};
    ParticleRange size{0.2f, 0.2f};
    ParticleRange rotation{0, 0};
    ParticleRange spin{0, 0};
    float gravity = 0;
    float drag = 0;
    // Each particle starts with a colour drawn from colorA and colorB; the keys of `fade` then
    // tint that colour over its life.
    Color colorA = Color::White();
    Color colorB = Color::White();
    // Both key lists are empty unless a look names them, and AddBurst assigns them even then,
    // which leaves the system without keys of its own.
    std::vector<ParticleGradient::Key> fade;
    std::vector<ParticleCurve::Key> growth;
    // Additive can only brighten what lies behind it, which suits sparks and flashes. Blood, dust
    // and smoke have to darken the background, so their looks name Transparent.
    BlendMode blend = BlendMode::Additive;
    ParticleRenderMode render = ParticleRenderMode::Billboard;
    float lengthScale = 0.05f;
    float softness = 0.6f;
    bool noisy = false;
};

/// A one-shot burst: `count` particles at the start of a single cycle of `seconds`.
ParticleSystem& Burst(GameObject& object, int count, float seconds)
{
    // Looping off and a steady rate of 0 leave the burst at time 0 as the one source of particles.
    // Each restart of the system then gives exactly one burst. Used for pooled effects through
    // AddBurst and directly by the muzzle flash.
    auto& p = object.AddComponent<ParticleSystem>();
    p.looping = false;
    p.duration = seconds;
    p.rateOverTime = 0;
    p.bursts = {{0, count, count}};
    return p;
}

// Puts one look on the root or on a new child and returns the system. The child name decides: a
// scene object holds the look's own particle system, so several bursts of one effect need several
// objects.
ParticleSystem& AddBurst(GameObject& root, const BurstLook& look)
{
    // Both branches yield a reference to an existing object, so nothing is copied. The child hangs
    // under the root and moves and turns with it.
    GameObject& object = look.child ? root.GetScene().CreateObject(look.child, &root.GetTransform()) : root;
    auto& p = Burst(object, look.count, look.seconds);
    // Particles already in flight stay where they are when the root moves, so an effect is not
    // dragged along by whatever it was placed on.
    p.simulationSpace = ParticleSpace::World;
    p.shape = look.shape;
    p.angle = look.angle;
    p.radius = look.radius;
    p.startLifetime = look.lifetime;
    p.startSpeed = look.speed;
    p.startSize = look.size;
    p.startRotation = look.rotation;
    p.angularVelocity = look.spin;
    p.gravityModifier = look.gravity;
    p.drag = look.drag;
    p.startColorA = look.colorA;
    p.startColorB = look.colorB;
    // The keys tint the start colour and do not replace it. A white key leaves colorA and colorB
    // as they are, while an alpha of 0 hides the particle whatever its start colour.
    p.colorOverLifetime.keys = look.fade;
    p.sizeOverLifetime.keys = look.growth;
    p.blend = look.blend;
    p.renderMode = look.render;
    p.lengthScale = look.lengthScale;
    p.softness = look.softness;
    p.noisy = look.noisy;
    return p;
}

/// A pooled effect `name`: its bursts in order (the first on the root) and, where `light` is
/// above 0, a point light of that intensity and `range` that flares while the bursts play.
Prefab EffectTemplate(const std::string& name, std::vector<BurstLook> bursts, Color lightColor = {},
                      float range = 0, float light = 0)
{
    // The build function is called after this function has returned, once for each object made, so
    // it holds its own copies of the name, the looks and the light's values. The looks store child
    // names as bare pointers; string literals outlive the prefab, but a pointer into a temporary
    // string would dangle.
    return {name,
            [name, bursts = std::move(bursts), lightColor, range, light](Scene& scene) -> GameObject&
            {
                GameObject& root = scene.CreateObject(name);
                // List order is creation order. A look without a child name lands on the root, so
                // just the first look of a list leaves it out.
                for (const BurstLook& look : bursts)
                    AddBurst(root, look);
                root.AddComponent<PooledParticle>();
                // The default of 0 means no lamp at all. Blood, Spark and BloodExplosion are built
                // that way; Explosion passes range 12 and intensity 5, FlashbangExplosion 16 and
                // 8.
                if (light > 0)
                {
                    auto& lamp = root.AddComponent<Light>();
                    lamp.type = LightType::Point;
                    lamp.color = lightColor;
                    lamp.range = range;
                    lamp.shadows = false;
                    // The intensity goes to ParticleLight and not to the lamp, because it is this
                    // component that ties the glow to the playing bursts.
                    root.AddComponent<ParticleLight>().intensity = light;
                }
                return root;
            }};
}

/// Fades from the start colour to nothing.
std::vector<ParticleGradient::Key> FadeOut()
{
    // Key times run from 0 at birth to 1 at death. Since white keeps the start colour, only the
    // falling alpha shows: a particle that starts at alpha 0.8 has about 0.4 left halfway through.
    return {{0, Color::White()}, {1, Color::Rgb(0xFFFFFF, 0)}};
}

/// Keeps the start colour to `hold`, then fades to nothing.
std::vector<ParticleGradient::Key> HoldThenFade(float hold)
{
    // `hold` is a share of the particle's life and must lie between 0 and 1 to keep the keys in
    // order. With 0.7 a particle that lives 0.5 s keeps its colour for 0.35 s and fades during the
    // last 0.15 s.
    return {{0, Color::White()}, {hold, Color::White()}, {1, Color::Rgb(0xFFFFFF, 0)}};
}

/// Fades from white-hot to `end`, gone.
std::vector<ParticleGradient::Key> CoolTo(std::uint32_t end)
{
    // The tint moves towards `end` while the alpha falls to 0, so `end` colours the dying particle
    // but is never seen at full strength.
    return {{0, Color::White()}, {1, Color::Rgb(end, 0)}};
}

// Finds the clip for a hit on `surface` through the name that HitSurfaceSound gives. The result is
// null when the library has no sound of that name, so callers can store it for every surface
// without checking first.
AudioClipPtr ImpactSound(HitSurface surface)
{
    auto& sounds = GameContent::Sounds();
    const std::string name(HitSurfaceSound(surface));
    // Has is asked before Get, so a surface without a sound gives null and never reaches Get with
    // an unknown name.
    return sounds.Has(name) ? sounds.Get(name) : nullptr;
}

/// A hit effect that sounds from where it is placed: quiet and short-reaching, so that a
/// crowd's worth of hits stays under the guns.
HitSurfaceLook& AddHitSound(GameObject& root)
{
    // Fully positional. No clip is set on the source: the clips belong to the looks of the
    // HitSurfaceLook that is returned, one for each surface, and the caller fills them in.
    auto& source = root.AddComponent<AudioSource>();
    source.spatialBlend = 1;
    source.volume = 0.45f;
    source.minDistance = 2;
    source.maxDistance = 40;
    return root.AddComponent<HitSurfaceLook>();
}

/// Wraps an effect's prefab so that its root gets `more` after it is built.
Prefab With(Prefab prefab, std::function<void(GameObject&)> more)
{
    // `more` runs at every build, not once, and only after the inner build has finished, so it
    // finds the bursts and the PooledParticle already on the root. Both functions are moved into
    // the new prefab, which keeps them alive as long as it exists.
    return {prefab.name,
            [build = std::move(prefab.build), more = std::move(more)](Scene& scene) -> GameObject&
            {
                GameObject& root = build(scene);
                more(root);
                return root;
            }};
}

// Makes a pool group that owns its prefab. `size` serves as both the default size and the extend
// size, so the blood pool has 12 for each.
std::shared_ptr<PoolGroup> Group(std::string name, Prefab prefab, int size)
{
    auto g = std::make_shared<PoolGroup>();
    g->name = std::move(name);
    g->targetTemplate = std::move(prefab);
    g->defaultSize = size;
    g->extendSize = size;
    return g;
}
} // namespace

// Builds the flash under the muzzle, stopped until a shot plays it. Two factors come from `scale`:
// `wide`, held between 0.5 and 2.5, drives the cone and the light, and `flame` drives the count,
// speed and size of the particles. At scale 1 both are 1. At scale 2 `wide` is 2 and `flame` is 2
// * 1.6 = 3.2. Below 1 the two are equal, since the extra growth is clamped to 0.
GameObject& AddMuzzleFlash(GameObject& muzzle, std::string name, float scale, int layer)
{
    // Bigger flashes are also wider and brighter: a magnum or a shotgun throws a fat cone.
    const float wide = std::clamp(scale, 0.5f, 2.5f);
    // Past a carbine's the flame grows faster than the light: a rifle's or a shotgun's flash has
    // to read beside a barrel twice a pistol's length.
    const float flame = wide * (1 + std::clamp(wide - 1, 0.0f, 0.6f));
    GameObject& flash = muzzle.GetScene().CreateObject(std::move(name), &muzzle.GetTransform());
    flash.SetLayer(layer);
    // The count follows the square root because each particle already grows with `flame`. At scale
    // 2 that gives 11 * 1.79, rounded to 20, where a straight product would give 35 larger
    // particles on top of each other.
    auto& p = Burst(flash, static_cast<int>(std::lround(11 * std::sqrt(flame))), 0.06f);
    p.playOnEnable = false;
    // Local space, unlike the pooled bursts: the flame has to stay on the muzzle while the gun
    // swings and recoils.
    p.simulationSpace = ParticleSpace::Local;
    p.shape = ParticleShape::Cone;
    // The lower clamp on `wide` keeps this angle positive: 0.5 gives 16 - 13 = 3 degrees, while
    // anything under about 0.38 would turn it negative. The upper clamp of 2.5 gives 55 degrees.
    p.angle = 16 + 26 * (wide - 1);
    p.radius = 0.004f * wide;
    // Large enough to read in the corner of the eye at the weapon's half-metre distance.
    p.startLifetime = {0.04f, 0.07f};
    // The low and high ends scale together, so a bigger flash keeps the same proportion between
    // its slowest and fastest particles.
    p.startSpeed = {0.5f * flame, 2.4f * flame};
    p.startSize = {0.04f * flame, 0.11f * flame};
    p.startRotation = {0, 360};
    p.startColorA = Color::Rgb(0xFFF2C4);
    p.startColorB = Color::Rgb(0xFFB347);
    p.colorOverLifetime.keys = {
        {0, Color::Rgb(0xFFFFFF)}, {0.4f, Color::Rgb(0xFFC060)}, {1, Color::Rgb(0xFF5010, 0)}};
    // A particle swells to full size in the first quarter of its life, at most 0.0175 s, then
    // shrinks to about a third.
    p.sizeOverLifetime.keys = {{0, 0.6f}, {0.25f, 1.0f}, {1, 0.35f}};
    p.softness = 0.45f;
    p.blend = BlendMode::Additive;
    p.Stop(true); // made playing, it waits for the first shot
    auto& light = flash.AddComponent<Light>();
    light.type = LightType::Point;
    light.color = Color::Rgb(0xFFB062);
    // Range and intensity follow `wide`, not `flame`, so the light grows more slowly than the
    // fire: at scale 2 the range is 8 and the intensity 4.4, double those at scale 1.
    light.range = 4.0f * wide;
    light.shadows = false;
    flash.AddComponent<ParticleLight>().intensity = 2.2f * wide;
    return flash;
}

// Three bursts, gouts on the root with "Drops" and "Mist" as children, then a hit sound added
// through With. The named fields must stand in the order in which BurstLook declares them, or the
// list does not compile; that holds for every template here. The gouts and the mist are noisy
// billboards, the drops are stretched along their flight.
Prefab BloodTemplate()
{
    // Ragged gouts of blood, broken up by the noise, each turned its own way, with a spray of
    // short droplets flying ahead of them and a mist that hangs: irregular splashes, not slivers.
    return With(EffectTemplate("Blood", {{.count = 20,
                                          .shape = ParticleShape::Sphere,
                                          .lifetime = {0.35f, 0.7f},
                                          .speed = {0.7f, 3.0f},
                                          .size = {0.025f, 0.06f},
                                          .rotation = {0, 360},
                                          .spin = {-90, 90},
                                          .gravity = 1.1f,
                                          .drag = 0.8f,
                                          .colorA = Color::Rgb(0x7E0B0B),
                                          .colorB = Color::Rgb(0x4A0606),
                                          .fade = HoldThenFade(0.7f),
                                          .growth = {{0, 0.7f}, {0.3f, 1.0f}, {1, 0.8f}},
                                          .blend = BlendMode::Transparent,
                                          .softness = 0.12f,
                                          .noisy = true},
                                         {.child = "Drops",
                                          .count = 14,
                                          .shape = ParticleShape::Sphere,
                                          .lifetime = {0.3f, 0.6f},
                                          .speed = {1.5f, 4.5f},
                                          .size = {0.007f, 0.014f},
                                          .gravity = 1.2f,
                                          .drag = 0.6f,
                                          .colorA = Color::Rgb(0x8A0D0D),
                                          .colorB = Color::Rgb(0x5C0707),
                                          .fade = HoldThenFade(0.7f),
                                          .blend = BlendMode::Transparent,
                                          .render = ParticleRenderMode::Stretched,
                                          .lengthScale = 0.012f,
                                          .softness = 0.3f},
                                         {.child = "Mist",
                                          .count = 7,
                                          .shape = ParticleShape::Sphere,
                                          .lifetime = {0.4f, 0.75f},
                                          .speed = {0.2f, 0.7f},
                                          .size = {0.12f, 0.24f},
                                          .drag = 2,
                                          .colorA = Color::Rgb(0x9A1010, 0.75f),
                                          .colorB = Color::Rgb(0x6E0A0A, 0.65f),
                                          .fade = FadeOut(),
                                          .growth = {{0, 0.5f}, {1, 1.8f}},
                                          .blend = BlendMode::Transparent,
                                          .softness = 1,
                                          .noisy = true}}),
                [](GameObject& root)
                {
                    // Only the flesh entry gets a sound, since this effect is made for hits on
                    // flesh. The other entries stay as a new HitSurfaceLook has them.
                    HitSurfaceLook& hit = AddHitSound(root);
                    hit.tinted = false;
                    hit.looks[static_cast<std::size_t>(HitSurface::Flesh)].sound =
                        ImpactSound(HitSurface::Flesh);
                });
}

// One prefab serves every surface. The bursts listed here are the starting state, with the sparks
// in the colours, count, gravity and streak of the metal look; the function passed to With then
// fills a table of looks, one for each surface. The sparks leave `shape` at its default cone,
// which sends them out along +Z. The dust has a slightly negative gravity, so it drifts upwards.
Prefab SparkTemplate()
{
    return With(
        EffectTemplate(
            "Spark",
            {{.count = 14,
              .angle = 55,
              .radius = 0.01f,
              .lifetime = {0.12f, 0.35f},
              .speed = {2.5f, 7},
              .size = {0.008f, 0.018f},
              .gravity = 0.7f,
              .colorA = Color::Rgb(0xFFF0B0),
              .colorB = Color::Rgb(0xFFB040),
              .fade = {{0, Color::White()}, {0.6f, Color::Rgb(0xFF9A40)}, {1, Color::Rgb(0xFF4010, 0)}},
              .render = ParticleRenderMode::Stretched,
              .lengthScale = 0.035f,
              .softness = 0.3f},
             {.child = "Dust",
              .count = 6,
              .angle = 30,
              .lifetime = {0.5f, 0.9f},
              .speed = {0.3f, 1.1f},
              .size = {0.08f, 0.16f},
              .gravity = -0.03f,
              .drag = 2.5f,
              .colorA = Color::Rgb(0x9A9080, 0.8f),
              .colorB = Color::Rgb(0x6E675C, 0.7f),
              .fade = FadeOut(),
              .growth = {{0, 0.6f}, {1, 3.0f}},
              .blend = BlendMode::Transparent,
              .softness = 1,
              .noisy = true}}),
        [](GameObject& root)
        {
            // The one effect, told apart by surface: white-hot sparks off metal, grey chips
            // off concrete, brown splinters off wood and a puff of earth.
            HitSurfaceLook& hit = AddHitSound(root);
            using L = HitSurfaceLook::Look;
            // Uses the enum value as an index into the table. It holds `hit` by reference and is
            // used only inside this function.
            auto at = [&hit](HitSurface s) -> L& { return hit.looks[static_cast<std::size_t>(s)]; };
            // Each assignment replaces the whole entry, so a field not named here, the sound among
            // them, falls back to its default. That is why the sounds are filled in after the five
            // looks.
            at(HitSurface::Concrete) = {.sparks = 12,
                                        .sparkA = Color::Rgb(0x5E5A54),
                                        .sparkB = Color::Rgb(0x3E3B37),
                                        .sparkEnd = Color::Rgb(0xC0C0C0),
                                        .glow = false,
                                        .gravity = 1.3f,
                                        .streak = 0.012f,
                                        .dust = 9,
                                        .dustSize = 0.14f,
                                        .dustA = Color::Rgb(0xB8B0A4, 0.85f),
                                        .dustB = Color::Rgb(0x6E675C, 0.7f)};
            // The one look with `glow` on. Its sparks have the lightest gravity and the longest
            // streak of the five, so they fly flat and read as lines of light.
            at(HitSurface::Metal) = {.sparks = 14,
                                     .sparkA = Color::Rgb(0xFFF0B0),
                                     .sparkB = Color::Rgb(0xFFB040),
                                     .sparkEnd = Color::Rgb(0xFF9A40),
                                     .glow = true,
                                     .gravity = 0.7f,
                                     .streak = 0.035f,
                                     .dust = 3,
                                     .dustSize = 0.1f,
                                     .dustA = Color::Rgb(0x7A7670, 0.6f),
                                     .dustB = Color::Rgb(0x55524E, 0.5f)};
            // Splinters fall faster than the chips of concrete, 1.5 against 1.3, and raise less
            // than half the dust.
            at(HitSurface::Wood) = {.sparks = 9,
                                    .sparkA = Color::Rgb(0xC09060),
                                    .sparkB = Color::Rgb(0x7A5230),
                                    .sparkEnd = Color::Rgb(0xA0A0A0),
                                    .glow = false,
                                    .gravity = 1.5f,
                                    .streak = 0.02f,
                                    .dust = 4,
                                    .dustSize = 0.1f,
                                    .dustA = Color::Rgb(0xA88B66, 0.7f),
                                    .dustB = Color::Rgb(0x806848, 0.6f)};
            // Mostly dust: the fewest sparks of the five, with the shortest streak and the
            // heaviest gravity, against the most and the largest puffs.
            at(HitSurface::Earth) = {.sparks = 6,
                                     .sparkA = Color::Rgb(0xC8A878),
                                     .sparkB = Color::Rgb(0x8E7550),
                                     .sparkEnd = Color::Rgb(0xA0A0A0),
                                     .glow = false,
                                     .gravity = 1.8f,
                                     .streak = 0.01f,
                                     .dust = 12,
                                     .dustSize = 0.2f,
                                     .dustA = Color::Rgb(0xC2A67C, 0.85f),
                                     .dustB = Color::Rgb(0x9A8260, 0.75f)};
            // Takes its spark and dust colours from the "Drops" and "Mist" of the blood effect, so
            // the two match when flesh is hit. Change them together.
            at(HitSurface::Flesh) = {.sparks = 8,
                                     .sparkA = Color::Rgb(0x8A0D0D),
                                     .sparkB = Color::Rgb(0x5C0707),
                                     .sparkEnd = Color::Rgb(0xA0A0A0),
                                     .glow = false,
                                     .gravity = 1.1f,
                                     .streak = 0.02f,
                                     .dust = 3,
                                     .dustSize = 0.12f,
                                     .dustA = Color::Rgb(0x9A1010, 0.7f),
                                     .dustB = Color::Rgb(0x6E0A0A, 0.6f)};
            // Runs over the enum by number, so the surfaces must be numbered from 0 without gaps
            // and kHitSurfaceCount must match the table. A surface without a sound gets null.
            for (std::size_t s = 0; s < kHitSurfaceCount; ++s)
                hit.looks[s].sound = ImpactSound(static_cast<HitSurface>(s));
            // Chooses the look a new object starts with. It comes last so that the concrete entry
            // is complete, sound included, when it is shown.
            hit.Show(HitSurface::Concrete, false);
        });
}

// Four bursts, 138 particles in all. No light is passed, so the "Flash" child brightens only by
// its own additive particles; the other three are Transparent, as dark red could not show
// additively. All particles start at time 0 and the longest-lived mist lasts 2.4 s, well inside
// the 4 s after which the effect is handed back. A longer lifetime has to respect that limit.
Prefab BloodExplosionTemplate()
{
    // A burst belly: a spray of blood, lumps of gore that arc and fall, a red cloud that spreads
    // and settles, and the sickly flash of what was glowing inside.
    return EffectTemplate(
        "BloodExplosion",
        {{.count = 90,
          .shape = ParticleShape::Sphere,
          .radius = 0.2f,
          .lifetime = {0.5f, 1.1f},
          .speed = {3, 9},
          .size = {0.03f, 0.08f},
          .gravity = 1.2f,
          .drag = 0.9f,
          .colorA = Color::Rgb(0x8A0D0D),
          .colorB = Color::Rgb(0x4E0505),
          .fade = HoldThenFade(0.75f),
          .blend = BlendMode::Transparent,
          .render = ParticleRenderMode::Stretched,
          .lengthScale = 0.04f,
          .softness = 0.2f},
         {.child = "Gore",
          .count = 22,
          .shape = ParticleShape::Hemisphere,
          .radius = 0.25f,
          .lifetime = {1.2f, 2.2f},
          .speed = {2.5f, 6.5f},
          .size = {0.07f, 0.16f},
          .rotation = {0, 360},
          .spin = {-360, 360},
          .gravity = 1.4f,
          .drag = 0.3f,
          .colorA = Color::Rgb(0x6B1010),
          .colorB = Color::Rgb(0x9C4A42),
          .fade = HoldThenFade(0.85f),
          .blend = BlendMode::Transparent,
          .softness = 0.15f,
          .noisy = true},
         {.child = "Mist",
          .count = 20,
          .seconds = 0.15f,
          .shape = ParticleShape::Sphere,
          .radius = 0.3f,
          .lifetime = {1.2f, 2.4f},
          .speed = {0.6f, 2.2f},
          .size = {0.5f, 0.9f},
          .rotation = {0, 360},
          .gravity = 0.02f,
          .drag = 2.2f,
          .colorA = Color::Rgb(0x8E1212, 0.6f),
          .colorB = Color::Rgb(0x5A0A0A, 0.5f),
          .fade = {{0, Color::White()}, {0.5f, Color::Rgb(0xFFFFFF, 0.7f)}, {1, Color::Rgb(0xFFFFFF, 0)}},
          .growth = {{0, 0.4f}, {0.3f, 1.0f}, {1, 1.8f}},
          .blend = BlendMode::Transparent,
          .softness = 1,
          .noisy = true},
         {.child = "Flash",
          .count = 6,
          .seconds = 0.05f,
          .shape = ParticleShape::Sphere,
          .radius = 0.1f,
          .lifetime = {0.08f, 0.16f},
          .speed = {0.5f, 1.5f},
          .size = {0.6f, 1.1f},
          .colorA = Color::Rgb(0xD8F070),
          .colorB = Color::Rgb(0xFFC860),
          .fade = CoolTo(0xFF6020),
          .growth = {{0, 0.5f}, {1, 1.4f}},
          .softness = 1}});
}

// Five bursts, 145 particles. The fireball is Transparent because its keys darken it to brown,
// which additive blending could not do; the brightness comes from the additive "Core" over it. The
// smoke starts at alpha 0 and is full only after a tenth of its life, 0.14 to 0.24 s, so it
// emerges as the fire dies and does not cover it. Negative gravity makes fire and smoke rise,
// while sparks and grit fall.
Prefab ExplosionTemplate()
{
    // A fragmentation blast at about a metre: a white-hot core that swells into an orange
    // fireball, streaks of sparks and grit flung out, and a dark cloud that rolls up and hangs.
    // The light flares over the ground around it.
    return EffectTemplate(
        "Explosion",
        {{.count = 26,
          .shape = ParticleShape::Sphere,
          .radius = 0.35f,
          .lifetime = {0.25f, 0.55f},
          .speed = {1.5f, 5},
          .size = {0.9f, 1.8f},
          .rotation = {0, 360},
          .gravity = -0.15f,
          .drag = 3.5f,
          .colorA = Color::Rgb(0xFFB347),
          .colorB = Color::Rgb(0xF0641E),
          .fade = {{0, Color::Rgb(0xFFF0C0)},
                   {0.25f, Color::White()},
                   {0.6f, Color::Rgb(0x9A4A2A, 0.85f)},
                   {1, Color::Rgb(0x3A2A22, 0)}},
          .growth = {{0, 0.5f}, {0.3f, 1.1f}, {1, 1.5f}},
          .blend = BlendMode::Transparent,
          .softness = 1,
          .noisy = true},
         // The white-hot heart, brief and added over the fire.
         {.child = "Core",
          .count = 5,
          .seconds = 0.05f,
          .shape = ParticleShape::Sphere,
          .radius = 0.1f,
          .lifetime = {0.08f, 0.15f},
          .speed = {0.2f, 1},
          .size = {1.2f, 1.8f},
          .colorA = Color::Rgb(0xFFD890),
          .colorB = Color::Rgb(0xFFA040),
          .fade = CoolTo(0xFF6020),
          .softness = 1},
         {.child = "Sparks",
          .count = 60,
          .seconds = 0.05f,
          .shape = ParticleShape::Sphere,
          .radius = 0.15f,
          .lifetime = {0.2f, 0.5f},
          .speed = {5, 12},
          .size = {0.025f, 0.05f},
          .gravity = 0.8f,
          .drag = 1.2f,
          .colorA = Color::Rgb(0xFFF0B0),
          .colorB = Color::Rgb(0xFFB040),
          .fade = CoolTo(0xFF5010),
          .render = ParticleRenderMode::Stretched,
          .lengthScale = 0.03f,
          .softness = 0.3f},
         {.child = "Grit",
          .count = 30,
          .shape = ParticleShape::Hemisphere,
          .radius = 0.3f,
          .lifetime = {0.8f, 1.6f},
          .speed = {3, 9},
          .size = {0.04f, 0.1f},
          .rotation = {0, 360},
          .spin = {-400, 400},
          .gravity = 1.3f,
          .drag = 0.4f,
          .colorA = Color::Rgb(0x3A3128),
          .colorB = Color::Rgb(0x6B5A44),
          .fade = HoldThenFade(0.8f),
          .blend = BlendMode::Transparent,
          .softness = 0.2f,
          .noisy = true},
         {.child = "Smoke",
          .count = 24,
          .seconds = 0.2f,
          .shape = ParticleShape::Hemisphere,
          .radius = 0.6f,
          .lifetime = {1.4f, 2.4f},
          .speed = {0.8f, 3},
          .size = {1.2f, 2.2f},
          .rotation = {0, 360},
          .gravity = -0.06f,
          .drag = 1.8f,
          .colorA = Color::Rgb(0x3C3833, 0.85f),
          .colorB = Color::Rgb(0x5E5850, 0.75f),
          .fade = {{0, Color::Rgb(0xFFFFFF, 0)}, {0.1f, Color::White()}, {1, Color::Rgb(0xFFFFFF, 0)}},
          .growth = {{0, 0.5f}, {0.4f, 1.1f}, {1, 1.8f}},
          .blend = BlendMode::Transparent,
          .softness = 1,
          .noisy = true}},
        Color::Rgb(0xFFA050), 12, 5);
}

// Three bursts, 60 particles. Here the root burst itself is additive, with a few particles of up
// to 4 across that overlap into one white glare. The light reaches further and is stronger than
// the grenade's, 16 and 8 against 12 and 5. The smoke lives 1.8 s at most, so it is gone before
// the effect is handed back after 2 s.
Prefab FlashbangExplosionTemplate()
{
    // A flashbang's burst: a blinding white flash with a hard light, a ring of sparks and a pale
    // grey puff. No fire.
    return EffectTemplate("FlashbangExplosion",
                          {{.count = 8,
                            .seconds = 0.05f,
                            .shape = ParticleShape::Sphere,
                            .radius = 0.1f,
                            .lifetime = {0.1f, 0.2f},
                            .speed = {0.2f, 1},
                            .size = {2.5f, 4},
                            .colorA = Color::Rgb(0xFFFFFF),
                            .colorB = Color::Rgb(0xE8F0FF),
                            .fade = CoolTo(0xC8DCFF),
                            .growth = {{0, 0.6f}, {1, 1.3f}},
                            .softness = 1},
                           {.child = "Sparks",
                            .count = 40,
                            .seconds = 0.05f,
                            .shape = ParticleShape::Sphere,
                            .radius = 0.1f,
                            .lifetime = {0.15f, 0.4f},
                            .speed = {6, 14},
                            .size = {0.02f, 0.04f},
                            .drag = 2,
                            .colorA = Color::Rgb(0xFFFFFF),
                            .colorB = Color::Rgb(0xFFF4D0),
                            .fade = CoolTo(0xFFE0A0),
                            .render = ParticleRenderMode::Stretched,
                            .lengthScale = 0.025f,
                            .softness = 0.3f},
                           {.child = "Smoke",
                            .count = 12,
                            .seconds = 0.15f,
                            .shape = ParticleShape::Sphere,
                            .radius = 0.3f,
                            .lifetime = {1, 1.8f},
                            .speed = {0.5f, 1.8f},
                            .size = {0.7f, 1.3f},
                            .rotation = {0, 360},
                            .gravity = -0.04f,
                            .drag = 2,
                            .colorA = Color::Rgb(0xB8BCC0, 0.6f),
                            .colorB = Color::Rgb(0x8E9296, 0.5f),
                            .fade = FadeOut(),
                            .growth = {{0, 0.5f}, {1, 1.8f}},
                            .blend = BlendMode::Transparent,
                            .softness = 1,
                            .noisy = true}},
                          Color::Rgb(0xF0F4FF), 16, 8);
}

// Builds the case by hand, with no bursts and no PooledParticle; whatever takes it back to its
// pool has to come from `addRules`. Every case carries all the models, so one pool serves every
// weapon and a case changes kind by showing another child.
Prefab CaseTemplate(std::function<void(GameObject&)> addRules)
{
    return {"Case",
            [addRules = std::move(addRules)](Scene& scene) -> GameObject&
            {
                // Cases never stop bullets.
                const int layer = LayerMask::NameToLayer("Ignore Raycast");
                GameObject& root = scene.CreateObject("Case");
                root.SetLayer(layer);
                // The layer is given to each model as well as to the root, so that no part of a
                // case lies on another layer.
                for (const char* name : CaseModelNames())
                {
                    GameObject& model = CaseModel(name)->Instantiate(scene, &root.GetTransform(), layer);
                    // The comparison goes through string_view because two char pointers would be
                    // compared by address, not by text. Exactly one model, the pistol case, starts
                    // active.
                    model.SetActive(std::string_view(name) == "PistolCase");
                }
                // One collider on the root stands for every model, so switching the visible case
                // changes nothing in how it bounces and rolls.
                auto& collider = root.AddComponent<CapsuleCollider>();
                collider.radius = 0.006f;
                collider.height = 0.03f;
                collider.direction = 2;
                auto& body = root.AddComponent<Rigidbody>();
                body.mass = 0.012f;
                body.angularDrag = 0.4f;
                // An empty function would throw when called, and the default argument is empty.
                // The rules run last, so they find the models, the collider and the rigid body in
                // place.
                if (addRules)
                    addRules(root);
                return root;
            }};
}

// Appends to the scene-only groups, while the explosives go to m_PoolGroups. Each group has the
// same name as its prefab. Nothing is built here: the prefabs are only stored, and the sounds and
// models are fetched when the pools are filled.
void AddEffectPools(PoolManager& pools, std::function<void(GameObject&)> addCaseRules)
{
    pools.m_SceneOnlyPoolGroups.push_back(Group("Blood", BloodTemplate(), 12));
    pools.m_SceneOnlyPoolGroups.push_back(Group("Spark", SparkTemplate(), 12));
    // The rules are moved into the case prefab, so `addCaseRules` must not be used after this
    // line.
    pools.m_SceneOnlyPoolGroups.push_back(Group("Case", CaseTemplate(std::move(addCaseRules)), 24));
    pools.m_SceneOnlyPoolGroups.push_back(Group("BloodExplosion", BloodExplosionTemplate(), 3));
    pools.m_SceneOnlyPoolGroups.push_back(Group("Explosion", ExplosionTemplate(), 3));
    pools.m_SceneOnlyPoolGroups.push_back(Group("FlashbangExplosion", FlashbangExplosionTemplate(), 2));
}
