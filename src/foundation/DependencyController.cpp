/*
 * Managers write their names into one shared table through SetLoaded, and the waiting routines
 * poll it once a frame. The first use with a live engine also subscribes to that engine's
 * scene-unloaded event, which removes the Local entries and leaves the Global ones.
 */
#include "foundation/DependencyController.h"

#include "platform/core/Engine.h"
#include "platform/core/StaticReset.h"

std::map<std::string, DependencyType> DependencyController::m_DependencyTable;

namespace
{
// The engine whose scene-unloaded notification the table listens to; one subscription per
// engine, made the first time the table is used.
const engine::Engine* g_SubscribedEngine = nullptr;

const bool g_Registered = engine::StaticReset::Register(&DependencyController::Reset);
} // namespace

void DependencyController::EnsureSubscribed()
{
    // With no engine the table still works; the subscription is tried again at the next use.
    if (!engine::Engine::Exists())
        return;
    auto& current = engine::Engine::Current();
    if (g_SubscribedEngine == &current)
        return;
    g_SubscribedEngine = &current;
    current.sceneUnloaded.AddListener([](engine::Scene& scene) { ResetDependencyTable(scene); });
}

void DependencyController::SetLoaded(const std::string& name, DependencyType type)
{
    EnsureSubscribed();
    // Registering a name again replaces its type: Local followed by Global leaves an entry that
    // survives unloading.
    m_DependencyTable[name] = type;
}

bool DependencyController::IsLoaded(const std::string& name)
{
    EnsureSubscribed();
    return m_DependencyTable.contains(name);
}

bool DependencyController::IsLoaded(const std::vector<std::string>& names)
{
    std::size_t present = 0;
    for (auto& name : names)
        if (IsLoaded(name))
            ++present;
    return present == names.size();
}

// The name is taken by value because the routine outlives the call: a reference to the caller's
// temporary would dangle after the first wait.
engine::Routine DependencyController::WaitUntilDependencyLoaded(std::string name)
{
    while (!IsLoaded(name))
        co_await engine::NextFrame();
}

engine::Routine DependencyController::WaitUntilDependenciesLoaded(std::vector<std::string> names)
{
    while (!IsLoaded(names))
        co_await engine::NextFrame();
}

void DependencyController::ResetDependencyTable(engine::Scene&)
{
    // Collect first, then remove: never remove while walking the map.
    std::vector<std::string> local;
    for (auto& [key, type] : m_DependencyTable)
        if (type == DependencyType::Local)
            local.push_back(key);
    for (auto& key : local)
        m_DependencyTable.erase(key);
}

const std::map<std::string, DependencyType>& DependencyController::Table()
{
    return m_DependencyTable;
}

void DependencyController::Reset()
{
    m_DependencyTable.clear();
    // Forgotten so that the next use subscribes again; a later engine could be created at the same
    // address and would otherwise pass for already subscribed.
    g_SubscribedEngine = nullptr;
}
