#include "platform/core/Log.h"
namespace TessarokGame
{
}
