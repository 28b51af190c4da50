/*
 * Enabling a sky enters it in the render registry's skybox list; disabling removes it.
 */
#include "platform/render/Skybox.h"

#include "platform/render/RenderRegistry.h"

namespace engine
{

void Skybox::OnEnable()
{
    RenderRegistry::Add(RenderRegistry::Get().skyboxes, this);
}

void Skybox::OnDisable()
{
    RenderRegistry::Remove(RenderRegistry::Get().skyboxes, this);
}

} // namespace engine
