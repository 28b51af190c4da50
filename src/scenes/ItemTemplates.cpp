#include "scenes/ItemTemplates.h"

#include "foundation/PoolManager.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/models/Model.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/BlobShadow.h"
#include "scenes/EffectTemplates.h"
#include "scenes/art/PickupArt.h"
#include "weapons/PooledAmmoBox.h"
#include "weapons/PooledAmmoHandGrenade.h"
#include "weapons/PooledCase.h"

#include <memory>

using namespace engine;

namespace
{
std::shared_ptr<PoolGroup> Group(const std::string& name, Prefab prefab, int size)
{
    auto group = std::make_shared<PoolGroup>();
    group->name = name;
    group->targetTemplate = std::move(prefab);
    group->defaultSize = size;
    group->extendSize = 2;
    return group;
}

/// A box on the ground: its model, a trigger a little larger than it (walking over it is
/// enough), a blob shadow and the pickup's rules.
template <typename Rules>
Prefab Pickup(const std::string& name, std::shared_ptr<Model> model, glm::vec3 trigger)
{
    return Prefab{name,
                  [name, model, trigger](Scene& scene) -> GameObject&
                  {
                      auto& o = scene.CreateObject(name);
                      o.SetLayer(LayerMask::NameToLayer("Items"));
                      model->Instantiate(scene, &o.GetTransform(), o.Layer());
                      auto& box = o.AddComponent<BoxCollider>();
                      box.size = trigger;
                      box.center = {0, trigger.y / 2, 0};
                      box.isTrigger = true;
                      o.AddComponent<BlobShadow>();
                      o.AddComponent<Rules>();
                      return o;
                  }};
}

void AddCaseRules(GameObject& o)
{
    auto& c = o.AddComponent<PooledCase>();
    Transform& t = o.GetTransform();
    c.m_PistolCaseMesh = &t.Find("PistolCase")->Owner();
    c.m_RifleCaseMesh = &t.Find("RifleCase")->Owner();
    c.m_ShellMesh = &t.Find("ShellCase")->Owner();
    c.m_XM25GrenadeCaseMesh = &t.Find("XM25GrenadeCase")->Owner();
}
} // namespace

void AddItemPools(PoolManager& pools)
{
    AddEffectPools(pools, AddCaseRules);
    pools.m_SceneOnlyPoolGroups.push_back(
        Group("AmmoBox", Pickup<PooledAmmoBox>("AmmoBox", MakeAmmoBoxModel(), {1, 1, 1}), 4));
    pools.m_SceneOnlyPoolGroups.push_back(Group(
        "AmmoHandGrenade",
        Pickup<PooledAmmoHandGrenade>("AmmoHandGrenade", MakeHandGrenadeModel(), {0.8f, 0.8f, 0.8f}), 2));
}
