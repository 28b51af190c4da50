/*
 * Invokes the event before requesting destruction, so listeners run first.
 */
#include "foundation/EventBase.h"

#include "platform/core/Engine.h"

void ColliderEvent::OnTriggerEnter(engine::Collider&)
{
    onTriggered->Invoke();
    if (destroyOnTriggered)
        engine::Destroy(Owner());
}
