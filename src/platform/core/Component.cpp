/*
 * The component's side of the engine: it keeps its own enabled flag and passes routines, delayed
 * calls and changes of state to the running engine, with itself as the owner.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace engine
{

Component::~Component()
{
    // A component may outlive the engine, and Current throws when there is none, which must not
    // happen in a destructor.
    if (Engine::Exists())
        Engine::Current().Unregister(*this);
}

Transform& Component::GetTransform() const
{
    return m_Owner->GetTransform();
}

void Component::SetEnabled(bool enabled)
{
    if (enabled == m_Enabled)
        return;
    // Taken before the flag changes: the engine compares before and after, and on an inactive
    // object both are false, so no step is sent.
    bool was = IsActiveAndEnabled();
    m_Enabled = enabled;
    Engine::Current().EnabledChanged(*this, was);
}

bool Component::IsActiveAndEnabled() const
{
    return m_Enabled && m_Owner && m_Owner->ActiveInHierarchy() && !m_Destroying;
}

std::string Component::TypeName() const
{
    const char* mangled = typeid(*this).name();
    int status = 0;
    // The demangled text is allocated with malloc, so it is copied into the string and then
    // released with free; free accepts null after a failure.
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    return name;
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    return Engine::Current().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle)
{
    handle.Stop();
}

void Component::StopAllRoutines()
{
    Engine::Current().StopRoutines(*this);
}

void Component::Invoke(std::string name, float seconds, std::function<void()> function)
{
    Engine::Current().Invoke(*this, std::move(name), seconds, std::move(function));
}

void Component::CancelInvoke(std::string_view name)
{
    Engine::Current().CancelInvoke(*this, name, false);
}

void Component::CancelInvoke()
{
    // With the last argument true the name is not looked at.
    Engine::Current().CancelInvoke(*this, {}, true);
}

bool Component::IsInvoking(std::string_view name) const
{
    return Engine::Current().IsInvoking(*this, name);
}

} // namespace engine
