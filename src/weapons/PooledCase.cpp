/*
 * Switches a pooled cartridge case between four meshes, looks up its collider and body on first
 * request, and books its timed return with the pool. Each type change sets all four meshes, so
 * nothing stays visible from an earlier use.
 */
#include "weapons/PooledCase.h"

#include "foundation/PoolManager.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

#include <fmt/format.h>

namespace
{
void Shown(const engine::Ref<engine::GameObject>& mesh, bool shown)
{
    if (mesh)
        mesh->SetActive(shown);
}
} // namespace

void PooledCase::SetCaseType(CaseType type)
{
    // Checked before any mesh is touched, so a bad value leaves the current model as it was.
    if (type != CaseType::Pistol && type != CaseType::Rifle && type != CaseType::Shell &&
        type != CaseType::XM25Grenade)
        throw engine::Exception(fmt::format("Invalid Case Type: {}", static_cast<int>(type)));
    Shown(m_PistolCaseMesh, type == CaseType::Pistol);
    Shown(m_RifleCaseMesh, type == CaseType::Rifle);
    Shown(m_ShellMesh, type == CaseType::Shell);
    Shown(m_XM25GrenadeCaseMesh, type == CaseType::XM25Grenade);
}

engine::Collider* PooledCase::Collider()
{
    if (!m_Collider)
        m_Collider = Owner().GetComponent<engine::Collider>();
    return m_Collider.Get();
}

engine::Rigidbody* PooledCase::Rigidbody()
{
    if (!m_Rigidbody)
        m_Rigidbody = Owner().GetComponent<engine::Rigidbody>();
    return m_Rigidbody.Get();
}

void PooledCase::OnPooledObjectAfterActive()
{
    // Without a pool manager no return is booked and the case stays where it is.
    if (PoolManager* pools = PoolManager::Instance())
        pools->Return(Owner(), m_AutoDestroyTime);
}
