#include "scenes/ItemTemplates.h"

#include "foundation/PoolManager.h"
#include "platform/core/GameObject.h"
#include "platform/models/Model.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/BlobShadow.h"
#include "scenes/EffectTemplates.h"
#include "scenes/art/PickupArt.h"
#include "weapons/PooledAmmoBox.h"
#include "weapons/PooledAmmoHandGrenade.h"
#include "weapons/PooledCase.h"

#include <memory>
#include <string>

using namespace engine;

namespace
{
std::shared_ptr<PoolGroup> Group(const std::string& name, Prefab prefab, int size, int extend)
{
    auto group = std::make_shared<PoolGroup>();
    group->name = name;
    group->targetTemplate = std::move(prefab);
    group->defaultSize = size;
    group->extendSize = extend;
    return group;
}

/// A dropped item: a body the size of its model, and a trigger a little wider than the
/// player's reach around it.
template <typename Pickup>
Prefab PickupTemplate(const std::string& name, const std::shared_ptr<Model>& model, glm::vec3 size,
                      float reach)
{
    return {name,
            [name, model, size, reach](Scene& scene) -> GameObject&
            {
                auto& root = scene.CreateObject(name);
                root.SetLayer(LayerMask::NameToLayer("Items"));
                auto& body = root.AddComponent<BoxCollider>();
                body.size = size;
                body.center = {0, size.y / 2, 0};
                auto& trigger = root.AddComponent<BoxCollider>();
                trigger.isTrigger = true;
                trigger.size = glm::vec3(reach);
                trigger.center = {0, reach / 2, 0};
                auto& rigidbody = root.AddComponent<Rigidbody>();
                rigidbody.mass = 2;
                rigidbody.angularDrag = 2;
                model->Instantiate(scene, &root.GetTransform(), root.Layer());
                root.AddComponent<BlobShadow>().radius = 0.3f;
                root.AddComponent<Pickup>();
                return root;
            }};
}

/// The case's rules over the effect art's case: one of its four models shown at a time.
void AddCaseRules(GameObject& root)
{
    auto& c = root.AddComponent<PooledCase>();
    Transform& t = root.GetTransform();
    c.m_PistolCaseMesh = &t.FindDeep("PistolCase")->Owner();
    c.m_RifleCaseMesh = &t.FindDeep("RifleCase")->Owner();
    c.m_ShellMesh = &t.FindDeep("ShellCase")->Owner();
    c.m_XM25GrenadeCaseMesh = &t.FindDeep("XM25GrenadeCase")->Owner();
    c.SetCaseType(CaseType::Pistol);
}
} // namespace

void ItemTemplates::AddPools(PoolManager& pools)
{
    // Pickups are few at a time; cases fly at the rate of fire and live 3 s.
    pools.m_PoolGroups.push_back(
        Group("AmmoBox",
              PickupTemplate<PooledAmmoBox>("AmmoBox", MakeAmmoBoxModel(), {0.5f, 0.3f, 0.3f}, 1.2f), 4, 2));
    pools.m_PoolGroups.push_back(
        Group("AmmoHandGrenade",
              PickupTemplate<PooledAmmoHandGrenade>("AmmoHandGrenade", MakeHandGrenadeModel(),
                                                    {0.12f, 0.14f, 0.12f}, 1.2f),
              2, 2));
    // Blood, sparks and the cases the guns throw.
    AddEffectPools(pools, AddCaseRules);
}
