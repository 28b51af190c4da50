/*
 * Fills named pools with inactive copies of their templates, hands copies out by activating them
 * and takes them back by deactivating them. Both `Get` forms go through `Take`, which searches the
 * group, extends it when nothing is free and calls the copy's `IPooledObject` hooks around
 * activation. A return can be immediate or timed; `m_PendingReturns` holds the running timer of a
 * copy, so that a later return can cancel it.
 */
#include "foundation/PoolManager.h"

#include "foundation/DependencyController.h"
#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"

// A reference, so it empties by itself when the scene that held the manager is unloaded.
engine::Ref<PoolManager> PoolManager::m_Instance;

void PoolManager::OnStart()
{
    // Copies only the shared pointers, so copies added to a group also show through the two source
    // lists.
    m_TotalPoolGroups = m_PoolGroups;
    m_TotalPoolGroups.insert(m_TotalPoolGroups.end(), m_SceneOnlyPoolGroups.begin(),
                             m_SceneOnlyPoolGroups.end());
    for (auto& group : m_TotalPoolGroups)
        ExtendPool(*group, group->defaultSize);
    m_Instance = this;
    DependencyController::SetLoaded(kClassName, DependencyType::Local);
}

void PoolManager::ExtendPool(PoolGroup& group, int size)
{
    for (int i = 0; i < size; ++i)
    {
        engine::GameObject& copy = engine::Instantiate(group.targetTemplate);
        copy.GetTransform().SetParent(nullptr, false);
        copy.SetActive(false);
        if (auto* pooled = copy.GetComponent<IPooledObject>())
        {
            pooled->OnPooledObjectInstantiated();
            // Saves a component search on each take and return. Copies without the interface get
            // no entry, and `Linked` gives null for them.
            m_CachedInterfaces[&copy] = pooled;
        }
        group.objectList.emplace_back(copy);
    }
}

PoolGroup* PoolManager::GetPoolGroup(const std::string& name) const
{
    for (auto& group : m_TotalPoolGroups)
        if (group->name == name)
            return group.get();
    return nullptr;
}

engine::GameObject* PoolManager::GetAvailableFromPool(PoolGroup& group) const
{
    // Scans from the front, so the earliest free copy is reused first. A reference whose object is
    // gone yields null and is skipped.
    for (auto& ref : group.objectList)
        if (auto* copy = ref.Get(); copy && !copy->ActiveSelf())
            return copy;
    return nullptr;
}

IPooledObject* PoolManager::Linked(const engine::GameObject& copy) const
{
    auto it = m_CachedInterfaces.find(&copy);
    return it == m_CachedInterfaces.end() ? nullptr : it->second;
}

engine::GameObject& PoolManager::Take(const std::string& name, const glm::vec3* position,
                                      const glm::quat* rotation)
{
    PoolGroup* group = GetPoolGroup(name);
    if (!group)
        throw engine::Exception("Can't find PoolGroup named " + name);
    engine::GameObject* copy = GetAvailableFromPool(*group);
    if (!copy)
    {
        engine::Log::Info("Extending Pool for: {}", name);
        // With an `extendSize` of 10 and all copies in use, this appends 10 inactive ones and the
        // second search finds the first of them.
        ExtendPool(*group, group->extendSize);
        copy = GetAvailableFromPool(*group);
        if (!copy)
            throw engine::Exception("Pool " + name + " has nothing to hand out: its extendSize is below 1");
    }
    // Moves the copy while it is still inactive, so that both hooks and the activation already see
    // the new place.
    if (position && rotation)
        copy->GetTransform().SetPositionAndRotation(*position, *rotation);
    IPooledObject* pooled = Linked(*copy);
    if (pooled)
        pooled->OnPooledObjectBeforeActive();
    copy->SetActive(true);
    if (pooled)
        pooled->OnPooledObjectAfterActive();
    return *copy;
}

engine::GameObject& PoolManager::Get(const std::string& name)
{
    return Take(name, nullptr, nullptr);
}

engine::GameObject& PoolManager::Get(const std::string& name, const glm::vec3& position,
                                     const glm::quat& rotation)
{
    return Take(name, &position, &rotation);
}

void PoolManager::Return(engine::GameObject& copy)
{
    copy.GetTransform().SetParent(nullptr);
    copy.SetActive(false);
    if (auto* pooled = Linked(copy))
        pooled->OnPooledObjectReturn();
    // Without this, a timer from the earlier use could fire after the copy was handed out again
    // and take it from its new user.
    if (auto it = m_PendingReturns.find(&copy); it != m_PendingReturns.end())
    {
        it->second.Stop();
        m_PendingReturns.erase(it);
    }
}

void PoolManager::Return(engine::GameObject& copy, float time)
{
    // The newest timer replaces the old one: a return in 5 seconds followed by one in 2 leaves
    // just the 2 second wait, even if the new time is longer.
    if (auto it = m_PendingReturns.find(&copy); it != m_PendingReturns.end())
    {
        it->second.Stop();
        m_PendingReturns.erase(it);
    }
    m_PendingReturns[&copy] = StartRoutine(CoReturnAfterTime(engine::Ref<engine::GameObject>(copy), time));
}

/// Takes the copy back after `time` seconds of game time.
engine::Routine PoolManager::CoReturnAfterTime(engine::Ref<engine::GameObject> copy, float time)
{
    co_await engine::Seconds(time);
    // The copy may have been destroyed during the wait, which the reference shows by testing
    // false.
    if (copy)
    {
        // This routine is the pending return: forget it before the return would stop it.
        m_PendingReturns.erase(copy.Get());
        Return(*copy);
    }
}
