#include "weapons/ClaymoreProjectile.h"

#include "combatants/Enemy.h"
#include "match/EnemySpawner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

#include <glm/glm.hpp>

void ClaymoreProjectile::SetFeedback(bool shown) const
{
    if (m_ActivatedFeedback)
        m_ActivatedFeedback->SetActive(shown);
}

void ClaymoreProjectile::OnUpdate()
{
    EnemySpawner* spawner = EnemySpawner::Instance();
    if (!Armed() || !spawner)
        return;
    const glm::vec3 at = GetTransform().Position();
    for (const engine::Ref<Enemy>& zombie : spawner->zombies)
    {
        if (Detonated())
            return;
        if (zombie && glm::distance(zombie->GetTransform().Position(), at) < kTriggerDistance)
            Explosion();
    }
}

void ClaymoreProjectile::OnLateFrame()
{
    engine::Transform& t = GetTransform();
    t.SetLocalEulerAngles({0, t.LocalEulerAngles().y, 0});
}
