#include "scenes/ExplosiveTemplates.h"

#include "foundation/PoolManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/Application.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/models/Model.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/BlobShadow.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/Json.h"
#include "scenes/GameContent.h"
#include "scenes/art/PickupArt.h"
#include "scenes/art/ThrowableArt.h"
#include "weapons/Explosive.h"
#include "weapons/StunProjectile.h"

#include <filesystem>
#include <memory>
#include <string>

using namespace engine;

namespace
{
/// content/explosives.json.
struct Tuning
{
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
    Grenade M67Grenade;
    Flashbang flashbang;
    template <class M>
    void Map(M& m)
    {
        m.Field("M67Grenade", M67Grenade);
        m.Field("Flashbang", flashbang);
    }
};

Tuning LoadTuning()
{
    const auto file = std::filesystem::path(Application::ContentPath()) / "explosives.json";
    const auto read = FileSystem::ReadText(file);
    if (read.status != FileSystem::ReadResult::Status::Ok)
        throw FormatError(file.string() + ": cannot be read: " + read.error);
    try
    {
        return FromJson<Tuning>(read.text);
    }
    catch (const FormatError& e)
    {
        throw FormatError(file.string() + ": " + e.what());
    }
}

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
    root.SetLayer(LayerMask::NameToLayer("Ignore Raycast"));
    auto& ball = root.AddComponent<SphereCollider>();
    ball.radius = 0.04f;
    auto& body = root.AddComponent<Rigidbody>();
    body.mass = mass;
    body.drag = 0.05f;
    body.angularDrag = 1.5f;
    // The model stands on its base: centred on the ball.
    GameObject& shown = model->Instantiate(scene, &root.GetTransform(), root.Layer());
    shown.GetTransform().SetLocalPosition({0, -0.045f, 0});
    auto& source = root.AddComponent<AudioSource>();
    source.spatialBlend = 1;
    source.minDistance = 6;
    root.AddComponent<BlobShadow>().radius = 0.08f;
    return root;
}
} // namespace

void ExplosiveTemplates::AddPools(PoolManager& pools)
{
    const Tuning tuning = LoadTuning();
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
}
