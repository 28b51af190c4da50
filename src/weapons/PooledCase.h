#pragma once

#include "foundation/IPooledObject.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "weapons/CaseType.h"

namespace engine
{
class Collider;
class GameObject;
class Rigidbody;
} // namespace engine

/// A spent cartridge case from the pool "Case": shows the model of its kind and goes back to
/// its pool `m_AutoDestroyTime` seconds after it was taken.
class PooledCase : public engine::Component, public IPooledObject
{
public:
    float m_AutoDestroyTime = 3;
    engine::Ref<engine::GameObject> m_PistolCaseMesh;
    engine::Ref<engine::GameObject> m_RifleCaseMesh;
    engine::Ref<engine::GameObject> m_ShellMesh;
    engine::Ref<engine::GameObject> m_XM25GrenadeCaseMesh;

    /// Shows only the model of that kind; a value outside `CaseType` raises "Invalid Case Type: ".
    void SetCaseType(CaseType type);
    engine::Collider* Collider();
    engine::Rigidbody* Rigidbody();

    void OnPooledObjectInstantiated() override {}
    void OnPooledObjectBeforeActive() override {}
    void OnPooledObjectAfterActive() override;
    void OnPooledObjectReturn() override {}

private:
    engine::Ref<engine::Collider> m_Collider;
    engine::Ref<engine::Rigidbody> m_Rigidbody;
};
