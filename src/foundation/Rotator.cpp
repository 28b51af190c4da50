#include "foundation/Rotator.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

void Rotator::OnFrame()
{
    // Multiplying by the frame's time keeps the turn rate independent of frame rate.
    GetTransform().Rotate({0, speed * engine::Time::DeltaTime(), 0});
}
