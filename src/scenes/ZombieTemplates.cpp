/*
 * Builds zombie templates from a tuning file, a look and a set of sounds, and fills the pools with
 * them. `AddPools` asks `Template` for a prefab per name; `Template` reads the tuning and finds
 * the sounds at once, but returns a function that fetches the controller and model and calls
 * `Assemble` only when it is run. There the root gets the main `Health`, and the head, leg and arm
 * zones get their own, tied to it with a damage factor. Those zones hang from the figure's joints,
 * or from the root when there is no model.
 */
#include "scenes/ZombieTemplates.h"

#include "combatants/BomberZombie.h"
#include "combatants/BruteZombie.h"
#include "combatants/CommandoZombie.h"
#include "combatants/Enemy.h"
#include "combatants/Health.h"
#include "combatants/HunterZombie.h"
#include "combatants/SwatZombie.h"
#include "foundation/PoolManager.h"
#include "match/EnemySpawner.h"
#include "match/KillReward.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/Application.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/models/Model.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/BlobShadow.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/Json.h"
#include "scenes/GaitPace.h"
#include "scenes/GameContent.h"
#include "scenes/art/ZombieAnimations.h"
#include "scenes/art/ZombieLook.h"
#include "scenes/art/ZombieModel.h"

#include <fmt/format.h>

#include <filesystem>
#include <optional>

namespace
{
/// content/zombies.json.
struct Tuning
{
    struct Agent
    {
        float radius = 0.4f, height = 1.9f, acceleration = 20, angularSpeed = 360, stoppingDistance = 1.6f;
        template <class M>
        void Map(M& m)
        {
            m.Field("radius", radius);
            m.Field("height", height);
            m.Field("acceleration", acceleration);
            m.Field("angularSpeed", angularSpeed);
            m.Field("stoppingDistance", stoppingDistance);
        }
    };
    struct Sounds
    {
        std::string attack, death, groan, hurt, fall;
        template <class M>
        void Map(M& m)
        {
            m.Field("attack", attack);
            m.Field("death", death);
            m.Field("groan", groan);
            m.Field("hurt", hurt);
            m.Field("fall", fall);
        }
    };
    /// What one pool name changes.
    struct Kind
    {
        // Must equal the name of a zombie look, or `LoadTuning` refuses the file.
        std::string name;
        // Left unset, a field falls back to the shared one in `sounds`. `rage` and `explosion`
        // have no shared value to fall back on, so unset there means a null clip.
        std::optional<std::string> attack, death, groan, hurt, fall;
        /// The brute's roar and the bomber's blast.
        std::optional<std::string> rage, explosion;
        // Of the agent's settings only the radius can differ by kind; the others come from the
        // shared `agent`.
        std::optional<float> agentRadius;
        template <class M>
        void Map(M& m)
        {
            m.Field("name", name);
            m.Field("attack", attack);
            m.Field("death", death);
            m.Field("groan", groan);
            m.Field("hurt", hurt);
            m.Field("fall", fall);
            m.Field("rage", rage);
            m.Field("explosion", explosion);
            m.Field("agentRadius", agentRadius);
        }
    };

    // These become the `generalDamageFactor` of the head zone and of the leg and arm zones. The
    // torso and the footprint sit on the root and use its own `Health`, which gets neither.
    float headFactor = 3, limbFactor = 0.75f;
    int poolSize = 6, mutantPoolSize = 2, extendSize = 2;
    Agent agent;
    Sounds sounds;
    std::vector<Kind> kinds;

    // Ties each member to its key in the file, so a new setting needs a line here as well as its
    // member.
    template <class M>
    void Map(M& m)
    {
        m.Field("headFactor", headFactor);
        m.Field("limbFactor", limbFactor);
        m.Field("poolSize", poolSize);
        m.Field("mutantPoolSize", mutantPoolSize);
        m.Field("extendSize", extendSize);
        m.Field("agent", agent);
        m.Field("sounds", sounds);
        m.Field("kinds", kinds);
    }
};

/// Read at every call (a small file), so that a test or a tool that restarts the game with
/// another content folder reads that one.
Tuning LoadTuning()
{
    Tuning tuning;
    const auto file = std::filesystem::path(engine::Application::ContentPath()) / "zombies.json";
    const auto read = engine::FileSystem::ReadText(file);
    if (read.status != engine::FileSystem::ReadResult::Status::Ok)
        throw engine::FormatError(file.string() + ": cannot be read: " + read.error);
    try
    {
        tuning = engine::FromJson<Tuning>(read.text);
    }
    catch (const engine::FormatError& e)
    {
        // The parser's message is raised again with the path in front, so that the reader learns
        // which file is at fault.
        throw engine::FormatError(file.string() + ": " + e.what());
    }
    if (tuning.extendSize < 1)
        throw engine::FormatError(file.string() + ": extendSize: must be at least 1");
    // A misspelt name would otherwise go unnoticed: the later loops compare names and would pass
    // over the entry, leaving the zombie on the shared values. The index in the message counts
    // from 0.
    for (std::size_t i = 0; i < tuning.kinds.size(); ++i)
    {
        bool known = false;
        for (const auto& look : ZombieLooks::All())
            known = known || look.name == tuning.kinds[i].name;
        if (!known)
            throw engine::FormatError(fmt::format("{}: kinds[{}].name: no zombie is called '{}'",
                                                  file.string(), i, tuning.kinds[i].name));
    }
    return tuning;
}

// Starts from the shared voice and lays the kind's own sounds over it: if the kind sets only
// `hurt`, the other four stay shared. The loop doesn't stop at a match, so of two entries with one
// name the later wins in the fields it sets. A name without an entry gets the shared voice
// unchanged.
ZombieTemplates::Voice VoiceOf(const Tuning& tuning, const std::string& name)
{
    // The values go in by position and are all strings, so a changed order would still compile and
    // swap the sounds.
    ZombieTemplates::Voice voice{tuning.sounds.attack, tuning.sounds.death, tuning.sounds.groan,
                                 tuning.sounds.hurt, tuning.sounds.fall};
    for (const auto& kind : tuning.kinds)
        if (kind.name == name)
        {
            voice.attack = kind.attack.value_or(voice.attack);
            voice.death = kind.death.value_or(voice.death);
            voice.groan = kind.groan.value_or(voice.groan);
            voice.hurt = kind.hurt.value_or(voice.hurt);
            voice.fall = kind.fall.value_or(voice.fall);
        }
    return voice;
}

// `at` is in the parent's space, so a zone under a joint moves with it. The zone has no collider
// yet; the caller adds one of the shape it needs.
engine::GameObject& Zone(engine::Scene& scene, const char* name, engine::Transform& parent, glm::vec3 at,
                         Health& root, float factor)
{
    auto& zone = scene.CreateObject(name, &parent);
    zone.SetTag("Enemy");
    zone.GetTransform().SetLocalPosition(at);
    auto& health = zone.AddComponent<Health>();
    health.parentHealth = &root;
    health.generalDamageFactor = factor;
    return zone;
}

void BoxZone(engine::Scene& scene, const char* name, engine::Transform& parent, glm::vec3 at, glm::vec3 size,
             Health& root, float factor)
{
    auto& box = Zone(scene, name, parent, at, root, factor).AddComponent<engine::BoxCollider>();
    box.queryOnly = true;
    box.size = size;
}

/// The look of a pool name, or none for a body of zones alone.
const ZombieLook* LookOf(const std::string& name)
{
    // The result points into the list of looks and is null for an unknown name, which `Assemble`
    // accepts.
    for (const auto& look : ZombieLooks::All())
        if (look.name == name)
            return &look;
    return nullptr;
}

// Walks the joint's path from the root one name at a time. For a path "A/B" the first turn finds
// "A" and leaves "B"; the second finds no slash, takes the rest whole and empties the path. After
// a name that isn't found `t` stays null, so the loop runs out harmlessly and the throw below
// reports it. `path` is a view into `full`, which must therefore stay alive.
engine::Transform& Joint(engine::GameObject& root, const std::string& joint)
{
    engine::Transform* t = &root.GetTransform();
    const std::string full = ZombieAnimations::PathOf(joint);
    std::string_view path = full;
    while (!path.empty())
    {
        const auto slash = path.find('/');
        t = t ? t->Find(path.substr(0, slash)) : nullptr;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    if (!t)
        throw engine::Exception("The zombie figure has no joint " + joint);
    return *t;
}
} // namespace

// The zones come first, because the head's `Health` and the zombie component both need the head
// object found there. `parts.name` must not be empty, since its last character is read for the
// groans, and `parts.model`, `parts.controller` and `parts.makeZombie` may be left unset.
engine::GameObject& ZombieTemplates::Assemble(engine::Scene& scene, const Parts& parts)
{
    const float h = parts.height, w = parts.width;
    auto& root = scene.CreateObject(parts.name);
    root.SetTag("Enemy");
    auto& health = root.AddComponent<Health>();
    root.AddComponent<KillReward>();
    // The zones follow the build: the brute's hunched trunk and the bomber's belly sit forward
    // of the feet, the hunter's clawed arms reach further, a skirt flares wider than the legs.
    const ZombieLook* look = LookOf(parts.name);
    // The brute is known by its name, the other builds by flags of the look. Without a look those
    // flags are false and the body gets the plain proportions.
    const bool brute = parts.name == "Brute";
    const bool bloated = look && look->glowingBelly, clawed = look && look->claws;
    const bool skirt = look && look->topKind == ZombieLook::Top::Dress;
    auto& torso = root.AddComponent<engine::CapsuleCollider>();
    torso.queryOnly = true;
    torso.center = {0, 1.1f * h, brute ? 0.15f : bloated ? 0.12f : 0.0f};
    torso.radius = 0.25f * w * (bloated ? 1.3f : 1.0f);
    torso.height = 0.9f * h;
    // A flat box round the feet, on the root as well: an explosion looks for a body along the
    // line to its object's place, which is at the feet, below the torso and between the legs.
    auto& footprint = root.AddComponent<engine::BoxCollider>();
    footprint.queryOnly = true;
    // Spans heights from -0.10 to 0.02 (a centre of -0.04, give or take 0.06), so the root's own
    // origin lies inside it. Only its width and depth follow the build.
    footprint.center = {0, -0.04f, 0};
    footprint.size = {0.3f * w, 0.12f, 0.3f * w};

    // World heights of the zones at rest, for a 1.8 m man: the head's centre at 1.74 (above the
    // torso's top at 1.55), the legs from the feet to 0.65 (below its bottom).
    const glm::vec3 headAt{0, 1.74f * h, 0}, legsAt{0, 0.33f * h, 0};
    // Centred at 0.33 and 0.64 high for a height factor of 1, the box runs from 0.01 to 0.65,
    // where the torso capsule begins.
    const glm::vec3 legsSize{(skirt ? 0.6f : 0.4f) * w, 0.64f * h, 0.3f * w};
    engine::GameObject* headMesh = nullptr;
    engine::GameObject* head = nullptr;
    engine::GameObject* legs = nullptr;
    if (parts.model)
    {
        engine::GameObject& body = parts.model->Instantiate(scene, &root.GetTransform());
        (void)body;
        headMesh = &Joint(root, "Head").Owner();
        // The head zone hangs from the head joint's parent, not from the joint itself, because the
        // joint's object is what the zone's `Health` is given to destroy.
        auto& neck = *headMesh->GetTransform().Parent();
        auto& hips = Joint(root, "Hips");
        // Zone heights are measured from the ground, but a child's position counts from its
        // parent. The joint's height at rest is therefore taken off: hips, spine and neck together
        // for the head, the hips alone for the legs.
        const float neckHeight = (ZombieModel::kHips + ZombieModel::kSpine + ZombieModel::kNeck) * h;
        head = &Zone(scene, "Head", neck, {0, headAt.y - neckHeight, 0}, health, parts.headFactor);
        legs = &Zone(scene, "Legs", hips, legsAt - glm::vec3(0, ZombieModel::kHips * h, 0), health,
                     parts.limbFactor);
        for (const char* side : {"Left", "Right"})
        {
            const std::string s = side;
            // The height is left at 0 here and filled in by adding each arm part's length. At a
            // width factor of 1 the brute's arms come to 0.14 * 1.35 = 0.189 thick.
            const glm::vec3 thick = glm::vec3(0.14f, 0, 0.14f) * w * (brute ? 1.35f : 1.0f);
            const float reach = clawed ? 1.15f : 1.0f;
            // The centre lies half a length below the joint, so the box starts at the joint and
            // ends at 0.3 down the arm, or 0.345 for the clawed build with its reach of 1.15.
            BoxZone(scene, (s == "Left" ? "LeftUpperArm" : "RightUpperArm"), Joint(root, s + "Arm"),
                    {0, -0.15f * reach * h, 0}, thick + glm::vec3(0, 0.3f * reach * h, 0), health,
                    parts.limbFactor);
            // The brute's forearms are as thick as its upper arms and end in fists half as long;
            // the hunter's end in claws.
            const float fore = brute ? 0.42f : clawed ? 0.34f * reach + 0.1f : 0.34f;
            // Placed in the same way from the elbow. The clawed forearm is 0.34 * 1.15 + 0.1 =
            // 0.491 long at a height factor of 1, so its centre sits about 0.245 below the joint.
            BoxZone(scene, (s == "Left" ? "LeftLowerArm" : "RightLowerArm"), Joint(root, s + "Forearm"),
                    {0, -fore / 2 * h, 0}, thick * (brute ? 1.0f : 0.9f) + glm::vec3(0, fore * h, 0), health,
                    parts.limbFactor);
        }
    }
    else
    {
        // Without a model there are no joints to hang zones on: head and legs go straight under
        // the root at their heights above the ground, and there are no arm zones. An empty
        // `HeadMesh` object is made so that the uses of `headMesh` below still have one.
        head = &Zone(scene, "Head", root.GetTransform(), headAt, health, parts.headFactor);
        legs = &Zone(scene, "Legs", root.GetTransform(), legsAt, health, parts.limbFactor);
        headMesh = &scene.CreateObject("HeadMesh", &head->GetTransform());
    }
    auto& skull = head->AddComponent<engine::SphereCollider>();
    skull.queryOnly = true;
    // A broad build doesn't swell the skull: a width factor of 1.4 still gives 0.18, while 0.9
    // gives 0.162.
    skull.radius = 0.18f * std::min(1.0f, w);
    head->GetComponent<Health>()->destroyObjectOnDead = headMesh;
    auto& legBox = legs->AddComponent<engine::BoxCollider>();
    legBox.queryOnly = true;
    legBox.size = legsSize;

    auto& animator = root.AddComponent<engine::Animator>();
    animator.SetController(parts.controller);
    auto& voice = root.AddComponent<engine::AudioSource>();
    voice.spatialBlend = 1;
    voice.minDistance = 2;
    voice.maxDistance = 40;
    // The clips' sound cues. A zombie groans on every fourth stride pair, each kind of zombie
    // at its own beat, so that a crowd does not groan in chorus.
    auto groans = std::make_shared<int>(static_cast<int>(parts.name.back()));
    // A null clip or an inactive zombie plays nothing. The handlers keep this lambda and through
    // it a reference to the audio source, which lives on the same root as the animator.
    auto play = [&voice](const engine::AudioClipPtr& clip)
    {
        if (clip && voice.Owner().ActiveInHierarchy())
            voice.PlayOneShot(clip);
    };
    animator.AddEventHandler(
        "Groan",
        [play, groans, clip = parts.groanSound]
        {
            // The counter starts at the character code of the name's last letter. "Brute" ends in
            // 'e', 101, so the count goes 102, 103, 104 and the third cue is the first heard;
            // "Bomber" ends in 'r', 114, and groans on the second. After that it is every fourth.
            if (++*groans % 4 == 0)
                play(clip);
        },
        &root);
    animator.AddEventHandler(
        "Hurt", [play, clip = parts.hurtSound] { play(clip); }, &root);
    animator.AddEventHandler(
        "Fallen", [play, clip = parts.fallSound] { play(clip); }, &root);
    // The swing cue does nothing here; the attack sound is handed to the zombie component below.
    animator.AddEventHandler(
        "Swing", [] {}, &root);

    auto& agent = root.AddComponent<engine::NavMeshAgent>();
    agent.radius = parts.agentRadius;
    // The height follows the build, so 1.9 with a factor of 1.1 gives 2.09, while the radius is
    // taken as given. A wide zombie needs its own `agentRadius` in the tuning to take more room.
    agent.height = parts.agentHeight * h;
    agent.acceleration = parts.acceleration;
    agent.angularSpeed = parts.angularSpeed;
    agent.stoppingDistance = parts.stoppingDistance;
    // The pace component is added only when the controller has the parameter `GaitSpeed`.
    if (parts.controller && parts.controller->FindParameter("GaitSpeed") >= 0)
        root.AddComponent<GaitPace>();
    if (parts.model)
        root.AddComponent<engine::BlobShadow>().radius = 0.42f * w;

    // Added after the health, animator, audio source and agent, so a custom `makeZombie` finds
    // them on the root. It has to add the component itself, as nothing is added in its place.
    Enemy& zombie = parts.makeZombie ? parts.makeZombie(root) : root.AddComponent<Enemy>();
    zombie.headMesh = headMesh;
    zombie.attackSound = parts.attackSound;
    zombie.deadSound = parts.deadSound;
    return root;
}

// The tuning and the sounds are read now, so a wrong sound name fails when the template is made,
// not when a zombie is built. Later changes to the file don't reach a template that already
// exists.
engine::Prefab ZombieTemplates::Template(const std::string& name,
                                         std::function<Enemy&(engine::GameObject&)> makeZombie)
{
    const Tuning tuning = LoadTuning();
    const ZombieLook& look = ZombieLooks::Named(name);
    Parts parts;
    parts.name = name;
    parts.height = look.height;
    parts.width = look.width;
    parts.headFactor = tuning.headFactor;
    parts.limbFactor = tuning.limbFactor;
    parts.agentRadius = tuning.agent.radius;
    parts.agentHeight = tuning.agent.height;
    parts.acceleration = tuning.agent.acceleration;
    parts.angularSpeed = tuning.agent.angularSpeed;
    parts.stoppingDistance = tuning.agent.stoppingDistance;
    // The `::` is needed because the member `VoiceOf` hides the free function, which works from
    // the tuning already loaded instead of reading the file again.
    const Voice sounds = ::VoiceOf(tuning, name);
    std::string rage, explosion;
    for (const auto& kind : tuning.kinds)
        if (kind.name == name)
        {
            parts.agentRadius = kind.agentRadius.value_or(parts.agentRadius);
            rage = kind.rage.value_or(rage);
            explosion = kind.explosion.value_or(explosion);
        }
    auto& library = GameContent::Sounds();
    auto sound = [&](const std::string& soundName, const char* key)
    {
        // Checked here so that the error can name the setting and the zombie as well as the sound.
        if (!library.Has(soundName))
            throw engine::FormatError(
                fmt::format("zombies.json: {} of {}: no sound is called '{}'", key, name, soundName));
        return library.Get(soundName);
    };
    parts.attackSound = sound(sounds.attack, "attack");
    parts.deadSound = sound(sounds.death, "death");
    parts.groanSound = sound(sounds.groan, "groan");
    parts.hurtSound = sound(sounds.hurt, "hurt");
    parts.fallSound = sound(sounds.fall, "fall");
    const engine::AudioClipPtr rageSound = rage.empty() ? nullptr : sound(rage, "rage");
    const engine::AudioClipPtr explosionSound = explosion.empty() ? nullptr : sound(explosion, "explosion");
    if (makeZombie)
        parts.makeZombie = std::move(makeZombie);
    else
        parts.makeZombie = [name](engine::GameObject& root) -> Enemy& { return MakeZombie(root, name); };
    return {name,
            [parts, rageSound, explosionSound](engine::Scene& scene) mutable -> engine::GameObject&
            {
                // These two are written into the lambda's own copy of `parts`, which is why it is
                // `mutable`.
                parts.controller = ZombieAnimations::Controller(parts.name);
                parts.model = &ZombieModel::Shared(parts.name);
                engine::GameObject& root = Assemble(scene, parts);
                if (ZombieLooks::Named(parts.name).glowingBelly)
                {
                    // Where the bloated belly bursts.
                    auto& point = scene.CreateObject("ExplosionPoint", &root.GetTransform());
                    // The point must exist before the bomber looks for it by name below. It scales
                    // with the build: a height factor of 1.1 puts it 1.32 up.
                    point.GetTransform().SetLocalPosition({0, 1.2f * parts.height, 0.25f * parts.width});
                }
                // The extras go by the class actually on the root, so a zombie made by a custom
                // `makeZombie` gets them only if it has that class.
                if (auto* brute = root.GetComponent<BruteZombie>())
                    brute->rageSound = rageSound;
                if (auto* bomber = root.GetComponent<BomberZombie>())
                {
                    if (engine::Transform* point = root.GetTransform().Find("ExplosionPoint"))
                        bomber->explosionPoint = &point->Owner();
                    if (engine::Transform* body = root.GetTransform().Find("Body"))
                        bomber->bodyMesh = &body->Owner();
                    bomber->explosionSound = explosionSound;
                }
                return root;
            }};
}

ZombieTemplates::Voice ZombieTemplates::VoiceOf(const std::string& name)
{
    return ::VoiceOf(LoadTuning(), name);
}

// Names must match exactly. Any other name gets the plain `Enemy` rather than an error, which is
// what ordinary zombies rely on.
Enemy& ZombieTemplates::MakeZombie(engine::GameObject& root, const std::string& name)
{
    if (name == "Brute")
        return root.AddComponent<BruteZombie>();
    if (name == "Bomber")
        return root.AddComponent<BomberZombie>();
    if (name == "Hunter")
        return root.AddComponent<HunterZombie>();
    if (name == "SWAT")
        return root.AddComponent<SwatZombie>();
    if (name == "Commando")
        return root.AddComponent<CommandoZombie>();
    return root.AddComponent<Enemy>();
}

// Appends to the groups already in `pools`, so a second call would add each name again.
void ZombieTemplates::AddPools(
    PoolManager& pools, std::function<Enemy&(engine::GameObject& root, const std::string& name)> makeZombie)
{
    const Tuning tuning = LoadTuning();
    auto add = [&](const char* name, int size)
    {
        auto group = std::make_shared<PoolGroup>();
        group->name = name;
        std::function<Enemy&(engine::GameObject&)> make;
        // Binds the name to the caller's two-argument function, copying both because the template
        // outlives this call. Without a caller's function `make` stays empty, and `Template` falls
        // back to `MakeZombie`.
        if (makeZombie)
            make = [makeZombie, name = std::string(name)](engine::GameObject& root) -> Enemy&
            { return makeZombie(root, name); };
        group->targetTemplate = Template(name, std::move(make));
        group->defaultSize = size;
        group->extendSize = tuning.extendSize;
        pools.m_PoolGroups.push_back(std::move(group));
    };
    for (const char* name : EnemySpawner::m_ZombieNames)
        add(name, tuning.poolSize);
    for (const char* name : EnemySpawner::m_MutantZombieNames)
        add(name, tuning.mutantPoolSize);
}
