#include "scenes/SentryTemplates.h"

#include "foundation/PoolManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/models/Model.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "scenes/EffectTemplates.h"
#include "scenes/GameContent.h"
#include "scenes/art/SentryArt.h"
#include "weapons/MobileSentryGun.h"
#include "weapons/SentryGun.h"

#include <memory>

using namespace engine;

namespace
{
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

Prefab SentryTemplates::Template(const std::string& name, Sounds sounds)
{
    const bool mobile = name == "MobileSentryGun";
    auto model = MakeSentryModel(mobile);
    return {name,
            [name, mobile, model, sounds](Scene& scene) -> GameObject&
            {
                auto& root = scene.CreateObject(name);
                root.SetLayer(LayerMask::NameToLayer("Shop"));
                auto& body = root.AddComponent<BoxCollider>();
                body.size = mobile ? glm::vec3{0.8f, 1.0f, 0.8f} : glm::vec3{1.0f, 1.3f, 1.0f};
                body.center = {0, body.size.y / 2, 0};
                auto& source = root.AddComponent<AudioSource>();
                source.spatialBlend = 1;
                source.playOnAwake = false;
                model->Instantiate(scene, &root.GetTransform(), root.Layer());
                root.AddComponent<BlobShadow>().radius = mobile ? 0.45f : 0.6f;

                SentryGunBase& turret =
                    mobile ? static_cast<SentryGunBase&>(root.AddComponent<MobileSentryGun>())
                           : root.AddComponent<SentryGun>();
                Transform& t = root.GetTransform();
                turret.m_TurretTransform = t.FindDeep("Turret");
                turret.m_GunTransform = t.FindDeep("Gun");
                turret.m_ShootPoint = t.FindDeep("ShootPoint");
                GameObject& flash =
                    AddMuzzleFlash(turret.m_ShootPoint->Owner(), "MuzzleFlash", name, root.Layer());
                turret.m_MuzzleFlash = flash.GetComponent<ParticleSystem>();
                GameObject& low = t.FindDeep("LowAmmo")->Owner();
                GameObject& none = t.FindDeep("NoAmmo")->Owner();
                Lamp(low, Color::Rgb(0xFFB02E));
                Lamp(none, Color::Rgb(0xFF3324));
                turret.m_LowAmmoIndicator = &low;
                turret.m_NoAmmoIndicator = &none;
                turret.m_FireSound = sounds.fire;
                turret.m_DryFireSound = sounds.dryFire;
                return root;
            }};
}

void SentryTemplates::AddPools(PoolManager& pools)
{
    auto group = [](Prefab prefab, int size)
    {
        auto g = std::make_shared<PoolGroup>();
        g->name = prefab.name;
        g->targetTemplate = std::move(prefab);
        g->defaultSize = size;
        g->extendSize = 1;
        return g;
    };
    SoundLibrary& library = GameContent::Sounds();
    const Sounds sounds{library.Get("sentry_shot"), library.Get("sentry_dry")};
    pools.m_SceneOnlyPoolGroups.push_back(group(Template("SentryGun", sounds), 2));
    pools.m_SceneOnlyPoolGroups.push_back(group(Template("MobileSentryGun", sounds), 1));
}
