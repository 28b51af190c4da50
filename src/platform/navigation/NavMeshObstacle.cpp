/*
 * Ties an obstacle's registration to its enabled state; switching off uses Find, so no world is
 * created just to leave it.
 */
#include "platform/navigation/NavMeshObstacle.h"

#include "platform/navigation/NavigationWorld.h"

namespace engine
{

void NavMeshObstacle::OnEnable()
{
    NavigationWorld::Get().Add(*this);
}

void NavMeshObstacle::OnDisable()
{
    if (NavigationWorld* world = NavigationWorld::Find())
        world->Remove(*this);
}

} // namespace engine
