/*
 * Holds one process-wide flag and counter; together they tell whether a GPU object's own context
 * is still the live one.
 */
#include "platform/render/GraphicsContext.h"

namespace engine
{
namespace
{
bool g_Alive = false;
int g_Generation = 0;
} // namespace

bool GraphicsContext::Alive()
{
    return g_Alive;
}

int GraphicsContext::Generation()
{
    return g_Generation;
}

void GraphicsContext::Opened()
{
    ++g_Generation;
    g_Alive = true;
}

void GraphicsContext::Closed()
{
    g_Alive = false;
}

} // namespace engine
