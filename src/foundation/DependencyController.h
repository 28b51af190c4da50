#pragma once

#include "platform/core/Routine.h"

#include <map>
#include <string>
#include <vector>

namespace engine
{
class Scene;
}

enum class DependencyType
{
    /// Survives scene changes.
    Global = 0,
    /// Dropped when any scene is unloaded.
    Local = 1
};

/// The readiness table: every manager registers here once it is set up, and a manager that
/// needs others waits here until they have. The whole start-up order of a scene rests on it.
/// Keys are class names without namespace; a manager class names itself with `kClassName`.
class DependencyController
{
public:
    static void SetLoaded(const std::string& name, DependencyType type);
    static bool IsLoaded(const std::string& name);
    /// True when every element is present (an empty list is ready; duplicates count each).
    static bool IsLoaded(const std::vector<std::string>& names);
    template <typename T>
    static bool IsLoaded()
    {
        return IsLoaded(std::string(T::kClassName));
    }

    /// Ends once the name is present: at its first step when it already is, else one frame
    /// after a check finds it. No time-out.
    static engine::Routine WaitUntilDependencyLoaded(std::string name);
    template <typename T>
    static engine::Routine WaitUntilDependencyLoaded()
    {
        return WaitUntilDependencyLoaded(std::string(T::kClassName));
    }
    /// Ends once every name is present at one check.
    static engine::Routine WaitUntilDependenciesLoaded(std::vector<std::string> names);
    template <typename... T>
    static engine::Routine WaitUntilDependenciesLoadedOf()
    {
        return WaitUntilDependenciesLoaded({std::string(T::kClassName)...});
    }

    /// Removes every Local entry; the scene is not consulted.
    static void ResetDependencyTable(engine::Scene& unloaded);

    static const std::map<std::string, DependencyType>& Table();
    static void Reset();

private:
    static void EnsureSubscribed();
    static std::map<std::string, DependencyType> m_DependencyTable;
};
