/*
 * Keeps the component in the render registry's list of blob shadows from enable to disable.
 */
#include "platform/render/BlobShadow.h"

#include "platform/render/RenderRegistry.h"

namespace engine
{

void BlobShadow::OnEnable()
{
    RenderRegistry::Add(RenderRegistry::Get().blobShadows, this);
}

void BlobShadow::OnDisable()
{
    RenderRegistry::Remove(RenderRegistry::Get().blobShadows, this);
}

} // namespace engine
