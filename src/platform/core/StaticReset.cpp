/*
 * Keeps the reset callbacks in one list and runs them in the order of registration.
 */
#include "platform/core/StaticReset.h"

#include <vector>

namespace engine
{
namespace
{
std::vector<std::function<void()>>& Resets()
{
    // Built on first use, so static initialisers in other files can register before this file's
    // own statics exist.
    static std::vector<std::function<void()>> resets;
    return resets;
}
} // namespace

bool StaticReset::Register(std::function<void()> reset)
{
    Resets().push_back(std::move(reset));
    return true;
}

void StaticReset::RunAll()
{
    // The list is kept, so the same resets run again at the next call.
    for (auto& reset : Resets())
        reset();
}

} // namespace engine
