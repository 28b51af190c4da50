/*
 * Lists the component in the shared registry of renderers while it is enabled, removing it on
 * disable.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/RenderRegistry.h"

namespace engine
{

void MeshRenderer::OnEnable()
{
    RenderRegistry::Add(RenderRegistry::Get().renderers, this);
}

void MeshRenderer::OnDisable()
{
    RenderRegistry::Remove(RenderRegistry::Get().renderers, this);
}

} // namespace engine
