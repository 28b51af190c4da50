/*
 * Owns the process's single registry and registers a reset that replaces it with an empty one.
 */
#include "platform/render/RenderRegistry.h"

#include "platform/core/StaticReset.h"

namespace engine
{
namespace
{
RenderRegistry g_Registry;
const bool g_Registered = StaticReset::Register([] { g_Registry = RenderRegistry{}; });
} // namespace

RenderRegistry& RenderRegistry::Get()
{
    return g_Registry;
}

} // namespace engine
