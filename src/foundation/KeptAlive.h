#pragma once

#include "platform/core/Engine.h"

namespace TessarokGame
{

/// The rule of every kept-alive service, run at its creation: a second copy destroys its own
/// object and returns false; the first detaches from any parent, becomes `instance` and
/// survives scene changes.
template <typename T>
bool KeepFirstInstance(T& self, T*& instance)
{
    if (instance && instance != &self)
    {
        engine::Destroy(self.Owner());
        return false;
    }
    instance = &self;
    self.GetTransform().SetParent(nullptr);
    engine::Engine::Current().DontDestroyOnLoad(self.Owner());
    return true;
}

/// Clears `instance` when the kept instance goes (at quit, or when an engine shuts down).
template <typename T>
void ForgetInstance(T& self, T*& instance)
{
    if (instance == &self)
        instance = nullptr;
}

} // namespace TessarokGame
