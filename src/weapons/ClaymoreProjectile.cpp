/*
 * Watches for zombies around an armed mine and sets it off at the first one near enough, then
 * keeps the model upright late in the frame by dropping pitch and roll.
 */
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
    // The blast kills, and a zombie leaves the list at its death: stop at the first one near.
    for (std::size_t i = 0; i < spawner->zombies.size(); ++i)
    {
        const engine::Ref<Enemy>& zombie = spawner->zombies[i];
        // The comparison is strict: a zombie at 4.9 sets the mine off, one at exactly 5 does not.
        // Empty references are skipped.
        if (zombie && glm::distance(zombie->GetTransform().Position(), at) < kTriggerDistance)
        {
            // The list may shrink during this call, so neither `i` nor `zombie` may be used after
            // it.
            Explosion();
            return;
        }
    }
}

void ClaymoreProjectile::OnLateFrame()
{
    engine::Transform& t = GetTransform();
    t.SetLocalEulerAngles({0, t.LocalEulerAngles().y, 0});
}
