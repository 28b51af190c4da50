/*
 * Lists the light in the shared registry while it is enabled and removes it on disable.
 */
#include "platform/render/Light.h"

#include "platform/render/RenderRegistry.h"

namespace engine
{

void Light::OnEnable()
{
    RenderRegistry::Add(RenderRegistry::Get().lights, this);
}

void Light::OnDisable()
{
    RenderRegistry::Remove(RenderRegistry::Get().lights, this);
}

} // namespace engine
