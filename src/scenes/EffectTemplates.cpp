#include "scenes/EffectTemplates.h"

#include "foundation/ParticleLight.h"
#include "foundation/PoolManager.h"
#include "foundation/PooledParticle.h"
#include "scenes/art/CaseArt.h"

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
/// A one-shot burst: `count` particles at the start of a single cycle of `seconds`.
ParticleSystem& Burst(GameObject& object, int count, float seconds)
{
    auto& p = object.AddComponent<ParticleSystem>();
    p.looping = false;
    p.duration = seconds;
    p.rateOverTime = 0;
    p.bursts = {{0, count, count}};
    return p;
}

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

GameObject& AddMuzzleFlash(GameObject& muzzle, std::string name, float scale, int layer)
{
    // Bigger flashes are also wider and brighter: a magnum or a shotgun throws a fat cone.
    const float wide = std::clamp(scale, 0.5f, 2.5f);
    GameObject& flash = muzzle.GetScene().CreateObject(std::move(name), &muzzle.GetTransform());
    flash.SetLayer(layer);
    auto& p = Burst(flash, static_cast<int>(std::lround(11 * std::sqrt(wide))), 0.06f);
    p.playOnEnable = false;
    p.simulationSpace = ParticleSpace::Local;
    p.shape = ParticleShape::Cone;
    p.angle = 16 + 26 * (wide - 1);
    p.radius = 0.004f * wide;
    // Large enough to read in the corner of the eye at the weapon's half-metre distance.
    p.startLifetime = {0.04f, 0.07f};
    p.startSpeed = {0.5f * wide, 2.2f * wide};
    p.startSize = {0.04f * wide, 0.11f * wide};
    p.startRotation = {0, 360};
    p.startColorA = Color::Rgb(0xFFF2C4);
    p.startColorB = Color::Rgb(0xFFB347);
    p.colorOverLifetime.keys = {
        {0, Color::Rgb(0xFFFFFF)}, {0.4f, Color::Rgb(0xFFC060)}, {1, Color::Rgb(0xFF5010, 0)}};
    p.sizeOverLifetime.keys = {{0, 0.6f}, {0.25f, 1.0f}, {1, 0.35f}};
    p.softness = 0.45f;
    p.blend = BlendMode::Additive;
    p.Stop(true); // made playing, it waits for the first shot
    auto& light = flash.AddComponent<Light>();
    light.type = LightType::Point;
    light.color = Color::Rgb(0xFFB062);
    light.range = 4.0f * wide;
    light.shadows = false;
    flash.AddComponent<ParticleLight>().intensity = 2.2f * wide;
    return flash;
}

Prefab BloodTemplate()
{
    return {"Blood",
            [](Scene& scene) -> GameObject&
            {
                GameObject& root = scene.CreateObject("Blood");
                auto& drops = Burst(root, 26, 0.1f);
                drops.simulationSpace = ParticleSpace::World;
                drops.shape = ParticleShape::Sphere;
                drops.startLifetime = {0.35f, 0.7f};
                drops.startSpeed = {1.0f, 4.0f};
                drops.startSize = {0.008f, 0.022f};
                drops.gravityModifier = 1.1f;
                drops.drag = 0.8f;
                drops.startColorA = Color::Rgb(0x8A0D0D);
                drops.startColorB = Color::Rgb(0x5C0707);
                drops.colorOverLifetime.keys = {
                    {0, Color::White()}, {0.7f, Color::White()}, {1, Color::Rgb(0xFFFFFF, 0)}};
                drops.renderMode = ParticleRenderMode::Stretched;
                drops.lengthScale = 0.03f;
                drops.blend = BlendMode::Transparent;
                drops.softness = 0.2f;
                root.AddComponent<PooledParticle>();

                GameObject& mist = scene.CreateObject("Mist", &root.GetTransform());
                auto& puff = Burst(mist, 7, 0.1f);
                puff.simulationSpace = ParticleSpace::World;
                puff.shape = ParticleShape::Sphere;
                puff.startLifetime = {0.4f, 0.75f};
                puff.startSpeed = {0.2f, 0.7f};
                puff.startSize = {0.12f, 0.24f};
                puff.drag = 2;
                puff.startColorA = Color::Rgb(0x9A1010, 0.75f);
                puff.startColorB = Color::Rgb(0x6E0A0A, 0.65f);
                puff.colorOverLifetime.keys = {{0, Color::White()}, {1, Color::Rgb(0xFFFFFF, 0)}};
                puff.sizeOverLifetime.keys = {{0, 0.5f}, {1, 1.8f}};
                puff.blend = BlendMode::Transparent;
                puff.noisy = true;
                puff.softness = 1;
                return root;
            }};
}

Prefab SparkTemplate()
{
    return {"Spark",
            [](Scene& scene) -> GameObject&
            {
                GameObject& root = scene.CreateObject("Spark");
                auto& sparks = Burst(root, 14, 0.1f);
                sparks.simulationSpace = ParticleSpace::World;
                sparks.shape = ParticleShape::Cone;
                sparks.angle = 55;
                sparks.radius = 0.01f;
                sparks.startLifetime = {0.12f, 0.35f};
                sparks.startSpeed = {2.5f, 7};
                sparks.startSize = {0.008f, 0.018f};
                sparks.gravityModifier = 0.7f;
                sparks.startColorA = Color::Rgb(0xFFF0B0);
                sparks.startColorB = Color::Rgb(0xFFB040);
                sparks.colorOverLifetime.keys = {
                    {0, Color::White()}, {0.6f, Color::Rgb(0xFF9A40)}, {1, Color::Rgb(0xFF4010, 0)}};
                sparks.renderMode = ParticleRenderMode::Stretched;
                sparks.lengthScale = 0.035f;
                sparks.softness = 0.3f;
                root.AddComponent<PooledParticle>();

                GameObject& dust = scene.CreateObject("Dust", &root.GetTransform());
                auto& puff = Burst(dust, 6, 0.1f);
                puff.simulationSpace = ParticleSpace::World;
                puff.shape = ParticleShape::Cone;
                puff.angle = 30;
                puff.startLifetime = {0.5f, 0.9f};
                puff.startSpeed = {0.3f, 1.1f};
                puff.startSize = {0.08f, 0.16f};
                puff.drag = 2.5f;
                puff.gravityModifier = -0.03f;
                puff.startColorA = Color::Rgb(0x9A9080, 0.8f);
                puff.startColorB = Color::Rgb(0x6E675C, 0.7f);
                puff.colorOverLifetime.keys = {{0, Color::White()}, {1, Color::Rgb(0xFFFFFF, 0)}};
                puff.sizeOverLifetime.keys = {{0, 0.6f}, {1, 3.0f}};
                puff.blend = BlendMode::Transparent;
                puff.noisy = true;
                puff.softness = 1;
                return root;
            }};
}

Prefab BloodExplosionTemplate()
{
    return {"BloodExplosion",
            [](Scene& scene) -> GameObject&
            {
                // A burst belly: a spray of blood, lumps of gore that arc and fall, a red cloud
                // that spreads and settles, and the sickly flash of what was glowing inside.
                GameObject& root = scene.CreateObject("BloodExplosion");
                auto& spray = Burst(root, 90, 0.1f);
                spray.simulationSpace = ParticleSpace::World;
                spray.shape = ParticleShape::Sphere;
                spray.radius = 0.2f;
                spray.startLifetime = {0.5f, 1.1f};
                spray.startSpeed = {3, 9};
                spray.startSize = {0.03f, 0.08f};
                spray.gravityModifier = 1.2f;
                spray.drag = 0.9f;
                spray.startColorA = Color::Rgb(0x8A0D0D);
                spray.startColorB = Color::Rgb(0x4E0505);
                spray.colorOverLifetime.keys = {
                    {0, Color::White()}, {0.75f, Color::White()}, {1, Color::Rgb(0xFFFFFF, 0)}};
                spray.renderMode = ParticleRenderMode::Stretched;
                spray.lengthScale = 0.04f;
                spray.blend = BlendMode::Transparent;
                spray.softness = 0.2f;
                root.AddComponent<PooledParticle>();

                GameObject& gore = scene.CreateObject("Gore", &root.GetTransform());
                auto& lumps = Burst(gore, 22, 0.1f);
                lumps.simulationSpace = ParticleSpace::World;
                lumps.shape = ParticleShape::Hemisphere;
                lumps.radius = 0.25f;
                lumps.startLifetime = {1.2f, 2.2f};
                lumps.startSpeed = {2.5f, 6.5f};
                lumps.startSize = {0.07f, 0.16f};
                lumps.startRotation = {0, 360};
                lumps.angularVelocity = {-360, 360};
                lumps.gravityModifier = 1.4f;
                lumps.drag = 0.3f;
                lumps.startColorA = Color::Rgb(0x6B1010);
                lumps.startColorB = Color::Rgb(0x9C4A42);
                lumps.colorOverLifetime.keys = {
                    {0, Color::White()}, {0.85f, Color::White()}, {1, Color::Rgb(0xFFFFFF, 0)}};
                lumps.blend = BlendMode::Transparent;
                lumps.softness = 0.15f;
                lumps.noisy = true;

                GameObject& cloud = scene.CreateObject("Mist", &root.GetTransform());
                auto& mist = Burst(cloud, 20, 0.15f);
                mist.simulationSpace = ParticleSpace::World;
                mist.shape = ParticleShape::Sphere;
                mist.radius = 0.3f;
                mist.startLifetime = {1.2f, 2.4f};
                mist.startSpeed = {0.6f, 2.2f};
                mist.startSize = {0.5f, 0.9f};
                mist.startRotation = {0, 360};
                mist.drag = 2.2f;
                mist.gravityModifier = 0.02f;
                mist.startColorA = Color::Rgb(0x8E1212, 0.6f);
                mist.startColorB = Color::Rgb(0x5A0A0A, 0.5f);
                mist.colorOverLifetime.keys = {
                    {0, Color::White()}, {0.5f, Color::Rgb(0xFFFFFF, 0.7f)}, {1, Color::Rgb(0xFFFFFF, 0)}};
                mist.sizeOverLifetime.keys = {{0, 0.4f}, {0.3f, 1.0f}, {1, 1.8f}};
                mist.blend = BlendMode::Transparent;
                mist.noisy = true;
                mist.softness = 1;

                GameObject& burst = scene.CreateObject("Flash", &root.GetTransform());
                auto& flash = Burst(burst, 6, 0.05f);
                flash.simulationSpace = ParticleSpace::World;
                flash.shape = ParticleShape::Sphere;
                flash.radius = 0.1f;
                flash.startLifetime = {0.08f, 0.16f};
                flash.startSpeed = {0.5f, 1.5f};
                flash.startSize = {0.6f, 1.1f};
                flash.startColorA = Color::Rgb(0xD8F070);
                flash.startColorB = Color::Rgb(0xFFC860);
                flash.colorOverLifetime.keys = {{0, Color::White()}, {1, Color::Rgb(0xFF6020, 0)}};
                flash.sizeOverLifetime.keys = {{0, 0.5f}, {1, 1.4f}};
                flash.blend = BlendMode::Additive;
                flash.softness = 1;
                return root;
            }};
}

Prefab ExplosionTemplate()
{
    return {"Explosion",
            [](Scene& scene) -> GameObject&
            {
                // A fragmentation blast at about a metre: a white-hot core that swells into an
                // orange fireball, streaks of sparks and grit flung out, and a dark cloud that
                // rolls up and hangs. The light flares over the ground around it.
                GameObject& root = scene.CreateObject("Explosion");
                auto& fire = Burst(root, 26, 0.1f);
                fire.simulationSpace = ParticleSpace::World;
                fire.shape = ParticleShape::Sphere;
                fire.radius = 0.35f;
                fire.startLifetime = {0.25f, 0.55f};
                fire.startSpeed = {1.5f, 5};
                fire.startSize = {0.9f, 1.8f};
                fire.startRotation = {0, 360};
                fire.drag = 3.5f;
                fire.gravityModifier = -0.15f;
                fire.startColorA = Color::Rgb(0xFFB347);
                fire.startColorB = Color::Rgb(0xF0641E);
                fire.colorOverLifetime.keys = {{0, Color::Rgb(0xFFF0C0)},
                                               {0.25f, Color::White()},
                                               {0.6f, Color::Rgb(0x9A4A2A, 0.85f)},
                                               {1, Color::Rgb(0x3A2A22, 0)}};
                fire.sizeOverLifetime.keys = {{0, 0.5f}, {0.3f, 1.1f}, {1, 1.5f}};
                fire.blend = BlendMode::Transparent;
                fire.noisy = true;
                fire.softness = 1;
                // The white-hot heart, brief and added over the fire.
                GameObject& coreObject = scene.CreateObject("Core", &root.GetTransform());
                auto& core = Burst(coreObject, 5, 0.05f);
                core.simulationSpace = ParticleSpace::World;
                core.shape = ParticleShape::Sphere;
                core.radius = 0.1f;
                core.startLifetime = {0.08f, 0.15f};
                core.startSpeed = {0.2f, 1};
                core.startSize = {1.2f, 1.8f};
                core.startColorA = Color::Rgb(0xFFD890);
                core.startColorB = Color::Rgb(0xFFA040);
                core.colorOverLifetime.keys = {{0, Color::White()}, {1, Color::Rgb(0xFF6020, 0)}};
                core.blend = BlendMode::Additive;
                core.softness = 1;
                root.AddComponent<PooledParticle>();
                auto& light = root.AddComponent<Light>();
                light.type = LightType::Point;
                light.color = Color::Rgb(0xFFA050);
                light.range = 12;
                light.shadows = false;
                root.AddComponent<ParticleLight>().intensity = 5;

                GameObject& sparkObject = scene.CreateObject("Sparks", &root.GetTransform());
                auto& sparks = Burst(sparkObject, 60, 0.05f);
                sparks.simulationSpace = ParticleSpace::World;
                sparks.shape = ParticleShape::Sphere;
                sparks.radius = 0.15f;
                sparks.startLifetime = {0.2f, 0.5f};
                sparks.startSpeed = {5, 12};
                sparks.startSize = {0.025f, 0.05f};
                sparks.gravityModifier = 0.8f;
                sparks.drag = 1.2f;
                sparks.startColorA = Color::Rgb(0xFFF0B0);
                sparks.startColorB = Color::Rgb(0xFFB040);
                sparks.colorOverLifetime.keys = {{0, Color::White()}, {1, Color::Rgb(0xFF5010, 0)}};
                sparks.renderMode = ParticleRenderMode::Stretched;
                sparks.lengthScale = 0.03f;
                sparks.blend = BlendMode::Additive;
                sparks.softness = 0.3f;

                GameObject& gritObject = scene.CreateObject("Grit", &root.GetTransform());
                auto& grit = Burst(gritObject, 30, 0.1f);
                grit.simulationSpace = ParticleSpace::World;
                grit.shape = ParticleShape::Hemisphere;
                grit.radius = 0.3f;
                grit.startLifetime = {0.8f, 1.6f};
                grit.startSpeed = {3, 9};
                grit.startSize = {0.04f, 0.1f};
                grit.startRotation = {0, 360};
                grit.angularVelocity = {-400, 400};
                grit.gravityModifier = 1.3f;
                grit.drag = 0.4f;
                grit.startColorA = Color::Rgb(0x3A3128);
                grit.startColorB = Color::Rgb(0x6B5A44);
                grit.colorOverLifetime.keys = {
                    {0, Color::White()}, {0.8f, Color::White()}, {1, Color::Rgb(0xFFFFFF, 0)}};
                grit.blend = BlendMode::Transparent;
                grit.noisy = true;
                grit.softness = 0.2f;

                GameObject& smokeObject = scene.CreateObject("Smoke", &root.GetTransform());
                auto& smoke = Burst(smokeObject, 24, 0.2f);
                smoke.simulationSpace = ParticleSpace::World;
                smoke.shape = ParticleShape::Hemisphere;
                smoke.radius = 0.6f;
                smoke.startLifetime = {1.4f, 2.4f};
                smoke.startSpeed = {0.8f, 3};
                smoke.startSize = {1.2f, 2.2f};
                smoke.startRotation = {0, 360};
                smoke.drag = 1.8f;
                smoke.gravityModifier = -0.06f;
                smoke.startColorA = Color::Rgb(0x3C3833, 0.85f);
                smoke.startColorB = Color::Rgb(0x5E5850, 0.75f);
                smoke.colorOverLifetime.keys = {
                    {0, Color::Rgb(0xFFFFFF, 0)}, {0.1f, Color::White()}, {1, Color::Rgb(0xFFFFFF, 0)}};
                smoke.sizeOverLifetime.keys = {{0, 0.5f}, {0.4f, 1.1f}, {1, 1.8f}};
                smoke.blend = BlendMode::Transparent;
                smoke.noisy = true;
                smoke.softness = 1;
                return root;
            }};
}

Prefab FlashbangExplosionTemplate()
{
    return {"FlashbangExplosion",
            [](Scene& scene) -> GameObject&
            {
                // A flashbang's burst: a blinding white flash with a hard light, a ring of
                // sparks and a pale grey puff. No fire.
                GameObject& root = scene.CreateObject("FlashbangExplosion");
                auto& flash = Burst(root, 8, 0.05f);
                flash.simulationSpace = ParticleSpace::World;
                flash.shape = ParticleShape::Sphere;
                flash.radius = 0.1f;
                flash.startLifetime = {0.1f, 0.2f};
                flash.startSpeed = {0.2f, 1};
                flash.startSize = {2.5f, 4};
                flash.startColorA = Color::Rgb(0xFFFFFF);
                flash.startColorB = Color::Rgb(0xE8F0FF);
                flash.colorOverLifetime.keys = {{0, Color::White()}, {1, Color::Rgb(0xC8DCFF, 0)}};
                flash.sizeOverLifetime.keys = {{0, 0.6f}, {1, 1.3f}};
                flash.blend = BlendMode::Additive;
                flash.softness = 1;
                root.AddComponent<PooledParticle>();
                auto& light = root.AddComponent<Light>();
                light.type = LightType::Point;
                light.color = Color::Rgb(0xF0F4FF);
                light.range = 16;
                light.shadows = false;
                root.AddComponent<ParticleLight>().intensity = 8;

                GameObject& sparkObject = scene.CreateObject("Sparks", &root.GetTransform());
                auto& sparks = Burst(sparkObject, 40, 0.05f);
                sparks.simulationSpace = ParticleSpace::World;
                sparks.shape = ParticleShape::Sphere;
                sparks.radius = 0.1f;
                sparks.startLifetime = {0.15f, 0.4f};
                sparks.startSpeed = {6, 14};
                sparks.startSize = {0.02f, 0.04f};
                sparks.drag = 2;
                sparks.startColorA = Color::Rgb(0xFFFFFF);
                sparks.startColorB = Color::Rgb(0xFFF4D0);
                sparks.colorOverLifetime.keys = {{0, Color::White()}, {1, Color::Rgb(0xFFE0A0, 0)}};
                sparks.renderMode = ParticleRenderMode::Stretched;
                sparks.lengthScale = 0.025f;
                sparks.blend = BlendMode::Additive;
                sparks.softness = 0.3f;

                GameObject& puffObject = scene.CreateObject("Smoke", &root.GetTransform());
                auto& puff = Burst(puffObject, 12, 0.15f);
                puff.simulationSpace = ParticleSpace::World;
                puff.shape = ParticleShape::Sphere;
                puff.radius = 0.3f;
                puff.startLifetime = {1, 1.8f};
                puff.startSpeed = {0.5f, 1.8f};
                puff.startSize = {0.7f, 1.3f};
                puff.startRotation = {0, 360};
                puff.drag = 2;
                puff.gravityModifier = -0.04f;
                puff.startColorA = Color::Rgb(0xB8BCC0, 0.6f);
                puff.startColorB = Color::Rgb(0x8E9296, 0.5f);
                puff.colorOverLifetime.keys = {{0, Color::White()}, {1, Color::Rgb(0xFFFFFF, 0)}};
                puff.sizeOverLifetime.keys = {{0, 0.5f}, {1, 1.8f}};
                puff.blend = BlendMode::Transparent;
                puff.noisy = true;
                puff.softness = 1;
                return root;
            }};
}

Prefab CaseTemplate(std::function<void(GameObject&)> addRules)
{
    return {"Case",
            [addRules](Scene& scene) -> GameObject&
            {
                // Cases never stop bullets.
                const int layer = LayerMask::NameToLayer("Ignore Raycast");
                GameObject& root = scene.CreateObject("Case");
                root.SetLayer(layer);
                for (const char* name : CaseModelNames())
                {
                    GameObject& model = CaseModel(name)->Instantiate(scene, &root.GetTransform(), layer);
                    model.SetActive(std::string_view(name) == "PistolCase");
                }
                auto& collider = root.AddComponent<CapsuleCollider>();
                collider.radius = 0.006f;
                collider.height = 0.03f;
                collider.direction = 2;
                auto& body = root.AddComponent<Rigidbody>();
                body.mass = 0.012f;
                body.angularDrag = 0.4f;
                if (addRules)
                    addRules(root);
                return root;
            }};
}

void AddEffectPools(PoolManager& pools, std::function<void(GameObject&)> addCaseRules)
{
    pools.m_SceneOnlyPoolGroups.push_back(Group("Blood", BloodTemplate(), 12));
    pools.m_SceneOnlyPoolGroups.push_back(Group("Spark", SparkTemplate(), 12));
    pools.m_SceneOnlyPoolGroups.push_back(Group("Case", CaseTemplate(std::move(addCaseRules)), 24));
    pools.m_SceneOnlyPoolGroups.push_back(Group("BloodExplosion", BloodExplosionTemplate(), 3));
    pools.m_SceneOnlyPoolGroups.push_back(Group("Explosion", ExplosionTemplate(), 3));
    pools.m_SceneOnlyPoolGroups.push_back(Group("FlashbangExplosion", FlashbangExplosionTemplate(), 2));
}
