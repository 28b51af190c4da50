#include "platform/core/Log.h"

int main()
{
    engine::Log::Info("Tessarok");
    return 0;
}
