/*
 * Reads the delay once at start; changing it later does not move the destruction.
 */
#include "foundation/AutoDestroy.h"

#include "platform/core/Engine.h"

void AutoDestroy::OnStart()
{
    engine::Engine::Current().Destroy(Owner(), time);
}
