/*
 * Registers the pools of everything that is thrown, launched or placed: hand grenade, flashbang,
 * launcher grenade, rocket, charge and mine. AddPools reads the tuning file, makes the models once
 * and appends a pool group for each kind. A group's build function holds copies of its tuning and
 * shared pointers to its models, because it runs after AddPools has returned. Hand-thrown kinds
 * start from Body, the others from LaunchedBody, and each build function then adds its explosive
 * component and sets it up.
 */
#include "scenes/ExplosiveTemplates.h"

#include "foundation/PoolManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/Application.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/models/Model.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/Json.h"
#include "scenes/GameContent.h"
#include "scenes/art/LaunchedRoundArt.h"
#include "scenes/art/PickupArt.h"
#include "scenes/art/ThrowableArt.h"
#include "weapons/ClaymoreProjectile.h"
#include "weapons/Explosive.h"
#include "weapons/PooledGrenade.h"
#include "weapons/PooledRocket.h"
#include "weapons/StunProjectile.h"

#include <array>
#include <filesystem>
#include <memory>
#include <string>

using namespace engine;

namespace
{
/// content/explosives.json.
struct Tuning
{
    // The only kind whose damage and blast radius come from the file; launched kinds get theirs
    // from the weapon. The strings in Map are the keys of the file, so a renamed key has to change
    // in both places.
    struct Grenade
    {
        float directHitDamage = 20, explosionDamage = 200, explosiveRadius = 8, detonationTime = 2.5f,
              armedTime = 0.15f, explosionScale = 1, mass = 0.4f;
        int poolSize = 3;
        template <class M>
        void Map(M& m)
        {
            m.Field("directHitDamage", directHitDamage);
            m.Field("explosionDamage", explosionDamage);
            m.Field("explosiveRadius", explosiveRadius);
            m.Field("detonationTime", detonationTime);
            m.Field("armedTime", armedTime);
            m.Field("explosionScale", explosionScale);
            m.Field("mass", mass);
            m.Field("poolSize", poolSize);
        }
    };
    // Stuns instead of wounding, so it has a radius and a time of stun and neither damage nor
    // blast scale.
    struct Flashbang
    {
        float stunRadius = 10, stunTime = 6, detonationTime = 1.8f, armedTime = 0.15f, mass = 0.35f;
        int poolSize = 3;
        template <class M>
        void Map(M& m)
        {
            m.Field("stunRadius", stunRadius);
            m.Field("stunTime", stunTime);
            m.Field("detonationTime", detonationTime);
            m.Field("armedTime", armedTime);
            m.Field("mass", mass);
            m.Field("poolSize", poolSize);
        }
    };
    /// A launched or placed explosive: its fuse and arming, the size of its blast, its weight
    /// and its pool. Its damage and radius are the weapon's that fires it.
    struct Launched
    {
        // One type for four kinds. The mine and the charge carry a detonation time too, although
        // their automatic detonation is switched off when they are built.
        float armedTime = 0.15f, detonationTime = 2, explosionScale = 1, mass = 0.3f;
        int poolSize = 3;
        template <class M>
        void Map(M& m)
        {
            m.Field("armedTime", armedTime);
            m.Field("detonationTime", detonationTime);
            m.Field("explosionScale", explosionScale);
            m.Field("mass", mass);
            m.Field("poolSize", poolSize);
        }
    };
    // Each member pairs with one object of the file, under the key given in Map. The member
    // `flashbang` begins with a small letter, its key "Flashbang" with a capital.
    Grenade M67Grenade;
    Flashbang flashbang;
    Launched launcherGrenade, launcherRocket, c4Charge, claymoreMine;
    template <class M>
    void Map(M& m)
    {
        m.Field("M67Grenade", M67Grenade);
        m.Field("Flashbang", flashbang);
        m.Field("LauncherGrenade", launcherGrenade);
        m.Field("LauncherRocket", launcherRocket);
        m.Field("C4Charge", c4Charge);
        m.Field("ClaymoreMine", claymoreMine);
    }
};

// Reads and parses the file anew at each call. An unreadable file and malformed content both end
// in a FormatError that begins with the path, so the caller sees one kind of error and knows which
// file to open.
Tuning LoadTuning()
{
    const auto file = std::filesystem::path(Application::ContentPath()) / "explosives.json";
    const auto read = FileSystem::ReadText(file);
    // Checked before parsing, so that a missing file is reported as unreadable and not as bad
    // JSON.
    if (read.status != FileSystem::ReadResult::Status::Ok)
        throw FormatError(file.string() + ": cannot be read: " + read.error);
    // The parser sees only the text and cannot name the file, so its error is caught and thrown
    // again with the path in front. Other exceptions pass through unchanged.
    try
    {
        return FromJson<Tuning>(read.text);
    }
    catch (const FormatError& e)
    {
        throw FormatError(file.string() + ": " + e.what());
    }
}

// Unlike the group maker of the visual effects, the extend size is fixed at 1 and only the default
// size comes from the caller. With a poolSize of 3 the group has 3 and 1.
std::shared_ptr<PoolGroup> Group(const std::string& name, Prefab prefab, int size)
{
    auto group = std::make_shared<PoolGroup>();
    group->name = name;
    group->targetTemplate = std::move(prefab);
    group->defaultSize = size;
    group->extendSize = 1;
    return group;
}

/// The body shared by both: a ball the size of the model, a rigid body that tumbles and
/// settles, a 3D sound source and a blob shadow.
GameObject& Body(Scene& scene, const std::string& name, const std::shared_ptr<Model>& model, float mass)
{
    auto& root = scene.CreateObject(name);
    // Set before the model is placed, because the model takes its layer from the root.
    root.SetLayer(LayerMask::NameToLayer("Ignore Raycast"));
    auto& ball = root.AddComponent<SphereCollider>();
    ball.radius = 0.04f;
    auto& body = root.AddComponent<Rigidbody>();
    body.mass = mass;
    body.drag = 0.05f;
    body.angularDrag = 1.5f;
    // The model stands on its base: centred on the ball.
    GameObject& shown = model->Instantiate(scene, &root.GetTransform(), root.Layer());
    // The ball's lowest point is at -0.04, so the model's base lies 0.005 below it and the grenade
    // does not seem to float when it rests.
    shown.GetTransform().SetLocalPosition({0, -0.045f, 0});
    // No clip is set here. The sound of the blast is given to the explosive component by each
    // build function.
    auto& source = root.AddComponent<AudioSource>();
    source.spatialBlend = 1;
    source.minDistance = 6;
    root.AddComponent<BlobShadow>().radius = 0.08f;
    return root;
}

/// A body for what a weapon launches or places: a collider on "Ignore Raycast" (shots and its
/// own swept ray pass it), a rigid body and a 3D sound source for its blast.
GameObject& LaunchedBody(Scene& scene, const std::string& name, float mass)
{
    // Adds no collider: each caller adds its own, a sphere for the grenade and the rocket, a box
    // for the charge and the mine. The drag is lower than a thrown body's, 0.02 against 0.05, so
    // that a round keeps its speed.
    auto& root = scene.CreateObject(name);
    root.SetLayer(LayerMask::NameToLayer("Ignore Raycast"));
    auto& body = root.AddComponent<Rigidbody>();
    body.mass = mass;
    body.drag = 0.02f;
    body.angularDrag = 1;
    auto& source = root.AddComponent<AudioSource>();
    source.spatialBlend = 1;
    source.minDistance = 8;
    return root;
}

/// A model placed under the body, on its layer.
GameObject& Shown(Scene& scene, GameObject& root, const std::shared_ptr<Model>& model)
{
    // Reads the layer from the root, so the root's layer must be set first, as LaunchedBody does.
    return model->Instantiate(scene, &root.GetTransform(), root.Layer());
}

// Copies the settings that the four launched kinds share onto any component derived from
// Explosive. Damage and radius are left alone, since they come from the weapon that fires it.
void Launched(Explosive& e, const Tuning::Launched& t)
{
    e.m_ArmedTime = t.armedTime;
    e.m_DetonationTime = t.detonationTime;
    e.m_ExplosionScale = t.explosionScale;
}

/// The rocket's trail: grey smoke left hanging in the air, and the motor's flame at the nozzle.
void AddRocketTrail(Scene& scene, GameObject& root, PooledRocket& rocket)
{
    GameObject& smoke = scene.CreateObject("Smoke", &root.GetTransform());
    // The trail faces backwards; its emitters sit at the nozzle, behind the rocket's middle
    // (where the trail object is put back at each launch).
    smoke.GetTransform().SetLocalEulerAngles({0, 180, 0});
    // Child of the turned smoke object. After the half turn its +Z is the rocket's -Z, so 0.32
    // forward here is 0.32 behind the rocket's middle. Turning and offset are split over two
    // objects because the outer one is put back at each launch, and the offset has to survive
    // that.
    GameObject& nozzle = scene.CreateObject("Nozzle", &smoke.GetTransform());
    nozzle.GetTransform().SetLocalPosition({0, 0, 0.32f});
    auto& p = nozzle.AddComponent<ParticleSystem>();
    // World space leaves the puffs hanging where they were made; in local space the whole trail
    // would fly along with the rocket.
    p.simulationSpace = ParticleSpace::World;
    p.shape = ParticleShape::Cone;
    p.angle = 8;
    p.radius = 0.02f;
    p.rateOverTime = 160;
    p.startLifetime = {0.9f, 1.6f};
    p.startSpeed = {0.1f, 0.5f};
    p.startSize = {0.3f, 0.5f};
    p.startRotation = {0, 360};
    p.angularVelocity = {-40, 40};
    p.drag = 1.5f;
    p.gravityModifier = -0.02f;
    p.startColorA = Color::Rgb(0xD8D4CC, 0.7f);
    p.startColorB = Color::Rgb(0xA8A49C, 0.6f);
    p.colorOverLifetime.keys = {
        {0, Color::Rgb(0xFFE0B0)}, {0.08f, Color::White()}, {1, Color::Rgb(0xFFFFFF, 0)}};
    p.sizeOverLifetime.keys = {{0, 0.5f}, {0.3f, 1.6f}, {1, 3.4f}};
    p.blend = BlendMode::Transparent;
    p.noisy = true;
    p.softness = 1;
    // Room for the worst case: 160 a second that live up to 1.6 s are 256 at once. A higher rate
    // or a longer life needs a higher limit, or the trail thins out.
    p.maxParticles = 320;
    // The two references point at different objects: the outer one, which is moved, and the
    // particle system on the nozzle below it.
    rocket.m_SmokeRef = &smoke;
    rocket.m_SmokeParticleSystem = &p;
    // Streaks of exhaust between the puffs, so that the trail reads as one line at speed.
    GameObject& streaks = scene.CreateObject("Streaks", &nozzle.GetTransform());
    // Needs no position or turn of its own, as it hangs under the nozzle and so already sits at
    // the tail and faces backwards.
    auto& st = streaks.AddComponent<ParticleSystem>();
    st.simulationSpace = ParticleSpace::World;
    st.shape = ParticleShape::Cone;
    st.angle = 3;
    st.radius = 0.01f;
    st.rateOverTime = 120;
    // Thrown back at about the rocket's own speed, a streak spans the gap that one frame of
    // flight leaves between two puffs.
    st.startLifetime = {0.3f, 0.45f};
    st.startSpeed = {35, 50};
    st.startSize = {0.16f, 0.24f};
    st.drag = 6;
    st.startColorA = Color::Rgb(0xE8E2D6, 0.55f);
    st.startColorB = Color::Rgb(0xC8C2B6, 0.5f);
    st.colorOverLifetime.keys = {{0, Color::White()}, {1, Color::Rgb(0xFFFFFF, 0)}};
    st.renderMode = ParticleRenderMode::Stretched;
    st.lengthScale = 0.04f;
    st.blend = BlendMode::Transparent;
    st.softness = 1;
    // 120 a second for at most 0.45 s are 54 streaks at once, which stays under this limit.
    st.maxParticles = 80;

    // Hangs directly under the root, not under the turned smoke object, so its offset is negative
    // and it needs a half turn of its own.
    GameObject& flame = scene.CreateObject("Flame", &root.GetTransform());
    flame.GetTransform().SetLocalPosition({0, 0, -0.3f});
    flame.GetTransform().SetLocalEulerAngles({0, 180, 0});
    auto& f = flame.AddComponent<ParticleSystem>();
    // Local space, the opposite of the smoke: the flame must stay on the nozzle at full speed.
    f.simulationSpace = ParticleSpace::Local;
    f.shape = ParticleShape::Cone;
    f.angle = 6;
    f.radius = 0.01f;
    f.rateOverTime = 120;
    f.startLifetime = {0.04f, 0.08f};
    f.startSpeed = {2, 4};
    f.startSize = {0.05f, 0.09f};
    f.startColorA = Color::Rgb(0xFFF0C0);
    f.startColorB = Color::Rgb(0xFFA040);
    f.colorOverLifetime.keys = {{0, Color::White()}, {1, Color::Rgb(0xFF5010, 0)}};
    f.sizeOverLifetime.keys = {{0, 1}, {1, 0.3f}};
    f.blend = BlendMode::Additive;
    f.softness = 0.5f;
    auto& light = flame.AddComponent<Light>();
    light.type = LightType::Point;
    light.color = Color::Rgb(0xFFB060);
    light.range = 2.5f;
    light.intensity = 0.8f;
    light.shadows = false;
    // The flame and the lamp on it are listed for cleanup after the blast. The smoke is left out
    // and has its own references, so the trail can be handled apart from the flame.
    rocket.m_CleanupAfterExplode.emplace_back(&flame);
}

/// The pools of what the launchers fire and the charges placed: "LauncherGrenade" (every
/// grenade launcher's round), "LauncherRocket" (every rocket), "C4Charge" and "ClaymoreMine".
void AddLaunchedPools(PoolManager& pools, const Tuning& tuning)
{
    std::array<std::shared_ptr<Model>, 3> grenades;
    std::array<std::shared_ptr<Model>, 3> rockets;
    // The index is the enum value, so the numbering of GrenadeType and RocketType decides which
    // model lands in which slot. The build functions below rely on it: slot 0 is taken for the 40
    // mm grenade and the M72, slot 1 for the 20 mm grenade and the original RPG7, slot 2 for the
    // remaining two. Reordering either enum would show wrong models without any error.
    for (int i = 0; i < 3; ++i)
    {
        grenades[static_cast<std::size_t>(i)] = MakeLauncherGrenadeModel(static_cast<GrenadeType>(i));
        rockets[static_cast<std::size_t>(i)] = MakeRocketModel(static_cast<RocketType>(i));
    }

    // A copy for the build function to keep. `tuning` belongs to AddPools and is gone by the time
    // the pool builds its objects.
    const Tuning::Launched g = tuning.launcherGrenade;
    pools.m_PoolGroups.push_back(Group("LauncherGrenade",
                                       {"LauncherGrenade",
                                        [g, grenades](Scene& scene) -> GameObject&
                                        {
                                            GameObject& root = LaunchedBody(scene, "LauncherGrenade", g.mass);
                                            root.AddComponent<SphereCollider>().radius = 0.02f;
                                            auto& grenade = root.AddComponent<PooledGrenade>();
                                            Launched(grenade, g);
                                            // Bursts where it strikes once armed; a fast round checks its
                                            // path each step.
                                            grenade.m_ExplodeOnHit = true;
                                            grenade.m_UseHighSpeedCollisionDetection = true;
                                            grenade.m_ForceSetForward = true;
                                            grenade.m_Rotate = true;
                                            grenade.m_RotateSpeed = 2;
                                            // Each pooled round carries all three models, so one
                                            // pool serves every launcher. The component gets a
                                            // reference to each; which one is shown is not decided
                                            // here.
                                            grenade.m_Grenade40mm = &Shown(scene, root, grenades[0]);
                                            grenade.m_Grenade20mm = &Shown(scene, root, grenades[1]);
                                            grenade.m_GrenadeSTKGW = &Shown(scene, root, grenades[2]);
                                            // Fetched when the object is built, not when the pool
                                            // is added, so the sound library must be ready before
                                            // the pools are filled.
                                            grenade.m_ExplosionSoundClip =
                                                GameContent::Sounds().Get("grenade_blast");
                                            return root;
                                        }},
                                       g.poolSize));

    const Tuning::Launched r = tuning.launcherRocket;
    pools.m_PoolGroups.push_back(
        Group("LauncherRocket",
              {"LauncherRocket",
               [r, rockets](Scene& scene) -> GameObject&
               {
                   GameObject& root = LaunchedBody(scene, "LauncherRocket", r.mass);
                   root.AddComponent<SphereCollider>().radius = 0.04f;
                   auto& rocket = root.AddComponent<PooledRocket>();
                   Launched(rocket, r);
                   // A rocket flies straight under its motor and bursts on whatever it meets.
                   rocket.m_UseGravity = false;
                   rocket.m_ExplodeOnHit = true;
                   rocket.m_UseHighSpeedCollisionDetection = true;
                   rocket.m_ForceSetForward = true;
                   rocket.m_Rotate = true;
                   GameObject* shown[3];
                   Ref<Animator> animators[3];
                   // Places the three rocket models and gives each its own animator with the wing
                   // controller of its type. Model, controller and animator share the index, which
                   // keeps them matched.
                   for (int i = 0; i < 3; ++i)
                   {
                       shown[i] = &Shown(scene, root, rockets[static_cast<std::size_t>(i)]);
                       auto& animator = shown[i]->AddComponent<Animator>();
                       animator.SetController(RocketWingController(static_cast<RocketType>(i)));
                       animators[i] = &animator;
                   }
                   // The slots follow the values of RocketType, and each model is paired with the
                   // animator from the same slot.
                   rocket.m_RocketM72 = shown[0];
                   rocket.m_RocketRPG7Original = shown[1];
                   rocket.m_RocketRPG7Tandom = shown[2];
                   rocket.m_RocketM72Animator = animators[0];
                   rocket.m_RocketRPG7OriginalAnimator = animators[1];
                   rocket.m_RocketRPG7TandomAnimator = animators[2];
                   // Needs the rocket component to exist, since it stores the smoke and the flame
                   // in it.
                   AddRocketTrail(scene, root, rocket);
                   rocket.m_ExplosionSoundClip = GameContent::Sounds().Get("rocket_blast");
                   return root;
               }},
              r.poolSize));

    // Made once; the build function holds a shared pointer, so every charge in the pool is an
    // instance of this one model.
    auto c4Model = MakeC4Model();
    const Tuning::Launched c = tuning.c4Charge;
    pools.m_PoolGroups.push_back(Group("C4Charge",
                                       {"C4Charge",
                                        [c, c4Model](Scene& scene) -> GameObject&
                                        {
                                            GameObject& root = LaunchedBody(scene, "C4Charge", c.mass);
                                            root.AddComponent<BoxCollider>().size = {0.1f, 0.036f, 0.13f};
                                            // Lies flat where it lands.
                                            root.GetComponent<Rigidbody>()->freezeRotation = true;
                                            // Replaces the 0.02 from LaunchedBody. A tossed charge
                                            // slows much sooner than a fired round, and as it
                                            // cannot turn, it does not roll on.
                                            root.GetComponent<Rigidbody>()->drag = 0.5f;
                                            auto& charge = root.AddComponent<Explosive>();
                                            // Copies the detonation time as well, but with
                                            // automatic detonation off just below, the charge does
                                            // not go off by itself.
                                            Launched(charge, c);
                                            // Goes off only when the player sets it off.
                                            charge.m_AutoDetonation = false;
                                            Shown(scene, root, c4Model);
                                            root.AddComponent<BlobShadow>().radius = 0.09f;
                                            charge.m_ExplosionSoundClip =
                                                GameContent::Sounds().Get("charge_blast");
                                            return root;
                                        }},
                                       c.poolSize));

    auto claymoreModel = MakeClaymoreModel();
    const Tuning::Launched m = tuning.claymoreMine;
    pools.m_PoolGroups.push_back(Group("ClaymoreMine",
                                       {"ClaymoreMine",
                                        [m, claymoreModel](Scene& scene) -> GameObject&
                                        {
                                            GameObject& root = LaunchedBody(scene, "ClaymoreMine", m.mass);
                                            // The box is 0.12 high and its centre lies at 0.06, so
                                            // its underside is at 0: the root is the point where
                                            // the mine touches the ground. If the height changes,
                                            // the centre has to become half of it.
                                            auto& box = root.AddComponent<BoxCollider>();
                                            box.size = {0.22f, 0.12f, 0.08f};
                                            box.center = {0, 0.06f, 0};
                                            root.GetComponent<Rigidbody>()->freezeRotation = true;
                                            root.GetComponent<Rigidbody>()->drag = 0.5f;
                                            auto& mine = root.AddComponent<ClaymoreProjectile>();
                                            Launched(mine, m);
                                            // Only a zombie near it, once armed, sets it off.
                                            mine.m_AutoDetonation = false;
                                            GameObject& shown = Shown(scene, root, claymoreModel);
                                            // The lamp is searched by name at any depth of the
                                            // model. If the model has no "Lamp", the mine is still
                                            // built, but without a light and with
                                            // m_ActivatedFeedback left unset.
                                            if (Transform* lamp = shown.GetTransform().FindDeep("Lamp"))
                                            {
                                                auto& light = lamp->Owner().AddComponent<Light>();
                                                light.type = LightType::Point;
                                                light.color = Color::Rgb(0xFF3A20);
                                                light.range = 1.2f;
                                                light.intensity = 1.5f;
                                                light.shadows = false;
                                                // Refers to the lamp's object, not to the light, so
                                                // the lamp's own shape and the light on it are
                                                // handled as one.
                                                mine.m_ActivatedFeedback = &lamp->Owner();
                                            }
                                            root.AddComponent<BlobShadow>().radius = 0.12f;
                                            mine.m_ExplosionSoundClip =
                                                GameContent::Sounds().Get("charge_blast");
                                            return root;
                                        }},
                                       m.poolSize));
}
} // namespace

// Loads the tuning before touching `pools`: if the file is missing or malformed, the exception
// leaves before any group has been added.
void ExplosiveTemplates::AddPools(PoolManager& pools)
{
    const Tuning tuning = LoadTuning();
    // Models are made once here and shared by every object of their pool through the captured
    // pointers.
    auto grenadeModel = MakeHandGrenadeModel();
    auto flashbangModel = MakeFlashbangModel();
    const Tuning::Grenade g = tuning.M67Grenade;
    pools.m_PoolGroups.push_back(Group("M67Grenade",
                                       {"M67Grenade",
                                        [g, grenadeModel](Scene& scene) -> GameObject&
                                        {
                                            GameObject& root =
                                                Body(scene, "M67Grenade", grenadeModel, g.mass);
                                            auto& grenade = root.AddComponent<Explosive>();
                                            // Damage and radius are set at build time because a
                                            // hand grenade has no launching weapon to supply them.
                                            grenade.m_DirectHitDamage = g.directHitDamage;
                                            grenade.m_ExplosionDamage = g.explosionDamage;
                                            grenade.m_ExplosiveRadius = g.explosiveRadius;
                                            grenade.m_DetonationTime = g.detonationTime;
                                            grenade.m_ArmedTime = g.armedTime;
                                            grenade.m_ExplosionScale = g.explosionScale;
                                            grenade.m_ExplosionSoundClip =
                                                GameContent::Sounds().Get("grenade_blast");
                                            return root;
                                        }},
                                       g.poolSize));
    const Tuning::Flashbang f = tuning.flashbang;
    pools.m_PoolGroups.push_back(Group("Flashbang",
                                       {"Flashbang",
                                        [f, flashbangModel](Scene& scene) -> GameObject&
                                        {
                                            GameObject& root =
                                                Body(scene, "Flashbang", flashbangModel, f.mass);
                                            // The stun's radius and time stand in for damage here.
                                            // The fuse is shorter than the hand grenade's by
                                            // default, 1.8 against 2.5, with the same arming time
                                            // of 0.15.
                                            auto& flashbang = root.AddComponent<StunProjectile>();
                                            flashbang.m_StunRadius = f.stunRadius;
                                            flashbang.m_StunTime = f.stunTime;
                                            flashbang.m_DetonationTime = f.detonationTime;
                                            flashbang.m_ArmedTime = f.armedTime;
                                            flashbang.m_ExplosionSoundClip =
                                                GameContent::Sounds().Get("flashbang_burst");
                                            return root;
                                        }},
                                       f.poolSize));
    // Takes the tuning loaded above, so all six pools come from a single read of the file. The
    // local can go afterwards, as each build function has its copy.
    AddLaunchedPools(pools, tuning);
}
