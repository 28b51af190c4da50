/*
 * Builds the two turrets as pool templates out of content/sentries.json. `AddPools` reads and
 * checks the file, looks up the firing sounds once, and for each kind wraps the prefab from
 * `Template`, which assembles the object, in a second prefab that writes the kind's numbers onto
 * the turret component. Both build functions run after the call that made them has returned, so
 * they capture by value what they use. The three single-sound getters read the file anew and share
 * nothing with the pools but its content.
 */
#include "scenes/SentryTemplates.h"

#include "platform/animation/AnimatorController.h"

#include "platform/animation/Animator.h"

#include "platform/animation/AnimationClip.h"

#include "foundation/PoolManager.h"
#include "match/ShopBase.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/Application.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/models/Model.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/Json.h"
#include "scenes/EffectTemplates.h"
#include "scenes/GameContent.h"
#include "scenes/art/SentryArt.h"
#include "weapons/MobileSentryGun.h"
#include "weapons/SentryGun.h"

#include <fmt/format.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

using namespace engine;

namespace
{
/// content/sentries.json.
struct Tuning
{
    // Names in the sound library, not files or clips: `Named` turns them into clips. The first two
    // go into every turret; the other three are handed out by the getters below.
    struct Sounds
    {
        std::string fire, dryFire, button, boot, take;
        template <class M>
        void Map(M& m)
        {
            m.Field("fire", fire);
            m.Field("dryFire", dryFire);
            m.Field("button", button);
            m.Field("boot", boot);
            m.Field("take", take);
        }
    };
    /// The numbers one kind's pooled copies carry.
    struct Kind
    {
        // Chooses the turret in `Template`, and names both the root object and the pool group.
        std::string name;
        int poolSize = 1, bullets = 500, refillAmount = 500;
        float damage = 3, range = 30, rotatingSpeed = 6, fireRate = 0.05f;
        bool loopFireSound = false;
        template <class M>
        void Map(M& m)
        {
            m.Field("name", name);
            m.Field("poolSize", poolSize);
            m.Field("bullets", bullets);
            m.Field("refillAmount", refillAmount);
            m.Field("damage", damage);
            m.Field("range", range);
            m.Field("rotatingSpeed", rotatingSpeed);
            m.Field("fireRate", fireRate);
            m.Field("loopFireSound", loopFireSound);
        }
    };
    Sounds sounds;
    std::vector<Kind> kinds;
    template <class M>
    void Map(M& m)
    {
        m.Field("sounds", sounds);
        m.Field("kinds", kinds);
    }
};

/// Read at every call (a small file), so that a restarted game with another content folder
/// reads that one.
Tuning LoadTuning()
{
    const auto file = std::filesystem::path(Application::ContentPath()) / "sentries.json";
    const auto read = FileSystem::ReadText(file);
    if (read.status != FileSystem::ReadResult::Status::Ok)
        throw FormatError(file.string() + ": cannot be read: " + read.error);
    // Declared outside the `try`, so that only the parsing is caught there and the checks below
    // throw their own messages, which already carry the path.
    Tuning tuning;
    try
    {
        tuning = FromJson<Tuning>(read.text);
    }
    catch (const FormatError& e)
    {
        // The message is raised again with the path in front, so that the reader learns which file
        // holds the bad key.
        throw FormatError(file.string() + ": " + e.what());
    }
    // The index goes into the message: a second entry named "Sentry" ends it with "kinds[1].name:
    // no turret is called 'Sentry'". An empty list passes and gives no pools.
    for (std::size_t i = 0; i < tuning.kinds.size(); ++i)
    {
        const Tuning::Kind& kind = tuning.kinds[i];
        // `Template` only asks whether the name is "MobileSentryGun" and builds the standing
        // turret for anything else, so a misspelt name has to stop here.
        if (kind.name != "SentryGun" && kind.name != "MobileSentryGun")
            throw FormatError(
                fmt::format("{}: kinds[{}].name: no turret is called '{}'", file.string(), i, kind.name));
        if (kind.poolSize < 1 || kind.fireRate <= 0 || kind.range <= 0)
            throw FormatError(
                fmt::format("{}: kinds[{}]: poolSize, fireRate and range must be above 0", file.string(), i));
    }
    return tuning;
}

AudioClipPtr Named(const std::string& name)
{
    SoundLibrary& library = GameContent::Sounds();
    return library.Get(name);
}

/// The built turret's gun kicks back along its barrel at each shot and runs forward again.
std::shared_ptr<const AnimatorController> RecoilController(const std::string& model, float restZ)
{
    // The curves find the gun by this path, so the part names "Turret" and "Gun" in the model and
    // the name passed in must stay in step with it. Only z is animated.
    const std::string property = model + "/Turret/Gun/localPosition.z";
    auto idle = std::make_shared<AnimationClip>("Idle", 1.0f, true);
    idle->AddCurve(property, {{0, restZ, Interpolation::Linear}, {1, restZ, Interpolation::Linear}});
    // The keys are absolute positions, hence the need for the rest value: a gun resting at z 0.20
    // is at 0.16 after 0.015 s and back at 0.20 after 0.09 s.
    auto fire = std::make_shared<AnimationClip>("Fire", 0.09f, false);
    fire->AddCurve(property, {{0, restZ, Interpolation::Linear},
                              {0.015f, restZ - 0.04f, Interpolation::Smooth},
                              {0.09f, restZ, Interpolation::Smooth}});
    auto controller = std::make_shared<AnimatorController>(model);
    auto& base = controller->AddLayer("Base");
    base.AddState("Idle", std::move(idle));
    base.AddState("Fire", std::move(fire));
    // Fire plays to its end and then blends into Idle; both hold the rest position there, so the
    // blend shows no jump. No transition leads into Fire: that state has to be started from
    // outside the controller.
    base.AddTransition("Fire", "Idle").ExitTime(1).Duration(0.02f);
    base.Entry("Idle");
    controller->Build();
    return controller;
}

// Switching off the whole object, not just the light, keeps the lamp and its glow together, and a
// newly built turret shows neither.
void Lamp(GameObject& lamp, Color color)
{
    auto& light = lamp.AddComponent<Light>();
    light.type = LightType::Point;
    light.color = color;
    light.range = 1.2f;
    light.intensity = 1.5f;
    light.shadows = false;
    lamp.SetActive(false);
}
} // namespace

// The model is made once here and captured, so each build only instantiates it.
Prefab SentryTemplates::Template(const std::string& name, const Sounds& sounds)
{
    const bool mobile = name == "MobileSentryGun";
    auto model = MakeSentryModel(mobile);
    return {name,
            [name, mobile, model, sounds](Scene& scene) -> GameObject&
            {
                auto& root = scene.CreateObject(name);
                // Set before the model and the muzzle flash are added, because both take their
                // layer from the root.
                root.SetLayer(LayerMask::NameToLayer("Shop"));
                auto& body = root.AddComponent<BoxCollider>();
                body.size = mobile ? glm::vec3{0.8f, 1.0f, 0.8f} : glm::vec3{1.0f, 1.3f, 1.0f};
                // Raised by half its height so that the box stands on the ground: the mobile one,
                // 1.0 high, is centred at 0.5, the other, 1.3 high, at 0.65.
                body.center = {0, body.size.y / 2, 0};
                auto& source = root.AddComponent<AudioSource>();
                source.spatialBlend = 1;
                source.playOnAwake = false;
                model->Instantiate(scene, &root.GetTransform(), root.Layer());
                root.AddComponent<BlobShadow>().radius = mobile ? 0.45f : 0.6f;

                // Both branches need one type, so one is cast to the base and the other converts
                // to it. The wiring below is then common to both.
                SentryGunBase& turret =
                    mobile ? static_cast<SentryGunBase&>(root.AddComponent<MobileSentryGun>())
                           : root.AddComponent<SentryGun>();
                Transform& t = root.GetTransform();
                // The parts exist only once the model is instantiated. The shoot point and the two
                // lamps are dereferenced unchecked, so the model must contain parts of these
                // names.
                turret.m_TurretTransform = t.FindDeep("Turret");
                turret.m_GunTransform = t.FindDeep("Gun");
                turret.m_ShootPoint = t.FindDeep("ShootPoint");
                GameObject& flash =
                    AddMuzzleFlash(turret.m_ShootPoint->Owner(), "MuzzleFlash", 1.0f, root.Layer());
                // Seen from metres away, not from the hands: a larger burst.
                flash.GetTransform().SetLocalScale(glm::vec3(3));
                turret.m_MuzzleFlash = flash.GetComponent<ParticleSystem>();
                GameObject& low = t.FindDeep("LowAmmo")->Owner();
                GameObject& none = t.FindDeep("NoAmmo")->Owner();
                Lamp(low, Color::Rgb(0xFFB02E));
                Lamp(none, Color::Rgb(0xFF3324));
                turret.m_LowAmmoIndicator = &low;
                turret.m_NoAmmoIndicator = &none;
                // Using a turret refills it.
                root.AddComponent<SentryAmmoRefillShop>();
                turret.m_FireSound = sounds.fire;
                turret.m_DryFireSound = sounds.dryFire;
                // The rest position is read from the gun just built, so the recoil follows a
                // change of the model. It needs `m_GunTransform` to be set already.
                if (!mobile)
                    root.AddComponent<Animator>().SetController(
                        RecoilController(name, turret.m_GunTransform->LocalPosition().z));
                return root;
            }};
}

// Like the two getters after it, this loads and checks the whole file, so a fault in `kinds`
// raises here too.
AudioClipPtr SentryTemplates::ButtonSound()
{
    return Named(LoadTuning().sounds.button);
}

AudioClipPtr SentryTemplates::BootSound()
{
    return Named(LoadTuning().sounds.boot);
}

AudioClipPtr SentryTemplates::TakeSound()
{
    return Named(LoadTuning().sounds.take);
}

void SentryTemplates::AddPools(PoolManager& pools)
{
    auto group = [](Prefab prefab, int size)
    {
        auto g = std::make_shared<PoolGroup>();
        // Copied before the next line moves the prefab away.
        g->name = prefab.name;
        g->targetTemplate = std::move(prefab);
        g->defaultSize = size;
        g->extendSize = 1;
        return g;
    };
    const Tuning tuning = LoadTuning();
    const Sounds sounds{Named(tuning.sounds.fire), Named(tuning.sounds.dryFire)};
    for (const Tuning::Kind& kind : tuning.kinds)
    {
        Prefab plain = Template(kind.name, sounds);
        // `kind` refers into the local `tuning`, which is gone when a copy is built later; the
        // capture therefore holds a copy of it.
        Prefab tuned{kind.name,
                     [plain, kind](Scene& scene) -> GameObject&
                     {
                         GameObject& root = plain.build(scene);
                         // `Template` puts a turret component on every root, so the lookup finds
                         // one. The numbers are written after the build, over the component's own
                         // defaults.
                         SentryGunBase& turret = *root.GetComponent<SentryGunBase>();
                         turret.m_BulletsLeft = kind.bullets;
                         turret.m_RefillAmount = kind.refillAmount;
                         turret.m_Damage = kind.damage;
                         turret.m_Range = kind.range;
                         turret.m_RotatingSpeed = kind.rotatingSpeed;
                         turret.m_FireRate = kind.fireRate;
                         turret.m_LoopFireSound = kind.loopFireSound;
                         return root;
                     }};
        pools.m_SceneOnlyPoolGroups.push_back(group(std::move(tuned), kind.poolSize));
    }
}
